/*
 * Checks the golf arithmetic helpers: spreading a handicap over the holes, holding a value within
 * limits, working out a Callaway deduction and stripping a character from text. Hole arrays have
 * 18 entries, with hole h at position h - 1. The helpers also write through their arguments, so
 * the tests look at what is left in the argument as well as at what is returned. Arrays and
 * results are often prefilled with 7 or -1, which tells an untouched entry from one set to 0.
 */
#include "model/GolfHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace kr::model {
namespace {

HoleArray indexesInHoleOrder() {
  HoleArray indexes{};
  std::iota(indexes.begin(), indexes.end(), 1);  // hole h has stroke index h
  return indexes;
}

// Every hole gets the whole quotient and the hardest holes share the remainder. Over 18 holes, 40
// is 2 * 18 + 4, so four holes get 3 and the others 2; over nine, 20 is 2 * 9 + 2, so two holes
// get 3 and seven get 2.
TEST(AllocateHandicapStrokesTest, SpreadsHandicapsOverStrokeIndexes) {
  struct Case {
    long roundType;
    long handicap;
    int hardest;    // strokes on stroke index 1
    int hardCount;  // how many holes get `hardest`
    int rest;       // strokes on the other holes of the round
  };
  const Case cases[] = {
      {18, 20, 2, 2, 1}, {18, 40, 3, 4, 2},  {18, 18, 1, 18, 1}, {18, 10, 1, 10, 0},
      {18, 0, 0, 18, 0}, {18, 90, 5, 18, 5}, {9, 20, 3, 2, 2},   {9, 9, 1, 9, 1},
  };
  for (const auto& c : cases) {
    HoleArray strokes{};
    AllocateHandicapStrokes(strokes, indexesInHoleOrder(), c.roundType, c.handicap);
    const int holes = c.roundType == 9 ? 9 : 18;
    for (int h = 1; h <= holes; ++h) {
      EXPECT_EQ(strokes[h - 1], h <= c.hardCount ? c.hardest : c.rest)
          << "round " << c.roundType << " handicap " << c.handicap << " hole " << h;
    }
    for (int h = holes + 1; h <= 18; ++h) EXPECT_EQ(strokes[h - 1], 0);
    // The strokes must add up to the handicap: for 40, 4 * 3 + 14 * 2 = 40.
    if (c.handicap <= 90 && c.roundType == 18) {
      EXPECT_EQ(std::accumulate(strokes.begin(), strokes.end(), 0), c.handicap);
    }
  }
}

// A plus handicap works from the other end: -2 takes one stroke from each of the indexes 17 and
// 18.
TEST(AllocateHandicapStrokesTest, PlusHandicapGivesStrokesBackOnTheEasiestHoles) {
  HoleArray strokes{};
  AllocateHandicapStrokes(strokes, indexesInHoleOrder(), 18, -2);
  for (int h = 1; h <= 16; ++h) EXPECT_EQ(strokes[h - 1], 0);
  EXPECT_EQ(strokes[16], -1);
  EXPECT_EQ(strokes[17], -1);
}

// Three strokes go to the three lowest indexes present, 1, 3 and 5. Comparing the index with the
// handicap would serve only holes 1 and 2.
TEST(AllocateHandicapStrokesTest, NineHolesWithOddIndexesAndUnmatchedHoles) {
  HoleArray indexes{};
  for (int h = 1; h <= 9; ++h) indexes[h - 1] = 2 * h - 1;  // 1, 3, ..., 17
  HoleArray strokes{};
  strokes.fill(7);
  AllocateHandicapStrokes(strokes, indexes, 9, 3);
  EXPECT_EQ((std::vector<int>(strokes.begin(), strokes.begin() + 9)), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(strokes[9], 7);  // outside the nine: not written

  // No hole has a usable index here, so nothing is written and the 7s remain, even with a handicap
  // of 10.
  HoleArray none{};
  strokes.fill(7);
  AllocateHandicapStrokes(strokes, none, 18, 10);
  EXPECT_TRUE(std::all_of(strokes.begin(), strokes.end(), [](int s) { return s == 7; }));
}

// Index 2 is missing, so the second stroke comes from the repeated index 1 and hole 3, with index
// 3, gets none.
TEST(AllocateHandicapStrokesTest, DuplicateIndexesBothReceiveStrokes) {
  HoleArray indexes = indexesInHoleOrder();
  indexes[1] = 1;  // holes 1 and 2 both index 1
  HoleArray strokes{};
  AllocateHandicapStrokes(strokes, indexes, 18, 2);
  EXPECT_EQ(strokes[0], 1);
  EXPECT_EQ(strokes[1], 1);
  EXPECT_EQ(strokes[2], 0);
}

// Text is read up to its first non-digit, and text without a number counts as below the minimum.
// The optional arguments replace a value that is too low or too high, but are themselves clamped:
// -10 becomes 0. The returned whole number rounds halves to even, while a variable already in
// range keeps its fraction.
TEST(LimitValueTest, ClampsWithReplacementValues) {
  EXPECT_EQ(LimitValue("12abc", 1, 200), 12);
  EXPECT_EQ(LimitValue("abc", 1, 200), 1);
  double below = -3;
  EXPECT_EQ(LimitValue(below, 0, 100, 36, 36), 36);
  EXPECT_EQ(below, 36);
  double above = 101;
  EXPECT_EQ(LimitValue(above, 0, 100, 36, 36), 36);
  double replacementOutOfRange = -3;
  EXPECT_EQ(LimitValue(replacementOutOfRange, 0, 100, -10), 0);
  double half = 2.5;
  EXPECT_EQ(LimitValue(half, 1, 5), 2);
  EXPECT_EQ(half, 2.5);
  double high = 500;
  EXPECT_EQ(LimitValue(high, 1, 200), 200);
  EXPECT_EQ(high, 200);
}

HoleArray pars72() {
  HoleArray pars{};
  pars.fill(4);
  return pars;
}

TEST(CalculateCallawayHandicapTest, DeductsWorstHolesByGross) {
  // T = 90: d = 2.5, a = 0; worst holes 8, 7, 7 -> 8 + 7 + round(3.5 + 0.01) = 19
  HoleArray scores{8, 7, 7, 5, 5, 5, 5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 4};
  std::int32_t result = -1;
  CalculateCallawayHandicap(result, scores, pars72());
  EXPECT_EQ(result, 19);
}

TEST(CalculateCallawayHandicapTest, LowAndHighGrossAndCapAtTwicePar) {
  HoleArray scores{};
  scores.fill(4);
  std::int32_t result = -1;
  CalculateCallawayHandicap(result, scores, pars72());  // T = 72
  EXPECT_EQ(result, 0);

  // The cap is written back into scores, so the caller's card changes too.
  scores.fill(9);  // each capped to 8: T = 144 -> d = 7.5, a = 2
  CalculateCallawayHandicap(result, scores, pars72());
  EXPECT_EQ(scores[0], 8);
  EXPECT_EQ(result, 2 + 7 * 8 + 4);

  scores.fill(8);
  scores[0] = 16;   // capped to 8; T = 144 + 8 = 152 would need one more
  scores[17] = 16;  // capped; T = 144
  CalculateCallawayHandicap(result, scores, pars72());
  EXPECT_EQ(result, 2 + 7 * 8 + 4);

  HoleArray pars = pars72();
  pars[17] = 10;  // hole 18 may score up to 20
  scores.fill(8);
  // The 16 raises the gross but is not among the deducted holes: the eight worst count 8 each,
  // giving 3 + 64 = 67.
  scores[17] = 16;  // T = 17 * 8 + 16 = 152: d = 8, a = 3
  CalculateCallawayHandicap(result, scores, pars);
  EXPECT_EQ(result, 3 + 8 * 8);
}

// The text is changed in place and also returned; an empty character removes nothing.
TEST(RemoveCharacterTest, RemovesEveryOccurrenceWithoutRegardToCase) {
  struct Case {
    const char* text;
    const char* ch;
    const char* expected;
  };
  const Case cases[] = {
      {"a b c", " ", "abc"}, {"  x  ", " ", "x"}, {"AbaB", "b", "Aa"}, {"abc", "", "abc"}, {"", "a", ""},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(RemoveCharacter(text, c.ch), c.expected);
    EXPECT_EQ(text, c.expected);
  }
}

}  // namespace
}  // namespace kr::model
