/*
 * Turns a sort column's key into a range of rounds and tests whether the cards in that range are
 * complete. The range from rankedRoundsOf goes to roundsComplete, which checks a player round by
 * round; teamRoundComplete applies the same card test to a team's players. Nothing is stored
 * between calls.
 */
#include "reports/standard/viewer/RankedScores.h"

#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/BasicText.h"

namespace kr::reports {

namespace {

// Score columns of one round; the key ends in its round.
constexpr std::string_view kRoundScoreStems[] = {
    "TGrossFrontTotal", "TGrossBackTotal", "TGrossTotal", "TNetFrontTotal", "TNetBackTotal",
    "TNetTotal",        "TAdjGrossTotal",  "TieBreak",    "TPoints",        "TQuotaResults"};
// Totals over the rounds played so far.
constexpr std::string_view kTotalScoreStems[] = {"XTotalGross", "XTotalNet", "XTotalQuotaResults"};

constexpr int kRoundTotal = 21;  // the hole index of a round's total

bool startsWith(std::string_view key, std::string_view stem) {
  return key.size() >= stem.size() && platform::EqualsText(key.substr(0, stem.size()), stem);
}

}  // namespace

std::optional<RankedRounds> rankedRoundsOf(std::string_view columnKey, int activeRound) {
  for (std::string_view stem : kTotalScoreStems)
    if (startsWith(columnKey, stem)) return RankedRounds{1, activeRound};
  for (std::string_view stem : kRoundScoreStems) {
    // A key with nothing after the stem names no round, so it is passed over.
    if (!startsWith(columnKey, stem) || columnKey.size() == stem.size()) continue;
    const char last = columnKey.back();
    if (last < '0' || last > '9') return std::nullopt;
    // With round 3 active, "TPoints0" gives 3 to 3 and "TNetTotal2" gives 2 to 2.
    const int round = last == '0' ? activeRound : last - '0';
    return RankedRounds{round, round};
  }
  return std::nullopt;
}

bool roundComplete(model::PlayerClass& player, model::TournamentClass& tournament, int round) {
  // A total of 0 or less means no card, which also rules out a player in tournaments scored by
  // totals.
  if (player.TourScoreGrossValue(kRoundTotal, round) <= 0) return false;
  if (tournament.ScoreEntryTotal() != 0) return true;
  const int holes = tournament.RoundType() == 9 ? 9 : 18;
  for (int hole = 1; hole <= holes; ++hole)
    if (player.TourScoreGrossValue(hole, round) <= 0) return false;
  return true;
}

bool roundsComplete(model::PlayerClass& player, model::TournamentClass& tournament, RankedRounds rounds) {
  // The first incomplete round ends the check.
  for (int round = rounds.first; round <= rounds.last; ++round)
    if (!roundComplete(player, tournament, round)) return false;
  return true;
}

bool teamRoundComplete(model::TeamClass& team, model::TournamentClass& tournament, int round, CountedCards counted) {
  int players = 0, complete = 0;
  team.forEachPlayerOnTeam(round, [&](model::PlayerClass& player) {
    ++players;
    if (roundComplete(player, tournament, round)) ++complete;
  });
  // With count 2, a team of four with two complete cards passes; with everyPlayer it needs all
  // four, and a team without players fails.
  return counted.everyPlayer ? players > 0 && complete == players : complete >= counted.count;
}

}  // namespace kr::reports
