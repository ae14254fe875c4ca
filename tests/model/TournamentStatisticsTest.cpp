/*
 * Feeds single hole scores into a statistics object and checks the totals, averages, extremes and
 * from-par counts that come back. Scores enter through addHole, one player's hole at a time, and
 * each test calls finish before its first read. Indexes 1 to 18 are holes, 19 and 20 the front and
 * back nine, and 21 the round.
 */
#include "model/TournamentStatistics.h"

#include <gtest/gtest.h>

namespace kr::model {
namespace {

using Counts = TournamentStatistics::FromParCounts;

// Slot 0 is four under par, so par falls in slot 4 and two over in slot 6. Anything below -4 would
// turn into a huge index in the cast.
Counts countAt(int strokesFromPar) {
  Counts c{};
  c[static_cast<std::size_t>(strokesFromPar + 4)] = 1;
  return c;
}

TEST(TournamentStatisticsTest, WithoutScoresEverythingReadsZero) {
  TournamentStatistics stats;
  stats.finish();
  for (int h : {1, 18}) {
    EXPECT_EQ(stats.highGross(h), "0");
    EXPECT_EQ(stats.lowGross(h), "0");
    EXPECT_EQ(stats.highNet(h), "0");
    EXPECT_EQ(stats.lowNet(h), "0");
    EXPECT_EQ(stats.playersThatPlayed(h), "0");
  }
  for (int h : {1, 19, 21}) {
    EXPECT_EQ(stats.averageGross(h), "0.00");
    EXPECT_EQ(stats.totalNet(h), 0);
  }
}

TEST(TournamentStatisticsTest, HolesNinesAndRound) {
  TournamentStatistics stats;
  // Player A plays holes 1, 2 and 10; player B holes 1 and 2.
  stats.addHole(1, 5, 4, countAt(1), countAt(0));
  stats.addHole(2, 3, 3, countAt(-1), countAt(-1));
  stats.addHole(10, 6, 5, countAt(2), countAt(1));
  stats.addHole(1, 4, 4, countAt(0), countAt(0));
  stats.addHole(2, 7, 6, countAt(3), countAt(2));
  stats.finish();

  EXPECT_EQ(stats.totalGross(1), 9);
  EXPECT_EQ(stats.totalNet(1), 8);
  EXPECT_EQ(stats.averageGross(1), "4.50");
  EXPECT_EQ(stats.highGross(1), "5");
  EXPECT_EQ(stats.lowGross(1), "4");
  EXPECT_EQ(stats.highNet(2), "6");
  EXPECT_EQ(stats.lowNet(2), "3");
  EXPECT_EQ(stats.playersThatPlayed(1), "2");
  EXPECT_EQ(stats.playersThatPlayed(10), "1");
  EXPECT_EQ(stats.playersThatPlayed(3), "0");
  EXPECT_EQ(stats.fromParGross(0, 1), 1);
  EXPECT_EQ(stats.fromParGross(1, 1), 1);

  // The nines and the round are sums over the holes: 5 + 4 + 3 + 7 = 19 gross in front, 6 behind,
  // 25 together.
  EXPECT_EQ(stats.totalGross(19), 19);
  EXPECT_EQ(stats.totalGross(20), 6);
  EXPECT_EQ(stats.totalGross(21), 25);
  EXPECT_EQ(stats.totalNet(21), 22);
  EXPECT_EQ(stats.averageGross(19), "9.50");  // over the two players of hole 1
  EXPECT_EQ(stats.averageGross(21), "12.50");
  EXPECT_EQ(stats.averageGross(20), "6.00");  // over the one player of hole 10
  EXPECT_EQ(stats.fromParGross(-1, 19), 1);
  // Both net pars come from hole 1, one for each player.
  EXPECT_EQ(stats.fromParNet(0, 21), 2);
  EXPECT_EQ(stats.fromParGross(2, 20), 1);
  // High, low and players are kept for holes only.
  for (int h : {19, 20, 21}) {
    EXPECT_EQ(stats.highGross(h), "");
    EXPECT_EQ(stats.lowNet(h), "");
    EXPECT_EQ(stats.playersThatPlayed(h), "");
  }
}

TEST(TournamentStatisticsTest, IndexesOutsideTheTablesReadNothing) {
  TournamentStatistics stats;
  // Holes 0 and 19 lie outside 1 to 18 and must be dropped, or the round total read below would
  // become 10 instead of 0.
  stats.addHole(0, 5, 5, countAt(0), countAt(0));
  stats.addHole(19, 5, 5, countAt(0), countAt(0));
  stats.finish();
  EXPECT_EQ(stats.totalGross(21), 0);
  EXPECT_EQ(stats.totalGross(22), 0);
  EXPECT_EQ(stats.averageNet(-1), "0.00");
  EXPECT_EQ(stats.fromParGross(5, 1), 0);
  EXPECT_EQ(stats.fromParGross(0, 0), 0);
}

TEST(TournamentStatisticsTest, ClearStartsOver) {
  TournamentStatistics stats;
  stats.addHole(3, 4, 4, countAt(0), countAt(0));
  stats.finish();
  stats.clear();
  stats.finish();
  EXPECT_EQ(stats.totalGross(3), 0);
  EXPECT_EQ(stats.highGross(3), "0");
  EXPECT_EQ(stats.totalGross(21), 0);
}

}  // namespace
}  // namespace kr::model
