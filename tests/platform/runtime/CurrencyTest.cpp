#include "platform/runtime/Currency.h"

#include <gtest/gtest.h>

#include <limits>

namespace kr::platform {
namespace {

// The scaling is done in double, as the dialect does it: a value whose product with 10000 is
// a half goes to the even neighbour.
TEST(CurrencyTest, ConvertsWithHalvesToEven) {
  struct Case {
    double value;
    std::int64_t scaled;
  };
  const Case cases[] = {{0, 0},          {12.5, 125000},   {-3, -30000},      {0.00005, 0},  {0.00035, 4},  {0.00045, 4},  {2.00015, 20002},  {0.00125, 12},
                        {0.00025, 2},    {-0.00025, -2},   {1.23456, 12346},  {0.0001, 1},   {1e30, std::numeric_limits<std::int64_t>::max()},
                        {-1e30, std::numeric_limits<std::int64_t>::min()}};
  for (const Case& c : cases) EXPECT_EQ(Currency::fromDouble(c.value).scaled, c.scaled) << c.value;
}

TEST(CurrencyTest, TextHasNoTrailingZeros) {
  struct Case {
    std::int64_t scaled;
    const char* text;
  };
  const Case cases[] = {{125000, "12.5"}, {-30000, "-3"},     {1, "0.0001"},         {-5000, "-0.5"},
                        {0, "0"},         {123456789, "12345.6789"}, {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"}};
  for (const Case& c : cases) EXPECT_EQ(Currency::fromScaled(c.scaled).toText(), c.text) << c.scaled;
}

TEST(CurrencyTest, ArithmeticIsExact) {
  Currency total;
  for (int i = 0; i < 10; ++i) total = total + Currency::fromDouble(0.1);
  EXPECT_EQ(total, Currency::fromDouble(1));
  EXPECT_EQ((total - Currency::fromDouble(0.25)).toText(), "0.75");
  EXPECT_LT(Currency::fromDouble(-1), Currency::fromDouble(0));
  EXPECT_DOUBLE_EQ(Currency::fromDouble(12.3456).toDouble(), 12.3456);
}

}  // namespace
}  // namespace kr::platform
