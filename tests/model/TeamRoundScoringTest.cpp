/*
 * The scoring functions are checked on small hand-made teams: choosing the best balls, points,
 * totals or gross and net pairs, adding up the players, and taking handicap strokes from a team
 * score. Values sit in arrays by player and hole, where index 0 is hole 1 and indexes 18, 19 and
 * 20 are the first nine, the second nine and the round. Callers pass these as numbers 1 to 21.
 */
#include "model/scoring/TeamRoundScoring.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kr::model::scoring {
namespace {

// Hole values for players given as {gross, net} on hole 1.
TeamHoleValues holeOne(std::initializer_list<std::pair<int, int>> players) {
  // The player count doubles as the next free row, so it goes up after both values are stored.
  TeamHoleValues v;
  for (const auto& [gross, net] : players) {
    v.gross[v.players][0] = gross;
    v.net[v.players][0] = net;
    ++v.players;
  }
  return v;
}

TEST(TeamRoundScoringTest, BestBallsPickTheLowestScoresOnce) {
  // Two gross balls give 4 + 5 = 9 and two net balls 3 + 4 = 7. Equal scores of different players
  // count separately: 4 + 5 + 5 + 6 = 20.
  const TeamHoleValues v = holeOne({{4, 3}, {5, 5}, {5, 4}, {6, 5}});
  EXPECT_EQ(bestBalls(v, 2, 1, BallKind::Gross), 9);
  EXPECT_EQ(bestBalls(v, 5, 1, BallKind::Gross), 20);  // the fifth pick finds nobody
  EXPECT_EQ(bestBalls(v, 0, 1, BallKind::Gross), 4);   // a count of 1 or less makes one pick
  EXPECT_EQ(bestBalls(v, 2, 1, BallKind::Net), 7);
  const TeamHoleValues withoutScore = holeOne({{0, -1}, {5, 5}});
  EXPECT_EQ(bestBalls(withoutScore, 1, 1, BallKind::Net), 5);  // only players with a gross
}

TEST(TeamRoundScoringTest, NinesAndRoundSumTheHoleSelections) {
  TeamHoleValues v;
  v.players = 2;
  for (int h = 1; h <= 18; ++h) {
    // The players alternate 4 and 6, so the better ball is 4 on each hole and the first nine gives
    // 36. Choosing between whole nines would give 44.
    v.gross[0][h - 1] = h % 2 == 0 ? 4 : 6;
    v.gross[1][h - 1] = h % 2 == 0 ? 6 : 4;
    v.pointsGross[0][h - 1] = h <= 9 ? 2 : 1;
    v.pointsGross[1][h - 1] = 1;
  }
  EXPECT_EQ(bestBalls(v, 1, 19, BallKind::Gross), 36);
  EXPECT_EQ(bestBalls(v, 1, 21, BallKind::Gross), 72);
  EXPECT_EQ(bestPoints(v, 1, 19, BallKind::Gross), 18);
  EXPECT_EQ(bestPoints(v, 1, 20, BallKind::Gross), 9);
  EXPECT_EQ(bestPoints(v, 2, 20, BallKind::Gross), 18);
}

TEST(TeamRoundScoringTest, BestTotalsTakeOnlyNinesAndRounds) {
  TeamHoleValues v;
  v.players = 3;
  v.gross[0][20] = 80;
  v.gross[1][20] = 75;
  v.gross[2][20] = 0;  // no round: not a candidate
  // Net totals come from a separate array with decimals, where index 2 is the round.
  v.netTotals[0][2] = 70.4;
  v.netTotals[1][2] = 71.5;
  EXPECT_EQ(bestTotals(v, 1, 21, BallKind::Gross), 75);
  EXPECT_EQ(bestTotals(v, 3, 21, BallKind::Gross), 155);
  EXPECT_DOUBLE_EQ(bestTotals(v, 1, 21, BallKind::Net), 70.4);
  EXPECT_EQ(bestTotals(v, 1, 5, BallKind::Gross), 0);
}

TEST(TeamRoundScoringTest, BestGrossNetPair) {
  // Gross and net come from different players: 4 + 4 = 8 here, and 4 + 3 = 7 in the next case.
  EXPECT_EQ(bestGrossNetPair(holeOne({{4, 4}, {5, 4}}), 1), 8);
  EXPECT_EQ(bestGrossNetPair(holeOne({{4, 4}, {6, 3}}), 1), 7);
  EXPECT_EQ(bestGrossNetPair(holeOne({{5, 4}}), 1), 4);  // the other part finds nobody: 4 + 0 beats 5 + 0
  EXPECT_EQ(bestGrossNetPair(holeOne({}), 1), 0);
}

TEST(TeamRoundScoringTest, TeamHandicapByOption) {
  for (int option : {1, 2, 3}) {
    TeamRoundSums sums;
    for (double h : {10, 12, 14}) {
      TeamPlayerValues p;
      p.handicap = h;
      p.lastName = "L" + std::to_string(static_cast<int>(h));
      sums.add(1, p);
    }
    sums.finishHandicap(option, 25);
    // Option 2 takes 25 percent of the sum, 36 * 0.25 = 9. The other two give 12, which is both
    // the mean and the middle value of these handicaps.
    EXPECT_FLOAT_EQ(sums.handicap, option == 2 ? 9 : 12) << option;
    EXPECT_EQ(sums.names[0], "L10, L12, L14");
  }
  TeamRoundSums empty;
  empty.finishHandicap(1, 25);
  EXPECT_EQ(empty.handicap, 0);
}

TEST(TeamRoundScoringTest, SumsRoundNetsAtEveryAdditionAndFindTheFirstScoringPlayer) {
  TeamRoundSums sums;
  TeamPlayerValues a;
  // Player a has a net but no gross, so the first scoring player is the second one added.
  a.net[20] = 70.5;
  TeamPlayerValues b;
  b.gross[20] = 80;
  b.net[20] = 71.5;
  sums.add(7, a);
  sums.add(9, b);
  EXPECT_EQ(sums.net[20], 142);  // 70.5 -> 70 (even), 70 + 71.5 -> 142 (even)
  EXPECT_FLOAT_EQ(sums.decimalNet[2], 142);
  EXPECT_EQ(sums.firstScoringPlayer, 9);
}

TEST(TeamRoundScoringTest, ScrambleNetAndPlusHandicaps) {
  HoleTotals gross{};
  for (int h = 0; h < 18; ++h) gross[h] = 14;
  gross[4] = 0;  // no team score: net 0
  HoleArray indexes{};
  std::iota(indexes.begin(), indexes.end(), 1);
  // With 13 strokes, the holes with index 1 to 13 get one each. Hole 5 has no score and loses its
  // stroke, so the round is 17 * 14 - 12 = 226.
  const HoleTotals net = scrambleNet(gross, indexes, 18, 13);
  EXPECT_EQ(net[0], 13);
  EXPECT_EQ(net[4], 0);
  EXPECT_EQ(net[13], 14);
  EXPECT_EQ(net[20], 17 * 14 - 12);
  // A plus team handicap adds a stroke on each of the easiest holes.
  const HoleTotals plus = scrambleNet(gross, indexes, 18, -2);
  EXPECT_EQ(plus[16], 15);
  EXPECT_EQ(plus[17], 15);
  EXPECT_EQ(plus[20], 17 * 14 + 2);
  // Ten strokes over nine holes give one each and a second on index 1, so hole 1 is 14 - 2 = 12.
  const HoleTotals nine = scrambleNet(gross, indexes, 9, 10);
  EXPECT_EQ(nine[19], 0);
  EXPECT_EQ(nine[0], 12);
}

}  // namespace
}  // namespace kr::model::scoring
