/*
 * Arithmetic and text for amounts held as integers in ten-thousandths. Doubles enter through one
 * rounding conversion that pins them to the ends of the integer range, and sums and differences
 * pin overflow the same way. Both text forms split an unsigned magnitude by integer division, so
 * no amount passes through floating point on its way out.
 */
#include "platform/runtime/Currency.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kr::platform {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Unsigned so that the smallest value has a magnitude too.
std::uint64_t magnitudeOf(std::int64_t scaled) {
  // Subtracting from 0 after the cast wraps modulo 2^64, so the smallest value yields 2^63;
  // negating it while signed would overflow.
  return scaled < 0 ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
}

}  // namespace

Currency Currency::fromDouble(double value) {
  // NaN would pass both range tests below, and casting it to an integer is undefined.
  if (std::isnan(value)) return Currency{};
  // Under the default rounding mode 0.03125 becomes 312.5 and then 312, the even neighbour.
  const double scaled = std::nearbyint(value * 10000.0);
  // 2^63 is the first double past the range; doubles below it convert exactly.
  if (scaled >= 9223372036854775808.0) return Currency{kMax};
  if (scaled <= -9223372036854775808.0) return Currency{kMin};
  return Currency{static_cast<std::int64_t>(scaled)};
}

Currency Currency::operator+(Currency other) const {
  std::int64_t result = 0;
  // A sum overflows only when both operands have the same sign, so the sign of either one tells
  // which end was passed.
  if (__builtin_add_overflow(scaled, other.scaled, &result)) return Currency{other.scaled < 0 ? kMin : kMax};
  return Currency{result};
}

Currency Currency::operator-(Currency other) const {
  std::int64_t result = 0;
  // Here the operands differ in sign: taking away a negative amount can only pass the upper end.
  if (__builtin_sub_overflow(scaled, other.scaled, &result)) return Currency{other.scaled < 0 ? kMax : kMin};
  return Currency{result};
}

Currency Currency::roundedToCents() const {
  const std::uint64_t magnitude = magnitudeOf(scaled);
  std::uint64_t cents = magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0);
  // The largest amounts have no whole cent above them within the range; they stay at the
  // last one below.
  const std::uint64_t limit = magnitudeOf(scaled < 0 ? kMin : kMax) / 100;
  cents = std::min(cents, limit);
  const std::uint64_t roundedMagnitude = cents * 100;
  return Currency{static_cast<std::int64_t>(scaled < 0 ? 0 - roundedMagnitude : roundedMagnitude)};
}

std::string Currency::toCentsText() const {
  const std::uint64_t cents = magnitudeOf(roundedToCents().scaled) / 100;
  // Adding 100 keeps the leading zero: 5 cents become "105", then "05".
  const std::string decimals = std::to_string(100 + cents % 100).substr(1);
  return (scaled < 0 ? "-" : "") + std::to_string(cents / 100) + "." + decimals;
}

std::string Currency::toText() const {
  const bool negative = scaled < 0;
  const std::uint64_t magnitude = magnitudeOf(scaled);
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / 10000);
  // 12.05 leaves 500, which becomes "10500", then "0500", then "05" once the zeros are stripped.
  std::string decimals = std::to_string(10000 + magnitude % 10000).substr(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) text += "." + decimals;
  return text;
}

}  // namespace kr::platform
