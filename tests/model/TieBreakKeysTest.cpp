/*
 * Tie-break keys are texts built so that plain string comparison ranks players as their numbers
 * would. Numbers are padded with zeros to a fixed width, and negative or too wide ones get a
 * leading mark that sorts before or after the digits. The key functions join such parts with
 * commas, from the total down to single holes.
 */
#include "model/scoring/TieBreakKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kr::model::scoring {
namespace {

std::string part(std::int64_t value, int width) {
  std::string key;
  appendKeyPart(key, value, width);
  return key;
}

TEST(TieBreakKeysTest, PartsInsideThePaddingKeepTheirPlainText) {
  EXPECT_EQ(part(0, 2), "00");
  EXPECT_EQ(part(4, 2), "04");
  EXPECT_EQ(part(78, 3), "078");
  EXPECT_EQ(part(999, 3), "999");
}

TEST(TieBreakKeysTest, NegativeAndWideNumbersSortAsNumbers) {
  for (int width : {2, 3}) {
    std::vector<std::int64_t> values{-123456, -1000, -999, -100, -42, -10, -9,  -5,   -2,   -1,    0,
                                     1,       9,     10,   42,   99,  100, 999, 1000, 1782, 32767, 123456789};
    std::vector<std::string> texts;
    for (auto v : values) texts.push_back(part(v, width));
    // Comparing neighbours is enough, since the values rise and string order is transitive.
    for (std::size_t i = 1; i < texts.size(); ++i) {
      EXPECT_LT(texts[i - 1], texts[i]) << values[i - 1] << " and " << values[i] << " width " << width;
    }
  }
}

TEST(TieBreakKeysTest, WholeKeysSortAsTheirPartsDoWhateverThePartsWidth) {
  HoleArray low{};
  low.fill(4);
  HoleArray high = low;
  high[17] = 100;  // a hole of 100 must rank after a hole of 99
  HoleArray ninety = low;
  ninety[17] = 99;
  // Both keys agree up to hole 18, which comes right after the total. As plain text 100 would sort
  // before 99; the colon in front of it sorts after the digit 9.
  EXPECT_LT(holeSequenceKey(78, ninety, holesBackward(18)), holeSequenceKey(78, high, holesBackward(18)));
  // A more negative net part ranks first.
  EXPECT_LT(netLastHolesKey(72, 0, HoleArray{}, 20, 18), netLastHolesKey(72, 0, HoleArray{}, 8, 18));
}

TEST(TieBreakKeysTest, LastHolesKeys) {
  HoleArray holes{};
  holes.fill(4);
  holes[12] = 5;
  holes[15] = 5;
  holes[16] = 3;  // holes 13-18 = 25, holes 16-18 = 12, hole 18 = 4
  // The 38 is taken as passed in: holes 10 to 18 add up to 37 here. For nine holes that part is
  // left out.
  EXPECT_EQ(lastHolesKey(78, 38, holes, 18), "078,038,025,12,04");

  HoleArray nine{};
  nine = {3, 4, 4, 4, 5, 4, 4, 5, 5};  // holes 4-9 = 27, 7-9 = 14, hole 9 = 5
  EXPECT_EQ(lastHolesKey(41, 0, nine, 9), "041,027,14,05");
}

TEST(TieBreakKeysTest, NetLastHolesKeyTakesRoundedShares) {
  HoleArray holes{};
  holes.fill(4);
  holes[9] = 8;  // back nine 40
  // The handicap of 9 is shared by holes: 9/2 for nine holes, 9/3 for six, 9/6 for three and 9/18
  // for the last. The small extra amount pushes exact halves down, so 35.5 becomes 35.
  const std::string key = netLastHolesKey(62, 40, holes, 9, 18);
  // 40 - 4.5001 -> 35; 24 - 3.0001 -> 21; 12 - 1.50004 -> 10; 4 - 0.50005 -> 3 (halves go down)
  EXPECT_EQ(key, "062,035,021,10,03");
  HoleArray nine{};
  nine = {3, 4, 4, 4, 5, 4, 4, 5, 5};
  // 27 - 6.0001 -> 21; 14 - 3.0001 -> 11; 5 - 1.0000 -> 4
  EXPECT_EQ(netLastHolesKey(32, 0, nine, 9, 9), "032,021,11,04");
}

TEST(TieBreakKeysTest, HoleSequenceKeys) {
  HoleArray holes{};
  for (int h = 1; h <= 18; ++h) holes[h - 1] = h % 6 + 2;
  holes[0] = 100;
  EXPECT_EQ(holeSequenceKey(70, holes, holesForward(3)), "070,:100,04,05");
  EXPECT_EQ(holeSequenceKey(70, holes, holesBackward(9)), "070,05,04,03,02,07,06,05,04,:100");
  // Hole 5 holds 5 % 6 + 2 = 7. Hole numbers outside 1 to 18 give 00 instead of reading past the
  // array.
  const std::vector<int> order{5, 0, 19};
  EXPECT_EQ(holeSequenceKey(-3, holes, order), "-86,07,00,00");
}

}  // namespace
}  // namespace kr::model::scoring
