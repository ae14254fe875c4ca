/*
 * Drives the Internet setup dialog through its widgets and compares them with the machine
 * configuration behind it. The dialog fills its boxes from the configuration when it is built, so
 * a test stores values first and constructs the dialog afterwards. Edits stay in the widgets until
 * OK or Esc writes them back. Widgets are found by object name, a fixed prefix followed by the
 * configuration element, so renaming either side breaks the lookup.
 */
#include "services/ui/InternetSetup.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "support/TempFolder.h"

namespace kr::services {
namespace {

class InternetSetupWindow : public ::testing::Test {
 protected:
  kr::testing::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};

  void SetUp() override {
    // The program folder is set first so that the configuration files are created in the temporary
    // folder.
    platform::setProgramFolder(folder.path());
    shared::CreateEmptyConfigFiles("", {});
    shared::OpenConfigFiles("", {});
  }
  void TearDown() override {
    // The configuration and the program folder are shared by the whole process, so both are reset
    // for the next test.
    shared::CloseConfigFiles();
    platform::setProgramFolder({});
  }

  static void store(const char* element, const char* value) {
    shared::globalMachineConfig().Setdata("*", element, 0, value);
  }
  static std::string stored(const char* element) { return shared::globalMachineConfig().data("*", element); }

  static QLineEdit* box(InternetSetup& dialog, const char* element) {
    return dialog.findChild<QLineEdit*>(QString("globalmachineconfig_") + element);
  }
  static QString chunk(InternetSetup& dialog) {
    return dialog.findChild<QComboBox*>("globalmachineconfig_uploadchunk")->currentText();
  }
  static int checkedOption(InternetSetup& dialog) {
    // The option buttons share one object name and differ in their "Tag" property, which holds the
    // value to be stored. The result is -1 when none is checked.
    const auto options = dialog.findChildren<QRadioButton*>("globalmachineconfig_internetconnection");
    for (QRadioButton* option : options) {
      if (option->isChecked()) return option->property("Tag").toInt();
    }
    return -1;
  }
};

TEST_F(InternetSetupWindow, AFirstStartShowsTheDefaults) {
  InternetSetup dialog;
  EXPECT_EQ(dialog.windowTitle(), "Internet Communications Setup");
  EXPECT_EQ(box(dialog, "internettimeout")->text(), "600");
  EXPECT_EQ(checkedOption(dialog), 0);
  EXPECT_EQ(box(dialog, "ftpport")->text(), "21");
  EXPECT_EQ(box(dialog, "httpport")->text(), "80");
  EXPECT_EQ(chunk(dialog), "500");
}

TEST_F(InternetSetupWindow, StoredValuesShowRepairedWhereBad) {
  // A bad value is replaced by the default, not by the nearest limit: a timeout of 30 becomes 600
  // and a chunk of 1500 becomes 500, while 60 and 300 are kept. Text that is not a number gets the
  // default too. The getters return the repaired value.
  struct Case {
    const char* timeout;
    const char* shownTimeout;
    long timeoutValue;
    const char* chunk;
    const char* shownChunk;
  } cases[] = {{"30", "600", 600, "300", "300"}, {"60", "60", 60, "1500", "500"}, {"abc", "600", 600, "x", "500"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeout);
    store("internettimeout", c.timeout);
    store("uploadchunk", c.chunk);
    store("internetconnection", "2");
    InternetSetup dialog;
    EXPECT_EQ(box(dialog, "internettimeout")->text(), c.shownTimeout);
    EXPECT_EQ(dialog.RequestTimeOut(), c.timeoutValue);
    EXPECT_EQ(chunk(dialog), c.shownChunk);
    EXPECT_EQ(dialog.AccessType(), 2);
  }
}

TEST_F(InternetSetupWindow, ProxyNamesBothProxiesWithTheirRepairedPorts) {
  store("httpproxy", "  proxy.club.example ");
  InternetSetup dialog;
  // Proxy() repairs the emptied ports while it builds its text and writes 21 and 80 back into the
  // boxes. The FTP proxy was not set, so its part has a port but no name, and the blanks around
  // the HTTP name are trimmed.
  box(dialog, "ftpport")->clear();
  box(dialog, "httpport")->clear();
  EXPECT_EQ(dialog.Proxy(), "ftp=:21 HTTP=proxy.club.example:80");
  EXPECT_EQ(box(dialog, "ftpport")->text(), "21");
  EXPECT_EQ(box(dialog, "httpport")->text(), "80");
  box(dialog, "httpport")->setText("8080");
  EXPECT_EQ(dialog.RemotePortHTTP(), 8080);
}

TEST_F(InternetSetupWindow, EscSavesLikeOk) {
  InternetSetup dialog;
  dialog.show();
  box(dialog, "internettimeout")->setText("120");
  dialog.findChildren<QRadioButton*>("globalmachineconfig_internetconnection")[1]->setChecked(true);
  box(dialog, "httpproxy")->setText("proxy:3128");
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &escape);
  EXPECT_FALSE(dialog.isVisible());
  // Reading the file again replaces the values in memory, so the checks below see what Esc wrote
  // to disk. The chunk was not touched and is saved with its default.
  shared::globalMachineConfig().OpenFile(folder / "GlobalMachineConfig.xml");
  EXPECT_EQ(stored("internettimeout"), "120");
  EXPECT_EQ(stored("internetconnection"), "1");
  EXPECT_EQ(stored("httpproxy"), "proxy:3128");
  EXPECT_EQ(stored("uploadchunk"), "500");
}

TEST_F(InternetSetupWindow, SetToDefaultsKeepsTheProxiesAndSavesNothing) {
  store("internettimeout", "90");
  store("internetconnection", "2");
  store("ftpproxy", "ftp.proxy");
  store("httpport", "8080");
  store("uploadchunk", "900");
  InternetSetup dialog;
  dialog.findChild<QPushButton*>("SetDefaultsButton")->click();
  EXPECT_EQ(box(dialog, "internettimeout")->text(), "600");
  EXPECT_EQ(checkedOption(dialog), 0);
  EXPECT_EQ(box(dialog, "httpport")->text(), "80");
  EXPECT_EQ(chunk(dialog), "500");
  EXPECT_EQ(box(dialog, "ftpproxy")->text(), "ftp.proxy");
  // The button has changed the box to 600 while the stored value is still 90; the click on OK
  // below is what saves it.
  EXPECT_EQ(stored("internettimeout"), "90");
  dialog.findChild<QPushButton*>("OKButton")->click();
  EXPECT_EQ(stored("internettimeout"), "600");
  EXPECT_EQ(stored("internetconnection"), "0");
  EXPECT_EQ(stored("ftpproxy"), "ftp.proxy");
}

}  // namespace
}  // namespace kr::services
