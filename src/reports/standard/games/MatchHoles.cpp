/*
 * Compares two lines of hole values, keeps a side's best nets and words the counts and labels,
 * without reading players or touching the grid. What SideBestNet gathers has the same form as one
 * player's values, so compareHoles takes either.
 */
#include "reports/standard/games/MatchHoles.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Format.h"

namespace kr::reports {

namespace {
constexpr int kFrontNine = 9;
constexpr int kMostMarks = 4;
}  // namespace

MatchHoleMarks compareHoles(const HoleValues& mine, const HoleValues& theirs) {
  MatchHoleMarks result;
  for (std::size_t h = 0; h < kMatchHoles; ++h) {
    if (!mine[h] || !theirs[h]) continue;
    if (*mine[h] == *theirs[h]) continue;
    const bool won = *mine[h] < *theirs[h];
    // h counts from 0, so h 0 to 8 go to the front count and 9 to 17 to the back.
    result.marks[h] = won ? "+" : "--";
    (h < kFrontNine ? result.front : result.back) += won ? 1 : -1;
  }
  return result;
}

std::string matchCount(int count) { return platform::Format(count, "+0;-0;0"); }

std::string strokeMarks(int strokes) {
  std::string marks;
  for (int i = 0; i < std::min(std::abs(strokes), kMostMarks); ++i) marks += strokes > 0 ? "\u00B0" : "*";
  return marks;
}

std::string handicapDifferenceLabel(double a, double b) {
  const double d = a - b;
  const std::string strokes = platform::Format(std::fabs(d), "0");
  // With a 5 and b 9, d is -4 and the label begins "Receives 4 strokes".
  const char* unit = std::fabs(d) == 1 ? " stroke" : " strokes";
  if (d < 0) return "Receives " + strokes + unit + "     Net ";
  if (d > 0) return "Gives " + strokes + unit + "     Net ";
  return "Even 0 strokes     Net ";
}

void SideBestNet::take(const HoleValues& nets) {
  for (std::size_t h = 0; h < kMatchHoles; ++h) {
    if (!nets[h]) continue;
    if (!best_[h] || *nets[h] < *best_[h]) best_[h] = nets[h];
  }
}

}  // namespace kr::reports
