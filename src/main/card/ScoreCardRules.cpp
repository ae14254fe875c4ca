/*
 * Turns the text of score boxes and typed totals into bounded whole numbers and picks the colour
 * of a score. Parsing runs through wholeNumber, so a blank or negative entry ends as 0 and an
 * oversized one as the limit, not as an error.
 */
#include "main/card/ScoreCardRules.h"

#include <algorithm>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::main {

namespace {

constexpr int kMostGross = 999;
constexpr int kMostAdjusted = 250;

int wholeNumber(std::string_view text, int most) {
  // The clamp works on the double before the cast, so a huge entry cannot overflow the int; "12.9"
  // gives 12 and "-3" gives 0.
  return static_cast<int>(std::clamp(platform::Fix(platform::Val(text)), 0.0, static_cast<double>(most)));
}

}  // namespace

int boxScore(std::string_view text) {
  const std::string trimmed = platform::Trim(text);
  if (platform::EqualsText(trimmed, "F")) return kForfeitScore;
  return wholeNumber(trimmed, kForfeitScore);
}

ScoreColour scoreColour(std::string_view text, int par) {
  const int score = boxScore(text);
  if (score == par) return ScoreColour::Blue;
  if (score > 0 && score < par) return ScoreColour::Red;
  return ScoreColour::Black;
}

ScoreColour leftBoxColour(std::string_view text, int par) {
  // Tested first, so "1" is red even at par 1, where scoreColour would give blue.
  return platform::Trim(text) == "1" ? ScoreColour::Red : scoreColour(text, par);
}

std::string adjustedAfterGross(std::string_view grossText, std::string_view adjustedText) {
  return platform::Val(adjustedText) > 0 ? std::string(adjustedText) : std::string(grossText);
}

TypedTotals typedTotals(std::string_view grossText, std::string_view adjustedText) {
  TypedTotals totals;
  totals.gross = wholeNumber(grossText, kMostGross);
  // With gross "300" and no adjusted score, the gross text stands in, is cut to 250, and stays 250
  // because that is below 300.
  totals.adjusted = std::min(wholeNumber(adjustedAfterGross(grossText, adjustedText), kMostAdjusted), totals.gross);
  return totals;
}

std::string netLine(std::string_view gross, std::string_view handicap, std::string_view net) {
  std::string line(gross);
  return line.append(" - ").append(handicap).append(" = ").append(net);
}

}  // namespace kr::main
