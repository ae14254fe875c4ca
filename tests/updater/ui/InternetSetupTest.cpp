/*
 * Drives the connection settings dialog through its widgets and checks its getters and the
 * Internet.fil it writes. Each test gets its own folder and a prompter that records messages;
 * values go from the file into the boxes, are repaired on the way, and return to disk at Unload.
 * The last test uses no dialog and checks how ApplyFonts spreads a record's fonts over a form.
 */
#include "updater/ui/InternetSetup.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QKeyEvent>

#include "shared/AllProgramsClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "updater/UpdateHost.h"
#include "shared/ui/Working.h"
#include "support/TempFolder.h"
#include "updater/ui/ApplyFonts.h"

namespace kr::updater {
namespace {

using kr::testing::TempFolder;

// Member order matters: the folder must exist before the record that takes its path, and as
// destruction runs in reverse, the dialog goes before the scope and the prompter.
class InternetSetupTest : public ::testing::Test {
 protected:
  TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  shared::AllProgramsClass fonts{folder.path()};
  InternetSetup dialog{fonts};

  void SetUp() override { dialog.SetDataPath(folder.path()); }

  QString shown(const char* box) { return dialog.findChild<QLineEdit*>(box)->text(); }
  QRadioButton* option(int type) { return dialog.findChild<QRadioButton*>(QString("ConnectionType(%1)").arg(type)); }
};

TEST_F(InternetSetupTest, WithoutAFileShowsTheDefaultsAndWritesOnlyAtUnload) {
  dialog.show();
  EXPECT_EQ(shown("CommunicationTimeOut"), "120");
  EXPECT_TRUE(option(0)->isChecked());
  EXPECT_EQ(shown("FTPRemotePort"), "21");
  EXPECT_EQ(shown("HTTPRemotePort"), "80");
  EXPECT_EQ(shown("HTTPProxy"), "");

  dialog.findChild<QLineEdit*>("HTTPProxy")->setText("proxy.local:3128");
  option(2)->click();
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &escape);  // Esc is OK: hidden, values kept
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(std::filesystem::exists(folder / "Internet.fil"));
  EXPECT_EQ(dialog.AccessType(), 2);
  // The blank FTP host still yields "ftp=" with port 21, while the HTTP entry brings its own 3128,
  // so 80 is not added.
  EXPECT_EQ(dialog.Proxy(), "ftp=:21 HTTP=proxy.local:3128");

  dialog.Unload();
  // Line order is HTTP proxy, FTP proxy, three connection flags, FTP port, HTTP port, timeout,
  // plain HTTP flag, certificate file. Type 2 sets the first flag, and -1 means on.
  EXPECT_EQ(TempFolder::read(folder / "Internet.fil"),
            "\"proxy.local:3128\"\r\n\"\"\r\n-1\r\n0\r\n0\r\n\"21\"\r\n\"80\"\r\n\"120\"\r\n0\r\n\"\"\r\n");
}

TEST_F(InternetSetupTest, PlainHttpIsAllowedOnlyAfterItsWarningAndACertificateFileIsKept) {
  EXPECT_FALSE(dialog.AllowPlainHttp());
  auto* allow = dialog.findChild<QCheckBox*>("AllowPlainHttp");
  allow->click();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, PlainHttpWarningText());
  EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Warning);
  allow->click();  // cleared again: no warning
  EXPECT_EQ(prompter.messages.size(), 1u);
  allow->click();
  dialog.findChild<QLineEdit*>("CertificateFile")->setText(" /etc/club/ca.pem ");
  EXPECT_TRUE(dialog.AllowPlainHttp());
  EXPECT_EQ(dialog.CertificateFile(), "/etc/club/ca.pem");
  dialog.Unload();
  // Skips the first eight lines: 8 characters of blank proxies, 10 of flags, 12 of ports and 7 of
  // timeout make 37.
  EXPECT_EQ(TempFolder::read(folder / "Internet.fil").substr(37), "-1\r\n\"/etc/club/ca.pem\"\r\n");
}

TEST_F(InternetSetupTest, AGetterLoadsTheFileAndShowsTheRepairedValues) {
  // Eight lines are enough to load. The second flag gives type 1, the ports "abc" and "0" become
  // 21 and 80, and the timeout of 30 is raised to 60.
  folder.write("Internet.fil", "\"\"\r\n\"\"\r\n0\r\n-1\r\n0\r\n\"abc\"\r\n\"0\"\r\n\"30\"\r\n");
  EXPECT_EQ(dialog.RequestTimeOut(), 60);
  EXPECT_EQ(shown("CommunicationTimeOut"), "60");
  EXPECT_EQ(dialog.AccessType(), 1);
  EXPECT_TRUE(option(1)->isChecked());
  EXPECT_EQ(shown("FTPRemotePort"), "21");
  EXPECT_EQ(shown("HTTPRemotePort"), "80");

  dialog.findChild<QLineEdit*>("CommunicationTimeOut")->setText("5");
  EXPECT_EQ(dialog.RequestTimeOut(), 60);
  EXPECT_EQ(shown("CommunicationTimeOut"), "60");
}

TEST_F(InternetSetupTest, SetToDefaultsLeavesTheProxyBoxes) {
  folder.write("Internet.fil", "\"h.local\"\r\n\"f.local\"\r\n-1\r\n0\r\n0\r\n\"2121\"\r\n\"8080\"\r\n\"300\"\r\n");
  dialog.show();
  dialog.findChild<QPushButton*>("SetDefaultsButton")->click();
  EXPECT_EQ(shown("CommunicationTimeOut"), "120");
  EXPECT_TRUE(option(0)->isChecked());
  EXPECT_EQ(shown("FTPRemotePort"), "21");
  EXPECT_EQ(shown("HTTPRemotePort"), "80");
  EXPECT_EQ(shown("HTTPProxy"), "h.local");
  EXPECT_EQ(shown("FTPProxy"), "f.local");
}

TEST(UpdaterApplyFonts, ListsTakeEntryOneOthersEntryTwoAndProgressTheDefault) {
  const TempFolder folder;
  QWidget form;
  auto* list = new QListWidget(&form);
  auto* label = new QLabel("Down loading...", &form);
  auto* progress = new shared::Working(&form);
  // Read before ApplyFonts runs, since the first call must leave the label alone: "Internal Font"
  // in entry 1 also holds back entry 2.
  const QString designed = label->font().family();

  shared::AllProgramsClass record(folder.path());
  record.SetFontType(1, "Internal Font");
  record.SetFontType(2, "DejaVu Serif");
  ApplyFonts(&form, record);
  EXPECT_EQ(label->font().family(), designed);

  record.SetFontType(1, "DejaVu Serif");
  record.SetFontType(2, "");
  ApplyFonts(&form, record);
  EXPECT_EQ(list->font().family(), "DejaVu Serif");
  EXPECT_EQ(label->font().family(), "MS Sans Serif");
  // font() returns the family asked for and QFontInfo the one matched, so this line depends on the
  // machine's fonts and substitutions.
  EXPECT_EQ(QFontInfo(label->font()).family(), "Liberation Sans");
  EXPECT_EQ(progress->findChild<QLabel*>("WorkingLabel")->font().family(), "MS Sans Serif");
}

}  // namespace
}  // namespace kr::updater
