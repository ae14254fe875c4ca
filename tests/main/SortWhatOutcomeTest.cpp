/*
 * Checks how a sort choice and the action of the sort dialog become one outcome, and how that
 * outcome is carried out. sortWhatOutcome only decides the action text and which set of keys is
 * due; storeSortKeys then writes the keys to the tournament record and saves it. The second test
 * goes through the file to tell a saved value from one that was merely set.
 */
#include "main/SortWhatOutcome.h"

#include <gtest/gtest.h>

#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

TEST(SortWhatOutcome, ActionAndKeysFollowTheChoiceAndTheSortDialog) {
  struct Case {
    SortChoice choice;
    const char* sortAction;
    const char* action;
    bool teamKeys, sheetKeys;
  } const cases[] = {
      {SortChoice::Teams, "OK", "OKT", true, false},       {SortChoice::PlayersOnTeams, "OK", "OKPT", false, true},
      {SortChoice::PlayersOnly, "OK", "OKP", false, true}, {SortChoice::Teams, "Cancel", "", false, false},
      {SortChoice::PlayersOnly, "", "", false, false},
  };
  for (const Case& c : cases) {
    // Cancel and an empty sort action both give an empty outcome with neither set of keys marked
    // for storing.
    const SortWhatOutcome outcome = sortWhatOutcome(c.choice, c.sortAction);
    EXPECT_EQ(outcome.action, c.action);
    EXPECT_EQ(outcome.storeTeamKeys, c.teamKeys) << c.action;
    EXPECT_EQ(outcome.storeSheetKeys, c.sheetKeys) << c.action;
  }
}

// The keys go to the team or the sheet keys and the record is saved; a cancelled sort leaves
// both and the file as they were.
TEST(SortWhatOutcome, TheChosenKeysAreStoredAndSaved) {
  const struct {
    SortChoice choice;
    const char* sortAction;
    std::array<int, 3> teamColumns, sheetColumns;  // as saved afterwards
  } cases[] = {{SortChoice::Teams, "OK", {5, 0, 7}, {1, 1, 1}},
               {SortChoice::PlayersOnTeams, "OK", {1, 1, 1}, {5, 0, 7}},
               {SortChoice::PlayersOnly, "OK", {1, 1, 1}, {5, 0, 7}},
               {SortChoice::Teams, "Cancel", {1, 1, 1}, {1, 1, 1}}};
  // Column 5 and the false flag differ from the 1 and true stored beforehand, so an overwritten
  // key can be told from an untouched one.
  const SortKeys keys{{{5, false}, {0, true}, {7, false}}};
  for (const auto& c : cases) {
    // A fresh folder for each case keeps the file saved by one case out of the next.
    kr::testing::TempFolder folder;
    model::DataContext context{folder.path()};
    model::TournamentClass& tournament = context.tournament();
    tournament.CreateBlankTournament(1);
    for (int i = 1; i <= 3; ++i) {
      tournament.SetTeamSheetColumnSorted(i, 1);
      tournament.SetTeamSheetColumnSortedHow(i, true);
      tournament.SetSheetColumnSorted(i, 1);
      tournament.SetSheetColumnSortedHow(i, true);
    }
    tournament.SaveRecord();
    tournament.SetNumTrials(4);  // a change in memory that only a save keeps

    storeSortKeys(tournament, sortWhatOutcome(c.choice, c.sortAction), keys);
    // Reading the record back discards whatever was only in memory: NumTrials is 4 if
    // storeSortKeys saved, and otherwise the 1 on file.
    tournament.GetRecord();
    EXPECT_EQ(tournament.NumTrials(), c.sortAction == std::string("OK") ? 4 : 1) << c.sortAction;
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(tournament.TeamSheetColumnSorted(i), c.teamColumns[i - 1]) << static_cast<int>(c.choice) << " " << i;
      EXPECT_EQ(tournament.SheetColumnSorted(i), c.sheetColumns[i - 1]) << static_cast<int>(c.choice) << " " << i;
    }
    // The first key's flag is false just where column 5 was stored; elsewhere the true set
    // beforehand must remain.
    EXPECT_EQ(tournament.TeamSheetColumnSortedHow(1), c.teamColumns[0] != 5) << static_cast<int>(c.choice);
    EXPECT_EQ(tournament.SheetColumnSortedHow(1), c.sheetColumns[0] != 5) << static_cast<int>(c.choice);
    EXPECT_TRUE(tournament.SheetColumnSortedHow(2));
  }
}

}  // namespace
}  // namespace kr::main
