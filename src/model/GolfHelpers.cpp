/*
 * Holds separate calculations that share no state: spreading handicap strokes over holes, limiting
 * a number, working out a Callaway deduction and taking characters out of a text. They work on the
 * caller's variables, so the strokes, the limited number, the capped scores and the shortened text
 * change in place.
 */
#include "model/GolfHelpers.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

#include <algorithm>
#include <cmath>

namespace kr::model {

namespace {

// n is the number of strokes still to give out, which the caller lowers by one per hole. Handicap
// 20 on 18 holes gives 2 at n = 20 and 19, then 1 on each of the other 16 holes, 20 in all.
int strokesFor(long n, bool nineHoles) {
  if (nineHoles) {
    if (n >= 37) return 5;
    if (n >= 28) return 4;
    if (n >= 19) return 3;
    if (n >= 10) return 2;
    return 1;
  }
  if (n >= 73) return 5;
  if (n >= 55) return 4;
  if (n >= 37) return 3;
  if (n >= 19) return 2;
  return 1;
}

// Holes to deduct and the adjustment for a Callaway gross T; d is counted in half holes.
struct CallawayRow {
  int upTo;
  int halfHoles;
  int adjustFrom;  // adjustment = T - adjustFrom
};
constexpr std::array<CallawayRow, 16> kCallaway{{
    {76, 1, 76},
    {79, 2, 79},
    {83, 3, 82},
    {87, 4, 86},
    {91, 5, 90},
    {95, 6, 94},
    {99, 7, 98},
    {104, 8, 103},
    {109, 9, 108},
    {114, 10, 113},
    {120, 11, 118},
    {126, 12, 124},
    {132, 13, 130},
    {138, 14, 136},
    {144, 15, 142},
    {151, 16, 148},
}};

}  // namespace

void AllocateHandicapStrokes(HoleArray& strokes, const HoleArray& holeHandicaps, long roundType, long handicap) {
  const bool nineHoles = roundType <= 9;
  const int holes = nineHoles ? 9 : 18;
  // The holes of each stroke index 1..18, in hole order.
  std::array<std::array<int, 18>, 19> holesOfIndex{};
  std::array<int, 19> count{};
  for (int j = 0; j < holes; ++j) {
    const int index = holeHandicaps[j];
    // A hole whose index lies outside 1..18 gets into no list, so its strokes entry keeps the
    // caller's value.
    if (index >= 1 && index <= 18) holesOfIndex[index][count[index]++] = j;
  }
  long n = handicap;
  for (int index = 1; index <= 18; ++index) {
    for (int k = 0; k < count[index]; ++k) {
      const int j = holesOfIndex[index][k];
      if (n <= 0) {
        strokes[j] = 0;
      } else {
        strokes[j] = strokesFor(n, nineHoles);
        --n;
      }
    }
  }
  // A handicap of -2 comes out of the loop above unchanged, with 0 on each listed hole; the holes
  // of index 18 and 17 then get -1.
  for (int index = 18; index >= 1 && n < 0; --index) {
    for (int k = 0; k < count[index] && n < 0; ++k) {
      strokes[holesOfIndex[index][k]] = -1;
      ++n;
    }
  }
}

std::int32_t LimitValue(double& value, double low, double high, std::optional<double> valueIfBelow,
                        std::optional<double> valueIfAbove) {
  // The replacement comes before the clamp, so a replacement outside the range is itself brought
  // to the limit.
  if (valueIfBelow && value < low) value = *valueIfBelow;
  if (value < low) value = low;
  if (valueIfAbove && value > high) value = *valueIfAbove;
  if (value > high) value = high;
  return platform::CLng(value);
}

std::int32_t LimitValue(std::string_view value, double low, double high, std::optional<double> valueIfBelow,
                        std::optional<double> valueIfAbove) {
  double number = platform::Val(value);
  return LimitValue(number, low, high, valueIfBelow, valueIfAbove);
}

void CalculateCallawayHandicap(std::int32_t& result, HoleArray& scores, const HoleArray& pars) {
  std::int32_t total = 0;
  for (std::size_t h = 0; h < scores.size(); ++h) {
    scores[h] = std::min(scores[h], 2 * pars[h]);
    total += scores[h];
  }
  int halfHoles = 0;
  std::int32_t adjustment = 0;
  if (total >= 152) {
    halfHoles = 16;
    adjustment = 3;
  } else if (total >= 74) {
    // Totals here run from 74 to 151, so a row is always found. A total of 100 stops at the row up
    // to 104: 8 half holes and an adjustment of 100 - 103 = -3.
    const auto row =
        std::find_if(kCallaway.begin(), kCallaway.end(), [&](const CallawayRow& r) { return total <= r.upTo; });
    halfHoles = row->halfHoles;
    adjustment = total - row->adjustFrom;
  }
  // The eight worst of holes 1..16, highest first (the lowest hole on a tie); holes 17 and
  // 18 are never deducted.
  std::array<std::int32_t, 16> worst{};
  std::copy_n(scores.begin(), worst.size(), worst.begin());
  std::array<std::int32_t, 8> picks{};
  for (auto& pick : picks) {
    const auto highest = std::max_element(worst.begin(), worst.end());
    pick = std::max(*highest, 0);
    if (*highest > 0) *highest = 0;
  }
  const int whole = halfHoles / 2;
  double deducted = 0;
  for (int k = 0; k < whole; ++k) deducted += picks[k];
  // The 0.01 lifts an exact half off the half-even rule so that it rounds up: 5 / 2 = 2.5 becomes
  // 2.51 and then 3.
  if (halfHoles % 2 == 1) deducted += platform::RoundHalfEven(picks[whole] / 2.0 + 0.01);
  result = adjustment + static_cast<std::int32_t>(deducted);
}

std::string RemoveCharacter(std::string& text, std::string_view ch) {
  if (ch.empty()) return text;
  long position = platform::InStr(1, text, ch, true);
  while (position > 0) {
    text = platform::Left(text, position - 1) + platform::Mid(text, position + 1);
    // The rest of the text has moved up by one, so the search resumes at the same position and
    // also finds a neighbour: "a,,b" without "," becomes "ab".
    position = platform::InStr(position, text, ch, true);
  }
  return text;
}

}  // namespace kr::model
