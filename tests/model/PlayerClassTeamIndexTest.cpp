/*
 * Checks the index that lists the tournament's players for each round by team and then by position
 * within the team, with players without a team first as team 0. Players are added through the
 * fixture, and lookups then return record numbers or the place where a team starts. Places count
 * from 1, and 0 means that nothing was found. Saving a player moves it within an index already
 * built, so several tests compare that result with a full rebuild or with orders written out by
 * hand.
 */
#include "model/ScoringFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr::model {
namespace {

using testing::ScoringFixture;

// Every index position of round r as record numbers.
std::vector<long> indexOrder(PlayerClass& p, int r) {
  // Place j of the index lands in element j - 1 of the result, which matters where the two are
  // mixed below.
  std::vector<long> order;
  const long n = p.TourIndexNumberofPlayersInIndex();
  for (long j = 1; j <= n; ++j) order.push_back(p.TourIndexPlayerbyTeam(j, r));
  return order;
}

// Makes a callback for addPlayer that sets team and position in one round. The arguments are
// captured by value, so it can be kept and called later.
std::function<void(PlayerClass&)> onTeam(int team, int position, int round = 1) {
  return [=](PlayerClass& p) {
    p.SetTourTeamOn(team, round);
    p.SetTourTeamPositionIn(position, round);
  };
}

TEST(PlayerClassTeamIndexTest, OrdersPlayersByTeamAndPosition) {
  ScoringFixture f;
  const long a = f.addPlayer("A", onTeam(2, 1));
  const long b = f.addPlayer("B", onTeam(1, 2));
  const long c = f.addPlayer("C", onTeam(1, 1));
  const long d = f.addPlayer("D");
  PlayerClass& p = f.player();
  p.IndexPlayersByTeam();
  // D was given no team and comes first as team 0. C precedes B on team 1 by position, although B
  // was added earlier.
  EXPECT_EQ(indexOrder(p, 1), (std::vector<long>{d, c, b, a}));
  EXPECT_EQ(p.TourIndex1stPlayerOnTeam(0, 1), 1);
  EXPECT_EQ(p.TourIndex1stPlayerOnTeam(1, 1), 2);
  EXPECT_EQ(p.TourIndex1stPlayerOnTeam(2, 1), 4);
  EXPECT_EQ(p.TourIndex1stPlayerOnTeam(3, 1), 0);
  EXPECT_EQ(p.TourIndex1stPlayerOnTeam(1, 2), 0);  // round 2: everybody without a team
  EXPECT_EQ(p.TourIndex1stPlayerOnTeam(0, 2), 1);
  EXPECT_EQ(p.TourIndexPlayerbyTeam(99, 1), 0);
}

TEST(PlayerClassTeamIndexTest, TeamAboveTheNumberOfTeamsIsRepairedToNoTeam) {
  ScoringFixture f;
  f.tournament().SetNumTeams(5);
  const long a = f.addPlayer("A", onTeam(1, 1));
  const long b = f.addPlayer("B", onTeam(7, 1));
  PlayerClass& p = f.player();
  // B's team 7 is above the limit of 5, so B counts as team 0 and moves ahead of A. The repair
  // happens while the index is built.
  EXPECT_EQ(indexOrder(p, 1), (std::vector<long>{b, a}));
  // Reads the record again to show that the repair reached the stored player and not only the
  // index.
  p.GetRecord(b, true);
  EXPECT_EQ(p.TourTeamOn(1), 0);  // saved with team 0
  (void)a;
}

TEST(PlayerClassTeamIndexTest, EmptyPlayerFile) {
  ScoringFixture f;
  PlayerClass& p = f.player();
  EXPECT_EQ(p.TourIndexNumberofPlayersInIndex(), 0);
  EXPECT_EQ(p.TourIndex1stPlayerOnTeam(0, 1), 0);
  EXPECT_EQ(p.TourIndex1stPlayerOnTeam(1, 1), 0);
}

TEST(PlayerClassTeamIndexTest, SavedPlayersMoveInTheIndexAsAFullRebuildWouldPlaceThem) {
  ScoringFixture f;
  std::vector<long> records;
  // Spreads twelve players over teams 0 to 3 with positions 1 to 3 in round 1, so team 3 holds
  // records 3, 7 and 11.
  for (int k = 0; k < 12; ++k) records.push_back(f.addPlayer("P" + std::to_string(k), onTeam(k % 4, k / 4 + 1)));
  PlayerClass& p = f.player();
  // This call also makes sure the index exists, so the saves below have to update it.
  ASSERT_EQ(p.TourIndexNumberofPlayersInIndex(), 12);

  // Move players between teams, take one off the tournament, add a new one.
  p.GetRecord(records[0], true);
  p.SetTourTeamOn(3, 1);
  p.SetTourTeamPositionIn(9, 1);
  p.SaveRecord();
  p.GetRecord(records[5], true);
  // A player without a roster record pointer leaves the index. The player added below takes up the
  // gap, and the count stays 12.
  p.SetTourRosterRecordPointer(0);
  p.SaveRecord();
  const long added = f.addPlayer("New", onTeam(2, 0));
  p.GetRecord(records[6], true);
  p.SetTourTeamOn(1, 2);  // round 2
  p.SaveRecord();

  std::vector<std::vector<long>> incremental;
  std::vector<std::vector<long>> firsts;
  for (int r = 1; r <= 2; ++r) {
    incremental.push_back(indexOrder(p, r));
    std::vector<long> first;
    for (int t = 0; t <= 10; ++t) first.push_back(p.TourIndex1stPlayerOnTeam(t, r));
    firsts.push_back(first);
  }
  EXPECT_EQ(incremental[0].size(), 12u);
  // The first place counts from 1 and the vector from 0, so first + 2 is the fourth player of the
  // team, where position 9 belongs.
  EXPECT_EQ(incremental[0][firsts[0][3] + 2], records[0]);  // team 3 is now 3, 7, 11 then 0
  EXPECT_EQ(incremental[0][firsts[0][2] - 1], added);       // position 0 comes first on team 2

  // The rebuild starts from the saved records and has to give the same order and the same team
  // starts as the single moves did.
  p.IndexPlayersByTeam();
  for (int r = 1; r <= 2; ++r) {
    EXPECT_EQ(indexOrder(p, r), incremental[r - 1]) << "round " << r;
    for (int t = 0; t <= 10; ++t) EXPECT_EQ(p.TourIndex1stPlayerOnTeam(t, r), firsts[r - 1][t]);
  }
}

// Saving a player who changed team in round 2 only places it by each round's own team and
// position; the other rounds keep their order.
TEST(PlayerClassTeamIndexTest, PlayerMovedInRoundTwoOnlyKeepsEachRoundsPosition) {
  ScoringFixture f;
  const auto teams = [](int team1, int position1, int team2, int position2) {
    return [=](PlayerClass& p) {
      onTeam(team1, position1, 1)(p);
      onTeam(team2, position2, 2)(p);
    };
  };
  const long a = f.addPlayer("A", teams(1, 1, 2, 2));
  const long b = f.addPlayer("B", teams(1, 2, 2, 1));
  const long c = f.addPlayer("C", teams(2, 1, 1, 3));
  PlayerClass& p = f.player();
  // Builds the index before the change: C is alone on team 1 in round 2, then B and A follow on
  // team 2 by position.
  ASSERT_EQ(indexOrder(p, 2), (std::vector<long>{c, b, a}));

  p.GetRecord(c, true);
  // Changes round 2 only. C goes behind B and A with position 3, and team 1 is left empty in that
  // round, so its lookup gives 0.
  onTeam(2, 3, 2)(p);
  p.SaveRecord();

  EXPECT_EQ(indexOrder(p, 1), (std::vector<long>{a, b, c}));
  EXPECT_EQ(indexOrder(p, 2), (std::vector<long>{b, a, c}));
  const std::pair<int, int> firsts[] = {{1, 1}, {2, 3}};  // round 1: team 1 at 1, team 2 at 3
  for (const auto& [team, first] : firsts) EXPECT_EQ(p.TourIndex1stPlayerOnTeam(team, 1), first) << team;
  EXPECT_EQ(p.TourIndex1stPlayerOnTeam(1, 2), 0);
  EXPECT_EQ(p.TourIndex1stPlayerOnTeam(2, 2), 1);
  EXPECT_EQ(p.tourIndexPlayersOnTeam(2, 2), (std::vector<long>{b, a, c}));
  EXPECT_EQ(p.tourIndexPlayersOnTeam(2, 1), (std::vector<long>{c}));
}

TEST(PlayerClassTeamIndexTest, ChangingTheNumberOfTeamsRebuilds) {
  ScoringFixture f;
  const long a = f.addPlayer("A", onTeam(8, 1));
  PlayerClass& p = f.player();
  EXPECT_EQ(p.TourIndex1stPlayerOnTeam(8, 1), 1);
  // Lowering the number of teams puts team 8 out of range. The next lookup already sees the player
  // under team 0, with no explicit rebuild.
  f.tournament().SetNumTeams(5);
  EXPECT_EQ(p.TourIndex1stPlayerOnTeam(8, 1), 0);
  EXPECT_EQ(p.TourIndex1stPlayerOnTeam(0, 1), 1);
  p.GetRecord(a, true);
  EXPECT_EQ(p.TourTeamOn(1), 0);
}

}  // namespace
}  // namespace kr::model
