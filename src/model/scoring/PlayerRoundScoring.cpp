/*
 * Turns one player's stored round into its results. The course handicap comes first, the playing
 * handicap is derived from it, and its shown value decides the strokes per hole, from which nets,
 * points and counts follow. Gross totals come from typed values or from the stroke control object,
 * which the caller supplies and which is loaded anew for each hole-by-hole round.
 */
#include "model/scoring/PlayerRoundScoring.h"

#include "model/ESCClass.h"
#include "model/RoundArgument.h"
#include "model/scoring/HandicapFormat.h"

#include <algorithm>

namespace kr::model::scoring {

using platform::CLng;
using platform::CSng;

Single courseHandicap(const RoundSettings& settings, const PlayerRound& round, int slope) {
  if (!settings.indexToHandicap) return round.typedCourseHandicap;
  // Index 8.5 on slope 113 gives exactly 8.5; the nudge makes it 8.50001, which rounds to 9, where
  // half-even rounding alone would give 8.
  const Single scaled = round.index * static_cast<Single>(slope) / 113.0f;
  const double x = static_cast<double>(scaled) + 0.00001;
  return CSng(settings.carryDecimals ? x : platform::RoundHalfEven(x));
}

Single playingHandicap(Single courseHandicap, const PlayerRound& round) {
  // A course handicap of 14 at 80 percent plus 1 gives 12.2. Only the upper end is limited.
  const Single playing = courseHandicap * (round.allowancePercent / 100.0f) + round.allowanceAdjustment;
  return playing > round.handicapMax ? round.handicapMax : playing;
}

double shownHandicap(double value, bool twoDecimals) { return handicapNumber(value, twoDecimals); }

double pointQuota(const RoundSettings& settings, const PlayerRound& round, Single playingHandicap) {
  switch (settings.pointQuotaOption) {
    case 2: return shownHandicap(playingHandicap, settings.twoDecimals);
    case 3: return round.typedQuota;
    // With 36 as the base and a shown handicap of 12, the quota is 24.
    default: return settings.pointQuotaFromHandicap - shownHandicap(playingHandicap, settings.twoDecimals);
  }
}

void runStrokeControl(ESCClass& esc, const RoundSettings& settings, Single courseHandicap, const HoleArray& pars,
                      const HoleArray& scores) {
  esc.Setflag(settings.roundType + (settings.rcgaEsc ? 10 : 0));
  esc.SetHandicap(shownHandicap(courseHandicap, false));
  // All 18 holes are set even for a nine-hole round, so nothing from an earlier card stays in the
  // object.
  for (int i = 1; i <= 18; ++i) {
    esc.SetHolePar(i, pars[i - 1]);
    esc.SetHoleScore(i, scores[i - 1]);
  }
  esc.CalculateESC();
}

namespace {

// Keeps the difference usable as an index: a 12 on a par 4 counts as 5, not 8.
int fromPar(std::int32_t score, std::int32_t par) { return std::clamp(score - par, -5, 5); }

// Expects d within -5 to 5. One under on hole 3 marks column 4 of row 2, and its points also go to
// the front nine and the round.
void countHole(HoleTotals& points, PbeCounts& pbe, const RoundSettings& settings, int hole, int d) {
  const int nine = hole <= 9 ? 18 : 19;
  pbe[hole - 1][d + 5] = 1;
  pbe[20][d + 5] += 1;
  points[hole - 1] = settings.pointsGiven[d + 5];
  points[nine] += points[hole - 1];
  points[20] += points[hole - 1];
}

}  // namespace

RoundResults calculateRound(const RoundSettings& settings, const PlayerRound& round, const TeePlayed& tee,
                            ESCClass& esc) {
  RoundResults r;
  r.courseHandicap = courseHandicap(settings, round, tee.slope);
  r.strokeOrder = tee.strokeOrder;
  r.playingHandicap = playingHandicap(r.courseHandicap, round);

  if (settings.totalEntry) {
    r.gross[20] = round.typedTotal;
    r.adjustedGross = round.typedAdjusted;
  } else {
    runStrokeControl(esc, settings, r.courseHandicap, tee.pars, round.holeScores);
    r.gross[18] = esc.Gross(1);
    r.gross[19] = esc.Gross(2);
    r.gross[20] = esc.Gross(3);
    r.adjustedGross = esc.AdjGross(3);
  }

  const double shown = shownHandicap(r.playingHandicap, settings.twoDecimals);
  if (r.gross[20] >= 1) {
    // Without hole scores the round's net comes from the total: 85 less a shown 12 is 73. The
    // decimal net uses the unrounded handicap, so 12.2 gives 72.8.
    if (settings.totalEntry) r.net[20] = CLng(r.gross[20] - shown);
    r.decimalNet = CSng(r.gross[20] - static_cast<double>(r.playingHandicap));
  }

  const int holes = holesPerRound(settings.roundType);
  HoleArray strokeIndexes{};
  for (int i = 1; i <= holes; ++i) {
    r.pars[i - 1] = tee.pars[i - 1];
    strokeIndexes[i - 1] = tee.strokeIndexes[i - 1];
  }
  // Must run before the loop below, which subtracts these strokes.
  AllocateHandicapStrokes(r.strokes, strokeIndexes, settings.roundType, CLng(shown));

  for (int i = 1; i <= holes; ++i) {
    const std::int32_t s = round.holeScores[i - 1];
    // Decided by the gross score, as strokes can bring a played hole's net to 0 or less.
    const bool scored = !settings.totalEntry && s >= 1;
    const std::int32_t net = scored ? s - r.strokes[i - 1] : 0;
    r.net[i - 1] = net;
    r.net[i <= 9 ? 18 : 19] += net;
    if (settings.totalEntry) continue;
    r.net[20] += net;
    if (!scored) continue;
    countHole(r.pointsGross, r.pbeGross, settings, i, fromPar(s, r.pars[i - 1]));
    countHole(r.pointsNet, r.pbeNet, settings, i, fromPar(net, r.pars[i - 1]));
  }

  const double quota = handicapNumber(pointQuota(settings, round, r.playingHandicap), settings.twoDecimals);
  // The tiny offsets split an odd quota's halves: with quota 25 and 14 points on each nine, 1.5001
  // and 1.4999 round to 2 and 1, matching the round's 3.
  r.quotaResults[0] = CSng(r.pointsGross[18] - quota / 2 + 0.0001);
  r.quotaResults[1] = CSng(r.pointsGross[19] - quota / 2 - 0.0001);
  r.quotaResults[2] = CSng(r.pointsGross[20] - quota);
  return r;
}

}  // namespace kr::model::scoring
