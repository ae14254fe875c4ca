#pragma once
// Numbers as the Basic dialect treats them: the number at the start of a text,
// whole-number conversion with halves to even, and 32-bit Single arithmetic.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace kr::platform {

using Single = float;

// The number at the start of a text; 0 when there is none. Spaces, tabs and line feeds in the
// number are skipped, "&H" and "&O" prefixes read hexadecimal and octal, an exponent
// ("1E3", "1D3") is honoured, and reading stops at the first character that does not fit.
double Val(std::string_view text);

// Round to a whole number with halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double value) { return std::rint(value); }
// Round to a number of decimals, halves to even (the dialect's Round()).
double RoundHalfEven(double value, int decimals);

// Whole-number conversions: halves to even, clamped to the type's range (no number gives 0).
// Inline, as scoring converts every hole of every round.
template <typename T>
T clampRounded(double value) {
  if (std::isnan(value)) return 0;
  const double r = RoundHalfEven(value);
  if (r <= std::numeric_limits<T>::min()) return std::numeric_limits<T>::min();
  if (r >= std::numeric_limits<T>::max()) return std::numeric_limits<T>::max();
  return static_cast<T>(r);
}
inline std::int16_t CInt(double value) { return clampRounded<std::int16_t>(value); }
inline std::int32_t CLng(double value) { return clampRounded<std::int32_t>(value); }
// Largest whole number not above the value (Int) and the value cut toward zero (Fix).
double Int(double value);
double Fix(double value);

// The value as a Single, as the dialect stores it in a Single variable.
inline Single CSng(double value) { return static_cast<Single>(value); }

// Text of a number as the dialect's Str/CStr give it: up to 15 significant digits for a
// Double and 7 for a Single, no exponent for ordinary magnitudes, no trailing zeros,
// "-" for negatives. CStr has no leading space; Str has a leading space for non-negatives.
std::string CStr(double value);
std::string CStr(Single value);
std::string Str(double value);

// True when the whole text (trimmed) reads as a number.
bool IsNumeric(std::string_view text);

}  // namespace kr::platform
