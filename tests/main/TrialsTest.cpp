/*
 * Checks the choice of a trial, from the typed answer to the players' teams on file. An answer
 * becomes a trial number or nothing, and selecting a trial then copies each player's team in it to
 * the current team and saves the active trial.
 */
#include "main/sheet/Trials.h"

#include <gtest/gtest.h>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

TEST(TrialsTest, OnlyAWholeTrialNumberInRangeIsTaken) {
  // With three trials, 0 and 4 are out of range. "1.5" is refused rather than cut to 1, while a
  // trailing blank does no harm.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"2", 2},
      {"3", 3},
      {"1", 1},
      {"0", std::nullopt},
      {"4", std::nullopt},
      {"", std::nullopt},
      {"x", std::nullopt},
      {"1.5", std::nullopt},
      {"2 ", 2},
  };
  for (const auto& [answer, trial] : cases) EXPECT_EQ(trialFromAnswer(answer, 3), trial) << answer;
  EXPECT_EQ(selectTrialPrompt(3), "Type trial # to view.\n1 to 3");
}

// Players take their team of the chosen trial; one with no team in it (-1) keeps its team.
TEST(TrialsTest, SelectingATrialPutsThePlayersOnItsTeams) {
  kr::testing::TempFolder folder;
  model::DataContext context{folder.path()};
  model::PlayerClass& player = context.player();
  context.tournament().CreateBlankTournament(1);
  context.tournament().SetNumTrials(2);
  player.OpenRosterFile();
  player.TourOpenTournamentFile(1);
  const int trial2Teams[] = {4, 0, -1};
  for (long i = 1; i <= 3; ++i) {
    player.BlankPlayerRecord();
    player.SaveRecord(i, false);
    player.TourBlankPlayerRecord();
    player.SetTourRosterRecordPointer(static_cast<int>(i));
    // Everyone starts on team 7, so a changed team can come only from trial 2.
    player.SetTourTeamOn(7);
    player.SetTourTeamOnInTrial(1, 7);
    player.SetTourTeamOnInTrial(2, trial2Teams[i - 1]);
    player.SaveRecord(i, true);
  }
  selectTrial(context, 2);
  context.tournament().GetRecord();  // as saved
  EXPECT_EQ(context.tournament().ActiveTrial(), 2);
  // Team 0 in the trial is copied like any other team; only the third player, with -1, keeps the
  // 7.
  const int expected[] = {4, 0, 7};
  for (long i = 1; i <= 3; ++i) {
    player.GetRecord(i, true);
    EXPECT_EQ(player.TourTeamOn(), expected[i - 1]) << i;
  }
}

}  // namespace
}  // namespace kr::main
