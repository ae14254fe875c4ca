// TeamClass: team round scoring gathered from the players of the team.
#include "model/TeamClass.h"

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "model/records/CourseRecord.h"
#include "model/scoring/HandicapFormat.h"
#include "model/scoring/TieBreakKeys.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/Format.h"

#include <algorithm>
#include <vector>

namespace kr::model {

using platform::CLng;
using platform::Val;
using scoring::BallKind;

namespace {

// Blank results for a round outside 1..7. The lookups return references, so these need to outlive
// the call, which a local value would not.
const scoring::TeamRoundSums kNoSums{};
const scoring::TeamHoleValues kNoHoleValues{};
const std::optional<scoring::HoleTotals> kNoScramble{};

// Guards the h - 1 subscripts into the arrays of 21 values.
bool isHoleIndex(int h) { return h >= 1 && h <= 21; }

// The cast cuts a fraction off instead of rounding it: 71.9 gives "71".
std::string wholeText(double value) { return std::to_string(static_cast<long long>(value)); }

// What the player adds to the round's sums; the names are the caller's.
scoring::TeamPlayerValues playerValues(PlayerClass& p, int round, const PlayerClass::HoleNumbers& holes,
                                       bool twoDecimals) {
  // Expects the player to be loaded and its rounds calculated, as CalculateTeamRound does before
  // calling.
  scoring::TeamPlayerValues v;
  const scoring::RoundResults& results = p.tourRoundResults(round);
  // The handicap, and the quota results below, are converted under the tournament's decimals
  // setting; the scores and points are taken as they come.
  v.handicap = scoring::handicapNumber(results.playingHandicap, twoDecimals);
  v.gross = holes.gross;
  v.net = holes.net;
  v.pointsGross = results.pointsGross;
  v.pointsNet = results.pointsNet;
  v.quota = p.tourQuotaNumber(round);
  for (int i = 0; i < 3; ++i) v.quotaResults[i] = scoring::handicapNumber(results.quotaResults[i], twoDecimals);
  v.putts = p.TourPutts(round);
  v.greens = p.TourGreens(round);
  v.fairways = p.TourFairways(round);
  v.earnings = p.tourEarningsShown(round);
  v.sex = p.SexIndice();
  v.groupTee = p.TourGroupTee(round);
  return v;
}

// Fills slot k, the player's place in the team order of that round.
void addHoleValues(scoring::TeamHoleValues& values, int k, const scoring::RoundResults& results,
                   const PlayerClass::HoleNumbers& holes) {
  values.gross[k] = holes.gross;
  // The nets are kept twice: as whole numbers for each h, and unrounded for the totals 19 to 21 in
  // elements 0 to 2. A round net of 70.4 is 70 in net and 70.4 in netTotals.
  for (int h = 1; h <= 21; ++h) values.net[k][h - 1] = CLng(holes.net[h - 1]);
  for (int h = 19; h <= 21; ++h) values.netTotals[k][h - 19] = holes.net[h - 1];
  values.pointsGross[k] = results.pointsGross;
  values.pointsNet[k] = results.pointsNet;
}

}  // namespace

// Any setting other than 0 counts as decimals, so 1 and 2 act alike here.
bool TeamClass::twoDecimals() { return context_.tournament().HandicapDecimalPlaces() != 0; }

// Computes the requested round and every other marked round of the tournament in one walk
// that reads each player once: the sums of every round gather the players of the active
// round, the hole values of a round the first players of that round.
void TeamClass::CalculateTeamRound(int round) {
  TournamentClass& tournament = context_.tournament();
  // The requested round goes first and is computed even when it lies above the tournament's number
  // of rounds. Asking for round 2 of 4 with each round marked gives 2, 1, 3, 4.
  std::vector<int> rounds{round};
  for (int i = 1; i <= tournament.NumRounds(); ++i)
    if (i != round && recalculate_[i - 1]) rounds.push_back(i);
  const std::vector<long> sumPlayers = teamPlayers(tournament.ActiveRound());
  std::array<std::vector<long>, 7> holePlayers;
  // The players for the sums lead the list; the test on j below relies on this order.
  std::vector<long> records = sumPlayers;
  for (int i : rounds) {
    recalculate_[i - 1] = false;
    // Scramble nets are derived from the sums, so they have to be dropped together with them.
    scrambleKnown_[i - 1] = false;
    sums_[i - 1] = {};
    holeValues_[i - 1] = {};
    std::vector<long>& players = holePlayers[i - 1];
    players = teamPlayers(i);
    // The hole values have room for kPlayers players. Only this list is cut; the sums still take
    // the whole team of the active round.
    if (players.size() > scoring::TeamHoleValues::kPlayers) players.resize(scoring::TeamHoleValues::kPlayers);
    holeValues_[i - 1].players = static_cast<int>(players.size());
    // A player in several lists is read once: with 4 and 9 for the sums and 9 and 12 for the
    // holes, the records are 4, 9, 12, and 9 serves both.
    for (long record : players)
      if (std::find(records.begin(), records.end(), record) == records.end()) records.push_back(record);
  }
  const bool decimals = twoDecimals();
  PlayerClass& player = context_.player();
  for (std::size_t j = 0; j < records.size(); ++j) {
    player.GetRecord(records[j], true);
    // Has to run before the results of a round are taken from the player below.
    player.calculateRounds(rounds);
    // Players past the leading part are here for their hole values alone and add nothing to the
    // sums.
    const bool summed = j < sumPlayers.size();
    const std::string lastName = summed ? player.NameLast() : std::string();
    const std::string nameLF = summed ? player.NameLF() : std::string();
    for (int i : rounds) {
      const PlayerClass::HoleNumbers holes = player.tourHoleNumbers(i);
      if (summed) {
        scoring::TeamPlayerValues values = playerValues(player, i, holes, decimals);
        values.lastName = lastName;
        values.nameLF = nameLF;
        sums_[i - 1].add(records[j], values);
      }
      const std::vector<long>& players = holePlayers[i - 1];
      // The slot comes from the round's own list, not from j: in a list 9, 12 player 12 gets slot
      // 1 wherever the walk meets it. A player cut from the list or not on the team that round is
      // not found.
      const auto at = std::find(players.begin(), players.end(), records[j]);
      if (at != players.end())
        addHoleValues(holeValues_[i - 1], static_cast<int>(at - players.begin()), player.tourRoundResults(i), holes);
    }
  }
  const int option = tournament.TeamHandicapOption();
  const double percent = tournament.teamHandicapPercentNumber();
  // The team handicap depends on the players added, so it is finished after the walk.
  for (int i : rounds) sums_[i - 1].finishHandicap(option, percent);
}

// Computes on demand and returns the cached element itself, not a copy. A later calculation
// overwrites it, so a reference should not be held across GetRecord or SaveRecord.
const scoring::TeamRoundSums& TeamClass::teamRound(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return kNoSums;
  // e is an element, so e + 1 is the round number. The call clears the mark, and further calls use
  // the stored results.
  if (recalculate_[e]) CalculateTeamRound(e + 1);
  return sums_[e];
}

const scoring::TeamHoleValues& TeamClass::teamHoleValues(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return kNoHoleValues;
  if (recalculate_[e]) CalculateTeamRound(e + 1);
  return holeValues_[e];
}

// ---- Sums

std::string TeamClass::Handicap(OptionalRound r) {
  // A round outside 1..7 gives an empty text instead of a formatted zero.
  if (roundElement(r) < 0) return {};
  return scoring::formatHandicap(teamRound(r).handicap, twoDecimals(), true);
}

long TeamClass::ScoreGross(int h, OptionalRound r) { return isHoleIndex(h) ? teamRound(r).gross[h - 1] : 0; }

platform::Single TeamClass::ScoreNet(int h, OptionalRound r) {
  if (!isHoleIndex(h)) return 0;
  const auto& sums = teamRound(r);
  // Decimals are kept for the totals only: h = 21 reads decimalNet[2], while a single hole uses
  // the whole number even when the tournament shows decimals.
  return h >= 19 && twoDecimals() ? sums.decimalNet[h - 19] : static_cast<platform::Single>(sums.net[h - 1]);
}

long TeamClass::PointsGross(int h, OptionalRound r) { return isHoleIndex(h) ? teamRound(r).pointsGross[h - 1] : 0; }
long TeamClass::PointsNet(int h, OptionalRound r) { return isHoleIndex(h) ? teamRound(r).pointsNet[h - 1] : 0; }
long TeamClass::Putts(OptionalRound r) { return static_cast<long>(teamRound(r).putts); }
long TeamClass::Greens(OptionalRound r) { return static_cast<long>(teamRound(r).greens); }
long TeamClass::Fairways(OptionalRound r) { return static_cast<long>(teamRound(r).fairways); }
platform::Currency TeamClass::Earnings(OptionalRound r) { return teamRound(r).earnings; }

std::string TeamClass::Quota(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  return scoring::formatHandicap(teamRound(r).quota, twoDecimals(), false);
}

std::string TeamClass::QuotaResults(int h, OptionalRound r) {
  // Here h has its own range of 1 to 3, not the hole numbering of the scores.
  if (roundElement(r) < 0 || h < 1 || h > 3) return {};
  return scoring::formatHandicap(teamRound(r).quotaResults[h - 1], twoDecimals(), false);
}

std::string TeamClass::NameofPlayersOnTeam(int i, OptionalRound r) {
  if (i < 0 || i > 8) return {};
  // i is used directly from 0, unlike the holes and rounds that count from 1. As part of the sums,
  // the names are those of the active round's players.
  return teamRound(r).names[i];
}

// ---- Best balls

std::string TeamClass::BestBallGross(int x, int h, OptionalRound r) {
  // x and h are passed on unchecked, and a round outside 1..7 hands over the blank hole values.
  // The other best-ball methods work the same way.
  return wholeText(scoring::bestBalls(teamHoleValues(r), x, h, BallKind::Gross));
}

std::string TeamClass::BestBallNet(int x, int h, OptionalRound r) {
  return wholeText(scoring::bestBalls(teamHoleValues(r), x, h, BallKind::Net));
}

std::string TeamClass::BestBallGrossNet(int h, OptionalRound r) {
  return wholeText(scoring::bestGrossNetPair(teamHoleValues(r), h));
}

std::string TeamClass::BestBallPointsGross(int x, int h, OptionalRound r) {
  return wholeText(scoring::bestPoints(teamHoleValues(r), x, h, BallKind::Gross));
}

std::string TeamClass::BestBallPointsNet(int x, int h, OptionalRound r) {
  return wholeText(scoring::bestPoints(teamHoleValues(r), x, h, BallKind::Net));
}

std::string TeamClass::BestTotalXofYGross(int x, int h, OptionalRound r) {
  return wholeText(scoring::bestTotals(teamHoleValues(r), x, h, BallKind::Gross));
}

std::string TeamClass::BestTotalXofYNet(int x, int h, OptionalRound r) {
  // The players' round nets keep the tournament's decimals, and so does their sum (a plain
  // number, as the team's net sums show).
  return platform::CStr(scoring::bestTotals(teamHoleValues(r), x, h, BallKind::Net));
}

// ---- Scramble

const std::optional<scoring::HoleTotals>& TeamClass::scrambleNets(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return kNoScramble;
  const int round = e + 1;
  // Has to come before the test of scrambleKnown_: a stale round is recomputed here, which clears
  // that flag. In the other order the nets of the former team could be returned.
  const scoring::TeamRoundSums& sums = teamRound(round);
  if (scrambleKnown_[e]) return scramble_[e];
  // Set before the early return, so that "no scoring player" is remembered as a result too.
  scrambleKnown_[e] = true;
  scramble_[e].reset();
  if (sums.firstScoringPlayer == 0) return scramble_[e];
  TournamentClass& tournament = context_.tournament();
  CourseClass& course = context_.course();
  // Moves the shared course object to the course of this round.
  course.GetRecord(tournament.CourseNumberPlayed(round));
  // The first scoring player's sex and tee group choose the tee, and so the stroke indexes, for
  // the whole team.
  const int tee = tournament.TeeNumberPlayed(sums.firstScoringSex, sums.firstScoringGroupTee, round);
  HoleArray strokeIndexes{};
  // The stored numbers that HoleHandicap shows formatted "0".
  using CourseFields = records::CourseRecord;
  for (int h = 1; h <= 18; ++h)
    strokeIndexes[h - 1] = course.record().integer(CourseFields::HoleHandicap, CourseFields::teeHole(tee, h));
  // The team handicap as shown, keeping its sign: a plus handicap adds strokes.
  const long teamStrokes = CLng(scoring::handicapNumber(sums.handicap, twoDecimals()));
  scramble_[e] = scoring::scrambleNet(sums.gross, strokeIndexes, tournament.RoundType(), teamStrokes);
  return scramble_[e];
}

std::string TeamClass::ScrambleGross(int h, OptionalRound r) {
  if (roundElement(r) < 0 || !isHoleIndex(h)) return {};
  return wholeText(teamRound(r).gross[h - 1]);
}

std::optional<long> TeamClass::ScrambleNet(int h, OptionalRound r) {
  const auto& nets = scrambleNets(r);
  // An h outside 1..21 and a team without a scoring player both give no value, so a caller can
  // tell them from a net of 0.
  if (!nets || !isHoleIndex(h)) return std::nullopt;
  return (*nets)[h - 1];
}

// ---- Tie-break keys

namespace {

// Takes the 18 holes and leaves out the totals in elements 18 to 20, which the keys receive
// separately.
HoleArray holesOf(const scoring::HoleTotals& values) {
  HoleArray holes{};
  std::copy_n(values.begin(), holes.size(), holes.begin());
  return holes;
}

}  // namespace

// Hole order by stroke rank of the tee of the first tee group (men's, or ladies' when the
// tournament has no men's tee group) on the course of the round; always 18 holes.
std::array<int, 18> TeamClass::handicapHoleOrder(int round) {
  TournamentClass& tournament = context_.tournament();
  CourseClass& course = context_.course();
  // Replaces whatever course the shared course object held before.
  course.GetRecord(tournament.CourseNumberPlayed(round));
  const int sex = tournament.NumTeesMenPlay() < 1 ? 1 : 0;
  const int tee = tournament.TeeNumberPlayed(sex, 1, round);
  std::array<int, 18> order{};
  // order[0] is the hole of stroke rank 1, so a key built from it compares the hardest-ranked hole
  // first.
  for (int i = 1; i <= 18; ++i) order[i - 1] = course.StrkSqnc(tee, i);
  return order;
}

std::string TeamClass::GrossTotalTiebreakUSGA(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  const auto& sums = teamRound(r);
  // Element 20 is the round (h = 21) and element 19 the back nine (h = 20).
  return scoring::lastHolesKey(sums.gross[20], sums.gross[19], holesOf(sums.gross), context_.tournament().RoundType());
}

std::string TeamClass::NetTotalTiebreakUSGA(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  const auto& sums = teamRound(r);
  return scoring::lastHolesKey(sums.net[20], sums.net[19], holesOf(sums.net), context_.tournament().RoundType());
}

std::string TeamClass::GrossTotalTiebreakHandicapHole(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  const auto& sums = teamRound(r);
  // handicapHoleOrder takes a plain number, so the round is passed as e + 1, which also settles a
  // missing round to the active one.
  return scoring::holeSequenceKey(sums.gross[20], holesOf(sums.gross), handicapHoleOrder(e + 1));
}

std::string TeamClass::NetTotalTiebreakHandicapHole(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  const auto& sums = teamRound(r);
  return scoring::holeSequenceKey(sums.net[20], holesOf(sums.net), handicapHoleOrder(e + 1));
}

std::string TeamClass::GrossTotalTiebreak1to18(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  const auto& sums = teamRound(r);
  return scoring::holeSequenceKey(sums.gross[20], holesOf(sums.gross),
                                  scoring::holesForward(context_.tournament().RoundType()));
}

std::string TeamClass::GrossTotalTiebreak18to1(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  const auto& sums = teamRound(r);
  return scoring::holeSequenceKey(sums.gross[20], holesOf(sums.gross),
                                  scoring::holesBackward(context_.tournament().RoundType()));
}

std::string TeamClass::NetTotalTiebreak1to18(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  const auto& sums = teamRound(r);
  return scoring::holeSequenceKey(sums.net[20], holesOf(sums.net),
                                  scoring::holesForward(context_.tournament().RoundType()));
}

std::string TeamClass::NetTotalTiebreak18to1(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  const auto& sums = teamRound(r);
  return scoring::holeSequenceKey(sums.net[20], holesOf(sums.net),
                                  scoring::holesBackward(context_.tournament().RoundType()));
}

// ScrambleGross shows the same gross sums as the team totals, so the gross scramble keys are the
// gross total keys.
std::string TeamClass::GrossScrambleTiebreakUSGA(OptionalRound r) { return GrossTotalTiebreakUSGA(r); }
std::string TeamClass::GrossScrambleTiebreak1to18(OptionalRound r) { return GrossTotalTiebreak1to18(r); }
std::string TeamClass::GrossScrambleTiebreak18to1(OptionalRound r) { return GrossTotalTiebreak18to1(r); }

namespace {

// The scramble nets, a round without a scoring player counting 0 everywhere.
scoring::HoleTotals orZero(const std::optional<scoring::HoleTotals>& nets) {
  return nets.value_or(scoring::HoleTotals{});
}

}  // namespace

std::string TeamClass::NetScrambleTiebreakUSGA(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  const auto& sums = teamRound(r);
  // This does not recompute the sums, because the call above has just made them current, so the
  // reference keeps its values.
  const auto nets = orZero(scrambleNets(r));
  // Only the round total is a scramble net here; the back nine and the holes go in as gross, with
  // the handicap beside them. The other net scramble keys use the nets for the holes too.
  return scoring::netLastHolesKey(nets[20], sums.gross[19], holesOf(sums.gross), sums.handicap,
                                  context_.tournament().RoundType());
}

std::string TeamClass::NetScrambleTiebreakHandicapHole(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  // Without a scoring player the key is built from zeros, where ScrambleNet would give no value.
  const auto nets = orZero(scrambleNets(r));
  return scoring::holeSequenceKey(nets[20], holesOf(nets), handicapHoleOrder(e + 1));
}

std::string TeamClass::NetScrambleTiebreak1to18(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  const auto nets = orZero(scrambleNets(r));
  return scoring::holeSequenceKey(nets[20], holesOf(nets), scoring::holesForward(context_.tournament().RoundType()));
}

std::string TeamClass::NetScrambleTiebreak18to1(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  const auto nets = orZero(scrambleNets(r));
  return scoring::holeSequenceKey(nets[20], holesOf(nets), scoring::holesBackward(context_.tournament().RoundType()));
}

// ---- Totals over rounds 1..ActiveRound

std::string TeamClass::TotalGross() {
  long long total = 0;
  // The first call computes the other stale rounds of the tournament as well, so the loop normally
  // costs one walk through the players. With an active round of 0 the total is "0".
  for (int i = 1; i <= context_.tournament().ActiveRound(); ++i) total += teamRound(i).gross[20];
  return std::to_string(total);
}

// Added up in Single precision, round by round.
std::string TeamClass::TotalNet() {
  platform::Single total = 0;
  const bool decimals = twoDecimals();
  for (int i = 1; i <= context_.tournament().ActiveRound(); ++i) {
    const auto& sums = teamRound(i);
    // The cast back after each addition keeps the running total a Single.
    total = platform::CSng(total + (decimals ? sums.decimalNet[2] : static_cast<platform::Single>(sums.net[20])));
  }
  // Rounding comes once, at the end: nets of 70.4 and 70.4 add up to 140.8 and show as "141",
  // while rounding each round first would give 140.
  return platform::Format(total, "0");
}

std::string TeamClass::TotalNetScramble() {
  long long total = 0;
  // A round without a scramble net adds 0, so the total covers only rounds with a scoring player.
  for (int i = 1; i <= context_.tournament().ActiveRound(); ++i) total += ScrambleNet(21, i).value_or(0);
  return std::to_string(total);
}

}  // namespace kr::model
