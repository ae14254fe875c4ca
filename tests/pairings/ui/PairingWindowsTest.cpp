/*
 * Works the flight, Peoria and tee time windows through clicks, combo box choices and direct calls
 * of their handlers, and checks what reaches the tournament and what the user is told. The tests
 * set the tournament up before they construct the window, which shows the stored values from the
 * start, and put a ScriptedPrompter in scope to answer and record messages. Some choices are
 * stored at once and so outlast a cancel or a refusal.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "model/GridSort.h"
#include "model/ScoringFixture.h"
#include "pairings/TeeTimeGrid.h"
#include "pairings/ui/FlightDialog.h"
#include "pairings/ui/PeoriaForm.h"
#include "pairings/ui/TeeTime.h"
#include "platform/ui/GridView.h"
#include "platform/prompt/ScriptedPrompter.h"

namespace kr::pairings::ui {
namespace {

using model::testing::ScoringFixture;

void click(QWidget& window, const char* button) {
  auto* b = window.findChild<QPushButton*>(button);
  ASSERT_NE(b, nullptr) << button;
  b->click();
}

// setCurrentIndex alone does not send activated, which Qt keeps for a choice made by the user, so
// the signal is emitted by hand.
void choose(QWidget& window, const char* box, int index) {
  auto* combo = window.findChild<QComboBox*>(box);
  ASSERT_NE(combo, nullptr) << box;
  combo->setCurrentIndex(index);
  emit combo->activated(index);
}

TEST(FlightDialog, AChangedTeamFlightCountOutlivesCancel) {
  ScoringFixture f;
  f.tournament().SetNumTeamFlights(4);
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  FlightDialog dialog(f.context, FlightKind::Teams);
  EXPECT_EQ(dialog.rangeGrid().MaxRows(), 4);
  choose(dialog, "NumFlights", 1);
  EXPECT_EQ(dialog.rangeGrid().MaxRows(), 2);
  // The answers are used in turn: No to the first question, then Yes to the second. The count of 2
  // was written when it was chosen, so cancelling does not bring back the 4.
  prompter.messageAnswers = {platform::MessageResult::No, platform::MessageResult::Yes};
  dialog.reject();
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "CANCEL?");
  dialog.reject();
  EXPECT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(f.tournament().NumTeamFlights(), 2);
}

TEST(FlightDialog, EveryButtonWorksWithoutPlayers) {
  ScoringFixture f;
  f.tournament().SetNumFlights(3);
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  // These answer the two presses of FlightManual. Three flights allow A to C: q is refused with
  // the one message, and b is taken in lower case without one.
  prompter.inputAnswers = {"q", "b"};
  FlightDialog dialog(f.context, FlightKind::Players);
  EXPECT_EQ(dialog.windowTitle(), "Flight 0 players");
  for (const char* button :
       {"AutoFlight", "UpdateFlightsfromRangeTable", "AutoFlightEqual", "FlightManual", "FlightManual"})
    click(dialog, button);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Valid flight is a letter between 'A' and 'C'");
  choose(dialog, "ComboSex", 2);
  click(dialog, "OKButton");
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The last flight is open at the top, with 9999.99 as its end; the comparison is made in float
  // precision.
  EXPECT_FLOAT_EQ(f.tournament().PlayerFlightRange(3), 9999.99f);
}

TEST(FlightDialog, OpensWithTheStoredUpperEndsAndTheLettersOfThePlayers) {
  ScoringFixture f;
  f.tournament().SetNumFlights(2);
  f.tournament().SetPlayerFlightsDeterminedBy(4);
  f.tournament().SetPlayerFlightRange(1, 80);
  f.tournament().SetPlayerFlightRange(2, 9999.99);
  // The score is given per hole, so rounds of 90, 72 and 108 go in out of order and P4 has to be
  // sorted to the top.
  for (int score : {5, 4, 6})
    f.addPlayer("P" + std::to_string(score), [score](model::PlayerClass& p) {
      ScoringFixture::card(p, 1, score);
      p.SetTourFlight(score == 6 ? "B" : "A");
    });
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  FlightDialog dialog(f.context, FlightKind::Players);
  const platform::GridModel& rows = dialog.rowGrid();
  ASSERT_EQ(rows.MaxRows(), 3);
  EXPECT_EQ(rows.Text(2, 1), "P4, Pat");  // sorted by the gross of round 1
  EXPECT_FALSE(rows.ColHidden(4));
  EXPECT_TRUE(rows.ColHidden(3));
  const platform::GridModel& ranges = dialog.rangeGrid();
  EXPECT_EQ(ranges.Text(2, 1), "2");
  // The stored end of 80.00 is shown as it is, while flight 2 starts just above 90, the highest
  // round among the players lettered A.
  EXPECT_EQ(ranges.Text(4, 1), "80.00");
  EXPECT_EQ(ranges.Text(3, 2), "90.01");
}

TEST(PeoriaForm, RefusesTotalsOnlyTournamentsAndKeepsRefusedMarks) {
  ScoringFixture f;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  f.tournament().SetScoreEntryTotal(1);
  PeoriaForm refused(f.context);
  // exec returns at once because the form refuses to open; otherwise it would wait here for a
  // user.
  EXPECT_EQ(refused.exec(), QDialog::Rejected);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Valid only when cards entered hole by hole.");

  f.tournament().SetScoreEntryTotal(0);
  PeoriaForm form(f.context);
  form.toggleMark(2);
  form.toggleMark(7);
  form.CalculateButton_Click();
  // Holes 2 and 7 do not make a valid set, yet their marks are in the tournament after the
  // refusal, so the user need not enter them again.
  EXPECT_EQ(prompter.messages.back().text, "Invalid number/type of holes marked");
  EXPECT_EQ(f.tournament().PeoriaHole(2), 1);
  EXPECT_EQ(f.tournament().PeoriaHole(7), 1);
  EXPECT_EQ(f.tournament().PeoriaHole(1), 0);
}

TEST(TeeTime, AutoFillsFromTheHighlightedTeamAndCancelAsksFirst) {
  ScoringFixture f;
  f.tournament().SetNumTeams(4);
  // The increment is a fraction of a day: 10 of its 1440 minutes.
  f.tournament().SetTeeTimeInc(10.0 / (24 * 60));
  model::GridSort sort;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  TeeTime dialog(f.context, sort);
  platform::GridModel& grid = dialog.teamGrid();
  ASSERT_EQ(grid.MaxRows(), 4);
  const std::string first = grid.Text(kTeeTimeColumn, 1);
  grid.SetText(kTeeTimeColumn, 2, "8:00 am");
  // Auto starts from the active row, so rows 3 and 4 follow 8:00 in steps of ten minutes, while
  // row 1 above it keeps its text.
  grid.SetActiveCell(kTeeTimeColumn, 2);
  dialog.AutoAssign_Click();
  EXPECT_EQ(grid.Text(kTeeTimeColumn, 3), "08:10 am");
  EXPECT_EQ(grid.Text(kTeeTimeColumn, 4), "08:20 am");
  EXPECT_EQ(grid.Text(kTeeTimeColumn, 1), first);
  dialog.reject();
  EXPECT_EQ(prompter.messages.back().text, "Cancel changes?");
  EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// A tee time cell refuses a text that is no time of day and says so; "Auto" writes the start
// row's hole in the form of the rows below.
TEST(TeeTime, ATimeCellRefusesWhatIsNoTimeAndAutoWritesOneHoleForm) {
  ScoringFixture f;
  f.tournament().SetNumTeams(3);
  model::GridSort sort;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  TeeTime dialog(f.context, sort);
  platform::GridModel& grid = dialog.teamGrid();
  QAbstractItemModel* cells = dialog.findChild<platform::GridView*>("TGrid")->model();
  // The edit goes through the view's model, as typing would, because a refusal shows in the result
  // of setData; its columns count from 0.
  const QModelIndex time = cells->index(0, kTeeTimeColumn - 1);
  const std::string before = grid.Text(kTeeTimeColumn, 1);
  for (const char* typed : {"abc", "25:99"}) {
    EXPECT_FALSE(cells->setData(time, QString(typed), Qt::EditRole)) << typed;
    EXPECT_EQ(grid.Text(kTeeTimeColumn, 1), before) << typed;
    ASSERT_FALSE(prompter.messages.empty()) << typed;
    // rfind from position 0 can match at the start alone, so this tests how the message begins.
    EXPECT_EQ(prompter.messages.back().text.rfind(std::string("\"") + typed + "\" is not a time of day.", 0), 0u);
  }
  EXPECT_TRUE(cells->setData(time, QString("7:30 am"), Qt::EditRole));
  EXPECT_EQ(grid.Text(kTeeTimeColumn, 1), "7:30 am");

  grid.SetText(kHoleColumn, 1, "01");
  grid.SetActiveCell(kTeeTimeColumn, 1);
  dialog.AutoAssign_Click();
  // The start row changes as well: its 01 becomes 1, the form the other rows get.
  for (long row = 1; row <= 3; ++row) EXPECT_EQ(grid.Text(kHoleColumn, row), "1") << row;
}

// A tournament without a stored increment starts the window at 8 minutes, not at 00:00 that
// gives every team one time; a stored increment is shown as it is.
TEST(TeeTime, TheIncrementStartsAtEightMinutesWhenNoneIsStored) {
  // With nothing stored row 2 must read 08:08, with ten minutes stored 08:10.
  for (const auto& [stored, minutes] : {std::pair{0.0, "08"}, std::pair{10.0 / (24 * 60), "10"}}) {
    ScoringFixture f;
    f.tournament().SetNumTeams(3);
    f.tournament().SetTeeTimeInc(stored);
    model::GridSort sort;
    platform::ScriptedPrompter prompter;
    platform::ScriptedPrompter::Scope scope(prompter);
    TeeTime dialog(f.context, sort);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("TimeIncMinute")->text(), minutes);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("TimeIncSecond")->text(), "00");
    platform::GridModel& grid = dialog.teamGrid();
    grid.SetText(kTeeTimeColumn, 1, "8:00 am");
    grid.SetActiveCell(kTeeTimeColumn, 1);
    dialog.AutoAssign_Click();
    EXPECT_EQ(grid.Text(kTeeTimeColumn, 2), std::string("08:") + minutes + " am");
  }
}

}  // namespace
}  // namespace kr::pairings::ui
