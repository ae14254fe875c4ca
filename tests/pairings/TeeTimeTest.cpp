/*
 * Checks how tee times and starting holes are worked out from a start row, how typed values are
 * corrected, and how teams travel between their records and a grid. The fill tests pass plain
 * values and compare the returned rows. The grid tests save team records, load them into a
 * GridModel, then edit or sort it. Storing takes its values from the grid, so a test must load
 * before it stores, and then reads the records again to see what was kept.
 */
#include <gtest/gtest.h>

#include "model/GridSort.h"
#include "model/ScoringFixture.h"
#include "pairings/TeeTimeFill.h"
#include "pairings/TeeTimeGrid.h"
#include "platform/runtime/BasicDate.h"

namespace kr::pairings {
namespace {

using model::testing::ScoringFixture;

// The expected times and holes describe the rows below the start row, so their first entry is
// already the second team.
struct FillCase {
  const char* what;
  const char* startTime;
  const char* startHole;
  TeeTimeFillRules rules;
  std::vector<std::string> times;
  std::vector<std::string> holes;
};

TEST(TeeTimeFill, FillsTheRowsBelowTheStartRow) {
  const TeeTimeFillRules regular{.teamsPerStep = 2, .shotgun = false, .minutes = "08", .seconds = "00"};
  // No minutes are given here, because in a shotgun start each row keeps the start time and only
  // the hole moves on.
  const auto shotgun = [](int perStep, int first, int last) {
    return TeeTimeFillRules{.teamsPerStep = perStep, .shotgun = true, .firstHole = first, .lastHole = last};
  };
  const std::vector<std::string> eight(4, "08:00 am");
  // The start row counts towards the first step. With 2 per step it shares 08:00 with the first
  // filled row, and the next two rows get 08:08. Shotgun holes wrap from the last to the first: 17
  // is followed by 18 and then 1, or by 18 and then 10 on a tee numbered 10 to 18. A start hole
  // with a letter uses letters before moving on, A and B even at 1 per step, and A to C at 3 per
  // step.
  const FillCase cases[] = {
      {"regular, 2 per step",
       "8:00 AM",
       "1",
       regular,
       {"08:00 am", "08:08 am", "08:08 am", "08:16 am"},
       {"1", "1", "1", "1"}},
      {"regular keeps the letter",
       "1:55 PM",
       "10b",
       regular,
       {"01:55 pm", "02:03 pm", "02:03 pm", "02:11 pm"},
       {"10B", "10B", "10B", "10B"}},
      {"shotgun from 17", "8:00 AM", "17", shotgun(1, 1, 18), eight, {"18", "1", "2", "3"}},
      {"shotgun from 1A, 1 per step", "8:00 AM", "1A", shotgun(1, 1, 18), eight, {"1B", "2A", "2B", "3A"}},
      {"shotgun from 1A, 3 per step", "8:00 AM", "1a", shotgun(3, 1, 18), eight, {"1B", "1C", "2A", "2B"}},
      {"shotgun from 1, 2 per step", "8:00 AM", "1", shotgun(2, 1, 18), eight, {"1", "2", "2", "3"}},
      {"a tee numbered 10 to 18", "8:00 AM", "17", shotgun(1, 10, 18), eight, {"18", "10", "11", "12"}},
  };
  for (const FillCase& c : cases) {
    const std::vector<TeeTimeFillRow> rows = fillTeeTimes({platform::TimeValue(c.startTime), c.startHole}, 4, c.rules);
    // Stops the test on a wrong row count, since the loop below indexes the expected lists by row.
    ASSERT_EQ(rows.size(), 4u) << c.what;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].teeTime, c.times[i]) << c.what << " row " << i;
      EXPECT_EQ(rows[i].hole, c.holes[i]) << c.what << " row " << i;
    }
  }
}

TEST(TeeTimeFill, AStartRowWithoutATimeFillsNothing) { EXPECT_TRUE(fillTeeTimes({std::nullopt, "1"}, 5, {}).empty()); }

// The fill writes every hole in one form, the start row's too ("01" once stayed above rows of "1").
TEST(TeeTimeFill, TheStartHoleTakesTheFormOfTheRowsBelow) {
  // Blanks and a leading zero are dropped and the letter is put in upper case, so " 07b " becomes
  // "7B".
  const std::pair<const char*, const char*> holes[] = {
      {"01", "1"}, {"1", "1"}, {"10a", "10A"}, {" 07b ", "7B"}, {"", ""}};
  for (const auto& [typed, shown] : holes) EXPECT_EQ(startHoleText(typed), shown) << typed;
}

TEST(TeeTimeFill, ATeeTimeCellTakesOnlyATimeOfDay) {
  // Both 12-hour and 24-hour forms pass. "12:60" has the shape of a time but fails on its minutes.
  const std::pair<const char*, bool> texts[] = {{"08:30 am", true}, {"8:30 PM", true}, {"17:05", true}, {"abc", false},
                                                {"25:99", false},   {"12:60", false},  {"", false}};
  for (const auto& [text, taken] : texts) EXPECT_EQ(isTeeTimeText(text), taken) << text;
}

TEST(TeeTimeFill, EntryBoxesCorrectOutOfRangeInput) {
  // Values above 59 are cut to 59, negative ones become 00, and one digit is padded to two.
  const std::pair<const char*, const char*> minutes[] = {
      {"75", "59"}, {"0", "00"}, {"-4", "00"}, {"7", "07"}, {"", "00"}};
  for (const auto& [typed, shown] : minutes) EXPECT_EQ(minuteSecondText(typed), shown) << typed;
  // A number outside the range falls back to 1 instead of the nearest limit: 6 is kept, but 7
  // gives 1.
  const std::pair<const char*, int> teams[] = {{"7", 1}, {"0", 1}, {"6", 6}, {"3", 3}, {"x", 1}};
  for (const auto& [typed, value] : teams) EXPECT_EQ(teamsPerStepValue(typed), value) << typed;
}

TEST(TeeTimeFill, HoleBoundsFollowTheTeeOfTeeGroupOne) {
  ScoringFixture f;
  f.tournament().SetRoundType(9);
  EXPECT_EQ(roundHoleBounds(f.context).last, 9);
  f.tournament().SetNumTeesMenPlay(1);
  f.editCourse([](model::CourseClass& course) {
    // Numbers the nine holes of tee 1 from 10 to 18. The bounds must follow these hole numbers and
    // not the positions 1 to 9.
    for (int h = 1; h <= 9; ++h) course.SetHoleNumber(1, h, h + 9);
  });
  const HoleBounds bounds = roundHoleBounds(f.context);
  EXPECT_EQ(bounds.first, 10);
  EXPECT_EQ(bounds.last, 18);
}

// A tournament of n teams with names and tee times.
struct Teams {
  ScoringFixture f;
  explicit Teams(int n) {
    f.tournament().SetNumTeams(n);
    model::TeamClass& team = f.context.team();
    for (int t = 1; t <= n; ++t) {
      team.GetRecord(t);
      // Blanking has to come before the name is set, or it would wipe the name.
      team.BlankTeamRecord();
      team.SetTeamName("Team " + std::to_string(t));
      team.SaveRecord(t);
    }
  }
  // Hands out the context's team object loaded with record t. The next call loads another record
  // into it, so finish with one team before asking for the next.
  model::TeamClass& team(int t) {
    f.context.team().GetRecord(t);
    return f.context.team();
  }
};

TEST(TeeTimeGrid, OkWritesEveryColumnToTheTeamsAndTheStartSettingsToTheTournament) {
  Teams teams(200);
  platform::GridModel grid;
  loadTeeTimeTeams(teams.f.context, grid);
  ASSERT_EQ(grid.MaxRows(), 200);
  EXPECT_EQ(grid.Text(kTeamNameColumn, 200), "Team 200");
  // One value per column from team name to flight. The loop below relies on those column constants
  // being consecutive.
  const char* typed[] = {"The Last", "9:10 am", "10b", "C1", "C2", "D"};
  for (long col = kTeamNameColumn; col <= kTeamFlightColumn; ++col)
    grid.SetText(col, 200, typed[col - kTeamNameColumn]);
  grid.SetText(kTeeTimeColumn, 1, "");
  // Out-of-range settings are corrected on the way in: 75 minutes are stored as 59, and 9 teams
  // per step as 1.
  storeTeeTimes(teams.f.context, grid, {.shotgun = true, .minutes = "75", .seconds = "5", .teamsPerStep = "9"});

  model::TeamClass& last = teams.team(200);
  EXPECT_EQ(last.TeamName(), "The Last");
  EXPECT_EQ(last.TeeTimeHHMMAMPM(), "09:10 am");
  EXPECT_EQ(last.TeeStartHole(), "10B");
  EXPECT_EQ(last.Cart1(), "C1");
  EXPECT_EQ(last.Cart2(), "C2");
  EXPECT_EQ(last.Flight(), "D");
  // An emptied tee time keeps the stored one.
  EXPECT_EQ(teams.team(1).TeeTimeHHMMAMPM(), "05:00 pm");
  teams.f.tournament().GetRecord();
  EXPECT_NE(teams.f.tournament().TeeTimeStartOption(), 0);
  EXPECT_EQ(platform::Minute(teams.f.tournament().TeeTimeInc()), 59);
  EXPECT_EQ(platform::Second(teams.f.tournament().TeeTimeInc()), 5);
  EXPECT_EQ(teams.f.tournament().TeeTimeIncEveryXTeams(), 1);
}

TEST(TeeTimeGrid, NamesMadeFromThePlayersAreShownButNotStored) {
  Teams teams(1);
  teams.f.tournament().SetTeamNamesMat("[Player's Last Names]");
  teams.f.addPlayer("Ames", [](model::PlayerClass& p) { p.SetTourTeamOn(1); });
  platform::GridModel grid;
  loadTeeTimeTeams(teams.f.context, grid);
  EXPECT_EQ(grid.Text(kTeamNameColumn, 1), "Ames");
  // A name made from the players cannot be edited in the grid, and storing must leave the team's
  // own name alone.
  EXPECT_TRUE(grid.isLocked(kTeamNameColumn, 1));
  storeTeeTimes(teams.f.context, grid, {});
  // The setting is replaced before the read so that TeamName() shows the stored name and not one
  // made from players.
  teams.f.tournament().SetTeamNamesMat("");
  EXPECT_EQ(teams.team(1).TeamName(), "Team 1");
}

TEST(TeeTimeGrid, TeamsSortByFlightThenByTimeOfDay) {
  Teams teams(4);
  const std::pair<const char*, const char*> times[] = {
      {"B", "1:00 PM"}, {"A", "1:00 PM"}, {"A", "8:00 AM"}, {"B", "10:00 AM"}};
  for (int t = 1; t <= 4; ++t) {
    model::TeamClass& team = teams.team(t);
    team.SetFlight(times[t - 1].first);
    team.SetTeeTimeValue(times[t - 1].second);
    // Each team is saved before the next is loaded, because they pass through the same object.
    team.SaveRecord(t);
  }
  platform::GridModel grid;
  loadTeeTimeTeams(teams.f.context, grid);
  model::GridSort sort;
  sort.SetGridToSort(&grid);
  ASSERT_TRUE(sort.GridAutoSort(kTeamFlightColumn, true, kTeeTimeColumn, true, kTeamNumberColumn, true));
  std::vector<long> order;
  for (long row = 1; row <= grid.MaxRows(); ++row)
    order.push_back(static_cast<long>(grid.Value(kTeamNumberColumn, row)));
  // Flight A holds team 3 at 8:00 AM and team 2 at 1:00 PM; flight B holds team 4 at 10:00 AM and
  // team 1 at 1:00 PM. Compared as text, "01:00 pm" would come before "08:00 am" and give 2, 3, 1,
  // 4.
  EXPECT_EQ(order, (std::vector<long>{3, 2, 4, 1}));
}

}  // namespace
}  // namespace kr::pairings
