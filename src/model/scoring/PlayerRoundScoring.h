#pragma once
// One tournament player's round turned into results: course and playing handicap, strokes
// per hole, gross, adjusted gross, net, points, par-birdie-eagle counts and quota results.
// Single arithmetic, halves to even, and the +0.00001 nudge before a handicap is rounded or
// shown, as the stored results have always been computed.
#include "model/GolfHelpers.h"
#include "platform/runtime/Basic.h"

#include <array>
#include <cstdint>

namespace kr::model {
class ESCClass;
}

namespace kr::model::scoring {

using platform::Single;
using HoleTotals = std::array<std::int32_t, 21>;                 // element k - 1: hole k, 19 front, 20 back, 21 round
using PbeCounts = std::array<std::array<std::int32_t, 11>, 21>;  // [k - 1][d + 5], d = -5..5

// The tournament settings the round scoring reads.
struct RoundSettings {
  bool indexToHandicap = false;
  bool carryDecimals = false;
  bool twoDecimals = false;  // handicaps, quotas and nets shown with two decimals
  bool totalEntry = false;   // only round totals are entered
  bool rcgaEsc = false;
  int roundType = 18;
  int pointQuotaOption = 1;
  double pointQuotaFromHandicap = 36;
  std::array<std::int32_t, 11> pointsGiven{};  // points for -5..5 strokes from par
};

// The course data of the tee played.
struct TeePlayed {
  int slope = 0;
  HoleArray pars{};
  HoleArray strokeIndexes{};
  HoleArray strokeOrder{};  // the hole of stroke index i at element i - 1
};

// One player's stored round and the allowance of the player's tee group.
struct PlayerRound {
  Single index = 0;
  Single typedCourseHandicap = 0;
  Single typedQuota = 0;
  HoleArray holeScores{};
  std::int32_t typedTotal = 0;
  std::int32_t typedAdjusted = 0;
  Single allowancePercent = 100;
  Single allowanceAdjustment = 0;
  Single handicapMax = 99;
};

struct RoundResults {
  Single courseHandicap = 0;
  Single playingHandicap = 0;
  HoleArray strokes{};
  HoleArray pars{};
  HoleArray strokeOrder{};  // of the tee played, as the course held it when computed
  std::int32_t adjustedGross = 0;
  HoleTotals gross{};  // 19..21 only; a hole's gross is its stored score
  HoleTotals net{};
  Single decimalNet = 0;
  HoleTotals pointsGross{};
  HoleTotals pointsNet{};
  PbeCounts pbeGross{};
  PbeCounts pbeNet{};
  std::array<Single, 3> quotaResults{};  // front, back, round
};

Single courseHandicap(const RoundSettings& settings, const PlayerRound& round, int slope);
// Course handicap x allowance + adjustment, at most the maximum; not rounded.
Single playingHandicap(Single courseHandicap, const PlayerRound& round);
// The number a handicap shows as (value + 0.00001 with two decimals or none).
double shownHandicap(double value, bool twoDecimals);
// The point quota before formatting.
double pointQuota(const RoundSettings& settings, const PlayerRound& round, Single playingHandicap);
// Loads the card into the stroke control (mode by round type and option, the whole-number
// course handicap, all 18 pars of the tee and the scores) and computes it.
void runStrokeControl(ESCClass& esc, const RoundSettings& settings, Single courseHandicap, const HoleArray& pars,
                      const HoleArray& scores);

RoundResults calculateRound(const RoundSettings& settings, const PlayerRound& round, const TeePlayed& tee,
                            ESCClass& esc);

}  // namespace kr::model::scoring
