/*
 * Tests the helpers that turn single numbers from version-8 files into the text or values of the
 * current format. Most of them return an optional that is empty when the current files cannot hold
 * the value, and the cases sit at the edges of those ranges.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "converter/OldValues.h"

namespace kr::converter {
namespace {

// Takes the bits as they are, with no numeric conversion, so two neighbouring Singles can be told
// apart.
float singleOfBytes(std::uint32_t littleEndianWord) { return std::bit_cast<float>(littleEndianWord); }

TEST(OldValues, TeeTimesKeepTheirMinuteAfterRoundingToTheSecond) {
  const struct {
    std::uint32_t bytes;  // the Single as the file holds it, read little-endian
    const char* text;
  } cases[] = {
      {0x3eb55556, "08:30 am"},  // 56 55 b5 3e: the Single nearest 8:30
      {0x3eb55555, "08:30 am"},  // 55 55 b5 3e: 30,599.999 seconds, a minute short when cut
      {0x3ed55555, "10:00 am"},  // 55 55 d5 3e
      {0x3f000000, "12:00 pm"},  // 00 00 00 3f
      {0x00000000, "12:00 am"},
  };
  // The second case is 30,599.999 seconds; rounding gives 30,600, which is 8 hours and 30 minutes.
  for (const auto& c : cases) EXPECT_EQ(teeTimeText(singleOfBytes(c.bytes)).value_or("none"), c.text) << c.text;
}

TEST(OldValues, ValuesTheCurrentFilesCannotHoldGiveNoValue) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float infinity = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(teeTimeText(nan));
  EXPECT_FALSE(teeTimeText(infinity));
  // Finite, but far too large for a time of day, so a check for NaN and infinity alone would let
  // it through.
  EXPECT_FALSE(teeTimeText(1e30F));
  EXPECT_FALSE(finiteSingle(nan));
  EXPECT_FALSE(finiteSingle(-infinity));
  EXPECT_EQ(finiteSingle(3.5F), 3.5F);
  EXPECT_FALSE(dateInRange(1e300));
  EXPECT_FALSE(dateInRange(std::nan("")));
  EXPECT_EQ(dateInRange(45000.0), 45000.0);
  EXPECT_EQ(fitsInteger(32767), 32767);
  EXPECT_FALSE(fitsInteger(32768));
  // The sum is made in 64 bits because it would overflow a 32-bit int before the function saw it.
  EXPECT_FALSE(fitsInteger(std::int64_t{2147483647} + 10));
  EXPECT_FALSE(fitsInteger(-32769));
}

TEST(OldValues, CharacterCodesAndPreferredTimes) {
  EXPECT_EQ(characterOfCode(65), "A");
  EXPECT_EQ(characterOfCode(66), "B");
  EXPECT_EQ(characterOfCode(0xE9), "\xC3\xA9");  // Windows-1252 é as UTF-8
  EXPECT_FALSE(characterOfCode(-1));
  EXPECT_FALSE(characterOfCode(256));
  const struct {
    int code;
    // Codes outside 1 to 4 fall back to "None" rather than to no value.
    const char* name;
  } times[] = {{1, "None"}, {2, "Early"}, {3, "Middle"}, {4, "Late"}, {5, "None"}, {0, "None"}};
  for (const auto& t : times) EXPECT_EQ(preferredTimeName(t.code), t.name) << t.code;
}

}  // namespace
}  // namespace kr::converter
