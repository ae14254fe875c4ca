#pragma once
// The dialect's Currency: a 64-bit integer scaled by 10000 (four decimals). Sums and
// differences that leave the range stop at its ends instead of wrapping.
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
  // The amount rounded to cents, halves away from zero (12.345 -> 12.35, -0.005 -> -0.01).
  Currency roundedToCents() const;
  // Text with exactly two decimals, as Format(amount, "0.00") shows it but exact at every
  // size: "1234567890123456.79", "-0.50"; a negative amount that rounds to 0 shows "-0.00".
  std::string toCentsText() const;

  friend bool operator==(Currency, Currency) = default;
  friend auto operator<=>(Currency, Currency) = default;
  Currency operator+(Currency other) const;
  Currency operator-(Currency other) const;
};

}  // namespace kr::platform
