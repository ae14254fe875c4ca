/*
 * Checks Currency, an amount held as a 64-bit count of ten-thousandths. Values come in from double
 * with rounding, are added and subtracted as whole numbers, and go out as text, either in full or
 * to the cent. Two rounding rules are in play: conversion sends halves to the even neighbour,
 * cents send them away from zero.
 */
#include "platform/runtime/Currency.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/runtime/Format.h"

namespace kr::platform {
namespace {

// The scaling is done in double, as the dialect does it: a value whose product with 10000 is
// a half goes to the even neighbour.
TEST(CurrencyTest, ConvertsWithHalvesToEven) {
  struct Case {
    double value;
    std::int64_t scaled;
  };
  // 0.00035 scales to 3.5 and becomes 4; 0.00045 scales to 4.5 and also becomes 4. Amounts too
  // large for 64 bits stop at the ends of the range.
  const Case cases[] = {{0, 0},
                        {12.5, 125000},
                        {-3, -30000},
                        {0.00005, 0},
                        {0.00035, 4},
                        {0.00045, 4},
                        {2.00015, 20002},
                        {0.00125, 12},
                        {0.00025, 2},
                        {-0.00025, -2},
                        {1.23456, 12346},
                        {0.0001, 1},
                        {1e30, std::numeric_limits<std::int64_t>::max()},
                        {-1e30, std::numeric_limits<std::int64_t>::min()}};
  for (const Case& c : cases) EXPECT_EQ(Currency::fromDouble(c.value).scaled, c.scaled) << c.value;
}

TEST(CurrencyTest, TextHasNoTrailingZeros) {
  struct Case {
    std::int64_t scaled;
    const char* text;
  };
  // The lowest value has no positive counterpart in 64 bits, so its text cannot be made by simply
  // negating it first.
  const Case cases[] = {{125000, "12.5"},
                        {-30000, "-3"},
                        {1, "0.0001"},
                        {-5000, "-0.5"},
                        {0, "0"},
                        {123456789, "12345.6789"},
                        {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"}};
  for (const Case& c : cases) EXPECT_EQ(Currency::fromScaled(c.scaled).toText(), c.text) << c.scaled;
}

TEST(CurrencyTest, ArithmeticIsExact) {
  Currency total;
  // Each 0.1 is exactly 1000 units, so ten of them make 10000. The same sum in double falls just
  // short of 1.
  for (int i = 0; i < 10; ++i) total = total + Currency::fromDouble(0.1);
  EXPECT_EQ(total, Currency::fromDouble(1));
  EXPECT_EQ((total - Currency::fromDouble(0.25)).toText(), "0.75");
  EXPECT_LT(Currency::fromDouble(-1), Currency::fromDouble(0));
  EXPECT_DOUBLE_EQ(Currency::fromDouble(12.3456).toDouble(), 12.3456);
}

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(CurrencyTest, SumsThatLeaveTheRangeStopAtItsEnds) {
  struct Case {
    std::int64_t a, b;
    std::int64_t sum, difference;
  };
  // Subtraction needs its own check, not a negated addition: 1 - kMin is one past kMax + 1 and
  // stops at kMax, while -1 as a sum of kMax and kMin stays in range.
  const Case cases[] = {
      {kMax, 1, kMax, kMax - 1}, {kMax, kMax, kMax, 0},      {kMin, -1, kMin, kMin + 1}, {kMin, kMin, kMin, 0},
      {1, kMin, kMin + 1, kMax}, {-2, kMax, kMax - 2, kMin}, {kMax, kMin, -1, kMax},     {5, -7, -2, 12}};
  for (const Case& c : cases) {
    EXPECT_EQ((Currency{c.a} + Currency{c.b}).scaled, c.sum) << c.a << " + " << c.b;
    EXPECT_EQ((Currency{c.a} - Currency{c.b}).scaled, c.difference) << c.a << " - " << c.b;
  }
}

// Two decimals from the exact amount: the same as Format(value, "0.00") where a double holds
// the amount exactly enough, and right to the cent beyond that.
TEST(CurrencyTest, CentsTextIsExactAtEverySize) {
  struct Case {
    std::int64_t scaled;
    const char* text;
  };
  // 123450 is 12.3450 and goes up to 12.35, while 123449 stays at 12.34. An amount of -49 rounds
  // to zero but keeps its minus sign. 9007199254740993 is 2^53 + 1, which a double cannot hold, so
  // a detour through double would lose the last unit.
  const Case cases[] = {{0, "0.00"},
                        {125000, "12.50"},
                        {123450, "12.35"},
                        {123449, "12.34"},
                        {-123450, "-12.35"},
                        {-50, "-0.01"},
                        {-49, "-0.00"},
                        {12345678901234567, "1234567890123.46"},
                        {12345678901234565, "1234567890123.46"},
                        {9007199254740993, "900719925474.10"},
                        {kMax, "922337203685477.58"},
                        {kMin, "-922337203685477.58"}};
  for (const Case& c : cases) EXPECT_EQ(Currency{c.scaled}.toCentsText(), c.text) << c.scaled;
  for (std::int64_t scaled :
       {0LL, 1LL, 49LL, 50LL, 150LL, 123450LL, -123450LL, -49LL, -51LL, 99999999LL, 1234567891234LL})
    EXPECT_EQ(Currency{scaled}.toCentsText(), Format(Currency{scaled}.toDouble(), "0.00")) << scaled;
  // kMax ends in 5807 and kMin in 5808, so both round towards zero to 5800, by 7 and by 8 units,
  // and stay in range.
  EXPECT_EQ(Currency{kMax}.roundedToCents().scaled, kMax - 7);
  EXPECT_EQ(Currency{kMin}.roundedToCents().scaled, kMin + 8);
}

}  // namespace
}  // namespace kr::platform
