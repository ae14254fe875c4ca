/*
 * Checks the scoring of a single round, which needs no files: settings, a player's round and a tee
 * go in, and calculateRound returns strokes, nets, points, counts and totals. The helpers supply a
 * plain course so that each expected number can be worked out by hand. Result arrays hold the 18
 * holes at 0 to 17, then the front nine at 18, the back nine at 19 and the round at 20. Several
 * cases fix how halves are rounded, because the strokes given must agree with the handicap as it
 * is shown.
 */
#include "model/scoring/PlayerRoundScoring.h"

#include "model/ESCClass.h"
#include "model/PlayerClass.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kr::model::scoring {
namespace {

// The points are ordered by score against par, from five under to five over: entry 4 is a birdie
// with 4 points, entry 5 a par with 2, entry 6 a bogey with 1.
RoundSettings defaultSettings() {
  RoundSettings s;
  s.pointsGiven = {8, 8, 8, 8, 4, 2, 1, 0, 0, 0, 0};
  return s;
}

// Pars add up to 72. Since hole h also has stroke index h, a handicap of n puts its strokes on the
// first n holes.
TeePlayed par72Tee() {
  TeePlayed tee;
  tee.slope = 113;
  tee.pars.fill(4);
  std::iota(tee.strokeIndexes.begin(), tee.strokeIndexes.end(), 1);  // hole h has index h
  return tee;
}

// Strokes that a plus player gives back are negative and lower this sum.
int strokesGiven(const RoundResults& r) { return std::accumulate(r.strokes.begin(), r.strokes.end(), 0); }

TEST(PlayerRoundScoringTest, CourseHandicapFromIndexAndSlope) {
  RoundSettings settings = defaultSettings();
  settings.indexToHandicap = true;
  PlayerRound round;
  round.index = 12.6f;
  // 12.6 * 120 / 113 = 13.38, which is rounded to 13 unless decimals are carried.
  EXPECT_EQ(PlayerClass::FormatPlusSigned(courseHandicap(settings, round, 120), false), "13");
  settings.carryDecimals = true;
  EXPECT_EQ(PlayerClass::FormatPlusSigned(courseHandicap(settings, round, 120), true), "13.38");
  settings.indexToHandicap = false;
  round.typedCourseHandicap = 17.5f;
  // With the conversion off, the typed handicap is used as it is, and neither the index nor the
  // slope matters.
  EXPECT_EQ(courseHandicap(settings, round, 120), 17.5f);
}

TEST(PlayerRoundScoringTest, StrokesFollowTheHandicapAsShown) {
  struct Case {
    Single courseHandicap;
    Single percent;
    bool twoDecimals;
    const char* shown;
    int strokes;
  };
  // 80 percent of 13 is 10.4, which gives 10 strokes either way. Shown without decimals, 10.5
  // becomes 11 and gives 11 strokes; with two decimals a half goes to the even number, so 10.50
  // gives 10 and 11.50 gives 12.
  const Case cases[] = {
      {13, 80, false, "10", 10},       {13, 80, true, "10.40", 10},     {10.5f, 100, false, "11", 11},
      {10.5f, 100, true, "10.50", 10}, {11.5f, 100, true, "11.50", 12},
  };
  for (const auto& c : cases) {
    RoundSettings settings = defaultSettings();
    settings.twoDecimals = c.twoDecimals;
    PlayerRound round;
    round.typedCourseHandicap = c.courseHandicap;
    round.allowancePercent = c.percent;
    ESCClass esc;
    const RoundResults r = calculateRound(settings, round, par72Tee(), esc);
    EXPECT_EQ(PlayerClass::FormatSigned(r.playingHandicap, c.twoDecimals), c.shown);
    EXPECT_EQ(strokesGiven(r), c.strokes) << c.shown;
    EXPECT_EQ(r.strokes[c.strokes - 1], 1);  // on the hardest holes
    EXPECT_EQ(r.strokes[c.strokes], 0);
  }
}

TEST(PlayerRoundScoringTest, PlayingHandicapIsCappedAtTheMaximum) {
  PlayerRound round;
  round.allowancePercent = 90;
  round.allowanceAdjustment = 2.7f;
  round.handicapMax = 18;
  // 21 * 0.9 + 2.7 = 21.6, cut to the maximum of 18. For 10 the result is 9 + 2.7 = 11.7, below
  // the cap.
  EXPECT_FLOAT_EQ(playingHandicap(21, round), 18);
  EXPECT_FLOAT_EQ(playingHandicap(10, round), 11.7f);
}

TEST(PlayerRoundScoringTest, PlusHandicapGivesStrokesBackAndRaisesNets) {
  RoundSettings settings = defaultSettings();
  PlayerRound round;
  round.typedCourseHandicap = -2;
  round.holeScores.fill(4);
  ESCClass esc;
  const RoundResults r = calculateRound(settings, round, par72Tee(), esc);
  EXPECT_EQ(PlayerClass::FormatPlusSigned(r.courseHandicap, false), "+2");
  // A plus player gives strokes back on the easiest holes, those with index 17 and 18. There a 4
  // becomes a net 5, so the net total is 72 + 2 = 74.
  EXPECT_EQ(r.strokes[16], -1);
  EXPECT_EQ(r.strokes[17], -1);
  EXPECT_EQ(r.net[17], 5);
  EXPECT_EQ(r.net[15], 4);
  EXPECT_EQ(r.net[20], 74);
  // The second subscript is the score against par plus 5, so that scores under par do not give a
  // negative position.
  EXPECT_EQ(r.pbeNet[20][1 + 5], 2);  // two net bogeys
  EXPECT_EQ(r.pbeNet[20][0 + 5], 16);
}

TEST(PlayerRoundScoringTest, PointsAndParBirdieEagleCounts) {
  RoundSettings settings = defaultSettings();
  PlayerRound round;
  round.typedCourseHandicap = 1;  // one stroke on hole 1
  // The 0 on hole 4 means no score: the hole adds nothing to points, counts or totals.
  round.holeScores = {5, 10, 3, 0, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2};
  TeePlayed tee = par72Tee();
  tee.pars[1] = 3;
  ESCClass esc;
  const RoundResults r = calculateRound(settings, round, tee, esc);
  EXPECT_EQ(r.net[0], 4);
  EXPECT_EQ(r.pointsGross[0], 1);      // bogey
  EXPECT_EQ(r.pointsNet[0], 2);        // net par
  EXPECT_EQ(r.pbeGross[1][5 + 5], 1);  // 10 on a par 3 counts as +5
  EXPECT_EQ(r.pointsGross[1], 0);
  EXPECT_EQ(r.pbeGross[20][5 + 5], 1);
  EXPECT_EQ(r.pbeGross[20][-1 + 5], 1);  // the birdie on hole 3
  EXPECT_EQ(r.pbeGross[20][-2 + 5], 1);  // the eagle on hole 18
  EXPECT_EQ(r.pbeGross[3][0 + 5], 0);    // hole 4 has no score: nothing counted
  // In hole order: bogey 1, five over 0, birdie 4, nothing for hole 4, then five pars at 2 points.
  EXPECT_EQ(r.pointsGross[18], 1 + 0 + 4 + 2 * 5);
  EXPECT_EQ(r.pointsGross[19], 2 * 8 + 8);
  EXPECT_EQ(r.pointsGross[20], r.pointsGross[18] + r.pointsGross[19]);
  EXPECT_EQ(r.gross[18], 5 + 10 + 3 + 4 * 5);
  EXPECT_EQ(r.gross[19], 4 * 8 + 2);
  EXPECT_EQ(r.gross[20], r.gross[18] + r.gross[19]);
  EXPECT_EQ(r.net[20], r.gross[20] - 1);
  EXPECT_EQ(r.net[18], r.gross[18] - 1);
  // The cap turns only the 10 on hole 2 into 5, which is par 3 plus 2.
  EXPECT_EQ(r.adjustedGross, r.gross[20] - 10 + 5);  // course handicap 1: at most double bogey
}

TEST(PlayerRoundScoringTest, QuotaResultsSplitAnOddQuotaTowardTheFrontNine) {
  RoundSettings settings = defaultSettings();
  settings.pointQuotaOption = 3;
  PlayerRound round;
  round.typedQuota = 27;
  // 14 points on the front nine and 13 on the back, all pars (2 points each) and bogeys (1).
  round.holeScores = {4, 4, 4, 4, 4, 5, 5, 5, 5, 4, 4, 4, 4, 5, 5, 5, 5, 5};
  ESCClass esc;
  const RoundResults r = calculateRound(settings, round, par72Tee(), esc);
  ASSERT_EQ(r.pointsGross[18], 14);
  ASSERT_EQ(r.pointsGross[19], 13);
  // Half of 27 is 13.5, so the nines come to 14 - 13.5 = 0.5 and 13 - 13.5 = -0.5. Without
  // decimals both are rounded away from zero, to 1 and -1, while the total is exactly 0.
  EXPECT_EQ(PlayerClass::FormatSigned(r.quotaResults[0], false), "1");
  EXPECT_EQ(PlayerClass::FormatSigned(r.quotaResults[1], false), "-1");
  EXPECT_EQ(PlayerClass::FormatSigned(r.quotaResults[2], false), "0");
  EXPECT_EQ(PlayerClass::FormatSigned(r.quotaResults[0], true), "0.50");
}

TEST(PlayerRoundScoringTest, QuotaOptions) {
  RoundSettings settings = defaultSettings();
  PlayerRound round;
  round.typedQuota = 30;
  // The default option takes the quota as 36 less the handicap and ignores the typed 30. Option 2
  // uses the handicap itself, and option 3 the typed quota.
  EXPECT_EQ(pointQuota(settings, round, 12), 24);
  EXPECT_EQ(pointQuota(settings, round, 12.5f), 36 - 13);  // the handicap as shown
  settings.twoDecimals = true;
  EXPECT_DOUBLE_EQ(pointQuota(settings, round, 12.5f), 23.5);
  settings.pointQuotaOption = 2;
  EXPECT_DOUBLE_EQ(pointQuota(settings, round, 12.5f), 12.5);
  settings.pointQuotaOption = 3;
  EXPECT_EQ(pointQuota(settings, round, 12.5f), 30);
}

TEST(PlayerRoundScoringTest, TotalEntryRound) {
  RoundSettings settings = defaultSettings();
  settings.totalEntry = true;
  PlayerRound round;
  round.typedCourseHandicap = 12.4f;
  round.typedTotal = 85;
  round.typedAdjusted = 83;
  round.holeScores.fill(4);  // ignored in a total-entry tournament
  ESCClass esc;
  RoundResults r = calculateRound(settings, round, par72Tee(), esc);
  EXPECT_EQ(r.gross[20], 85);
  EXPECT_EQ(r.gross[18], 0);
  EXPECT_EQ(r.adjustedGross, 83);
  // 85 - 12 = 73 uses the rounded handicap, while the decimal net keeps 85 - 12.4 = 72.6.
  EXPECT_EQ(r.net[20], 73);
  EXPECT_EQ(PlayerClass::FormatPlusSigned(r.decimalNet, true), "72.60");
  // Only totals were entered, so holes and nines stay 0 and no points or par counts are made up
  // from them.
  EXPECT_EQ(r.net[0], 0);
  EXPECT_EQ(r.net[18], 0);
  EXPECT_EQ(r.pointsGross[20], 0);
  EXPECT_EQ(r.pbeGross[20][5], 0);

  settings.twoDecimals = true;
  round.typedCourseHandicap = 12.5f;  // shown 12.50: the net total is 72.5 -> 72
  r = calculateRound(settings, round, par72Tee(), esc);
  EXPECT_EQ(r.net[20], 72);
}

TEST(PlayerRoundScoringTest, RoundWithoutScoresAndNineHoleRounds) {
  RoundSettings settings = defaultSettings();
  PlayerRound round;
  round.typedCourseHandicap = 10;
  ESCClass esc;
  RoundResults r = calculateRound(settings, round, par72Tee(), esc);
  EXPECT_EQ(r.gross[20], 0);
  // A round without scores has a net of 0, not -10: the handicap is taken off only when there is
  // something to take it from.
  EXPECT_EQ(r.net[20], 0);
  EXPECT_EQ(r.decimalNet, 0);

  settings.roundType = 9;
  // All 18 holes get a score on purpose, although only nine are played, to show which results
  // leave the others out.
  round.holeScores.fill(5);
  r = calculateRound(settings, round, par72Tee(), esc);
  EXPECT_EQ(r.pars[9], 0);         // holes past the nine have no par
  EXPECT_EQ(strokesGiven(r), 10);  // 10 over nine holes: the hardest gets 2
  EXPECT_EQ(r.strokes[0], 2);
  // The ten strokes all fall on the front nine: one on each hole and a second on hole 1.
  EXPECT_EQ(r.net[18], 45 - 10);
  EXPECT_EQ(r.net[19], 0);
  EXPECT_EQ(r.gross[20], 90);  // the card's gross still sums all holes
}

TEST(PlayerRoundScoringTest, ForfeitedHoleCountsAsNinetyNineAndIsCapped) {
  RoundSettings settings = defaultSettings();
  PlayerRound round;
  round.typedCourseHandicap = 12;
  round.holeScores.fill(4);
  round.holeScores[4] = 99;
  ESCClass esc;
  const RoundResults r = calculateRound(settings, round, par72Tee(), esc);
  EXPECT_EQ(r.gross[20], 17 * 4 + 99);
  // At course handicap 12 a hole counts for at most 7, so the adjusted total is 68 + 7 = 75, while
  // the gross keeps the full 99 and comes to 167.
  EXPECT_EQ(r.adjustedGross, 17 * 4 + 7);
}

}  // namespace
}  // namespace kr::model::scoring
