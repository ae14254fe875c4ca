/*
 * Checks the grid of trial teams against the team numbers and handicaps saved in the player
 * records. TrialsFixture sizes and saves the tournament and adds players, its put stores one
 * player's team for one trial, and buildTrialsSheet then turns those records into the grid that
 * the assertions read. Grid calls take the column before the row, with 0 for a header.
 */
#include <gtest/gtest.h>

#include "model/ScoringFixture.h"
#include "pairings/teams/TrialsSheet.h"

namespace kr::pairings {
namespace {

using model::testing::ScoringFixture;

TEST(TrialsSheet, HandicapTotalsShowPlusHandicapsWithAPlus) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  // A value below zero is written as its size with a plus. Halves round upwards: 12.5 gives 13,
  // while -12.5 goes to -12 and reads +12.
  const Case cases[] = {{-3, 0, "+3"},      {12.5, 0, "13"},      {-12.5, 0, "+12"}, {-3, 2, "+3.00"},
                        {12.5, 2, "12.50"}, {-12.5, 2, "+12.50"}, {0, 0, "0"},       {0, 2, "0.00"}};
  for (const Case& c : cases) EXPECT_EQ(FormatTrialHcp(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

// Ten teams of four over three trials; the players' handicaps are given per trial team.
struct TrialsFixture : ScoringFixture {
  TrialsFixture(int trials, int players) {
    context.tournament().SetNumPlayersPerTeam(4);
    context.tournament().SetNumTeams(10);
    context.tournament().SetNumTrials(trials);
    context.tournament().SaveRecord();
    for (int i = 1; i <= players; ++i) addPlayer("Player" + std::to_string(i));
  }
  void put(long record, int trial, int team, double handicap = 10) {
    model::PlayerClass& p = context.player();
    // The record is loaded before it is changed, so teams that earlier calls stored for other
    // trials survive the save.
    p.GetRecord(record, true);
    p.SetTourTeamOnInTrial(trial, team);
    p.SetTourGrossHandicap(handicap);
    p.SaveRecord(record, true);
  }
  platform::GridModel grid;
};

TEST(TrialsSheet, TeamBlocksOfFourTakeFiveRowsWithTheTotalBelow) {
  TrialsFixture f(3, 8);
  for (long r = 1; r <= 8; ++r)
    for (int trial = 1; trial <= 3; ++trial) f.put(r, trial, static_cast<int>((r - 1) / 4) + 1);
  f.put(8, 2, 0);  // no team in trial 2
  ASSERT_TRUE(buildTrialsSheet(f.context, f.grid));
  EXPECT_EQ(f.grid.MaxCols(), 9);
  EXPECT_EQ(f.grid.Text(0, 4), "4-some");
  EXPECT_EQ(f.grid.Text(0, 5), "#1");
  EXPECT_EQ(f.grid.Text(0, 9), "4-some");
  // A trial takes three columns. Team t has its players in rows 5t-1 to 5t+2 and its total in row
  // 5t+3: team 1 ends in row 8 with 4 times 10 = 40, team 2 in row 13.
  EXPECT_EQ(f.grid.Text(3, 8), " 40");
  EXPECT_EQ(f.grid.Text(2, 0), "Trial #1");
  EXPECT_EQ(f.grid.Text(4, 0), "2");
  EXPECT_EQ(f.grid.Text(6, 13), " 30");  // trial 2, team 2 without the player of record 8
  EXPECT_EQ(f.grid.Text(4, 12), "");
  // Spread, High, Low of trial 1 over ten teams, eight of them empty.
  EXPECT_EQ(f.grid.Text(3, 1), " 40");
  EXPECT_EQ(f.grid.Text(3, 2), " 40");
  EXPECT_EQ(f.grid.Text(3, 3), " 0");

  // Without handicaps the spread, high, low and total rows have nothing to show, so they are
  // hidden too; the name columns carry the black right border until the handicaps return.
  hideTrialColumns(f.grid, TrialColumn::Handicaps, true, 4);
  for (long row : {1L, 2L, 3L, 8L, 13L, 18L}) EXPECT_TRUE(f.grid.RowHidden(row)) << row;
  for (long row : {4L, 7L, 9L}) EXPECT_FALSE(f.grid.RowHidden(row)) << row;
  for (long col : {3L, 6L, 9L}) EXPECT_TRUE(f.grid.ColHidden(col)) << col;
  for (long col : {2L, 5L}) EXPECT_EQ(f.grid.style(col, 7).right.colour, platform::kGridBlack) << col;
  hideTrialColumns(f.grid, TrialColumn::Handicaps, false, 4);
  EXPECT_FALSE(f.grid.RowHidden(8));
  EXPECT_EQ(f.grid.style(2, 7).right.colour, platform::kGridWhite);
}

TEST(TrialsSheet, HighIsTheHighestTotalAlsoWhenAllAreBelowZero) {
  TrialsFixture f(1, 8);
  f.context.tournament().SetNumTeams(2);
  // Team 1 adds up to -4 and team 2 to -8, so high is +4, low +8 and the spread 4; a maximum that
  // started from 0 would show 0.
  for (long r = 1; r <= 8; ++r) f.put(r, 1, r <= 4 ? 1 : 2, r <= 4 ? -1 : -2);
  ASSERT_TRUE(buildTrialsSheet(f.context, f.grid));
  EXPECT_EQ(f.grid.Text(3, 8), " +4");
  EXPECT_EQ(f.grid.Text(3, 2), " +4");
  EXPECT_EQ(f.grid.Text(3, 3), " +8");
  EXPECT_EQ(f.grid.Text(3, 1), " 4");
}

TEST(TrialsSheet, NoTrialsStoredBuildsNothing) {
  TrialsFixture f(0, 4);
  EXPECT_FALSE(buildTrialsSheet(f.context, f.grid));
}

TEST(TrialsSheet, WideningANameColumnWidensEveryNameColumn) {
  TrialsFixture f(3, 4);
  for (long r = 1; r <= 4; ++r)
    for (int trial = 1; trial <= 3; ++trial) f.put(r, trial, 1);
  ASSERT_TRUE(buildTrialsSheet(f.context, f.grid));
  const long idWidth = f.grid.ColWidth(4);
  f.grid.SetColWidth(2, 3000);
  matchTrialColumnWidths(f.grid, 2);
  EXPECT_EQ(f.grid.ColWidth(5), 3000);
  EXPECT_EQ(f.grid.ColWidth(8), 3000);
  EXPECT_EQ(f.grid.ColWidth(4), idWidth);
}

}  // namespace
}  // namespace kr::pairings
