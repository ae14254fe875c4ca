#pragma once
// The dialect's Currency: a 64-bit integer scaled by 10000 (four decimals).
#include <cstdint>
#include <string>

namespace kr::platform {

struct Currency {
  std::int64_t scaled = 0;

  static Currency fromScaled(std::int64_t raw) { return Currency{raw}; }
  // Rounds to four decimals with halves to even, as the dialect converts to Currency.
  static Currency fromDouble(double value);
  double toDouble() const { return static_cast<double>(scaled) / 10000.0; }
  // Text with up to four decimals and no trailing zeros ("12.5", "-3", "0.0001").
  std::string toText() const;

  friend bool operator==(Currency, Currency) = default;
  friend auto operator<=>(Currency, Currency) = default;
  Currency operator+(Currency other) const { return Currency{scaled + other.scaled}; }
  Currency operator-(Currency other) const { return Currency{scaled - other.scaled}; }
};

}  // namespace kr::platform
