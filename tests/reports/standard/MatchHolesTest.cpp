/*
 * Checks the hole-by-hole comparison of two sides, the texts made from its counts and strokes, and
 * the best net of a side. Values are held by hole index 0 to 17, with 0 to 8 counted as the front
 * nine, and a hole may have no value at all.
 */
#include "reports/standard/games/MatchHoles.h"

#include <gtest/gtest.h>

namespace kr::reports {
namespace {

HoleValues all(int value) {
  HoleValues v;
  v.fill(value);
  return v;
}

TEST(MatchHoles, LowerValueWinsAndCountsPerNine) {
  HoleValues mine = all(4), theirs = all(4);
  mine[0] = 3;     // won
  mine[4] = 3;     // won
  mine[11] = 5;    // lost
  theirs[17] = 5;  // won
  theirs[13] = 3;  // lost
  // Front: two holes won give +2. Back: indexes 11 and 13 lost and 17 won give -1, so the total is
  // 1.
  const MatchHoleMarks m = compareHoles(mine, theirs);
  EXPECT_EQ(m.marks[0], "+");
  EXPECT_EQ(m.marks[1], "");
  EXPECT_EQ(m.marks[11], "--");
  EXPECT_EQ(m.front, 2);
  EXPECT_EQ(m.back, -1);
  EXPECT_EQ(m.total(), 1);
}

TEST(MatchHoles, AHoleWithoutAValueOnEitherSideIsNotScored) {
  HoleValues mine = all(5), theirs = all(4);
  // reset() leaves the hole without a value, which differs from a value of 0: a 0 would win the
  // hole as the lower number.
  mine[2].reset();
  theirs[10].reset();
  const MatchHoleMarks m = compareHoles(mine, theirs);
  EXPECT_EQ(m.marks[2], "");
  EXPECT_EQ(m.marks[10], "");
  // Mine is higher on every hole, so each nine would be -9; one unscored hole in each leaves -8.
  EXPECT_EQ(m.front, -8);
  EXPECT_EQ(m.back, -8);
}

TEST(MatchHoles, CountsStrokesAndLabels) {
  struct Count {
    int n;
    const char* shown;
  };
  for (const Count& c : {Count{2, "+2"}, Count{-1, "-1"}, Count{1, "+1"}, Count{0, "0"}})
    EXPECT_EQ(matchCount(c.n), c.shown);

  struct Marks {
    int strokes;
    const char* shown;
  };
  // At most four marks are shown, so 6 strokes give four degree signs and -5 gives four asterisks.
  for (const Marks& c : {Marks{0, ""}, Marks{1, "\u00B0"}, Marks{2, "\u00B0\u00B0"},
                         Marks{6, "\u00B0\u00B0\u00B0\u00B0"}, Marks{-1, "*"}, Marks{-5, "****"}})
    EXPECT_EQ(strokeMarks(c.strokes), c.shown) << c.strokes;

  struct Label {
    double a, b;
    const char* shown;
  };
  // The text tells what the second handicap gets against the first: 14 against 10 receives 4, and
  // 9 against 12 gives 3. The singular is used for 1 alone; 0 takes the plural.
  const Label labels[] = {{10, 14, "Receives 4 strokes     Net "},
                          {8, 9, "Receives 1 stroke     Net "},
                          {8, 7, "Gives 1 stroke     Net "},
                          {12, 9, "Gives 3 strokes     Net "},
                          {7, 7, "Even 0 strokes     Net "}};
  for (const Label& c : labels) EXPECT_EQ(handicapDifferenceLabel(c.a, c.b), c.shown) << c.a << " " << c.b;
}

TEST(MatchHoles, ASidesBestNetSkipsPlayersWithoutAScore) {
  HoleValues first = all(5), second = all(4);
  first[3] = 2;
  second[3].reset();
  second[7].reset();
  first[7].reset();
  SideBestNet side;
  side.take(first);
  side.take(second);
  EXPECT_EQ(side.values()[0], 4);
  EXPECT_EQ(side.values()[3], 2) << "the other player's net where one has no score";
  EXPECT_FALSE(side.values()[7].has_value()) << "nobody of the side scored";
}

}  // namespace
}  // namespace kr::reports
