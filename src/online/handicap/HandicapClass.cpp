/*
 * Computes a golfer's handicap from a list of scores, either as an index or by custom settings.
 * Calculate turns scores into differentials, sorts them, drops some from each end and averages the
 * rest times a percentage. In index mode the average is cut to one decimal, capped and possibly
 * lowered for exceptional tournament scores, then converted to a course handicap. In custom mode
 * it is converted by slope if wanted, rounded or truncated, and capped. Scores are expected newest
 * first, since they are taken from the front of the list.
 */
#include "online/handicap/HandicapClass.h"

#include <algorithm>
#include <utility>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/Format.h"

namespace kr::online {

namespace {

constexpr int kIndexPercent = 96;
constexpr int kIndexScoresConsidered = 20;
// Entry count - 1 is the number of highest differentials to drop: 20 scores drop 10 and use 10, 5
// scores drop 4 and use 1. With 1 to 4 scores all would be dropped, so there is no index.
constexpr std::array<int, HandicapSettings::kDropTableSize> kIndexDropHighest = {1, 2, 3, 4, 4, 5,  5,  6,  6,  7,
                                                                                 7, 8, 8, 9, 9, 10, 10, 10, 10, 10};
constexpr std::array<int, HandicapSettings::kDropTableSize> kNoDrop{};
constexpr int kPlainSlope = 113;
constexpr int kLowestSlope = 55;
// How far the second-lowest tournament differential must lie below the index before a reduction is
// looked up.
constexpr float kReductionGap = 3.0F;

// Upper bounds of the rows of the reduction table (each row covers differences above the
// bound before it up to its own); differences above the last fall in the last row.
constexpr std::array<float, 21> kReductionRowBounds = {3.9F,  4.4F,  4.9F,  5.4F,  5.9F,  6.4F,  6.9F,
                                                       7.4F,  7.9F,  8.4F,  8.9F,  9.4F,  9.9F,  10.4F,
                                                       10.9F, 11.4F, 11.9F, 12.4F, 12.9F, 13.4F, 13.9F};
// Columns: 2, 3, 4, 5-9, 10-19, 20-29, 30-39, 40 or more eligible tournament scores.
constexpr std::array<std::array<float, 8>, 22> kReductions = {{
    {0, 0, 0, 0, 0, 0, 0, 0},
    {1.0F, 0, 0, 0, 0, 0, 0, 0},
    {1.8F, 1.0F, 0, 0, 0, 0, 0, 0},
    {2.6F, 1.9F, 1.0F, 0, 0, 0, 0, 0},
    {3.4F, 2.7F, 1.9F, 1.0F, 0, 0, 0, 0},
    {4.1F, 3.5F, 2.8F, 1.9F, 1.0F, 0, 0, 0},
    {4.8F, 4.3F, 3.7F, 2.9F, 2.0F, 1.0F, 0, 0},
    {5.5F, 5.0F, 4.5F, 3.8F, 3.0F, 2.1F, 1.0F, 0},
    {6.2F, 5.7F, 5.3F, 4.7F, 3.9F, 3.1F, 2.2F, 1.0F},
    {6.8F, 6.4F, 6.0F, 5.5F, 4.8F, 4.1F, 3.2F, 2.2F},
    {7.4F, 7.1F, 6.7F, 6.2F, 5.7F, 5.0F, 4.2F, 3.3F},
    {8.1F, 7.8F, 7.4F, 7.0F, 6.5F, 5.9F, 5.2F, 4.4F},
    {8.7F, 8.4F, 8.1F, 7.7F, 7.3F, 6.7F, 6.1F, 5.4F},
    {9.2F, 9.0F, 8.8F, 8.4F, 8.0F, 7.6F, 7.0F, 6.4F},
    {9.8F, 9.5F, 9.4F, 9.1F, 8.7F, 8.3F, 7.8F, 7.2F},
    {10.4F, 10.2F, 10.0F, 9.7F, 9.4F, 9.1F, 8.6F, 8.1F},
    {11.0F, 10.8F, 10.6F, 10.4F, 10.1F, 9.8F, 9.4F, 8.9F},
    {11.5F, 11.4F, 11.2F, 11.0F, 10.7F, 10.5F, 10.1F, 9.7F},
    {12.1F, 11.9F, 11.8F, 11.6F, 11.4F, 11.1F, 10.8F, 10.5F},
    {12.6F, 12.5F, 12.4F, 12.2F, 12.0F, 11.8F, 11.5F, 11.2F},
    {13.2F, 13.1F, 12.9F, 12.8F, 12.6F, 12.4F, 12.2F, 11.9F},
    {13.7F, 13.6F, 13.5F, 13.4F, 13.2F, 13.0F, 12.8F, 12.6F},
}};

// Needs at least 2 scores, which reduction ensures. Examples: 4 scores give column 2, 7 give 3, 25
// give 4 + 15 / 10 = 5, and 40 give 7.
int reductionColumn(int scores) {
  if (scores <= 4) return scores - 2;
  if (scores < 10) return 3;
  if (scores < 40) return 4 + (scores - 10) / 10;
  return 7;
}

int sexIndex(int sex) { return sex == 1 ? 1 : 0; }

// The index above which a golfer's handicap carries the limit letter.
bool pastLimit(float index, int sex, int holes) {
  // The extra 0.001 absorbs float error: 40.4 held as a float is slightly more than 40.4 and would
  // otherwise count as past the limit.
  if (holes == 9) return index > (sex == 1 ? 20.201 : 18.201);
  return index > (sex == 1 ? 40.401 : 36.401);
}

int effectiveSlope(int slope) { return slope < kLowestSlope ? kPlainSlope : slope; }

float differentialOf(const HandicapScore& score) {
  // An adjusted score of 90 on rating 71.2 and slope 125 gives 18.8 * 113 / 125 = 16.995, which
  // rounds to 17.0.
  const float scaled = (static_cast<float>(score.adjusted) - score.rating) * static_cast<float>(kPlainSlope) /
                       static_cast<float>(effectiveSlope(score.slope));
  // The small addition lifts a tie above the half, so 16.85 becomes 16.9 and not the even 16.8.
  return static_cast<float>(platform::RoundHalfEven(scaled + 0.0001, 1));
}

// A differential and the number (0-based) of its score.
using Ranked = std::vector<std::pair<float, int>>;

// Ascending by a gap sort whose gap halves down to 1, each gap passed over until no swap, so
// equal differentials keep the order the passes leave them in.
void sortDifferentials(Ranked& items) {
  // The order among equal differentials decides which of their scores is marked used, so another
  // sort could change the marks although the average stays the same.
  const int count = static_cast<int>(items.size());
  for (int gap = count / 2; gap > 0; gap /= 2) {
    bool swapped = true;
    while (swapped) {
      swapped = false;
      for (int i = 0; i + gap < count; ++i) {
        if (items[i + gap].first < items[i].first) {
          std::swap(items[i + gap], items[i]);
          swapped = true;
        }
      }
    }
  }
}

int tableValue(const std::array<int, HandicapSettings::kDropTableSize>& table, int count) {
  // A count outside the table drops nothing.
  return count >= 1 && count <= HandicapSettings::kDropTableSize ? table[count - 1] : 0;
}

// The tables are pointed to, not copied; they belong to the settings or to the constants above and
// must outlive this object.
struct Parameters {
  int percent;
  int considered;
  const std::array<int, HandicapSettings::kDropTableSize>* dropHighest;
  const std::array<int, HandicapSettings::kDropTableSize>* dropLowest;
};

// Sorts the differentials, marks the used scores and gives their average x percent; false
// when too few are left once the drops are taken.
bool averageOfUsed(Ranked& ranked, const Parameters& p, HandicapResult& result, float& value) {
  const int k = static_cast<int>(ranked.size());
  const int low = tableValue(*p.dropLowest, k);
  const int high = tableValue(*p.dropHighest, k);
  // Tested before any score is marked, so a failure leaves both the used marks and value
  // untouched.
  if (k == 0 || low + high >= k) return false;
  sortDifferentials(ranked);
  float sum = 0;
  // After the sort, positions low to k - high - 1 remain. second leads back to the score's place
  // in the golfer's list.
  for (int i = low; i < k - high; ++i) {
    sum += ranked[i].first;
    result.used[ranked[i].second] = true;
  }
  value = sum / static_cast<float>(k - low - high) * static_cast<float>(p.percent) / 100.0F;
  return true;
}

}  // namespace

float HandicapClass::reduction(float difference, int tournamentScores) {
  if (tournamentScores < 2) return 0;
  const auto row = std::ranges::find_if(kReductionRowBounds, [difference](float bound) { return difference <= bound; });
  // A difference above the last bound makes the search return the end, position 21, which is the
  // extra last row. A difference of 5.0 with 3 scores finds bound 5.4, row 3, column 1: a
  // reduction of 1.9.
  return kReductions[row - kReductionRowBounds.begin()][reductionColumn(tournamentScores)];
}

std::string HandicapClass::CourseHandicap(int& number, float index, int slope, int sex, int holes) {
  // Slopes outside 55 to 199 count as 113, which leaves the index unscaled.
  if (slope < kLowestSlope || slope >= 200) slope = kPlainSlope;
  // Index 16.3 on slope 125 gives 16.3 * 125 / 113 = 18.03, so 18.
  number = platform::CInt(index * static_cast<float>(slope) / static_cast<float>(kPlainSlope) + 0.00001);
  // A sex of 2 or more asks for the number alone, without text or limit letter; Calculate uses
  // this.
  if (sex >= 2) return {};
  // The second part of the pattern shows a negative handicap with a plus sign: -2 becomes "+2".
  std::string text = platform::Format(number, "#0;+0");
  if (pastLimit(index, sex, holes)) text += holes == 9 ? "NL" : "L";
  return text;
}

bool HandicapClass::Calculate(const HandicapGolfer& golfer, HandicapResult& result) const {
  const HandicapSettings& s = settings_;
  const auto& scores = golfer.scores;
  // Only the first kMostScores scores are examined, but the result's lists below cover all of
  // them, so their positions match the golfer's list.
  const int n = static_cast<int>(std::min<std::size_t>(scores.size(), kMostScores));
  result = HandicapResult{};
  result.considered.assign(scores.size(), false);
  result.used.assign(scores.size(), false);
  result.differential.assign(scores.size(), 0);
  const int sex = sexIndex(golfer.sex);
  const double revision = s.scoresOnOrBefore;

  // Index mode uses fixed values and custom mode the settings. A clamped count of 0 collects no
  // scores, so the calculation returns false.
  const Parameters p = s.indexMode() ? Parameters{kIndexPercent, kIndexScoresConsidered, &kIndexDropHighest, &kNoDrop}
                                     : Parameters{s.handicapPercent, std::clamp(s.scoresConsidered, 0, kMostScores),
                                                  &s.discardHighest, &s.discardLowest};
  Ranked ranked;
  float value = 0;
  if (!s.indexMode() && (s.setupFlags & HandicapSettings::kTournamentScoresOnly) != 0) {
    // Takes tournament scores from the front until enough are found; other scores and those after
    // the revision date use up none of the count. This branch fills in only the used marks.
    for (int j = 0; j < n && static_cast<int>(ranked.size()) < p.considered; ++j)
      if (scores[j].tournament && scores[j].date <= revision) ranked.emplace_back(differentialOf(scores[j]), j);
    if (!averageOfUsed(ranked, p, result, value)) return false;
    result.handicapType = "R";
  } else {
    for (int j = 0; j < n && static_cast<int>(ranked.size()) < p.considered; ++j) {
      if (scores[j].date > revision) continue;
      // Set before the average is tried, so these marks and the differentials are present even
      // when too few scores make Calculate return false.
      result.considered[j] = true;
      result.differential[j] = differentialOf(scores[j]);
      ranked.emplace_back(result.differential[j], j);
    }
    if (!averageOfUsed(ranked, p, result, value)) return false;
  }

  const int slope =
      golfer.homeCourseSlope < kLowestSlope || golfer.homeCourseSlope >= 200 ? kPlainSlope : golfer.homeCourseSlope;
  if (s.indexMode()) {
    // Cuts off after one decimal without rounding: a single used differential of 17.0 gives 17.0 *
    // 0.96 = 16.32 and index 16.3.
    float index = static_cast<float>(platform::Fix(value * 10.0F) / 10.0);
    if (s.holes == 9) result.handicapType = (s.setupFlags & HandicapSettings::kNoNineHoleLetter) != 0 ? "" : "N";
    // Capped before the limit test, so the limit letter appears only when the allowed maximum
    // itself lies past the limit.
    index = std::min(index, s.maxAllowed[sex]);
    if (pastLimit(index, sex, s.holes)) result.handicapType = s.holes == 9 ? "NL" : "L";
    if (s.holes != 9) {
      // Exceptional tournament scores: those among the 20 most recent or made within the
      // year before the revision date.
      const double yearBefore =
          platform::DateSerial(platform::Year(revision) - 1, platform::Month(revision), platform::Day(revision));
      Ranked tournament;
      for (int j = 0; j < n; ++j) {
        if (!scores[j].tournament || scores[j].date > revision) continue;
        // A tournament score at positions 0 to 19 counts whatever its age. From position 20 on,
        // the first one older than a year ends the scan, which relies on the newest-first order.
        if (scores[j].date < yearBefore && j >= kIndexScoresConsidered) break;
        tournament.emplace_back(differentialOf(scores[j]), j);
      }
      if (tournament.size() >= 2) {
        sortDifferentials(tournament);
        // Testing the second-lowest is enough, because the lowest lies at least as far below the
        // index.
        if (index - tournament[1].first >= kReductionGap) {
          // With index 16.3 and two tournament scores of 11.0 and 12.0 the gap is 4.3 and the
          // difference 16.3 - 11.5 = 4.8. The table gives 1.8, so the index becomes 14.5.
          const float difference = static_cast<float>(
              platform::RoundHalfEven(index - (tournament[0].first + tournament[1].first) / 2.0F, 2));
          const float cut = reduction(difference, static_cast<int>(tournament.size()));
          // The smallest reduction in the table other than 0 is 1.0, so this means that one
          // applies.
          if (cut >= 1.0F) {
            index = static_cast<float>(platform::RoundHalfEven(index - cut, 1));
            result.handicapType = "R";
            // The reduced index rests on the two lowest tournament scores, so their marks replace
            // those of the average.
            result.used.assign(result.used.size(), false);
            result.used[tournament[0].second] = true;
            result.used[tournament[1].second] = true;
          }
        }
      }
    }
    result.index = index;
    result.indexScreen = platform::Format(index, "#0.0;+0.0") + result.handicapType;
    int handicap = 0;
    // Uses the index after any reduction. Only the number is wanted, since the letter comes from
    // handicapType.
    CourseHandicap(handicap, index, slope, 2, s.holes);
    result.handicap = static_cast<float>(handicap);
    result.handicapScreen = platform::Format(handicap, "#0;+0") + result.handicapType;
    return true;
  }

  static constexpr std::array<std::pair<const char*, int>, 3> kDecimals = {
      {{"#0;+0", 1}, {"#0.0;+0.0", 10}, {"#0.00;+0.00", 100}}};
  // Any setting other than 1 or 2 decimals gives whole numbers.
  const auto [pattern, scale] = kDecimals[s.decimals == 1 || s.decimals == 2 ? s.decimals : 0];
  double custom = value;
  if ((s.setupFlags & HandicapSettings::kNoSlopeConversion) == 0)
    custom = value * static_cast<float>(slope) / static_cast<float>(kPlainSlope) + 0.00001;
  // Works on the value scaled to whole units: with one decimal 12.36 becomes 123.6, which
  // truncates to 12.3 or rounds to 12.4.
  double h = s.truncate ? platform::Fix(custom * scale) : platform::RoundHalfEven(custom * scale + 0.01);
  // The cap comes after the rounding, so the result cannot be rounded up past the maximum.
  h = std::min(h / scale, static_cast<double>(s.maxAllowed[sex]));
  // Custom mode yields no index, so both index fields are left empty.
  result.index = 0;
  result.indexScreen.clear();
  result.handicap = static_cast<float>(h);
  result.handicapScreen = platform::Format(h, pattern) + result.handicapType;
  return true;
}

}  // namespace kr::online
