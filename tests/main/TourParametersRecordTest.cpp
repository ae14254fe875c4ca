/*
 * Tests the passage of tournament parameters between the window's values and the files, in a
 * temporary folder. The fixture saves a blank tournament 1; tests change the values, store them
 * with storeParameters and use reread to see what reached the file. The remaining tests build
 * player and team records in the same folder to check the player count, the copied courses, the
 * team names and the template for new tournaments.
 */
#include "main/TourParametersRecord.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

// The leading colons are needed because plain testing would find kr::testing here, which holds
// TempFolder.
class TourParametersRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tournament.CreateBlankTournament(1);
    tournament.SaveRecord();
  }
  // Opens the file and reads the record again before taking the values, so what was only set in
  // memory cannot pass for saved. It also refreshes the shared tournament object, which some tests
  // query directly afterwards.
  TourParameterValues reread() {
    tournament.OpenTournamentControlFile(1);
    tournament.GetRecord();
    return readParameters(tournament);
  }

  // The order of these members matters: the context is built from the folder's path and the
  // tournament refers into the context. Destruction runs the other way, so the folder outlives
  // both.
  testing::TempFolder folder;
  model::DataContext context{folder.path()};
  model::TournamentClass& tournament = context.tournament();
  // A fixed day, passed to the save as the current date, keeps the results independent of the
  // clock.
  const platform::Date today = platform::DateSerial(2026, 5, 4);
};

// Every value the window edits, none of them a default, survives a save and a fresh read.
TEST_F(TourParametersRecordTest, SavedValuesReadBackFieldByField) {
  TourParameterValues v;
  v.name = "Club Championship";
  v.numRounds = 3;
  v.numTeams = 30;
  v.playersPerTeam = 2;
  v.numFlights = 6;
  v.menTeeGroups = 2;
  v.ladiesTeeGroups = 3;
  v.roundType = 9;
  v.useIndex = true;
  v.twoDecimals = true;
  v.carryDecimals = true;
  v.totalScoresOnly = true;
  v.handicapMax = {28.5, 36};
  v.teamHandicapOption = 2;
  v.teamHandicapPercent = 40;
  v.pointQuotaFromHandicap = 38;
  v.pointQuotaOption = 3;
  // Nine boxes serve eleven results from -5 to 5 against par; the first and last box each cover
  // two of them.
  v.points = {9, 7, 5, 3, 2, 1, 0, -1, -3};
  v.positionOption = 2;
  v.teamNamesPattern = "Group #";
  // All seven rounds are filled and compared although only three are played, so the save must keep
  // the others too. The numbers vary with round, sex and group to expose mixed-up indexes: round
  // index 2, ladies, group index 3 gives tee 7, allowance 77 and adjustment 5. They stay within
  // the limits the save enforces, which would otherwise change them.
  for (int r = 0; r < 7; ++r) {
    RoundChoice& round = v.rounds[static_cast<std::size_t>(r)];
    round.date = today + 2 * r;
    round.course = 10 + r;
    for (int sex = 0; sex <= 1; ++sex)
      for (int g = 0; g < 5; ++g)
        round.groups[static_cast<std::size_t>(sex)][static_cast<std::size_t>(g)] = {
            1 + (r + g + sex) % 9, 60 + 5 * g + r, sex == 0 ? -g - r : g + r};
  }
  storeParameters(tournament, v, today);
  const TourParameterValues back = reread();

  EXPECT_EQ(back.name, v.name);
  EXPECT_EQ(back.numRounds, v.numRounds);
  EXPECT_EQ(back.numTeams, v.numTeams);
  EXPECT_EQ(back.playersPerTeam, v.playersPerTeam);
  EXPECT_EQ(back.numFlights, v.numFlights);
  EXPECT_EQ(back.menTeeGroups, v.menTeeGroups);
  EXPECT_EQ(back.ladiesTeeGroups, v.ladiesTeeGroups);
  EXPECT_EQ(back.roundType, v.roundType);
  EXPECT_EQ(back.useIndex, v.useIndex);
  EXPECT_EQ(back.twoDecimals, v.twoDecimals);
  EXPECT_EQ(back.carryDecimals, v.carryDecimals);
  EXPECT_EQ(back.totalScoresOnly, v.totalScoresOnly);
  EXPECT_EQ(back.handicapMax, v.handicapMax);
  EXPECT_EQ(back.teamHandicapOption, v.teamHandicapOption);
  EXPECT_EQ(back.teamHandicapPercent, v.teamHandicapPercent);
  EXPECT_EQ(back.pointQuotaFromHandicap, v.pointQuotaFromHandicap);
  EXPECT_EQ(back.pointQuotaOption, v.pointQuotaOption);
  EXPECT_EQ(back.points, v.points);
  EXPECT_EQ(back.positionOption, v.positionOption);
  EXPECT_EQ(back.teamNamesPattern, v.teamNamesPattern);
  for (int r = 0; r < 7; ++r) {
    const RoundChoice& want = v.rounds[static_cast<std::size_t>(r)];
    const RoundChoice& got = back.rounds[static_cast<std::size_t>(r)];
    EXPECT_EQ(got.date, want.date) << "round " << r + 1;
    EXPECT_EQ(got.course, want.course) << "round " << r + 1;
    for (int sex = 0; sex <= 1; ++sex) {
      for (int g = 0; g < 5; ++g) {
        const TeeGroupChoice& w = want.groups[static_cast<std::size_t>(sex)][static_cast<std::size_t>(g)];
        const TeeGroupChoice& b = got.groups[static_cast<std::size_t>(sex)][static_cast<std::size_t>(g)];
        EXPECT_EQ(b.tee, w.tee) << r + 1 << "/" << sex << "/" << g + 1;
        EXPECT_EQ(b.allowance, w.allowance) << r + 1 << "/" << sex << "/" << g + 1;
        EXPECT_EQ(b.adjustment, w.adjustment) << r + 1 << "/" << sex << "/" << g + 1;
      }
    }
  }
  EXPECT_EQ(tournament.RCGAESC(), 0);
  // The outermost results take the values of the first and last box, 9 and -3.
  EXPECT_EQ(tournament.PointsGiven(-5), "9");
  EXPECT_EQ(tournament.PointsGiven(5), "-3");
}

// The save's own rules: the 400-place cap, an empty date as today, out-of-range cells clamped,
// the active round kept within the rounds, the field fall-backs.
TEST_F(TourParametersRecordTest, SaveKeepsValuesWithinTheirLimits) {
  struct Case {
    int teams, perTeam, keptTeams;
  };
  // 400 places allow 100 teams of 4 or 50 of 8. 250 teams of 1 would fit, but stop at the limit of
  // 200 teams, and 0 is raised to 1.
  for (const Case& c : {Case{120, 4, 100}, Case{60, 8, 50}, Case{250, 1, 200}, Case{0, 4, 1}}) {
    TourParameterValues v = reread();
    v.numTeams = c.teams;
    v.playersPerTeam = c.perTeam;
    storeParameters(tournament, v, today);
    EXPECT_EQ(reread().numTeams, c.keptTeams) << c.teams << " x " << c.perTeam;
  }

  // An active round of 4 has to be on file first, so that cutting the rounds to 2 leaves it out of
  // range.
  tournament.SetNumRounds(5);
  tournament.SetActiveRound(4);
  tournament.SaveRecord();
  TourParameterValues v = reread();
  v.numRounds = 2;
  v.rounds[1].date = 0;
  v.rounds[0].groups[0][0] = {1, 5, 60};
  v.rounds[0].groups[1][4] = {1, 250, -70};
  // This and the next value are not clamped to the nearest limit but replaced by a default: 140
  // comes back as 25, and -3 as 36.
  v.teamHandicapPercent = 140;
  v.pointQuotaFromHandicap = -3;
  v.handicapMax = {-4, 12};
  v.teamNamesPattern = "   ";
  storeParameters(tournament, v, today);
  const TourParameterValues back = reread();
  // The active round falls back to the first round, not to the last one still played.
  EXPECT_EQ(tournament.ActiveRound(), 1);
  EXPECT_EQ(back.rounds[1].date, today);
  EXPECT_EQ(back.rounds[0].groups[0][0].allowance, 10);
  EXPECT_EQ(back.rounds[0].groups[0][0].adjustment, 49);
  EXPECT_EQ(back.rounds[0].groups[1][4].allowance, 200);
  EXPECT_EQ(back.rounds[0].groups[1][4].adjustment, -49);
  EXPECT_EQ(back.teamHandicapPercent, 25);
  EXPECT_EQ(back.pointQuotaFromHandicap, 36);
  EXPECT_EQ(back.handicapMax[0], 0);
  EXPECT_EQ(back.teamNamesPattern, "Team #");
}

TEST_F(TourParametersRecordTest, PlayerCheckCountsMissingIndexesAndStopsAtATeamAboveTheCount) {
  model::PlayerClass& player = context.player();
  // The tournament players below point at roster records, so the roster is filled first.
  player.OpenRosterFile();
  for (long g = 1; g <= 12; ++g) {
    player.BlankPlayerRecord();
    player.SetNameLast("G" + std::to_string(g));
    player.SaveRecord(g, false);
  }
  player.TourOpenTournamentFile(1);
  // Ten players, six without an index; player 8 on team 9.
  for (long i = 1; i <= 10; ++i) {
    player.TourBlankPlayerRecord();
    player.SetTourRosterRecordPointer(static_cast<int>(i));
    // An index of 0 is what counts as missing.
    player.SetTourIndex(i <= 6 ? 0 : 12.4);
    player.SetTourTeamOn(i == 8 ? 9 : 1);
    player.SaveRecord(i, true);
  }
  struct Case {
    bool useIndex;
    int typedTeams;
    int examined, withoutIndex;
    bool above;
  };
  // With 8 teams typed the check stops at player 8, who is on team 9. He is included in the 8
  // examined, and the six players without an index come before him. When indexes are not used,
  // nobody is counted as lacking one.
  for (const Case& c : {Case{true, 20, 10, 6, false}, Case{false, 20, 10, 0, false}, Case{true, 8, 8, 6, true}}) {
    const PlayerCheck check = checkPlayers(player, c.useIndex, c.typedTeams);
    EXPECT_EQ(check.examined, c.examined) << c.typedTeams;
    EXPECT_EQ(check.withoutIndex, c.withoutIndex) << c.useIndex;
    EXPECT_EQ(check.onTeamAbove, c.above) << c.typedTeams;
  }
}

TEST_F(TourParametersRecordTest, TeamRecordsTakeTheRoundsCoursesAndTheNamePattern) {
  model::TeamClass& team = context.team();
  team.OpenTeamFile(1);
  tournament.SetNumRounds(2);
  tournament.SetCourseNumberPlayed(1, 4);
  tournament.SetCourseNumberPlayed(2, 7);
  // Only two rounds are played, so this course must not reach the team records.
  tournament.SetCourseNumberPlayed(3, 9);
  copyCoursesToTeams(team, tournament);
  resetTeamNames(team, "[Player's Last Names]");
  // Records 1, 7 and 200 sample the whole range of teams, whatever number of teams the tournament
  // has.
  for (int n : {1, 7, 200}) {
    team.GetRecord(n);
    EXPECT_EQ(team.CourseNumberPlayed(1), 4) << n;
    EXPECT_EQ(team.CourseNumberPlayed(2), 7) << n;
    EXPECT_EQ(team.CourseNumberPlayed(3), 0) << n;  // round 3 is not played
  }
  // The loop ended on record 200, so record 7 has to be read again before its name is checked.
  team.GetRecord(7);
  EXPECT_EQ(team.TeamName(), "[Player's Last Names] 7");
  resetTeamNames(team, "Team #");
  // The name in memory is still the one read earlier; the new one has to come from the file.
  team.GetRecord(7);
  EXPECT_EQ(team.TeamName(), "Team #7");
}

TEST_F(TourParametersRecordTest, TheTemplateHoldsTheWholeSetupForTheNextTournament) {
  tournament.SetName("Template source");
  tournament.SetNumFlights(9);
  tournament.SetCourseNumberPlayed(1, 3);
  saveAsTemplate(tournament, 1);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "Default.K9C"));
  // If saveAsTemplate left the template open, this change would land in it, and the blank
  // tournament below would start with 2 flights, not 9.
  tournament.SetNumFlights(2);
  tournament.SaveRecord();  // into the tournament's own file again
  EXPECT_EQ(reread().numFlights, 2);

  // Memory holds 2 flights after the reread, so the 9 can come only from the template.
  tournament.CreateBlankTournament(2);
  EXPECT_EQ(tournament.NumFlights(), 9);
  EXPECT_EQ(tournament.CourseNumberPlayed(1), 3);
  EXPECT_EQ(tournament.Name(), "Template source");
}

}  // namespace
}  // namespace kr::main
