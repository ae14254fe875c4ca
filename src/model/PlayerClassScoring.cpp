// PlayerClass: round scoring, totals over rounds and tie-break keys.
#include "model/PlayerClass.h"

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/ESCClass.h"
#include "model/TournamentClass.h"
#include "model/records/CourseRecord.h"
#include "model/records/TournamentPlayerRecord.h"
#include "model/records/TournamentRecord.h"
#include "model/scoring/HandicapFormat.h"
#include "model/scoring/TieBreakKeys.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/Currency.h"
#include "platform/runtime/Format.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace kr::model {

using platform::CLng;
using platform::Format;
using platform::Single;
using platform::Val;
using records::TournamentPlayerRecord;

namespace {

// The text of a whole number formatted "0".
std::string wholeText(std::int64_t value) { return std::to_string(value); }

// The shared result for a round that cannot be read. tourRoundResults returns a reference, so this
// object must outlive every call, which a namespace-scope constant does.
const scoring::RoundResults kNoResults{};

// Hole indexes are 1-based and run past the eighteen holes: 19 to 21 address aggregate slots, and
// 21 is the round total that the tournament totals add up. Result arrays are zero-based, so index
// h is read at h - 1 and the total sits at [20].
bool isHoleIndex(int h) { return h >= 1 && h <= 21; }

// A round to read, d strokes from par within -5..5 and a hole index.
bool isPBEArgument(int element, int d, int h) { return element >= 0 && isHoleIndex(h) && d >= -5 && d <= 5; }

}  // namespace

// The net and quota-result totals are Singles: each round is added in Single precision, so
// nets of 70.70 in five rounds make 365.5 and show "366".
struct PlayerClass::TournamentTotals {
  std::int64_t gross = 0;
  Single net = 0;
  std::int64_t grossPoints = 0;
  std::int64_t netPoints = 0;
  Single quotaResults = 0;
  std::int64_t putts = 0;
  std::int64_t fairways = 0;
  std::int64_t greens = 0;
  platform::Currency earnings{};
};

bool PlayerClass::twoDecimals() { return context_.tournament().HandicapDecimalPlaces() != 0; }

// Builds a fresh snapshot of the tournament's settings on each call. calculateRound keeps one copy
// in markedInputs_, while TourHoleAdjusted and pointQuotaValue build their own.
scoring::RoundSettings PlayerClass::roundSettings() {
  TournamentClass& t = context_.tournament();
  scoring::RoundSettings s;
  s.indexToHandicap = t.IndextoHandicap() != 0;
  s.carryDecimals = t.HandicapCarryDecimals();
  s.twoDecimals = t.HandicapDecimalPlaces() != 0;
  s.totalEntry = t.ScoreEntryTotal() != 0;
  s.rcgaEsc = t.RCGAESC() != 0;
  s.roundType = t.RoundType();
  s.pointQuotaOption = t.PointQuotaOption();
  // The stored numbers that PointQuotaFromHandicap and PointsGiven show formatted "0".
  const platform::RecordBuffer& stored = t.record();
  s.pointQuotaFromHandicap = stored.integer(records::TournamentRecord::PointQuotaFromHandicap);
  for (int i = 0; i < 11; ++i) s.pointsGiven[i] = stored.integer(records::TournamentRecord::PointsGiven, i);
  return s;
}

// HandicapMax(sex) as a number; the text is read again only when the stored value changed.
Single PlayerClass::handicapMaximum(int sex) {
  const float stored = context_.tournament().record().single(records::TournamentRecord::HandicapMax, sex);
  // Sex 1 has its own slot and any other value shares slot 0. The binding is a reference, so the
  // assignments below update the cached pair itself.
  auto& [known, value] = handicapMaximum_[sex == 1 ? 1 : 0];
  // The first call finds no known value and parses the text. Later calls compare only the stored
  // float, and parse again once it differs.
  if (!known || *known != stored) {
    known = stored;
    value = platform::CSng(Val(context_.tournament().HandicapMax(sex)));
  }
  return value;
}

// A round's 18 scores lie side by side in the record (little-endian, as the buffer reads them).
HoleArray PlayerClass::storedHoleScores(int round) const {
  // The memcpy below relies on this layout: 16-bit scores, with kHoles of them for each of kRounds
  // rounds. A changed field width or count then stops the build instead of reading wrong bytes.
  static_assert(TournamentPlayerRecord::HoleScores.width == sizeof(std::int16_t) &&
                TournamentPlayerRecord::HoleScores.count ==
                    TournamentPlayerRecord::kRounds * TournamentPlayerRecord::kHoles);
  std::array<std::int16_t, TournamentPlayerRecord::kHoles> stored;
  // Byte position of the round's first score. Round 2 starts (2 - 1) * 18 * 2 = 36 bytes after the
  // start of the field. The round is not checked here, so it must be from 1 to kRounds.
  const std::size_t first = TournamentPlayerRecord::HoleScores.offset +
                            static_cast<std::size_t>(round - 1) * TournamentPlayerRecord::kHoles * sizeof(std::int16_t);
  std::memcpy(stored.data(), tour_.bytes().data() + first, sizeof(stored));
  HoleArray scores{};
  std::copy(stored.begin(), stored.end(), scores.begin());
  return scores;
}

// Gathers what the player brings to one round's scoring: typed handicap figures, scores and the
// allowance of the tee group. The round must already be valid. Record fields are read with the
// zero-based element e, while the tournament lookups take the 1-based round.
scoring::PlayerRound PlayerClass::storedRound(int round) {
  const int e = round - 1;
  const int sex = SexIndice();
  const int group = TourGroupTee(round);
  TournamentClass& t = context_.tournament();
  scoring::PlayerRound p;
  p.index = tour_.single(TournamentPlayerRecord::Index, e);
  p.typedCourseHandicap = tour_.single(TournamentPlayerRecord::GrossHandicap, e);
  p.typedQuota = tour_.single(TournamentPlayerRecord::Quota, e);
  p.holeScores = storedHoleScores(round);
  p.typedTotal = tour_.integer(TournamentPlayerRecord::TypedTotal, e);
  p.typedAdjusted = tour_.integer(TournamentPlayerRecord::TypedAdjusted, e);
  p.allowancePercent = t.TeeHandicapPercent(sex, group, round);
  p.allowanceAdjustment = t.TeeHandicapAdjustment(sex, group, round);
  p.handicapMax = handicapMaximum(sex);
  return p;
}

scoring::TeePlayed PlayerClass::teePlayed(int round, bool courseLoaded) {
  // The course object in the context is shared and holds one course at a time, so the round's
  // course has to be in it before anything below is read. A caller passes courseLoaded as true
  // only when it has just made sure of that.
  if (!courseLoaded) GetCourseForRound(round);
  const int tee = TourCourseTeePlayedNumber(round);
  CourseClass& course = context_.course();
  // The stored numbers that Slope, HolePar and HoleHandicap show formatted "0".
  using records::CourseRecord;
  const platform::RecordBuffer& stored = course.record();
  scoring::TeePlayed played;
  // Slope depends on tee and sex, whereas par and hole handicap depend on tee and hole, hence the
  // two different element helpers.
  played.slope = stored.integer(CourseRecord::Slope, CourseRecord::teeSex(tee, SexIndice()));
  for (int h = 1; h <= 18; ++h) {
    played.pars[h - 1] = stored.integer(CourseRecord::HolePar, CourseRecord::teeHole(tee, h));
    played.strokeIndexes[h - 1] = stored.integer(CourseRecord::HoleHandicap, CourseRecord::teeHole(tee, h));
    played.strokeOrder[h - 1] = course.StrkSqnc(tee, h);
  }
  return played;
}

// The course of every round is still loaded into the course object; the tournament's settings
// and the tee's holes are read once for the rounds computed between two marks.
void PlayerClass::calculateRound(int round, bool courseLoaded) {
  // Cleared before the work starts, so a CalculateRound for the same round made during it returns
  // at once instead of starting over.
  recalculate_[round - 1] = false;
  if (!courseLoaded) GetCourseForRound(round);
  // The inputs that decide what teePlayed returns: course, tee and sex. Rounds that agree in all
  // of them reuse the tee data already read. Anything new that teePlayed comes to depend on must
  // be added to this key.
  const std::array<int, 3> tee{TourCoursePlayedNumber(round), TourCourseTeePlayedNumber(round), SexIndice()};
  if (!markedInputs_.settings) markedInputs_.settings = roundSettings();
  if (markedInputs_.teeKey != tee) {
    markedInputs_.teeKey = tee;
    // Passing true avoids a second load, because the course was loaded just above or by the
    // caller.
    markedInputs_.tee = teePlayed(round, true);
  }
  results_[round - 1] =
      scoring::calculateRound(*markedInputs_.settings, storedRound(round), markedInputs_.tee, context_.esc());
}

// Computes a round only while its flag is set, so repeated reads cost nothing more. roundElement
// gives the zero-based element, negative when no round can be read, and such a call does nothing.
void PlayerClass::CalculateRound(OptionalRound r) {
  const int e = roundElement(r);
  if (e >= 0 && recalculate_[e]) calculateRound(e + 1, false);
}

void PlayerClass::calculateRounds(std::span<const int> rounds) {
  // Remembers the course loaded by the last round computed in this loop. For flagged rounds on
  // courses 4, 4 and 7, the first loads course 4, the second reuses it and the third loads course
  // 7. It starts empty, so whatever course was loaded before the call is not relied on.
  std::optional<int> loadedCourse;
  for (int round : rounds) {
    const int e = roundElement(round);
    // Skipped rounds load nothing, so loadedCourse stays correct across them.
    if (e < 0 || !recalculate_[e]) continue;
    const int course = TourCoursePlayedNumber(round);
    calculateRound(round, loadedCourse == course);
    loadedCourse = course;
  }
}

void PlayerClass::CalculateSetToRecalculate() { markForRecalculation(); }

// The common way to the computed results: a flagged round is computed first, then its stored entry
// is returned. The reference points into results_, so computing the same round again changes what
// it shows.
const scoring::RoundResults& PlayerClass::tourRoundResults(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return kNoResults;
  CalculateRound(e + 1);
  return results_[e];
}

std::string PlayerClass::TourGrossHandicap(int decimals, OptionalRound r) {
  // Without this check the zero result of an unreadable round would be formatted as a number;
  // callers get empty text instead. The other text getters check for the same reason.
  if (roundElement(r) < 0) return {};
  return FormatPlusSigned(tourRoundResults(r).courseHandicap, decimals);
}

std::string PlayerClass::TourGrossHandicapValue(int decimals, OptionalRound r) {
  if (roundElement(r) < 0) return {};
  return FormatSigned(tourRoundResults(r).courseHandicap, decimals);
}

std::string PlayerClass::TourHandicap(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  return FormatPlusSigned(tourRoundResults(r).playingHandicap, twoDecimals());
}

std::string PlayerClass::TourHandicapValue(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  return FormatSigned(tourRoundResults(r).playingHandicap, twoDecimals());
}

std::string PlayerClass::TourHandicapWholeNumber(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  // The second format section applies to negative values and replaces the minus with a plus: 3
  // shows as "3" and -2 as "+2".
  return Format(tourRoundResults(r).playingHandicap, "0;+0");
}

int PlayerClass::TourHoleStrokes(int h, OptionalRound r) {
  const auto& results = tourRoundResults(r);
  // Only real holes have strokes; the aggregate indexes 19 to 21 give 0 here, unlike in the score
  // getters.
  return h >= 1 && h <= 18 ? results.strokes[h - 1] : 0;
}

int PlayerClass::TourHolePar(int h, OptionalRound r) {
  const auto& results = tourRoundResults(r);
  return h >= 1 && h <= 18 ? results.pars[h - 1] : 0;
}

int PlayerClass::TourHoleAdjusted(double h, OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return 0;
  const int round = e + 1;
  // Fetched before stroke control is run below, because this call may compute the round, and that
  // computation is handed the same shared ESC object.
  const Single courseHandicap = tourRoundResults(round).courseHandicap;
  const scoring::TeePlayed tee = teePlayed(round);
  ESCClass& esc = context_.esc();
  // The ESC object keeps the hole scores of its latest run, which may belong to another round or
  // player. Stroke control is therefore run again for this round just before the hole is read.
  scoring::runStrokeControl(esc, roundSettings(), courseHandicap, tee.pars, storedHoleScores(round));
  return esc.HoleAdjScore(CLng(h));
}

int PlayerClass::TourScoreGrossValue(int h, OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0 || !isHoleIndex(h)) return 0;
  // Hole scores come straight from the record and need no computation; only indexes above 18 go
  // through the computed results.
  if (h <= 18) {
    if (context_.tournament().ScoreEntryTotal() != 0) return 0;
    // Scores of all rounds form one flat list. Round 2, hole 3 has e = 1 and reads element 1 * 18
    // + 3 - 1 = 20.
    return tour_.integer(TournamentPlayerRecord::HoleScores, e * TournamentPlayerRecord::kHoles + h - 1);
  }
  return tourRoundResults(r).gross[h - 1];
}

std::string PlayerClass::TourScoreGross(int h, OptionalRound r) {
  if (roundElement(r) < 0 || !isHoleIndex(h)) return {};
  if (h <= 18 && context_.tournament().ScoreEntryTotal() != 0) return "0";
  const int value = TourScoreGrossValue(h, r);
  // Totals leave before the check for 99, so a round of 101 shows as "101" and not as "F".
  if (h > 18) return wholeText(value);
  if (value >= 99) return "F";
  return value > 0 ? wholeText(value) : " ";  // "#0; ; ": no score (or a negative one) is a blank
}

std::string PlayerClass::TourScoreNet(int h, OptionalRound r) {
  if (roundElement(r) < 0 || !isHoleIndex(h)) return {};
  const auto& results = tourRoundResults(r);
  // Tested before the gross score, so the decimal total is shown even when the gross is 0. It uses
  // decimalNet, not the whole-number net in slot 21.
  if (h == 21 && twoDecimals()) return FormatPlusSigned(results.decimalNet, 2);
  // The gross score decides whether there is a net to show, since a net of 0 can be a real result.
  // In a total-entry tournament the gross of holes 1 to 18 reads as 0, so their nets are empty.
  return TourScoreGrossValue(h, r) > 0 ? wholeText(results.net[h - 1]) : std::string();
}

namespace {

// Follows the same choices as TourScoreNet, but gives 0 where that gives empty text. Keep the two
// in step.
double netNumber(const scoring::RoundResults& results, int h, int grossValue, bool decimals) {
  // The signed value: a plus sign on the shown net never turns a negative net positive.
  if (h == 21 && decimals) return scoring::handicapNumber(results.decimalNet, true);
  return grossValue > 0 ? results.net[h - 1] : 0;
}

}  // namespace

double PlayerClass::tourScoreNetNumber(int h, OptionalRound r) {
  if (roundElement(r) < 0 || !isHoleIndex(h)) return 0;
  const auto& results = tourRoundResults(r);
  return netNumber(results, h, TourScoreGrossValue(h, r), twoDecimals());
}

// Gives the same numbers as calling TourScoreGrossValue and tourScoreNetNumber for each index, but
// fetches the results, stored scores and decimal setting once for all of them.
PlayerClass::HoleNumbers PlayerClass::tourHoleNumbers(OptionalRound r) {
  HoleNumbers numbers;
  const int e = roundElement(r);
  if (e < 0) return numbers;
  const auto& results = tourRoundResults(e + 1);
  const HoleArray holes = roundHoleValues(e + 1, false);
  const bool decimals = twoDecimals();
  for (int h = 1; h <= 21; ++h) {
    // The hole array covers only the eighteen holes, so the later indexes come from the computed
    // gross.
    numbers.gross[h - 1] = h <= 18 ? holes[h - 1] : results.gross[h - 1];
    numbers.net[h - 1] = netNumber(results, h, numbers.gross[h - 1], decimals);
  }
  return numbers;
}

std::string PlayerClass::TourScoreAdjusted(OptionalRound r) {
  if (roundElement(r) < 0) return {};
  return wholeText(tourRoundResults(r).adjustedGross);
}

// Zero points show as "0", with no blank for a hole without a score; only an unreadable round or
// index gives empty text.
std::string PlayerClass::TourPointsGross(int h, OptionalRound r) {
  if (roundElement(r) < 0 || !isHoleIndex(h)) return {};
  return wholeText(tourRoundResults(r).pointsGross[h - 1]);
}

std::string PlayerClass::TourPointsNet(int h, OptionalRound r) {
  if (roundElement(r) < 0 || !isHoleIndex(h)) return {};
  return wholeText(tourRoundResults(r).pointsNet[h - 1]);
}

std::string PlayerClass::TourPBEStatsGross(int d, int h, OptionalRound r) {
  // Repeats the check made by the count method, because there a bad argument gives 0, which as
  // text would look like a real count.
  if (!isPBEArgument(roundElement(r), d, h)) return {};
  return wholeText(tourPBEGrossCount(d, h, r));
}

std::string PlayerClass::TourPBEStatsNet(int d, int h, OptionalRound r) {
  if (!isPBEArgument(roundElement(r), d, h)) return {};
  return wholeText(tourPBENetCount(d, h, r));
}

long PlayerClass::tourPBEGrossCount(int d, int h, OptionalRound r) {
  if (!isPBEArgument(roundElement(r), d, h)) return 0;
  // Adding 5 moves the range -5..5 to columns 0..10, so one stroke under par, d = -1, is column 4.
  return tourRoundResults(r).pbeGross[h - 1][d + 5];
}

long PlayerClass::tourPBENetCount(int d, int h, OptionalRound r) {
  if (!isPBEArgument(roundElement(r), d, h)) return 0;
  return tourRoundResults(r).pbeNet[h - 1][d + 5];
}

// Works the quota out anew from the playing handicap instead of taking it from the stored results.
// The round is 1-based and must be valid, as the record is read at round - 1.
double PlayerClass::pointQuotaValue(int round) {
  const Single playing = tourRoundResults(round).playingHandicap;
  // Only the typed quota is filled in; the other fields keep their defaults, and the playing
  // handicap is passed separately.
  scoring::PlayerRound stored;
  stored.typedQuota = tour_.single(TournamentPlayerRecord::Quota, round - 1);
  return scoring::pointQuota(roundSettings(), stored, playing);
}

std::string PlayerClass::TourQuota(int decimals, OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  return FormatSigned(pointQuotaValue(e + 1), decimals);
}

double PlayerClass::tourQuotaNumber(OptionalRound r) {
  const int e = roundElement(r);
  return e < 0 ? 0 : scoring::handicapNumber(pointQuotaValue(e + 1), true);
}

std::string PlayerClass::TourPointsQuotaResults(int i, OptionalRound r) {
  // The results are numbered 1 to 3 for callers; the third is the one the tournament totals add.
  if (roundElement(r) < 0 || i < 1 || i > 3) return {};
  return FormatSigned(tourRoundResults(r).quotaResults[i - 1], twoDecimals());
}

// Adds up a range of rounds for the TourTotal getters, computing flagged rounds on the way.
// Scores, points and quota results come from the computed results, while putts, fairways, greens
// and earnings come from the record.
PlayerClass::TournamentTotals PlayerClass::calculateTournamentTotals(std::optional<int> from, std::optional<int> to) {
  int first = from.value_or(1);
  int last = 0;
  if (to) {
    last = *to;
  } else {
    // Without an end round, the start is ignored as well: from = 2 with active round 3 adds rounds
    // 1 to 3.
    first = 1;
    last = context_.tournament().ActiveRound();
  }
  TournamentTotals totals;
  const bool decimals = twoDecimals();
  // The range is cut to the rounds the record holds, so a start of 0 begins at round 1. When the
  // start lies after the end, the loop does not run and the totals stay zero.
  for (int i = std::max(first, 1); i <= std::min(last, TournamentPlayerRecord::kRounds); ++i) {
    const auto& results = tourRoundResults(i);
    const int e = i - 1;
    totals.gross += results.gross[20];
    // Converted back to Single after each addition, so the rounding happens once per round;
    // summing in a wider type and converting at the end could give another last digit. The decimal
    // setting picks which net is added.
    totals.net = platform::CSng(totals.net + (decimals ? results.decimalNet : static_cast<Single>(results.net[20])));
    totals.putts += tour_.integer(TournamentPlayerRecord::Putts, e);
    totals.fairways += tour_.integer(TournamentPlayerRecord::Fairways, e);
    totals.greens += tour_.integer(TournamentPlayerRecord::Greens, e);
    totals.grossPoints += results.pointsGross[20];
    totals.netPoints += results.pointsNet[20];
    totals.quotaResults = platform::CSng(totals.quotaResults + results.quotaResults[2]);
    totals.earnings = totals.earnings + tour_.currency(TournamentPlayerRecord::Earnings, e);
  }
  return totals;
}

// The stored four-decimal amount rounded to cents, halves away from zero, as "0.00" shows it.
platform::Currency PlayerClass::tourEarningsShown(OptionalRound r) const {
  // The element goes straight to the record, so r must name a readable round.
  return tour_.currency(TournamentPlayerRecord::Earnings, roundElement(r)).roundedToCents();
}

std::string PlayerClass::TourTotalGross(std::optional<int> from, std::optional<int> to) {
  // Each total getter runs the whole summing loop again, though rounds already computed are not
  // recomputed.
  return wholeText(calculateTournamentTotals(from, to).gross);
}

std::string PlayerClass::TourTotalNet(std::optional<int> from, std::optional<int> to) {
  // Shown as a whole number even when decimal nets were added, so rounding comes after the sum:
  // 70.25 + 70.50 = 140.75 shows "141".
  return Format(calculateTournamentTotals(from, to).net, "0");
}

std::string PlayerClass::TourTotalGrossPoints(std::optional<int> from, std::optional<int> to) {
  return wholeText(calculateTournamentTotals(from, to).grossPoints);
}

std::string PlayerClass::TourTotalNetPoints(std::optional<int> from, std::optional<int> to) {
  return wholeText(calculateTournamentTotals(from, to).netPoints);
}

std::string PlayerClass::TourTotalQuotaResults(std::optional<int> from, std::optional<int> to) {
  return FormatSigned(calculateTournamentTotals(from, to).quotaResults, twoDecimals());
}

std::string PlayerClass::TourTotalPutts(std::optional<int> from, std::optional<int> to) {
  return wholeText(calculateTournamentTotals(from, to).putts);
}

std::string PlayerClass::TourTotalFairways(std::optional<int> from, std::optional<int> to) {
  return wholeText(calculateTournamentTotals(from, to).fairways);
}

std::string PlayerClass::TourTotalGreens(std::optional<int> from, std::optional<int> to) {
  return wholeText(calculateTournamentTotals(from, to).greens);
}

std::string PlayerClass::TourTotalEarnings(std::optional<int> from, std::optional<int> to) {
  // Added with the stored four decimals and turned into cents only here, so rounding is not
  // repeated for each round. tourEarningsShown rounds a single round, so its values need not add
  // up to this text.
  return calculateTournamentTotals(from, to).earnings.toCentsText();
}

// ---- Tie-break keys

// Hole nets, or hole gross scores as TourScoreGrossValue gives them (0 in a total-entry
// tournament).
HoleArray PlayerClass::roundHoleValues(int round, bool net) {
  // Called for gross scores too, so a flagged round is computed whichever values are asked for.
  const auto& results = tourRoundResults(round);
  if (net) {
    HoleArray values{};
    // The net array goes on past the holes; copying only values.size() entries leaves out the
    // aggregate slots, which would otherwise enter the keys as holes.
    std::copy_n(results.net.begin(), values.size(), values.begin());
    return values;
  }
  return context_.tournament().ScoreEntryTotal() != 0 ? HoleArray{} : storedHoleScores(round);
}

std::string PlayerClass::TourGrossTotalTiebreakUSGA(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  const auto& results = tourRoundResults(r);
  return scoring::lastHolesKey(results.gross[20], results.gross[19], roundHoleValues(e + 1, false),
                               context_.tournament().RoundType());
}

std::string PlayerClass::TourNetTotalTiebreakUSGA(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  const auto& results = tourRoundResults(r);
  // The total is net, but the hole values passed are gross, together with the playing handicap.
  // Passing hole nets here would take the handicap into account twice.
  return scoring::netLastHolesKey(results.net[20], results.gross[19], roundHoleValues(e + 1, false),
                                  results.playingHandicap, context_.tournament().RoundType());
}

// The handicap-hole keys take the stroke sequence of the tee played, read with the course
// when the round was computed.
std::string PlayerClass::TourGrossTotalTiebreakHandicapHole(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  const auto& results = tourRoundResults(r);
  const int holes = holesPerRound(context_.tournament().RoundType());
  // The stroke order is cut to the number of holes the round type has. The span only views
  // results_, so it is valid for this call but must not be kept.
  return scoring::holeSequenceKey(results.gross[20], roundHoleValues(e + 1, false),
                                  std::span<const int>(results.strokeOrder).first(holes));
}

std::string PlayerClass::TourNetTotalTiebreakHandicapHole(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  const auto& results = tourRoundResults(r);
  const int holes = holesPerRound(context_.tournament().RoundType());
  // Unlike the net last-holes key, this one passes hole nets, since holeSequenceKey is given no
  // handicap.
  return scoring::holeSequenceKey(results.net[20], roundHoleValues(e + 1, true),
                                  std::span<const int>(results.strokeOrder).first(holes));
}

std::string PlayerClass::TourGrossTotalTiebreak1to18(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  // Both the total and the hole values ask for the round's results, and C++ does not fix which
  // argument is evaluated first. Either may compute the round; the other then reads the stored
  // entry.
  return scoring::holeSequenceKey(tourRoundResults(r).gross[20], roundHoleValues(e + 1, false),
                                  scoring::holesForward(context_.tournament().RoundType()));
}

std::string PlayerClass::TourNetTotalTiebreak1to18(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  return scoring::holeSequenceKey(tourRoundResults(r).net[20], roundHoleValues(e + 1, true),
                                  scoring::holesForward(context_.tournament().RoundType()));
}

std::string PlayerClass::TourGrossTotalTiebreak18to1(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  // Same total and hole values as the 1to18 key; only the order in which the holes are compared
  // differs.
  return scoring::holeSequenceKey(tourRoundResults(r).gross[20], roundHoleValues(e + 1, false),
                                  scoring::holesBackward(context_.tournament().RoundType()));
}

std::string PlayerClass::TourNetTotalTiebreak18to1(OptionalRound r) {
  const int e = roundElement(r);
  if (e < 0) return {};
  // Uses hole nets with the net total, so total and holes are on the same basis.
  return scoring::holeSequenceKey(tourRoundResults(r).net[20], roundHoleValues(e + 1, true),
                                  scoring::holesBackward(context_.tournament().RoundType()));
}

}  // namespace kr::model
