/*
 * Runs the backup window and the password dialog with no user present: questions get scripted
 * answers, and program starts are collected in a vector instead of being carried out. The window
 * tests share a fixture that builds a temporary program folder with empty settings files, enter
 * through VelmoraToWeb::Main with a command line, and then look for the window among the
 * application's top-level widgets. The dialog tests use no fixture. They arm a whenShown callback
 * before calling PasswordDialog::ask, because ask returns only once the dialog has been answered.
 */
#include "online/ui/BackupRestore.h"

#include "online/OnlineSettings.h"
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <memory>

#include "online/ui/PasswordDialog.h"
#include "online/ui/VelmoraToWeb.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/ProgramStarter.h"
#include "shared/DateStamps.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/Settings.h"
#include "support/TempFolder.h"
#include "support/WhenShown.h"

namespace kr::online {
namespace {

namespace fs = std::filesystem;
using platform::ProgramStart;

// Main returns only a bool, so the window has to be searched for. Requiring visibility keeps a
// window that was closed but not yet destroyed from counting as open; null means none is showing.
BackupRestore* openBackupWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* backup = qobject_cast<BackupRestore*>(window); backup && backup->isVisible()) return backup;
  }
  return nullptr;
}

class BackupWindowTest : public ::testing::Test {
 protected:
  kr::testing::TempFolder folder;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  std::vector<ProgramStart> started;

  void SetUp() override {
    platform::setProgramFolder(folder.path());
    fs::create_directories(folder / "KRdata");
    shared::CreateEmptyConfigFiles("", {});
    shared::CreateEmptyConfigFiles("KR", folder / "KRdata");
    platform::setProgramLauncher([this](const ProgramStart& start) {
      started.push_back(start);
      return true;
    });
  }
  // Deleting a window takes it off the top-level list, so the loop ends when no visible one is
  // left. Windows go first, while the launcher and settings they may use still exist.
  void TearDown() override {
    while (BackupRestore* window = openBackupWindow()) delete window;
    // The launcher captured this fixture, so it must be gone before the fixture is destroyed.
    platform::setProgramLauncher({});
    shared::CloseConfigFiles();
    platform::setProgramFolder({});
  }
};

TEST_F(BackupWindowTest, OpensFromTheMainProgramsCommandLineAndCloseRestartsIt) {
  VelmoraToWeb program;
  ASSERT_TRUE(program.Main("KR:00123:backup"));
  BackupRestore* window = openBackupWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->findChild<QRadioButton*>("backup_to")->isVisibleTo(window));
  window->findChild<QPushButton*>("BackupCancelButton")->click();
  // The KR at the front of the command line decides which program is restarted.
  EXPECT_EQ(started, (std::vector<ProgramStart>{{"KR.EXE", ""}}));
  EXPECT_TRUE(platform::argumentListFor(started[0].arguments).empty());
  EXPECT_TRUE(program.ended());
}

TEST_F(BackupWindowTest, TheReminderOpensTheWindowOnlyWhenABackupIsDueAndWanted) {
  // An answer of nullopt means that no question may appear at all. The value of shown serves
  // twice: as the result expected from Main and as whether a window opens. The stamp
  // 20000101000000 is 1 January 2000, so it is overdue whenever the test runs.
  struct Case {
    const char* name;
    std::string lastBackup;
    std::optional<platform::MessageResult> answer;
    bool shown;
  } cases[] = {
      {"never backed up", "", std::nullopt, false},
      {"backed up last week", shared::DateToStamp(platform::Now() - 7), std::nullopt, false},
      {"a month ago, no", "20000101000000", platform::MessageResult::No, false},
      {"a month ago, yes", "20000101000000", platform::MessageResult::Yes, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prompter.messages.clear();
    started.clear();
    shared::OpenConfigFiles("KR", folder / "KRdata");
    if (c.lastBackup.empty()) {
      // Never backed up is modelled by a missing setting, not by an empty one.
      shared::removeSetting(settings::lastbackup);
    } else {
      shared::writeSetting(settings::lastbackup, c.lastBackup);
    }
    shared::SaveConfigFiles();
    // Queued only where a question is expected, so no answer is left over for the next case.
    if (c.answer) prompter.messageAnswers.push_back(*c.answer);
    VelmoraToWeb program;
    EXPECT_EQ(program.Main("KR:00123:autobackup"), c.shown);
    EXPECT_EQ(prompter.messages.size(), c.answer ? 1u : 0u);
    if (c.answer) {
      EXPECT_EQ(prompter.messages[0].title, "Backup data?");
    }
    // Cancelling hides the window, so the next case starts with none visible.
    if (BackupRestore* window = openBackupWindow()) {
      window->findChild<QPushButton*>("RestoreCancelButton")->click();
      EXPECT_FALSE(window->isVisible());
    }
    EXPECT_TRUE(started.empty());  // a reminder never restarts the caller
    shared::CloseConfigFiles();
  }
}

TEST_F(BackupWindowTest, WithoutACustomerOnlyDiskIsOffered) {
  VelmoraToWeb program;
  ASSERT_TRUE(program.Main(""));
  BackupRestore* window = openBackupWindow();
  ASSERT_NE(window, nullptr);
  // The Internet choice still exists as a widget when there is no customer number; it is only
  // hidden, and Disk is the one preselected.
  for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
    if (button->text() == "Internet:") {
      EXPECT_FALSE(button->isVisibleTo(window));
    }
    if (button->text() == "Disk:") {
      EXPECT_TRUE(button->isChecked());
    }
  }
}

// First of the dialog's tests: the dialog is made at its first call.
TEST(PasswordDialogTest, EveryLoginShowsALiveWindowThoughTheWindowThatAskedIsDisabled) {
  QWidget asking;
  asking.show();
  QApplication::setActiveWindow(&asking);
  for (const char* typed : {"first", "second"}) {
    SCOPED_TRACE(typed);
    // Shared between the test and the callback, which keeps its own copy, so the flag can be read
    // after ask has returned.
    auto live = std::make_shared<bool>(false);
    kr::testing::whenShown<PasswordDialog>([live, typed](PasswordDialog& dialog) {
      *live = dialog.isEnabled() && dialog.findChild<QPushButton*>("OKButton")->isEnabled() &&
              dialog.findChild<QLineEdit*>("PasswordBox")->isEnabled();
      dialog.findChild<QLineEdit*>("PasswordBox")->setText(typed);
      dialog.findChild<QPushButton*>("OKButton")->click();
    });
    EXPECT_EQ(PasswordDialog::ask("00123"), typed);
    EXPECT_TRUE(*live);
    // The first round asks with this window enabled and the second with it disabled; the dialog
    // must accept typing and clicks in both.
    asking.setEnabled(false);  // as the backup window is while it works
  }
}

TEST(PasswordDialogTest, OkGivesThePasswordEncodedAndCancelNothing) {
  kr::testing::whenShown<PasswordDialog>([](PasswordDialog& dialog) {
    dialog.findChild<QLineEdit*>("PasswordBox")->setText("a b");
    dialog.findChild<QPushButton*>("OKButton")->click();
  });
  // The space is percent-encoded, so three typed characters come back as five.
  EXPECT_EQ(PasswordDialog::ask("00123"), "a%20b");
  kr::testing::whenShown<PasswordDialog>([](PasswordDialog& dialog) {
    dialog.findChild<QLineEdit*>("PasswordBox")->setText("typed");
    dialog.findChild<QPushButton*>("CancelButton")->click();
  });
  // Text already typed is dropped on Cancel, and the caller sees an empty string.
  EXPECT_EQ(PasswordDialog::ask("00123"), "");
}

}  // namespace
}  // namespace kr::online
