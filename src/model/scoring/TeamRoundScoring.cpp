/*
 * Gathers a team's round in two ways: running sums over its players, and selections of the best
 * balls, points or totals from a table of hole values. The sums are built by calling add per
 * player and then finishHandicap once, since that overwrites the summed handicap. The selections
 * share one path: overHoles breaks a nine or round index into holes, a list of candidates is
 * collected from players with a gross score, and pick totals the best of them. Index 19 is holes
 * 1-9, 20 is holes 10-18 and 21 is all 18.
 */
#include "model/scoring/TeamRoundScoring.h"

#include "model/RoundArgument.h"
#include "platform/runtime/Basic.h"

#include <algorithm>

namespace kr::model::scoring {

using platform::CLng;
using platform::CSng;

void TeamRoundSums::add(long record, const TeamPlayerValues& p) {
  // Zero marks that no scoring player has been found yet, so the order of the add calls decides
  // whose sex and tee group are kept.
  if (firstScoringPlayer == 0 && p.gross[20] > 0) {
    firstScoringPlayer = record;
    firstScoringSex = p.sex;
    firstScoringGroupTee = p.groupTee;
  }
  names[0] += (players == 0 ? "" : ", ") + p.lastName;
  ++players;
  // The joined text in names[0] takes in everyone, but single names have slots for the first eight
  // players only.
  if (players <= 8) names[players] = p.nameLF;
  handicap = CSng(handicap + p.handicap);
  for (int k = 0; k < 21; ++k) {
    gross[k] += p.gross[k];
    // Rounded at each step, so fractions do not build up: two nets of 70.4 give 70 and then 140,
    // while decimalNet keeps 140.8.
    net[k] = CLng(net[k] + p.net[k]);
    if (k >= 18) decimalNet[k - 18] = CSng(decimalNet[k - 18] + p.net[k]);
    pointsGross[k] += p.pointsGross[k];
    pointsNet[k] += p.pointsNet[k];
  }
  quota = CSng(quota + p.quota);
  for (int i = 0; i < 3; ++i) quotaResults[i] = CSng(quotaResults[i] + p.quotaResults[i]);
  putts += p.putts;
  greens += p.greens;
  fairways += p.fairways;
  earnings = earnings + p.earnings;
}

void TeamRoundSums::finishHandicap(int teamHandicapOption, double teamHandicapPercent) {
  // With handicaps summing to 50, option 2 at 40 percent gives 20; the other options give 12.5 for
  // four players. A team without players skips the division.
  if (teamHandicapOption == 2) {
    handicap = CSng(handicap * (teamHandicapPercent / 100));
  } else if (players > 0) {
    handicap = CSng(handicap / players);
  }
}

namespace {

// Values of the players with a score, in team order.
struct Candidates {
  std::array<double, TeamHoleValues::kPlayers> values{};
  int count = 0;
  // There is no bounds check here, so the players count of the hole values must stay within
  // kPlayers.
  void add(double value) { values[count++] = value; }
};

// Picks x times (at least once) the lowest (or highest) value among the unused candidates;
// a pick that finds nobody counts 0.
double pick(const Candidates& candidates, int x, bool highest) {
  std::array<bool, TeamHoleValues::kPlayers> used{};
  double total = 0;
  for (int k = 0; k < std::max(x, 1); ++k) {
    // The starting bound also limits what can be chosen: a lowest pick must be below 1000 and a
    // highest above -1000. Strict comparison leaves a tie with the earlier player.
    double best = highest ? -1000 : 1000;
    int chosen = -1;
    for (int i = 0; i < candidates.count; ++i) {
      if (used[i]) continue;
      if (highest ? candidates.values[i] > best : candidates.values[i] < best) {
        best = candidates.values[i];
        chosen = i;
      }
    }
    // Asking for more values than exist adds nothing further: the lowest 2 of 4, 3, 5 give 7, and
    // the lowest 5 give 12.
    if (chosen < 0) continue;
    used[chosen] = true;
    total += best;
  }
  return total;
}

template <typename Select>
double overHoles(int h, Select select) {
  const int first = h == 20 ? 10 : 1;
  const int last = h == 19 ? 9 : 18;
  if (h < 19) return select(h);
  double total = 0;
  for (int q = first; q <= last; ++q) total += select(q);
  return total;
}

bool validHole(int h) { return h >= 1 && h <= 21; }

}  // namespace

double bestBalls(const TeamHoleValues& v, int x, int h, BallKind kind) {
  if (!validHole(h)) return 0;
  // The selection runs afresh on each hole, so different players can supply the balls of a nine.
  // The gross decides who takes part even when nets are wanted, as a net may be 0 simply for lack
  // of a score.
  return overHoles(h, [&](int q) {
    Candidates candidates;
    for (int p = 0; p < v.players; ++p)
      if (v.gross[p][q - 1] > 0) candidates.add(kind == BallKind::Gross ? v.gross[p][q - 1] : v.net[p][q - 1]);
    return pick(candidates, x, false);
  });
}

double bestPoints(const TeamHoleValues& v, int x, int h, BallKind kind) {
  if (!validHole(h)) return 0;
  return overHoles(h, [&](int q) {
    Candidates candidates;
    for (int p = 0; p < v.players; ++p)
      if (v.gross[p][q - 1] > 0)
        candidates.add(kind == BallKind::Gross ? v.pointsGross[p][q - 1] : v.pointsNet[p][q - 1]);
    return pick(candidates, x, true);
  });
}

double bestTotals(const TeamHoleValues& v, int x, int h, BallKind kind) {
  if (h < 19 || h > 21) return 0;
  Candidates candidates;
  for (int p = 0; p < v.players; ++p)
    if (v.gross[p][h - 1] > 0) candidates.add(kind == BallKind::Gross ? v.gross[p][h - 1] : v.netTotals[p][h - 19]);
  // Here whole nines or rounds compete, so one player's total counts as a unit, unlike the
  // hole-by-hole sum of bestBalls.
  return pick(candidates, x, false);
}

double bestGrossNetPair(const TeamHoleValues& v, int h) {
  if (!validHole(h)) return 0;
  return overHoles(h, [&](int q) {
    // The first player in team order with the lowest value, leaving out one player.
    const auto lowest = [&](const std::array<HoleTotals, TeamHoleValues::kPlayers>& values, int except) {
      int chosen = -1;
      for (int p = 0; p < v.players; ++p)
        if (v.gross[p][q - 1] > 0 && p != except && (chosen < 0 || values[p][q - 1] < values[chosen][q - 1]))
          chosen = p;
      return chosen;
    };
    const auto value = [&](const std::array<HoleTotals, TeamHoleValues::kPlayers>& values, int p) {
      return p < 0 ? 0.0 : static_cast<double>(values[p][q - 1]);
    };
    // One player may hold both lowest values, so both orders are tried. With gross 4 and net 3
    // against gross 5 and net 5, gross first gives 4 + 5 = 9 and net first 3 + 5 = 8, so 8 is
    // returned. A missing second player adds 0.
    const int grossFirst = lowest(v.gross, -1);
    const double optionA = value(v.gross, grossFirst) + value(v.net, lowest(v.net, grossFirst));
    const int netFirst = lowest(v.net, -1);
    const double optionB = value(v.net, netFirst) + value(v.gross, lowest(v.gross, netFirst));
    return std::min(optionA, optionB);
  });
}

HoleTotals scrambleNet(const HoleTotals& grossSums, const HoleArray& strokeIndexes, int roundType, long teamStrokes) {
  HoleArray strokes{};
  HoleArray indexes{};
  const int holes = holesPerRound(roundType);
  for (int i = 0; i < holes; ++i) indexes[i] = strokeIndexes[i];
  AllocateHandicapStrokes(strokes, indexes, roundType, teamStrokes);
  HoleTotals net{};
  for (int i = 1; i <= holes; ++i) {
    // A hole without a gross stays 0 instead of turning into minus its strokes; a negative stroke
    // count raises the net.
    const std::int32_t value = grossSums[i - 1] >= 1 ? grossSums[i - 1] - strokes[i - 1] : 0;
    net[i - 1] = value;
    net[i <= 9 ? 18 : 19] += value;
    net[20] += value;
  }
  return net;
}

}  // namespace kr::model::scoring
