/*
 * Drives the individual and team match windows with button clicks, key events and drops, then
 * compares grid cells and the match file in the fixture's folder. MatchWindows adds the players
 * and installs a scripted prompter that supplies answers and records what was asked. The dialogs
 * are not run modally: an event is handled before the helper that sent it returns, and closing a
 * window is what writes its file. Grid rows and columns count from 1, Qt model indexes from 0.
 */
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/MatchFiles.h"
#include "model/ScoringFixture.h"
#include "pairings/IndividualMatchGrid.h"
#include "pairings/TeamMatchGrid.h"
#include "pairings/ui/IMatchIndividuals.h"
#include "pairings/ui/IMatchTeams.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/GridView.h"

namespace kr::pairings::ui {
namespace {

using model::testing::ScoringFixture;

// Binary mode keeps the line ends as stored, so the expected texts can spell out the carriage
// returns.
std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A failed ASSERT leaves just this helper, not the test that called it.
void click(QWidget& window, const char* button) {
  auto* b = window.findChild<QPushButton*>(button);
  ASSERT_NE(b, nullptr) << button;
  b->click();
}

// Four players whose names run against their records: sorted they are 4, 3, 2, 1.
class MatchWindows : public ::testing::Test {
 protected:
  MatchWindows() {
    for (const char* name : {"Dale", "Cole", "Bell", "Able"}) f.addPlayer(name);
  }
  ScoringFixture f;
  platform::ScriptedPrompter prompter;
  // Declared after the prompter, so it is destroyed first and does not outlive what it refers to.
  platform::ScriptedPrompter::Scope scope{prompter};
};

void pressKey(QWidget& view, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(&view, &press);
}

// A drag that started in the given grid entering the grid's row (1-based) and dropped there.
void dropOn(platform::GridView& view, long row, const char* source) {
  QMimeData data;
  data.setData("application/x-kestrun-match-drag", source);
  // Two pixels below the row's top edge lies inside the row, clear of the border with the row
  // above.
  const QPoint at(10, view.rowViewportPosition(static_cast<int>(row - 1)) + 2);
  QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &enter);
  QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &drop);
}

void selectRows(platform::GridView& view, int first, int last) {
  QItemSelection rows(view.model()->index(first - 1, 0),
                      view.model()->index(last - 1, view.model()->columnCount() - 1));
  view.selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect);
}

TEST_F(MatchWindows, IMatchIndividualsBuildAllAfterYesWritesEveryPairInNameOrderAtClose) {
  IMatchIndividuals dialog(f.context, 1);
  EXPECT_EQ(dialog.windowTitle(), "Individual Matches");
  // Four players give 4 times 3 / 2 = 6 pairs, and a match takes three rows, a title and two
  // slots, hence 18 rows.
  EXPECT_EQ(dialog.findChild<QPushButton*>("BuildAllMatches")->text(), "Build all possible matches - 6");
  EXPECT_EQ(dialog.matchesView().model()->rowCount(), 18);
  prompter.inputAnswers = {"NO"};
  click(dialog, "BuildAllMatches");
  EXPECT_FALSE(dialog.grid().isFilledSlot(2));
  // A short lower-case answer is enough, although the prompt asks for YES.
  prompter.inputAnswers = {"y"};
  click(dialog, "BuildAllMatches");
  ASSERT_EQ(prompter.inputs.size(), 2u);
  EXPECT_EQ(prompter.inputs[1].prompt, "Type 'YES' to build all 6 possible matches");
  EXPECT_EQ(prompter.inputs[1].title, "Build all matches?");
  EXPECT_EQ(prompter.inputs[1].defaultText, "NO");
  click(dialog, "CloseButton");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // In name order the players are Able, Bell, Cole and Dale, records 4, 3, 2 and 1. A line holds
  // the first record and its number, then the second record and its number.
  EXPECT_EQ(fileText(f.folder / "X0001.K9I"), "4,0,3,0\r\n4,0,2,0\r\n4,0,1,0\r\n3,0,2,0\r\n3,0,1,0\r\n2,0,1,0\r\n");
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(MatchWindows, IMatchIndividualsEscapeWritesTheFileAndAStaleFileLosesWhatIsGone) {
  // Two lines come back out: record 9 does not exist, the fourth line has three fields instead of
  // four, and the last names the pair 3 and 4 a second time.
  f.folder.write("X0001.K9I", "1,2.5,2,-1\r\n3,0,4,0\r\n9,1,4,1\r\n1,1,2\r\n4,1,3,1\r\n");
  IMatchIndividuals dialog(f.context, 1);
  EXPECT_EQ(dialog.grid().matches().Text(2, 2), "Dale, Pat");
  pressKey(dialog, Qt::Key_Escape);
  EXPECT_EQ(fileText(f.folder / "X0001.K9I"), "1,2.5,2,-1\r\n3,0,4,0\r\n");
}

TEST_F(MatchWindows, IMatchIndividualsSignUpByKeyMovesToTheNextEmptySlotPastTitleRows) {
  IMatchIndividuals dialog(f.context, 1);
  platform::GridView& players = dialog.playersView();
  platform::GridView& matches = dialog.matchesView();
  matches.setCurrentIndex(matches.model()->index(2, 1));  // row 3, slot 2 of match 1
  players.setCurrentIndex(players.model()->index(1, 1));  // Bell
  pressKey(players, Qt::Key_Space);
  EXPECT_EQ(dialog.grid().matches().Text(2, 3), "Bell, Pat");
  EXPECT_EQ(matches.currentIndex().row(), 4);  // row 5, past the title row of match 2
  EXPECT_TRUE(matches.selectionModel()->isRowSelected(4, {}));
  pressKey(players, Qt::Key_Return);
  EXPECT_EQ(dialog.grid().matches().Text(2, 5), "Bell, Pat");
  EXPECT_EQ(matches.currentIndex().row(), 5);
}

TEST_F(MatchWindows, IMatchIndividualsRemoveOnASelectionWithTitleRowsLeavesThem) {
  prompter.inputAnswers = {"YES"};
  IMatchIndividuals dialog(f.context, 1);
  click(dialog, "BuildAllMatches");
  // Rows 1 to 4 are the title of match 1, its two slots and the title of match 2, so the slot in
  // row 5 stays filled.
  selectRows(dialog.matchesView(), 1, 4);
  click(dialog, "UNSignUpButton");
  const IndividualMatchGrid& grid = dialog.grid();
  EXPECT_EQ(grid.matches().Text(2, 1), "Match 1");
  EXPECT_EQ(grid.matches().Text(2, 4), "Match 2");
  EXPECT_FALSE(grid.isFilledSlot(2));
  EXPECT_FALSE(grid.isFilledSlot(3));
  EXPECT_TRUE(grid.isFilledSlot(5));
  EXPECT_EQ(dialog.matchesView().currentIndex().row(), 0);
}

TEST_F(MatchWindows, IMatchIndividualsDropsSignUpOnAMatchRowAndRemoveOnThePlayers) {
  IMatchIndividuals dialog(f.context, 1);
  dialog.resize(900, 600);
  dialog.show();
  platform::GridView& players = dialog.playersView();
  platform::GridView& matches = dialog.matchesView();
  players.setCurrentIndex(players.model()->index(0, 1));  // Able
  dropOn(matches, 6, "players");
  EXPECT_EQ(dialog.grid().matches().Text(2, 6), "Able, Pat");
  dropOn(matches, 8, "matches");  // within the matches: nothing
  EXPECT_FALSE(dialog.grid().isFilledSlot(8));
  selectRows(matches, 6, 6);
  // The drop lands on Bell's row, yet Able is the one removed: the selection in the matches
  // decides, not the place of the drop.
  dropOn(players, 2, "matches");
  EXPECT_FALSE(dialog.grid().isFilledSlot(6));
}

TEST_F(MatchWindows, IMatchIndividualsAFileThatCannotBeWrittenIsKeptAndNamed) {
  // A folder in the place of the file: the new file cannot take its place.
  std::filesystem::create_directories(f.folder / "X0001.K9I" / "in-the-way");
  IMatchIndividuals dialog(f.context, 1);
  click(dialog, "CloseButton");
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_NE(prompter.messages[0].text.find("X0001.K9I"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(f.folder / "X0001.K9I" / "in-the-way"));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(MatchWindows, IMatchTeamsShowsTheStoredMatchesAndSignsUpByTheChosenRule) {
  // Records and numbers alternate: the 7 after record 1 shows as 7.00 in column 4, row 2.
  f.folder.write("X0001.K9M", "1,7,2,-3,0,0,0,0,3,0,4,1,0,0,0,0\r\n");
  IMatchTeams dialog(f.context, 1);
  EXPECT_EQ(dialog.windowTitle(), "Team Matches");
  EXPECT_EQ(dialog.matchesView().model()->rowCount(), 1000);
  EXPECT_EQ(dialog.grid().matches().Text(4, 2), "7.00");
  auto* noAdjustment = dialog.findChild<QRadioButton*>("HandicapStyleOption(1)");
  ASSERT_NE(noAdjustment, nullptr);
  EXPECT_TRUE(dialog.grid().lowPlaysFromScratch());
  noAdjustment->setChecked(true);
  EXPECT_FALSE(dialog.grid().lowPlaysFromScratch());
  // The sign-up goes to the active cell of the grid, set here without the view; the view's index
  // 12 afterwards is grid row 13, one further down.
  dialog.grid().matches().SetActiveCell(2, 12);
  dialog.playersView().setCurrentIndex(dialog.playersView().model()->index(0, 1));
  click(dialog, "SignUpButton");
  EXPECT_EQ(dialog.grid().matches().Text(2, 12), "Able, Pat");
  EXPECT_EQ(dialog.matchesView().currentIndex().row(), 12);
  click(dialog, "CloseButton");
  // The lone sign-up in row 12 does not reach the file, which reads as it did before.
  EXPECT_EQ(fileText(f.folder / "X0001.K9M"), "1,7,2,-3,0,0,0,0,3,0,4,1,0,0,0,0\r\n");
}

}  // namespace
}  // namespace kr::pairings::ui
