#pragma once
// The two handicap formats of the data classes: value + 0.00001 with two decimals or none,
// "0.00;-0.00" / "0;-0" (signed) or "0.00;+0.00" / "0;+0" (a plus handicap shows "+").
// Scoring formats these many times per player, so the text is built directly; a value that
// lies within a hair of a rounding half, or is very large, goes through Format itself.
#include <string>
#include <string_view>

namespace kr::model::scoring {

std::string formatHandicap(double value, bool twoDecimals, bool plusSign);
// The number the signed text reads as.
double handicapNumber(double value, bool twoDecimals);

// The number at the start of a text (Val), read directly when the text is a plain whole number
// such as the "0"-formatted course values.
double numberOf(std::string_view text);

}  // namespace kr::model::scoring
