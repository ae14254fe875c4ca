#include "platform/runtime/Currency.h"

#include <cmath>
#include <limits>

namespace kr::platform {

Currency Currency::fromDouble(double value) {
  if (std::isnan(value)) return Currency{};
  const double scaled = std::nearbyint(value * 10000.0);
  // 2^63 is the first double past the range; doubles below it convert exactly.
  if (scaled >= 9223372036854775808.0) return Currency{std::numeric_limits<std::int64_t>::max()};
  if (scaled <= -9223372036854775808.0) return Currency{std::numeric_limits<std::int64_t>::min()};
  return Currency{static_cast<std::int64_t>(scaled)};
}

std::string Currency::toText() const {
  const bool negative = scaled < 0;
  // Unsigned so that the smallest value has a magnitude too.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
  std::string text = (negative ? "-" : "") + std::to_string(magnitude / 10000);
  std::string decimals = std::to_string(10000 + magnitude % 10000).substr(1);
  while (!decimals.empty() && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) text += "." + decimals;
  return text;
}

}  // namespace kr::platform
