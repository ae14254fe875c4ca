#include "model/ESCClass.h"

#include <gtest/gtest.h>

#include <array>

namespace kr::model {
namespace {

struct HoleCase {
  int mode;
  double handicap;
  int par;
  int score;
  int adjusted;
};

// One scored hole (hole 1) with the rest of the card empty.
int adjustOneHole(const HoleCase& c) {
  ESCClass esc;
  esc.Setflag(c.mode);
  esc.SetHandicap(c.handicap);
  for (int i = 3; i <= 6; ++i) esc.SetCustomMax(i - 2, i + 3);  // par 3: 6 ... par 6: 9
  esc.SetHolePar(1, c.par);
  esc.SetHoleScore(1, c.score);
  esc.CalculateESC();
  return esc.HoleAdjScore(1);
}

TEST(ESCClassTest, AdjustsAHoleByModeAndHandicap) {
  // clang-format off
  const HoleCase cases[] = {
      {0, 40, 4, 15, 15},  {18, 12, 4, 9, 7},  {18, 8, 4, 7, 6},     {18, 8, 4, 5, 5},     {18, 40, 4, 12, 10},
      {18, 30, 4, 12, 9},  {18, 20, 4, 12, 8}, {18, 9.9, 5, 12, 7},  {28, 12, 4, 9, 7},    {9, 12, 4, 9, 8},
      {19, 12, 4, 9, 8},   {9, 20, 4, 12, 10}, {9, 15, 4, 12, 9},    {9, 5, 4, 12, 7},     {9, 4.9, 3, 12, 5},
      {100, 0, 3, 9, 6},   {100, 0, 6, 12, 9}, {219, 25, 4, 15, 11}, {219, 20, 4, 15, 10}, {219, 4, 4, 15, 6},
      {319, 5, 4, 15, 7},  {319, 4, 4, 15, 6}, {319, 4, 3, 15, 5},   {18, 12, 4, 99, 7},  // a forfeited hole is capped like any score
      {42, 12, 4, 99, 99},  // unknown modes apply no control
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(adjustOneHole(c), c.adjusted)
        << "mode " << c.mode << " H " << c.handicap << " par " << c.par << " score " << c.score;
  }
}

TEST(ESCClassTest, SumsNinesAndKeepsEmptyHolesAtZero) {
  ESCClass esc;
  esc.Setflag(18);
  esc.SetHandicap("12");
  for (int i = 1; i <= 18; ++i) {
    esc.SetHolePar(i, 4);
    esc.SetHoleScore(i, i == 5 ? 0 : (i == 2 ? 9 : 5));
  }
  EXPECT_EQ(esc.CalculateESC(), 5 * 16 + 7);
  EXPECT_EQ(esc.HoleAdjScore(5), 0);
  EXPECT_EQ(esc.Gross(1), 5 * 7 + 9);
  EXPECT_EQ(esc.Gross(2), 5 * 9);
  EXPECT_EQ(esc.Gross(3), 5 * 16 + 9);
  EXPECT_EQ(esc.AdjGross(1), 5 * 7 + 7);
  EXPECT_EQ(esc.AdjGross(2), 5 * 9);
  EXPECT_EQ(esc.AdjGross(3), 5 * 16 + 7);
}

TEST(ESCClassTest, EmptyCardGivesZeroInEveryOutput) {
  ESCClass esc;
  esc.Setflag(18);
  esc.SetHandicap(5);
  EXPECT_EQ(esc.CalculateESC(), 0);
  for (int i = 1; i <= 18; ++i) EXPECT_EQ(esc.HoleAdjScore(i), 0);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(esc.Gross(i), 0);
    EXPECT_EQ(esc.AdjGross(i), 0);
  }
}

TEST(ESCClassTest, MaximumByParKeepsTheMaximumOfTheHoleBefore) {
  ESCClass esc;
  esc.Setflag(100);
  for (int i = 1; i <= 4; ++i) esc.SetCustomMax(i, i + 5);  // par 3: 6, 4: 7, 5: 8, 6: 9
  const std::array<int, 4> pars{7, 4, 2, 5};
  for (int i = 1; i <= 4; ++i) {
    esc.SetHolePar(i, pars[i - 1]);
    esc.SetHoleScore(i, 12);
  }
  esc.CalculateESC();
  EXPECT_EQ(esc.HoleAdjScore(1), 0);  // no par 3..6 seen yet: the maximum is 0
  EXPECT_EQ(esc.HoleAdjScore(2), 7);
  EXPECT_EQ(esc.HoleAdjScore(3), 7);  // par 2 keeps the par-4 maximum
  EXPECT_EQ(esc.HoleAdjScore(4), 8);
}

TEST(ESCClassTest, OverParByHandicapLowersTheAllowanceAfterTheFirstCappedHoles) {
  struct Case {
    double handicap;
    std::array<int, 4> adjusted;  // four holes, par 4, score 10
  };
  const Case cases[] = {
      {30, {8, 8, 8, 8}},    // above 27: par + 4 on the first nine capped holes
      {20, {8, 8, 7, 7}},    // n = 2 at par + 4, then par + 3
      {10.5, {7, 7, 6, 6}},  // n = 1.5 rounds to 2 (halves to even)
      {9.5, {7, 7, 7, 7}},   // a = 3, n = 0.5 rounds to 0: the allowance never falls
      {11, {7, 7, 6, 6}},    // n = 2
      {3, {6, 6, 6, 5}},     // a = 2, n = 3
      {0, {5, 5, 5, 5}},     // a = 1, n = 0: par + 1 throughout
  };
  for (const auto& c : cases) {
    ESCClass esc;
    esc.Setflag(119);
    esc.SetHandicap(c.handicap);
    for (int i = 1; i <= 4; ++i) {
      esc.SetHolePar(i, 4);
      esc.SetHoleScore(i, 10);
    }
    esc.CalculateESC();
    for (int i = 1; i <= 4; ++i) {
      EXPECT_EQ(esc.HoleAdjScore(i), c.adjusted[i - 1]) << "H " << c.handicap << " hole " << i;
    }
  }
}

TEST(ESCClassTest, OverParByHandicapCountsOnlyCappedHoles) {
  ESCClass esc;
  esc.Setflag(119);
  esc.SetHandicap(10);  // a = 3, n = 1
  const std::array<int, 4> scores{5, 8, 9, 6};
  for (int i = 1; i <= 4; ++i) {
    esc.SetHolePar(i, 4);
    esc.SetHoleScore(i, scores[i - 1]);
  }
  esc.CalculateESC();
  EXPECT_EQ(esc.HoleAdjScore(1), 5);  // within the allowance
  EXPECT_EQ(esc.HoleAdjScore(2), 7);  // first capped hole: par + 3
  EXPECT_EQ(esc.HoleAdjScore(3), 6);  // later capped holes: par + 2
  EXPECT_EQ(esc.HoleAdjScore(4), 6);
}

}  // namespace
}  // namespace kr::model
