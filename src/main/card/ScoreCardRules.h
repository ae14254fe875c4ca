#pragma once
// The small rules of the score card: what a box's text stands for, the colour of a score,
// the totals typed in place of hole scores and the net line.
#include <string>
#include <string_view>

namespace kr::main {

// A forfeited hole: stored as 99 and shown as "F".
inline constexpr int kForfeitScore = 99;
// The typed totals have three digits at most.
inline constexpr int kTotalDigits = 3;

// The score a box stands for: the number its text starts with (0 for a blank), 99 for "F".
int boxScore(std::string_view text);

// Blue at par, red above 0 and below par, black otherwise; a box left holding a lone "1"
// (the first digit of a score never finished) is red.
enum class ScoreColour { Black, Blue, Red };
ScoreColour scoreColour(std::string_view text, int par);
ScoreColour leftBoxColour(std::string_view text, int par);

// Leaving the gross box: an adjusted box without a number above 0 takes the gross text.
std::string adjustedAfterGross(std::string_view grossText, std::string_view adjustedText);

// The typed totals as they are stored: the gross within its three digits; the adjusted score
// at most 250 and never above the gross.
struct TypedTotals {
  int gross = 0;
  int adjusted = 0;
};
TypedTotals typedTotals(std::string_view grossText, std::string_view adjustedText);

// "85 - 12 = 73"
std::string netLine(std::string_view gross, std::string_view handicap, std::string_view net);

}  // namespace kr::main
