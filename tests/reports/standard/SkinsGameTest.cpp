#include "reports/standard/games/SkinsGame.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace kr::reports {
namespace {

// Players 1, 2, 3 ... each with a score on hole 7 only (0: no score there).
std::vector<SkinsPlayer> onHole7(std::initializer_list<int> scores, std::initializer_list<const char*> flights = {}) {
  std::vector<SkinsPlayer> players;
  auto flight = flights.begin();
  for (int score : scores) {
    SkinsPlayer p;
    p.record = static_cast<long>(players.size()) + 1;
    if (score > 0) p.scores[6] = score;
    if (flight != flights.end()) p.flight = *flight++;
    players.push_back(p);
  }
  return players;
}

TEST(SkinsGame, TheSingleLowestScoreWinsAndATieLeavesTheHoleToNobody) {
  struct Case {
    std::initializer_list<int> scores;
    long holder;
    int best;
  };
  const Case cases[] = {
      {{3, 3, 4}, 0, 3},  // tie for the lowest
      {{3, 3, 2}, 3, 2},  // a lower score after the tie wins
      {{5, 4}, 2, 4},     // a later lower score replaces an earlier single best
      {{3, 4, 3}, 0, 3},  // a later tie clears an earlier single holder
      {{4, 0, 0}, 1, 4},  // players without a score take no part
      {{0, 0}, 0, 1000},  // nobody scored
  };
  for (const Case& c : cases) {
    const SkinsGames games(onHole7(c.scores), false);
    EXPECT_EQ(games.holder(0, 7), c.holder);
    EXPECT_EQ(games.hole(0, 7).best, c.best);
    EXPECT_EQ(games.holder(0, 8), 0);
  }
}

TEST(SkinsGame, EachFlightIsAGameOfItsOwnWhenSortedByFlight) {
  const auto players = onHole7({3, 4, 4, 3}, {"A", "a", "B", "B"});
  const SkinsGames byFlight(players, true);
  EXPECT_EQ(SkinsGames::groupsOf(players, true), (std::vector<int>{1, 1, 2, 2}));
  EXPECT_EQ(byFlight.holder(1, 7), 1);
  EXPECT_EQ(byFlight.holder(2, 7), 4);
  const SkinsGames oneGame(players, false);
  EXPECT_EQ(SkinsGames::groupsOf(players, false), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(oneGame.holder(0, 7), 0) << "players 1 and 4 tie in one game";
}

TEST(SkinsGame, GroupsGrowPastTwentySeven) {
  std::vector<SkinsPlayer> players;
  for (int i = 0; i < 30; ++i) {
    SkinsPlayer p;
    p.record = i + 1;
    p.flight = std::string(1, static_cast<char>('A' + i % 26)) + std::to_string(i / 26);
    p.scores[0] = 4;
    players.push_back(p);
  }
  const SkinsGames games(players, true);
  EXPECT_EQ(games.groupCount(), 31);
  EXPECT_EQ(games.holder(30, 1), 30);
  EXPECT_EQ(games.holder(31, 1), 0);
}

TEST(SkinsGame, NetHoleScoreLosesTheStrokesAboveTheParsMaximum) {
  struct Case {
    const char* net;
    int gross, par, strokes;
    StrokeMaxima maxima;
    const char* expected;
  };
  const Case cases[] = {
      {"3", 5, 3, 2, {1, 99, 99, 99}, "4"},                                   // "1 Stroke" on par 3
      {"4", 5, 3, 1, {1, 99, 99, 99}, "4"},                                   // at the maximum: the net stands
      {"3", 5, 7, 2, {0, 0, 0, 0}, "3"},                                      // par 7 has no maximum
      {"2", 4, 6, 2, {99, 99, 99, 0}, "4"},                                   // "No Strokes" on par 6
      {"3", 5, 4, 2, kNoStrokeMaxima, "3"}, {"", 0, 3, 2, {0, 0, 0, 0}, ""},  // no gross score
      {"6", 5, 5, -1, {0, 0, 0, 0}, "6"},  // a stroke given back is no stroke received
  };
  for (const Case& c : cases)
    EXPECT_EQ(NetSkinsHoleScore(c.net, c.gross, c.par, c.strokes, c.maxima), c.expected) << c.par << " " << c.strokes;
}

TEST(SkinsGame, SkinLineNamesHoleAndScore) {
  EXPECT_EQ(skinLine("Jones, Al", 7, 3), "Jones, Al (Hole: 7  Score:  3)");
  EXPECT_EQ(skinLine("Ames, Pat", 12, -1), "Ames, Pat (Hole: 12  Score: -1)");
}

}  // namespace
}  // namespace kr::reports
