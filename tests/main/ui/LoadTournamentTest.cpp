/*
 * Drives the dialog that lists, loads, creates, clones and deletes tournaments, using real files
 * in a temporary folder and scripted answers to its questions. Tests first lay down tournaments,
 * golfers and sign-ups through the fixture's helpers and only then call open(), so that the new
 * dialog lists them. Results are read from the grid, from the active tournament number in the
 * shared context, from the files on disk and from the golfer records. Deleting also starts a purge
 * of golfers that lets events run, which is how a test can cancel it midway.
 */
#include "main/ui/LoadTournament.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "main/TournamentList.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "shared/ui/DateBox.h"
#include "support/TempFolder.h"

namespace kr::main::ui {
namespace {

class LoadTournamentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    context.program().OpenMasterFile();
    context.program().GetMasterRecord();
    context.player().OpenRosterFile();
  }
  void TearDown() override { context.program().CloseMasterFile(); }

  // The list is read anew for each call, so in an empty folder the first tournament becomes number
  // 1 and the next number 2. Tests rely on that order in file names such as X0002.K9C and in
  // signUp().
  void addTournament(const char* name, platform::Date first) {
    createTournament(context, tournamentListRows(context), name, first);
    context.tournament().CloseTournamentControlFile();
  }
  // An id of -1 marks a golfer as deleted while the record and its name stay in the file, which is
  // what the purge looks for.
  void addGolfer(long record, long id) {
    model::PlayerClass& player = context.player();
    player.BlankPlayerRecord();
    player.SetIDNum(id);
    player.SetNameLast("Golfer" + std::to_string(record));
    player.SaveRecord(record, false);
  }
  // Appends one player after the last in the tournament's file. The golfer is given by roster
  // record number, not by ID number.
  void signUp(long tournament, long golfer) {
    model::PlayerClass& player = context.player();
    player.TourOpenTournamentFile(tournament);
    player.TourBlankPlayerRecord();
    player.SetTourRosterRecordPointer(static_cast<int>(golfer));
    player.SaveRecord(player.TourFileLength() + 1, true);
    player.TourCloseTournamentFile();
  }
  // Reads the record afresh from the roster file, so it shows what a purge left there. An empty
  // name means the record was blanked.
  std::string lastName(long record) {
    context.player().GetRecord(record, false);
    return context.player().NameLast();
  }
  // Replaces the dialog of an earlier call, so a reference returned before is dead once this
  // returns.
  LoadTournament& open() {
    window = std::make_unique<LoadTournament>(context);
    return *window;
  }
  int rowOf(const char* name) {
    for (int r = 0; r < window->grid()->rowCount(); ++r)
      if (window->grid()->item(r, 1)->text() == name) return r;
    return -1;
  }

  kr::testing::TempFolder folder;
  model::DataContext context{folder.path()};
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  std::unique_ptr<LoadTournament> window;
  // Adding to a date counts days: spring + 90 is 30 June 2026.
  const platform::Date spring = platform::DateSerial(2026, 4, 1);
};

TEST_F(LoadTournamentTest, ListsTheLatestFirstAndLoadsTheChosenOne) {
  addTournament("Spring", spring);
  addTournament("Summer", spring + 90);
  LoadTournament& dialog = open();
  ASSERT_EQ(dialog.grid()->rowCount(), 2);
  EXPECT_EQ(dialog.grid()->item(0, 1)->text(), "Summer");
  // "Spring" was created first and has number 1 but sits below "Summer", so loading it shows that
  // the number comes from the chosen row and not from its position.
  dialog.grid()->setCurrentCell(rowOf("Spring"), 0);
  dialog.LoadButton_Click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Action(), "OK");
  EXPECT_EQ(context.program().ActiveTournament(), 1);
}

TEST_F(LoadTournamentTest, LoadWithoutARowOrWithNumberZeroIsRefused) {
  LoadTournament& dialog = open();
  dialog.LoadButton_Click();
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages.back().text, "Select Tournament to Load.");

  addTournament("One", spring);
  // A copy of the control file under number 0 puts a tournament in the list that must not be
  // loaded.
  std::filesystem::copy_file(folder.path() / "X0001.K9C", folder.path() / "X0000.K9C");
  LoadTournament& again = open();
  // rows() runs parallel to the grid, so rows()[r] describes grid row r. The row is looked up by
  // number because both tournaments have the same date and name.
  for (int r = 0; r < again.grid()->rowCount(); ++r) {
    if (again.rows()[static_cast<std::size_t>(r)].number != 0) continue;
    again.grid()->setCurrentCell(r, 0);
    again.LoadButton_Click();
  }
  EXPECT_EQ(prompter.messages.back().text, "Select a Tournament to Load");
  EXPECT_EQ(context.program().ActiveTournament(), 0);
}

TEST_F(LoadTournamentTest, NewTournamentNeedsANameAndThenOnlyLoadLeaves) {
  LoadTournament& dialog = open();
  // The Insert key opens the same entry panel as "New". It is sent straight to the dialog, so the
  // test does not depend on keyboard focus.
  QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
  QApplication::sendEvent(&dialog, &insert);
  EXPECT_FALSE(dialog.grid()->isEnabled());
  EXPECT_TRUE(dialog.button("LoadButton")->isHidden());
  dialog.OK2Button_Click();
  EXPECT_EQ(prompter.messages.back().text, "No tournament name");
  EXPECT_EQ(prompter.messages.back().title, "ERROR");

  dialog.nameBox()->setText("Autumn Cup");
  dialog.dateBox()->SetDateValue(spring);
  dialog.OK2Button_Click();
  ASSERT_EQ(dialog.grid()->rowCount(), 1);
  EXPECT_EQ(dialog.grid()->item(0, 1)->text(), "Autumn Cup");
  EXPECT_TRUE(dialog.grid()->isEnabled());
  EXPECT_FALSE(dialog.button("LoadButton")->isHidden());
  // Once a tournament has been made, "Cancel" is gone and "Load" is the button that remains for
  // leaving.
  EXPECT_TRUE(dialog.button("CancelButton")->isHidden());
  EXPECT_EQ(context.program().ActiveTournament(), 0);  // made, not loaded
  context.tournament().OpenTournamentControlFile(1);
  context.tournament().GetRecord();
  // The first date entered spreads over seven consecutive days, here 1 to 7 April. Rounds count
  // from 1 but the date index from 0, hence r - 1.
  for (int r = 1; r <= 7; ++r)
    EXPECT_EQ(context.tournament().record().date(model::records::TournamentRecord::DateofRound, r - 1), spring + r - 1);
}

// After "New" and "OK" the new tournament is the chosen row, so "Load" loads it.
TEST_F(LoadTournamentTest, ANewTournamentIsTheRowThatLoadLoads) {
  // The numbers follow creation: Summer 1, Spring 2, Autumn Cup 3. By date the list reads Summer,
  // Autumn Cup, Spring, so the new one stands in the middle and neither the first nor the last row
  // would load number 3.
  addTournament("Summer", spring + 90);
  addTournament("Spring", spring);
  LoadTournament& dialog = open();
  dialog.button("NewButton")->click();
  dialog.nameBox()->setText("Autumn Cup");
  dialog.dateBox()->SetDateValue(spring + 30);
  dialog.button("OK2Button")->click();
  ASSERT_EQ(dialog.grid()->rowCount(), 3);
  EXPECT_EQ(dialog.grid()->currentRow(), rowOf("Autumn Cup"));
  EXPECT_NE(rowOf("Autumn Cup"), 0);  // the list shows the latest first
  dialog.button("LoadButton")->click();
  EXPECT_EQ(context.program().ActiveTournament(), 3);
}

TEST_F(LoadTournamentTest, CloneOffersADatedNameAndTakesTheNextFreeNumber) {
  addTournament("Club Day", spring);
  LoadTournament& dialog = open();
  dialog.grid()->setCurrentCell(0, 0);
  // No value stands for a cancelled input box: the proposed name is still recorded, but no
  // tournament is made.
  prompter.inputAnswers = {std::nullopt};
  dialog.CloneButton_Click();
  ASSERT_EQ(prompter.inputs.size(), 1u);
  const std::string offered = prompter.inputs.back().defaultText;
  // rfind from position 0 can match only at the start, so this is a prefix test. The text between
  // the two ends is left open.
  EXPECT_EQ(offered.rfind("Cloned ", 0), 0u) << offered;
  EXPECT_TRUE(offered.ends_with("> Club Day")) << offered;
  EXPECT_EQ(dialog.grid()->rowCount(), 1);

  prompter.inputAnswers = {std::string("Club Day again")};
  dialog.CloneButton_Click();
  ASSERT_EQ(dialog.grid()->rowCount(), 2);
  EXPECT_GE(rowOf("Club Day again"), 0);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "X0002.K9C"));
  EXPECT_TRUE(dialog.button("CancelButton")->isHidden());
}

// A delete purges the deleted golfers no remaining tournament lists.
TEST_F(LoadTournamentTest, DeleteAsksThenRemovesTheFilesAndPurgesDeletedGolfers) {
  addTournament("Keep", spring);
  addTournament("Drop", spring + 10);
  // One golfer for each outcome: 10 is deleted and listed only by "Drop", 11 is deleted but listed
  // by "Keep", and 12 is not deleted and plays nowhere.
  addGolfer(10, -1);
  addGolfer(11, -1);
  addGolfer(12, 7);
  signUp(1, 11);
  signUp(2, 10);
  LoadTournament& dialog = open();
  dialog.grid()->setCurrentCell(rowOf("Drop"), 0);
  dialog.DeleteButton_Click();  // the question unanswered: No
  EXPECT_EQ(prompter.messages.back().text, "DELETE tournament - 'Drop'.");
  EXPECT_EQ(dialog.grid()->rowCount(), 2);

  prompter.messageAnswers = {platform::MessageResult::Yes};
  dialog.DeleteButton_Click();
  EXPECT_EQ(dialog.grid()->rowCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "X0002.K9C"));
  EXPECT_EQ(lastName(10), "");          // deleted, listed by no tournament left
  EXPECT_EQ(lastName(11), "Golfer11");  // still signed up for "Keep"
  EXPECT_EQ(lastName(12), "Golfer12");
  EXPECT_TRUE(dialog.button("CancelRemoveDeletedPlayers")->isHidden());
  EXPECT_FALSE(dialog.button("DeleteButton")->isHidden());
}

TEST_F(LoadTournamentTest, CancelDuringThePurgeKeepsTheGolfersNotYetExamined) {
  addTournament("Drop", spring);
  for (long g = 1; g <= 40; ++g) addGolfer(g, -1);
  LoadTournament& dialog = open();
  dialog.grid()->setCurrentCell(0, 0);
  prompter.messageAnswers = {platform::MessageResult::Yes};
  // The zero timer has to be set before the delete starts, because DeleteButton_Click() returns
  // only when the purge has ended. It fires the first time the purge lets events run.
  QTimer::singleShot(0, dialog.button("CancelRemoveDeletedPlayers"), &QPushButton::click);
  dialog.DeleteButton_Click();
  EXPECT_EQ(lastName(1), "Golfer1");  // the click came before the first golfer was examined
  EXPECT_EQ(lastName(40), "Golfer40");
  EXPECT_TRUE(dialog.button("CancelRemoveDeletedPlayers")->isHidden());
  EXPECT_TRUE(dialog.grid()->isEnabled());

  prompter.messageAnswers = {platform::MessageResult::Yes};
  addTournament("Next", spring);
  LoadTournament& again = open();
  again.grid()->setCurrentCell(0, 0);
  again.DeleteButton_Click();  // the next delete's purge takes them up
  EXPECT_EQ(lastName(1), "");
  EXPECT_EQ(lastName(40), "");
}

TEST_F(LoadTournamentTest, CancelAndTheCloseBoxDropAnActiveTournamentThatIsGone) {
  addTournament("One", spring);
  struct Case {
    long active;
    bool closeBox;
    long after;
  };
  // Only tournament 1 exists. An active number of 4 therefore becomes 0, while 1 is kept,
  // whichever way the dialog is left.
  for (const Case& c : {Case{1, false, 1}, Case{4, false, 0}, Case{4, true, 0}, Case{1, true, 1}}) {
    context.program().SetActiveTournament(c.active);
    LoadTournament& dialog = open();
    if (c.closeBox) {
      // Qt's own close handling rejects a dialog only while it is visible, so it is shown before
      // it is closed.
      dialog.show();
      dialog.close();
    } else {
      dialog.CancelButton_Click();
    }
    EXPECT_EQ(dialog.Action(), "Cancel") << c.active << c.closeBox;
    EXPECT_EQ(context.program().ActiveTournament(), c.after) << c.active << c.closeBox;
  }
}

}  // namespace
}  // namespace kr::main::ui
