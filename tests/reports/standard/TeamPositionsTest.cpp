/*
 * Feeds small hand-made tables to the team ranking and checks the positions that come back, then
 * checks how the ranking's input is read from a sort grid. In the first test the rows, key marks,
 * direction, flight flag and position option of a case go into rankTeamPasses, and the table it
 * returns is asked for each team's front and round position. The second test covers the step
 * before that, where teamPassKeysOf turns grid rows into the same kind of keyed rows.
 */
#include "reports/standard/teams/TeamPositions.h"

#include <gtest/gtest.h>

#include "model/GridSort.h"

namespace kr::reports {
namespace {

struct PassCase {
  const char* what;
  std::vector<TeamPassKeys> rows;
  bool ascending, byFlight;
  // With 1 the place after a tie follows directly (1, 1, 2); with 0 it skips the shared places (1,
  // 1, 3).
  int positionOption;
  // expected positions of teams 1..n for pass 1 (front) and pass 3 (round)
  std::vector<int> front, round;
};

TEST(TeamPositions, PassesRankEachKeyOnItsOwn) {
  const std::vector<PassCase> cases{
      {"tie on the front, dense numbering",
       {{1, "A", {"35", "36", "71"}}, {2, "A", {"35", "38", "73"}}, {3, "A", {"36", "34", "70"}}},
       true,
       false,
       1,
       {1, 1, 2},
       {2, 3, 1}},
      {"tie on the front, competition numbering",
       {{1, "A", {"35", "36", "71"}}, {2, "A", {"35", "38", "73"}}, {3, "A", {"36", "34", "70"}}},
       true,
       false,
       0,
       {1, 1, 3},
       {2, 3, 1}},
      {"values compare as numbers, not texts",
       {{1, "A", {"9", "9", "9"}}, {2, "A", {"10", "10", "10"}}, {3, "A", {"100", "100", "100"}}},
       true,
       false,
       0,
       {1, 2, 3},
       {1, 2, 3}},
      {"points: highest first",
       {{1, "A", {"12", "14", "26"}}, {2, "A", {"18", "10", "28"}}, {3, "A", {"15", "15", "30"}}},
       false,
       false,
       0,
       {3, 1, 2},
       {3, 2, 1}},
      {"by flight: numbering restarts in each flight",
       {{1, "B", {"30", "30", "60"}},
        {2, "A", {"40", "40", "80"}},
        {3, "A", {"38", "38", "76"}},
        {4, "B", {"33", "33", "66"}}},
       true,
       true,
       0,
       {1, 2, 1, 2},
       {1, 2, 1, 2}},
      {"a team not listed has no position", {{2, "A", {"40", "40", "80"}}}, true, false, 0, {0, 1, 0}, {0, 1, 0}},
  };
  for (const PassCase& c : cases) {
    TeamPassRules rules;
    // Numeric marks make "9" rank ahead of "10" and "100"; compared as text, "10" would come
    // before "9".
    rules.keyMarks = {model::GridSort::kNumericMark, model::GridSort::kNumericMark, model::GridSort::kNumericMark};
    rules.ascending = c.ascending;
    rules.byFlight = c.byFlight;
    rules.positionOption = c.positionOption;
    // The team count comes from the expected list, not from the rows. The last case has one row,
    // for team 2, but a count of 3, so teams 1 and 3 can be looked up and must give 0.
    const TeamPositionTable table = rankTeamPasses(c.rows, rules, static_cast<long>(c.front.size()));
    for (std::size_t t = 0; t < c.front.size(); ++t) {
      EXPECT_EQ(table.at(static_cast<long>(t + 1), kFrontPass), c.front[t]) << c.what << ", team " << t + 1;
      EXPECT_EQ(table.at(static_cast<long>(t + 1), kRoundPass), c.round[t]) << c.what << ", team " << t + 1;
    }
  }
}

TEST(TeamPositions, KeysAreReadFromTheGivenSortGridColumns) {
  platform::GridModel grid(26, 3);
  grid.SetText(0, 2, "7");
  grid.SetText(1, 2, "B");
  grid.SetText(12, 2, "36");
  grid.SetText(22, 2, "37");
  grid.SetText(24, 2, "73");
  grid.SetText(0, 3, "2");
  // Column 0 gives the team and column 1 the flight, while the three listed columns fill the keys
  // in that order. Row 1 yields no entry, and row 3 yields one although it holds nothing but a
  // team number.
  const std::vector<TeamPassKeys> rows = teamPassKeysOf(grid, 1, {12, 22, 24}, 3);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].team, 7);
  EXPECT_EQ(rows[0].flight, "B");
  EXPECT_EQ(rows[0].keys, (std::array<std::string, 3>{"36", "37", "73"}));
  EXPECT_EQ(rows[1].team, 2);
}

}  // namespace
}  // namespace kr::reports
