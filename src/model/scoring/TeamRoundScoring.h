#pragma once
// A team's round gathered from its players: sums per hole, team handicap, quota, best-ball
// selections and the scramble net.
#include "model/GolfHelpers.h"
#include "model/scoring/PlayerRoundScoring.h"
#include "platform/runtime/Currency.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kr::model::scoring {

// What one player adds to the team's sums for a round.
struct TeamPlayerValues {
  std::string lastName;
  std::string nameLF;
  double handicap = 0;           // playing handicap as shown
  HoleTotals gross{};            // hole scores and nine and round totals
  std::array<double, 21> net{};  // numeric nets (0 without a gross)
  HoleTotals pointsGross{};
  HoleTotals pointsNet{};
  double quota = 0;  // with two decimals
  std::array<double, 3> quotaResults{};
  std::int32_t putts = 0;
  std::int32_t greens = 0;
  std::int32_t fairways = 0;
  platform::Currency earnings{};
  int sex = 0;       // SexIndice
  int groupTee = 0;  // tee group of the round
};

struct TeamRoundSums {
  HoleTotals gross{};
  HoleTotals net{};                    // whole numbers, rounded at every addition
  std::array<Single, 3> decimalNet{};  // 19, 20, 21
  HoleTotals pointsGross{};
  HoleTotals pointsNet{};
  Single handicap = 0;
  Single quota = 0;
  std::array<Single, 3> quotaResults{};
  std::int64_t putts = 0;
  std::int64_t greens = 0;
  std::int64_t fairways = 0;
  platform::Currency earnings{};
  long firstScoringPlayer = 0;  // record of the first player with a gross round above 0
  int firstScoringSex = 0;      // and that player's sex and tee group
  int firstScoringGroupTee = 0;
  int players = 0;
  std::array<std::string, 9> names{};  // 0: last names joined by ", "; 1..8 NameLF

  void add(long record, const TeamPlayerValues& player);
  // Option 2: the sum x percent / 100; otherwise the average of the players.
  void finishHandicap(int teamHandicapOption, double teamHandicapPercent);
};

// Hole values of the first players of a team in one round, for the best-ball selections.
struct TeamHoleValues {
  static constexpr int kPlayers = 10;
  int players = 0;
  std::array<HoleTotals, kPlayers> gross{};                 // holes and 19..21 totals
  std::array<HoleTotals, kPlayers> net{};                   // hole nets rounded to whole numbers
  std::array<std::array<double, 3>, kPlayers> netTotals{};  // numeric nets of 19..21
  std::array<HoleTotals, kPlayers> pointsGross{};
  std::array<HoleTotals, kPlayers> pointsNet{};
};

enum class BallKind { Gross, Net };

// x lowest scores (BestXBalls), x highest points (BestXPoints) or x lowest nine or round
// totals (BestXTotals) of hole index q; holes 19..21 of the score and point selections sum
// the per-hole selections of their holes. Totals accept only 19..21 (else 0).
double bestBalls(const TeamHoleValues& v, int x, int h, BallKind kind);
double bestPoints(const TeamHoleValues& v, int x, int h, BallKind kind);
double bestTotals(const TeamHoleValues& v, int x, int h, BallKind kind);
// The best gross-plus-net pair of two different players; 19..21 sum the holes.
double bestGrossNetPair(const TeamHoleValues& v, int h);

// Net per hole of a scramble team: the team's gross sum less the strokes of the team
// handicap (a plus handicap adds strokes on the easiest holes), 19..21 the sums.
HoleTotals scrambleNet(const HoleTotals& grossSums, const HoleArray& strokeIndexes, int roundType, long teamStrokes);

}  // namespace kr::model::scoring
