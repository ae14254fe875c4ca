/*
 * Pins the text and the number made from a handicap, first by literal examples and then against
 * platform::Format over many values. In both functions the first flag asks for two decimals; the
 * second flag of formatHandicap gives a negative value a plus sign instead of a minus. The
 * comparison adds 0.00001 before formatting, which pushes a value lying on a half upward, so 10.5
 * gives 11 while -2.5 gives -2.
 */
#include "model/scoring/HandicapFormat.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/Format.h"

#include <gtest/gtest.h>

#include <random>

namespace kr::model::scoring {
namespace {

TEST(HandicapFormatTest, Examples) {
  EXPECT_EQ(formatHandicap(10.5, false, false), "11");
  EXPECT_EQ(formatHandicap(10.5, true, false), "10.50");
  EXPECT_EQ(formatHandicap(-2, false, true), "+2");
  EXPECT_EQ(formatHandicap(-2, true, false), "-2.00");
  EXPECT_EQ(formatHandicap(0, true, true), "0.00");
  // The sign follows the value before rounding, so a small negative keeps its minus in front of
  // the zero.
  EXPECT_EQ(formatHandicap(-0.3, false, false), "-0");
  EXPECT_EQ(formatHandicap(72.6f, true, true), "72.60");
  EXPECT_EQ(handicapNumber(10.5, true), 10.5);
  EXPECT_EQ(handicapNumber(-2.5, false), -2);  // -2.49999 rounds to -2
}

// The direct text equals Format's for every value, including values on and near a half.
TEST(HandicapFormatTest, AgreesWithFormat) {
  // A fixed seed repeats the same values on every run, so a failure can be reproduced.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> wide(-60, 120);
  std::vector<double> values{0, -0.00001, -0.000005, 0.004995, 1.005, 2.675, 12.345, -12.345, 99999, 123456.785};
  for (int i = 0; i < 20000; ++i) values.push_back(wide(random));
  // Steps of 0.005 put odd i on a half of the second decimal, and i = 100 on 0.5, a half of a
  // whole number.
  for (int i = -6000; i <= 6000; ++i) {
    values.push_back(i / 200.0 - 0.00001);            // exactly on a half once nudged
    values.push_back(static_cast<float>(i / 200.0));  // a Single near a half
    values.push_back(static_cast<float>(i / 10.0));
  }
  for (double v : values) {
    for (bool two : {false, true}) {
      for (bool plus : {false, true}) {
        const std::string expected =
            platform::Format(v + 0.00001, two ? (plus ? "0.00;+0.00" : "0.00;-0.00") : (plus ? "0;+0" : "0;-0"));
        ASSERT_EQ(formatHandicap(v, two, plus), expected) << v;
      }
      ASSERT_EQ(handicapNumber(v, two), platform::Val(platform::Format(v + 0.00001, two ? "0.00;-0.00" : "0;-0"))) << v;
    }
  }
}

}  // namespace
}  // namespace kr::model::scoring
