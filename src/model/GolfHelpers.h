#pragma once
// Small golf calculations shared by the data classes: strokes per hole from a handicap,
// the settings clamp, the one-round Callaway handicap and character removal.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kr::model {

using HoleArray = std::array<std::int32_t, 18>;  // element h - 1 holds hole h

// Spreads a whole-number handicap over the holes by their stroke index (1..18): every hole
// whose index matches gets its strokes; a plus handicap takes one stroke back from the
// easiest holes (-1). roundType 9 covers holes 1..9 with the nine-hole steps. Holes whose
// index is not 1..18 are not written (the caller clears the array first).
void AllocateHandicapStrokes(HoleArray& strokes, const HoleArray& holeHandicaps, long roundType, long handicap);

// Clamps value (the number at the start of its text) to low..high; a value below low (above
// high) first becomes valueIfBelow (valueIfAbove) when given. The caller's value receives
// the final number; the result is that number as a whole number (halves to even).
std::int32_t LimitValue(double& value, double low, double high, std::optional<double> valueIfBelow = std::nullopt,
                        std::optional<double> valueIfAbove = std::nullopt);
std::int32_t LimitValue(std::string_view value, double low, double high,
                        std::optional<double> valueIfBelow = std::nullopt,
                        std::optional<double> valueIfAbove = std::nullopt);

// Callaway-style handicap from one 18-hole card. Scores above twice par are lowered in the
// caller's array.
void CalculateCallawayHandicap(std::int32_t& result, HoleArray& scores, const HoleArray& pars);

// Removes every occurrence of ch (compared without regard to case) from text, in place, and
// returns the changed text.
std::string RemoveCharacter(std::string& text, std::string_view ch);

}  // namespace kr::model
