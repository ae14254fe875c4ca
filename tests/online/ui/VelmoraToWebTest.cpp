/*
 * Starts the program from command lines and checks how each start goes on or ends. Main returns
 * false when the program is to end and true when a window keeps it open. In between, a scripted
 * prompter collects the notices and a replaced launcher records the programs that would be
 * started, so no other program really runs. The program folder, the launcher and the open settings
 * documents are shared by the whole process, so they are set before each test and put back after
 * it.
 */
#include "online/ui/VelmoraToWeb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "services/OnlineSettings.h"
#include "online/ui/PasswordDialog.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/SingleInstance.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/Settings.h"
#include "support/TempFolder.h"
#include "support/standin/StandInServer.h"

namespace kr::online {
namespace {

using platform::ProgramStart;

class ProgramStartUp : public ::testing::Test {
 protected:
  kr::testing::TempFolder folder;
  platform::ScriptedPrompter prompter;
  // Members are destroyed in reverse order, so the scope ends before the prompter it refers to;
  // keep it declared after the prompter.
  platform::ScriptedPrompter::Scope scope{prompter};
  VelmoraToWeb program;
  std::vector<ProgramStart> started;
  // The launcher's answer to each start; a test sets it to false to act out a program that cannot
  // be started.
  bool startsSucceed = true;

  void SetUp() override {
    platform::setProgramFolder(folder.path());
    shared::CreateEmptyConfigFiles("", {});
    platform::setProgramLauncher([this](const ProgramStart& start) {
      started.push_back(start);
      return startsSucceed;
    });
  }
  // The launcher captures this fixture, so it must be taken out before the fixture is destroyed,
  // or a later start would call into a dead object.
  void TearDown() override {
    platform::setProgramLauncher({});
    shared::CloseConfigFiles();
    platform::setProgramFolder({});
  }

  // The settings documents the command line's product code opens, laid down empty.
  void installFor(const char* commandLine) {
    // Reads the command line with the program's own parser, so the documents land in the data
    // folder and under the product code that the run will use.
    const ProgramValues values = readCommandLine(commandLine, folder.path()).values;
    std::filesystem::create_directories(values.dataFolder);
    shared::CreateEmptyConfigFiles(values.cat, values.dataFolder);
  }

  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& message : prompter.messages) texts.push_back(message.text);
    return texts;
  }

  // A command line that ends the program, with the notices it gives and the programs it starts.
  struct EndingRun {
    const char* commandLine;
    std::vector<std::string> notices;
    std::vector<ProgramStart> starts;
  };
  // Each run begins with empty records and its own VelmoraToWeb, so nothing carries over from the
  // run before. The settings documents are closed at the end because the next command line may
  // name another product. The trace adds the command line to a failure's message.
  void expectEndings(const std::vector<EndingRun>& runs) {
    for (const EndingRun& c : runs) {
      SCOPED_TRACE(c.commandLine);
      prompter.messages.clear();
      started.clear();
      installFor(c.commandLine);
      VelmoraToWeb run;
      EXPECT_FALSE(run.Main(c.commandLine));
      EXPECT_EQ(messageTexts(), c.notices);
      EXPECT_EQ(started, c.starts);
      shared::CloseConfigFiles();
    }
  }
};

TEST_F(ProgramStartUp, ServicesAProductDoesNotHaveEndWithoutANotice) {
  expectEndings({
      {"KR:00123:synch", {}, {}},
      {"KR:00123:nothing", {}, {}},
  });
}

// The main program closed to hand over to "Import Signups"; a login that is cancelled (or
// fails) starts it again rather than leaving the user with no window. A cancel is no error.
TEST_F(ProgramStartUp, ImportSignupsWithoutALoginStartsTheMainProgramAgain) {
  // Main does not return while the password dialog is open, so the cancel has to come from a timer
  // started beforehand. It repeats every 10 ms until the dialog is the active modal window, and
  // the cast leaves other modal windows alone.
  QTimer cancelPassword;
  QObject::connect(&cancelPassword, &QTimer::timeout, [] {
    if (auto* dialog = qobject_cast<PasswordDialog*>(QApplication::activeModalWidget())) dialog->reject();
  });
  cancelPassword.start(10);
  expectEndings({{"KR:00123:importsignups", {}, {{"KR.EXE", ""}}}});
}

TEST_F(ProgramStartUp, UpdateActionsReportAndEndAsTheyShould) {
  // The information site is a loopback port on which nothing listens.
  shared::OpenConfigFiles("", {});
  shared::writeSetting(services::settings::informationsite, "127.0.0.1");
  shared::writeSetting(shared::settings::internetconnection, 1);
  shared::writeSetting(shared::settings::httpport, standin::unusedLoopbackPort());
  // The site, port and connection settings are closed before the runs, which open and close the
  // documents themselves. Of the three actions below, just the plain update gives a notice and
  // starts a program again; the silent and copy updates end without either.
  shared::CloseConfigFiles();
  expectEndings({
      {"VN:00123:update:3", {"Cannot connect to website."}, {{"PN.EXE", ""}}},
      {"KR:00123:silentupdate:3", {}, {}},
      {"KR:00123:copyupdate", {}, {}},
  });
}

TEST_F(ProgramStartUp, AnExporterThatCannotStartEndsTheEmailService) {
  // The start is still recorded, but the program is told that it failed, which leads to the notice
  // about a missing program.
  startsSucceed = false;
  installFor("KR:00123:email:selected:key");
  EXPECT_FALSE(program.Main("KR:00123:email:selected:key"));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "A TRANSFER program is missing. Reinstall software.");
  EXPECT_EQ(prompter.messages[0].title, "VelmoraToWeb");
  EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Critical);
}

TEST_F(ProgramStartUp, ABadCustomerNumberEndsBeforeAnythingOpens) {
  // Removed so that its absence after the run proves that the program stopped before it created or
  // opened its settings. The slash is what makes 12/45 a bad number.
  std::filesystem::remove(folder / "GlobalMachineConfig.xml");
  EXPECT_FALSE(program.Main("KR:12/45:backup"));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].icon, platform::MessageIcon::Critical);
  EXPECT_TRUE(started.empty());
  EXPECT_FALSE(std::filesystem::exists(folder / "GlobalMachineConfig.xml"));
}

// Closes the backup windows a start left open; they call back into the program that opened
// them. Deleting a window deletes its own top-level children too, so each is checked first.
void closeBackupWindows() {
  // A QPointer turns null when its widget is deleted, so a child that went with its parent is
  // skipped instead of being deleted twice.
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) windows.append(window);
  for (const QPointer<QWidget>& window : windows) {
    if (window && window->objectName() == "BackupRestore") delete window.data();
  }
}

TEST_F(ProgramStartUp, TheProductCodeDecidesWhichSettingsDocumentsOpen) {
  // Without a product code the program goes on with an empty code and customer number, and the
  // folder holds nothing but the global settings document.
  EXPECT_TRUE(program.Main(""));  // the backup window, for disk only
  closeBackupWindows();
  EXPECT_EQ(program.values().cat, "");
  EXPECT_EQ(program.values().customerNumber, "");
  EXPECT_EQ(started, (std::vector<ProgramStart>{}));
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
    files.push_back(entry.path().lexically_relative(folder.path()).string());
  }
  EXPECT_EQ(files, std::vector<std::string>{"GlobalMachineConfig.xml"});
  shared::CloseConfigFiles();

  VelmoraToWeb run;
  run.Main("KR:00123:autobackup");
  // The windows call back into run, a local object, so they must be gone before it is destroyed at
  // the end of the test.
  closeBackupWindows();
  shared::SaveConfigFiles();
  // With the code KR two more documents exist, one in the program folder and one in the data
  // folder.
  EXPECT_TRUE(std::filesystem::exists(folder / "KRMachineConfig.xml"));
  EXPECT_TRUE(std::filesystem::exists(run.values().dataFolder / "KRDataConfig.xml"));
}

TEST_F(ProgramStartUp, AnotherStartRaisesTheOpenServiceWindow) {
  QWidget window;
  window.setWindowTitle("VelmoraToWeb");
  program.showServiceWindow(&window);
  window.setWindowState(Qt::WindowMinimized);
  // A second instance under the same name plays the other start from within this process.
  platform::SingleInstance other("VelmoraToWeb");
  ASSERT_TRUE(other.activateOtherCopy());
  // The request to come forward arrives through the event loop, so events are processed until the
  // window is no longer minimized, for three seconds at most.
  QElapsedTimer timer;
  timer.start();
  while ((window.windowState() & Qt::WindowMinimized) && timer.elapsed() < 3000) QApplication::processEvents();
  EXPECT_FALSE(window.windowState() & Qt::WindowMinimized);
}

}  // namespace
}  // namespace kr::online
