/*
 * Drives the roster-choosing dialog against real data files in a temporary folder, with a scripted
 * prompter giving the answers a user would. The fixture stores two rosters and makes the first
 * active before it builds the dialog, because the row the list opens on depends on the active
 * number. Tests then act through the grid, the buttons or the handlers, and read the outcome from
 * the rows or from the ProgramClass that the dialog reaches through the same context.
 */
#include "main/ui/LoadRosters.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <memory>

#include "main/RosterList.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::main::ui {
namespace {

class LoadRostersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    program.OpenRosterListFile();
    context.player().OpenRosterFile();
    storeRoster(program, {1, "Zeta Club", {}, ""});
    storeRoster(program, {2, "Alpha Club", {}, ""});
    program.SetActiveRoster(1);
    window = std::make_unique<LoadRosters>(context);
  }
  // Gives the first row whose column 0 holds the name, or -1, which the delete test uses as proof
  // that a row is gone.
  int rowOf(const char* name) {
    for (int r = 0; r < dialog().grid()->rowCount(); ++r)
      if (dialog().grid()->item(r, 0)->text() == name) return r;
    return -1;
  }

  kr::testing::TempFolder folder;
  model::DataContext context{folder.path()};
  // Refers into context, so it has to be declared after it.
  model::ProgramClass& program = context.program();
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  std::unique_ptr<LoadRosters> window;
  LoadRosters& dialog() { return *window; }
};

// The list opens on the active roster; with all rosters or none active, on "(Show ALL Rosters)".
TEST_F(LoadRostersTest, TheListOpensOnTheActiveRoster) {
  EXPECT_EQ(dialog().grid()->currentRow(), rowOf("Zeta Club"));
  EXPECT_FALSE(dialog().button("EditButton")->isHidden());
  // The numbers stand for all rosters, no roster, and a number that neither stored roster has. A
  // new dialog is built for each.
  for (const int active : {-1, 0, 7}) {
    program.SetActiveRoster(active);
    LoadRosters opened(context);
    EXPECT_EQ(opened.grid()->currentRow(), 0) << active;
  }
}

TEST_F(LoadRostersTest, LoadTakesTheChosenRowAndEditDeleteFollowTheRow) {
  ASSERT_EQ(dialog().grid()->rowCount(), 3);
  EXPECT_EQ(dialog().grid()->item(0, 0)->text(), kAllRostersName);
  dialog().grid()->setCurrentCell(0, 0);
  EXPECT_TRUE(dialog().button("EditButton")->isHidden());
  dialog().LoadButton_Click();
  EXPECT_EQ(program.ActiveRoster(), -1);

  dialog().grid()->setCurrentCell(rowOf("Zeta Club"), 0);
  EXPECT_FALSE(dialog().button("DeleteButton")->isHidden());
  dialog().LoadButton_Click();
  EXPECT_EQ(program.ActiveRoster(), 1);
}

TEST_F(LoadRostersTest, NewRosterNeedsANameAndCancelLeavesNothing) {
  prompter.messageAnswers = {platform::MessageResult::Yes};
  dialog().NewButton_Click();
  EXPECT_EQ(dialog().grid()->rowCount(), 4);
  dialog().AddEditRosterOK_Click();
  ASSERT_EQ(prompter.messages.back().text, "You did not enter a name for your roster.");
  dialog().reject();  // Escape: the panel's Cancel
  EXPECT_EQ(dialog().grid()->rowCount(), 3);
  // Still the two stored rosters, so the row that "New" added was in the grid only.
  EXPECT_EQ(program.RosterListFileLength(), 2);

  prompter.messageAnswers = {platform::MessageResult::Yes};
  dialog().NewButton_Click();
  dialog().text(0)->setText("Beta Club");
  dialog().button("AddEditRosterOK")->click();
  // The rows are now "(Show ALL Rosters)", Alpha, Beta, Zeta. Row 2 holds roster 3, so the row
  // number cannot serve as the roster number.
  EXPECT_EQ(rowOf("Beta Club"), 2);
  EXPECT_EQ(dialog().grid()->currentRow(), 2);  // "Load" now loads the new roster
  program.GetRosterRecord(3);
  EXPECT_EQ(program.ClubName(), "Beta Club");
  dialog().button("LoadButton")->click();
  EXPECT_EQ(program.ActiveRoster(), 3);
}

TEST_F(LoadRostersTest, DeleteNeedsATypedYes) {
  dialog().grid()->setCurrentCell(rowOf("Alpha Club"), 0);
  prompter.inputAnswers = {std::string("NO")};
  dialog().DeleteButton_Click();
  EXPECT_EQ(prompter.inputs.back().title, "DELETE Roster?");
  EXPECT_EQ(dialog().grid()->rowCount(), 3);
  // Lower case is accepted as the typed yes.
  prompter.inputAnswers = {std::string("yes")};
  dialog().DeleteButton_Click();
  EXPECT_EQ(dialog().grid()->rowCount(), 2);
  EXPECT_EQ(rowOf("Alpha Club"), -1);
}

}  // namespace
}  // namespace kr::main::ui
