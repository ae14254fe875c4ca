/*
 * Scores players' rounds through ScoringFixture and compares handicaps, strokes, nets, points,
 * tie-break keys and totals with worked figures. A test usually sets tournament or course options,
 * adds a player whose setters run in a callback, loads the record with f.read and asks the getters
 * for texts. Holes 1 to 18 are single holes, 19 and 20 the front and back nine, and 21 the round.
 * Computed results are kept until the round is marked by CalculateSetToRecalculate or SaveRecord,
 * so an option changed after a getter has run shows only after such a call.
 */
#include "model/ScoringFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Basic.h"

namespace kr::model {
namespace {

using testing::ScoringFixture;

// Adds up the strokes given on the 18 holes. The sum equals the playing handicap when the strokes
// are spread correctly, with none lost or given twice.
int totalStrokes(PlayerClass& p, int round = 1) {
  int sum = 0;
  for (int h = 1; h <= 18; ++h) sum += p.TourHoleStrokes(h, round);
  return sum;
}

TEST(PlayerClassScoringTest, CourseHandicapFromTheIndex) {
  ScoringFixture f(120);
  f.tournament().SetIndextoHandicap(1);
  // With slope 120 the index 12.6 gives 12.6 x 120 / 113 = 13.38, shown as 13 until decimals are
  // carried.
  const long j = f.addPlayer("Able", [](PlayerClass& p) { p.SetTourIndex(12.6, 1); });
  PlayerClass& p = f.read(j);
  EXPECT_EQ(p.TourGrossHandicap(0, 1), "13");
  EXPECT_EQ(p.TourGrossHandicapValue(0, 1), "13");
  f.tournament().SetHandicapCarryDecimals(1234);
  // The handicap was already computed as 13, so the round has to be marked before the carried
  // decimals can show.
  p.CalculateSetToRecalculate();
  EXPECT_EQ(p.TourGrossHandicap(2, 1), "13.38");
}

TEST(PlayerClassScoringTest, PlayingHandicapStrokesAndMaximum) {
  struct Case {
    double courseHandicap;
    double percent;
    int decimals;
    double maximum;
    const char* shown;
    int strokes;
  };
  // 13 x 80 % = 10.4 gives 10 strokes either way. 10.5 gives 11 strokes when shown as a whole
  // number but 10 when decimals are kept, since the fraction then gives no stroke. 24 x 90 % =
  // 21.6 is held at the maximum of 18.
  const Case cases[] = {
      {13, 80, 0, 99, "10", 10},       {13, 80, 1, 99, "10.40", 10}, {10.5, 100, 0, 99, "11", 11},
      {10.5, 100, 1, 99, "10.50", 10}, {24, 90, 0, 18, "18", 18},    {24, 90, 1, 18, "18.00", 18},
  };
  for (const auto& c : cases) {
    ScoringFixture f;
    f.tournament().SetHandicapDecimalPlaces(c.decimals);
    f.tournament().SetTeeHandicapPercent(0, 1, 1, c.percent);
    f.tournament().SetHandicapMax(0, c.maximum);
    const long j = f.addPlayer("Baker", [&](PlayerClass& p) { p.SetTourGrossHandicap(c.courseHandicap, 1); });
    PlayerClass& p = f.read(j);
    EXPECT_EQ(p.TourHandicap(1), c.shown);
    EXPECT_EQ(totalStrokes(p), c.strokes) << c.shown;
    // In the fixture's course the stroke index equals the hole number, so the hole numbered like
    // the stroke count is the last one to receive a stroke.
    EXPECT_EQ(p.TourHoleStrokes(c.strokes, 1), 1);
  }
}

// A woman's round takes the women's slope, allowance and maximum.
TEST(PlayerClassScoringTest, WomenUseTheirOwnSlopeAllowanceAndMaximum) {
  struct Case {
    double index;
    double womensMaximum;
    const char* courseHandicap;
    const char* shown;
  };
  const Case cases[] = {{12.6, 99, "15", "12"}, {30, 20, "36", "20"}};
  for (const auto& c : cases) {
    ScoringFixture f(120);
    f.editCourse([](CourseClass& course) { course.SetSlope(1, 1, 135); });
    TournamentClass& t = f.tournament();
    t.SetIndextoHandicap(1);
    t.SetTeeHandicapPercent(1, 1, 1, 80);
    // The men's allowance and maximum are set to values that would give clearly different results,
    // so using them by mistake fails the test.
    t.SetTeeHandicapPercent(0, 1, 1, 50);
    t.SetHandicapMax(1, c.womensMaximum);
    t.SetHandicapMax(0, 5);
    const long j = f.addPlayer("Moss", [&](PlayerClass& p) { p.SetTourIndex(c.index, 1); });
    PlayerClass& p = f.player();
    // The sex is stored in record j + 9, read and saved with the flag false, apart from the
    // tournament record j. f.read(j) then loads the player again before anything is scored.
    p.GetRecord(j + 9, false);
    p.SetSex("F");
    p.SaveRecord(j + 9, false);
    f.read(j);
    // 12.6 x 135 / 113 = 15.05; 15 x 80 % = 12. 30 x 135 / 113 = 35.84; 36 x 80 % = 28.8, held at 20.
    EXPECT_EQ(p.TourGrossHandicap(0, 1), c.courseHandicap);
    EXPECT_EQ(p.TourHandicap(1), c.shown);
    EXPECT_EQ(totalStrokes(p), std::stoi(c.shown));
  }
}

// The stroke control runs in the mode of the round type (plus 10 with the Canadian option) on
// the course handicap as a whole number, also when decimals are carried.
TEST(PlayerClassScoringTest, StrokeControlModeAndHandicapOfTheRound) {
  struct Case {
    int roundType;
    bool canadian;
    double index;      // slope 113: the course handicap carries the index's decimals
    int adjustedNine;  // the adjusted score of a 9 on a par 4
  };
  // The index is rounded before the cap is chosen: 9.4 becomes 9 and caps a par 4 at 6, while 9.6
  // becomes 10 and caps it at 7. In a nine-hole round the same step lies between 4.4 and 4.6, and
  // 15.5 rounds to 16 and allows 9.
  const Case cases[] = {
      {18, false, 9.4, 6}, {18, false, 9.6, 7}, {18, true, 9.6, 7}, {18, false, 20, 8},
      {9, false, 4.4, 6},  {9, true, 4.6, 7},   {9, false, 12, 8},  {9, true, 15.5, 9},
  };
  for (const auto& c : cases) {
    ScoringFixture f;
    TournamentClass& t = f.tournament();
    t.SetRoundType(c.roundType);
    t.SetRCGAESC(c.canadian ? 1 : 0);
    t.SetIndextoHandicap(1);
    t.SetHandicapCarryDecimals(1);
    const long j = f.addPlayer("Nash", [&](PlayerClass& p) {
      p.SetTourIndex(c.index, 1);
      ScoringFixture::card(p, 1, 4, {{2, 9}});
    });
    PlayerClass& p = f.read(j);
    const std::string label = "type " + std::to_string(c.roundType) + " index " + std::to_string(c.index);
    EXPECT_EQ(p.TourHoleAdjusted(2, 1), c.adjustedNine) << label;
    // The other 17 holes are pars below the cap, so only the 9 can be lowered. The gross total
    // keeps it: 68 + 9 = 77.
    EXPECT_EQ(p.TourScoreAdjusted(1), std::to_string(17 * 4 + c.adjustedNine)) << label;
    EXPECT_EQ(p.TourScoreGross(21, 1), std::to_string(17 * 4 + 9)) << label;
  }
}

TEST(PlayerClassScoringTest, PlusHandicapShowsPlusAndRaisesTheEasiestHoles) {
  ScoringFixture f;
  const long j = f.addPlayer("Carter", [](PlayerClass& p) {
    // A plus handicap is stored as a negative number.
    p.SetTourGrossHandicap(-2, 1);
    ScoringFixture::card(p, 1, 4);
  });
  PlayerClass& p = f.read(j);
  EXPECT_EQ(p.TourGrossHandicap(0, 1), "+2");
  // The value text keeps the minus, so it can be read back as a number; the display text turns it
  // into a plus.
  EXPECT_EQ(p.TourGrossHandicapValue(0, 1), "-2");
  EXPECT_EQ(p.TourHandicap(1), "+2");
  EXPECT_EQ(p.TourHandicapWholeNumber(1), "+2");
  // A plus player gives strokes back, starting at the highest stroke index: 17 and 18 for a
  // handicap of +2. Net is gross less strokes, so a 4 on hole 18 becomes 4 - (-1) = 5 and the
  // round 72 + 2 = 74.
  EXPECT_EQ(p.TourHoleStrokes(17, 1), -1);
  EXPECT_EQ(p.TourHoleStrokes(18, 1), -1);
  EXPECT_EQ(p.TourScoreNet(18, 1), "5");
  EXPECT_EQ(p.TourScoreNet(1, 1), "4");
  EXPECT_EQ(p.TourScoreNet(21, 1), "74");
}

TEST(PlayerClassScoringTest, HoleResultsPointsAndCounts) {
  ScoringFixture f;
  f.editCourse([](CourseClass& c) { c.SetHolePar(1, 2, 3); });
  const long j = f.addPlayer("Dunn", [](PlayerClass& p) {
    p.SetTourGrossHandicap(1, 1);
    // Hole 3 has no score, which is stored as 0, and hole 4 is forfeited, which is stored as 99.
    // Hole 1 takes the only stroke.
    ScoringFixture::card(p, 1, 4, {{1, 5}, {2, 10}, {3, 0}, {4, 99}});
  });
  PlayerClass& p = f.read(j);
  EXPECT_EQ(p.TourScoreNet(1, 1), "4");
  EXPECT_EQ(p.TourPointsGross(1, 1), "1");
  EXPECT_EQ(p.TourPointsNet(1, 1), "2");
  EXPECT_EQ(p.TourPBEStatsGross(5, 2, 1), "1");   // 10 on a par 3: +7 counts as +5
  EXPECT_EQ(p.TourPBEStatsGross(5, 21, 1), "2");  // with the forfeited hole
  // The 14 holes from 5 to 18 are the only pars; the hole without a score is counted nowhere.
  EXPECT_EQ(p.TourPBEStatsGross(0, 21, 1), "14");
  // An unplayed hole gives one space as gross but an empty text as net, so the two cannot be
  // tested for in the same way.
  EXPECT_EQ(p.TourScoreGross(3, 1), " ");
  EXPECT_EQ(p.TourScoreNet(3, 1), "");
  EXPECT_EQ(p.TourScoreGross(4, 1), "F");
  EXPECT_EQ(p.TourScoreGrossValue(4, 1), 99);
  // The forfeited hole enters the gross total with its full 99, and the unplayed hole adds
  // nothing.
  EXPECT_EQ(p.TourScoreGross(21, 1), std::to_string(5 + 10 + 99 + 14 * 4));
  EXPECT_EQ(p.TourHolePar(2, 1), 3);
  // Course handicap 1: at most double bogey on every hole.
  EXPECT_EQ(p.TourHoleAdjusted(2, 1), 5);
  EXPECT_EQ(p.TourHoleAdjusted(4, 1), 6);
  // Hole 1 keeps its 5 because it is under the cap of 6. Holes 2 and 4 are lowered to 5 and 6.
  EXPECT_EQ(p.TourScoreAdjusted(1), std::to_string(5 + 5 + 6 + 14 * 4));
}

TEST(PlayerClassScoringTest, PointsAndCountsFollowTheTournamentsPointsTable) {
  ScoringFixture f;
  TournamentClass& t = f.tournament();
  // Element d + 5 holds the points for d strokes from par, so a par gives 3, a birdie 4 and five
  // over takes one point away.
  const int points[] = {6, 6, 6, 5, 4, 3, 2, 1, 0, 0, -1};  // for -5..5 strokes from par
  for (int d = -5; d <= 5; ++d) t.SetPointsGiven(d, points[d + 5]);
  const long j = f.addPlayer("Owen", [](PlayerClass& p) {
    p.SetTourGrossHandicap(18, 1);  // one stroke on every hole
    ScoringFixture::card(p, 1, 4, {{1, 3}, {3, 5}, {4, 10}});
  });
  PlayerClass& p = f.read(j);
  struct Case {
    int hole;
    const char* gross;
    const char* net;
  };
  // Gross front nine: 4 + 3 + 2 - 1 and five pars at 3 give 23. Net, every hole is one stroke
  // better: 5 + 4 + 3 - 1 and five birdies at 4 give 31. Hole 4 is +6 gross and +5 net, and both
  // use the last entry of the table.
  const Case cases[] = {
      {1, "4", "5"},    {2, "3", "4"},    {3, "2", "3"},    {4, "-1", "-1"},
      {19, "23", "31"}, {20, "27", "36"}, {21, "50", "67"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(p.TourPointsGross(c.hole, 1), c.gross) << c.hole;
    EXPECT_EQ(p.TourPointsNet(c.hole, 1), c.net) << c.hole;
  }
  EXPECT_EQ(p.TourPBEStatsGross(0, 21, 1), "15");
  EXPECT_EQ(p.TourPBEStatsGross(5, 21, 1), "1");  // 10 on a par 4 counts as +5
  // The 15 gross pars become net birdies, as each hole carries a stroke; the birdie on hole 1
  // becomes two under.
  EXPECT_EQ(p.TourPBEStatsNet(-1, 21, 1), "15");
  EXPECT_EQ(p.TourPBEStatsNet(-2, 1, 1), "1");
  EXPECT_EQ(p.TourPBEStatsNet(-1, 1, 1), "0");
  EXPECT_EQ(p.TourPBEStatsGross(0, 19, 1), "0");  // the nines keep no counts
  // The counts read as their texts show them, 0 where a text is empty (outside the arrays).
  for (int round : {1, 8})
    for (int h : {0, 1, 4, 19, 21, 22})
      for (int d = -6; d <= 6; ++d) {
        SCOPED_TRACE(std::to_string(round) + " " + std::to_string(h) + " " + std::to_string(d));
        EXPECT_EQ(p.tourPBEGrossCount(d, h, round), platform::Val(p.TourPBEStatsGross(d, h, round)));
        EXPECT_EQ(p.tourPBENetCount(d, h, round), platform::Val(p.TourPBEStatsNet(d, h, round)));
      }
  EXPECT_EQ(p.TourTotalGrossPoints(1, 1), "50");
  EXPECT_EQ(p.TourTotalNetPoints(1, 1), "67");
}

// Pars on every hole (2 points each): 18 points a nine against the quota of the handicap as shown.
TEST(PlayerClassScoringTest, QuotaSplitsAnOddQuotaTowardTheFrontNine) {
  struct Case {
    int option;
    double courseHandicap;
    int decimals;
    const char* quota;
    const char* front;
    const char* back;
    const char* round;
  };
  // Option 1 takes the handicap from 36: 36 - 9 = 27, and 36 points against it leave 9. Half the
  // quota is 13.5, so each nine is 4.5 ahead; a nudge of 0.0001 makes that 4.5001 and 4.4999,
  // shown as 5 and 4, which still add up to 9. Option 2 takes the handicap itself as quota. A
  // handicap of 8.5 counts as 9 without decimals, hence 27 and not 27.5.
  const Case cases[] = {
      {1, 9, 0, "27", "5", "4", "9"},
      {1, 9, 1, "27.00", "4.50", "4.50", "9.00"},
      {1, 8.5, 0, "27", "5", "4", "9"},
      {1, 8.5, 1, "27.50", "4.25", "4.25", "8.50"},
      {2, 9, 0, "9", "14", "13", "27"},
      {1, -1, 0, "37", "-0", "-1", "-1"},  // a plus handicap raises the quota; -0.4999 keeps its sign
  };
  for (const auto& c : cases) {
    ScoringFixture f;
    f.tournament().SetPointQuotaOption(c.option);
    f.tournament().SetHandicapDecimalPlaces(c.decimals);
    const long j = f.addPlayer("Pike", [&](PlayerClass& p) {
      p.SetTourGrossHandicap(c.courseHandicap, 1);
      ScoringFixture::card(p, 1, 4);
    });
    PlayerClass& p = f.read(j);
    const std::string label =
        std::to_string(c.option) + " / " + std::to_string(c.courseHandicap) + " / " + std::to_string(c.decimals);
    EXPECT_EQ(p.TourQuota(c.decimals, 1), c.quota) << label;
    EXPECT_EQ(p.TourPointsQuotaResults(1, 1), c.front) << label;
    EXPECT_EQ(p.TourPointsQuotaResults(2, 1), c.back) << label;
    EXPECT_EQ(p.TourPointsQuotaResults(3, 1), c.round) << label;
    // The total over a range of one round has to agree with the round's own result.
    EXPECT_EQ(p.TourTotalQuotaResults(1, 1), c.round) << label;
  }
}

TEST(PlayerClassScoringTest, TotalEntryRounds) {
  ScoringFixture f;
  // In this mode only the round's total is entered, so the nines and single holes have no gross
  // score of their own even when hole scores are stored.
  f.tournament().SetScoreEntryTotal(1);
  const long j = f.addPlayer("Evans", [](PlayerClass& p) {
    p.SetTourGrossHandicap(12.4, 1);
    p.SetTourScoreGross(21, 85, 1);
    p.SetTourScoreAdjusted(84, 1);
    ScoringFixture::card(p, 1, 4);  // hole scores are ignored
  });
  PlayerClass& p = f.read(j);
  // The handicap 12.4 is rounded to 12 first: 85 - 12 = 73.
  EXPECT_EQ(p.TourScoreNet(21, 1), "73");
  EXPECT_EQ(p.TourScoreGross(21, 1), "85");
  EXPECT_EQ(p.TourScoreGross(19, 1), "0");
  EXPECT_EQ(p.TourScoreGross(20, 1), "0");
  EXPECT_EQ(p.TourScoreNet(19, 1), "");
  EXPECT_EQ(p.TourScoreNet(20, 1), "");
  EXPECT_EQ(p.TourScoreGross(5, 1), "0");
  EXPECT_EQ(p.TourScoreGrossValue(5, 1), 0);
  EXPECT_EQ(p.TourScoreAdjusted(1), "84");
  EXPECT_EQ(p.TourPointsGross(21, 1), "0");
  EXPECT_EQ(p.TourPBEStatsGross(0, 21, 1), "0");
  // The key keeps its full length in this mode: the total in three digits, then eighteen holes
  // written as 00.
  EXPECT_EQ(p.TourGrossTotalTiebreak1to18(1), "085,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00");
  EXPECT_EQ(p.TourNetTotalTiebreak18to1(1), "073,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00,00");

  f.tournament().SetHandicapDecimalPlaces(1);
  // With decimals the full 12.4 is taken off, 85 - 12.4 = 72.6. The total over rounds is still
  // shown as a whole number, 73.
  p.CalculateSetToRecalculate();
  EXPECT_EQ(p.TourScoreNet(21, 1), "72.60");
  EXPECT_EQ(p.TourTotalNet(1, 1), "73");
}

// Without hole scores the net last-holes parts are the negative handicap shares; the larger
// share is the lower number and must rank first.
TEST(PlayerClassScoringTest, TotalEntryNetLastHolesKeysRankNegativeSharesAsNumbers) {
  ScoringFixture f;
  f.tournament().SetScoreEntryTotal(1);
  // Both players end on net 73, from 85 - 12 and 79 - 6, so the order depends on the last-holes
  // parts alone.
  const auto totalEntry = [](double handicap, int total) {
    return [=](PlayerClass& p) {
      p.SetTourGrossHandicap(handicap, 1);
      p.SetTourScoreGross(21, total, 1);
    };
  };
  const long high = f.addPlayer("Reed", totalEntry(12, 85));
  const long low = f.addPlayer("Shaw", totalEntry(6, 79));
  // -6.0001, -4.0001, -2.0001 and -0.6667 against -3.0001, -2.0001, -1.0001 and -0.3334
  const std::string highKey = f.read(high).TourNetTotalTiebreakUSGA(1);
  const std::string lowKey = f.read(low).TourNetTotalTiebreakUSGA(1);
  // A rounded negative share is written as a minus and 89 less its size: 6 gives -83, 3 gives -86
  // and 1 gives -88, while a share that rounds to zero gives 00. As text -83 sorts before -86, and
  // a minus sorts before a digit, so the larger share comes first.
  EXPECT_EQ(highKey, "073,-83,-85,-87,-88");
  EXPECT_EQ(lowKey, "073,-86,-87,-88,00");
  EXPECT_LT(highKey, lowKey);
  // Gross parts have no handicap share to take off and are plain zeros.
  EXPECT_EQ(f.read(high).TourGrossTotalTiebreakUSGA(1), "085,000,000,00,00");
}

TEST(PlayerClassScoringTest, RoundWithoutScores) {
  ScoringFixture f;
  const long j = f.addPlayer("Ford", [](PlayerClass& p) { p.SetTourGrossHandicap(10, 1); });
  PlayerClass& p = f.read(j);
  EXPECT_EQ(p.TourScoreNet(21, 1), "");
  EXPECT_EQ(p.TourScoreGross(5, 1), " ");
  f.tournament().SetHandicapDecimalPlaces(1);
  p.CalculateSetToRecalculate();
  // With decimals the same round without scores shows 0.00 and not an empty text, so an empty net
  // is no general sign of a missing round.
  EXPECT_EQ(p.TourScoreNet(21, 1), "0.00");
}

TEST(PlayerClassScoringTest, QuotaOfARoundUsesThatRoundsHandicap) {
  ScoringFixture f;
  f.tournament().SetActiveRound(1);
  const long j = f.addPlayer("Gray", [](PlayerClass& p) {
    // The two rounds get different handicaps so that a mix-up shows: 36 - 12 = 24 for round 1 and
    // 36 - 14 = 22 for round 2.
    p.SetTourGrossHandicap(12, 1);
    p.SetTourGrossHandicap(14, 2);
    ScoringFixture::card(p, 1, 4, {{10, 5}});
  });
  PlayerClass& p = f.read(j);
  EXPECT_EQ(p.TourQuota(0, 1), "24");
  EXPECT_EQ(p.TourQuota(0, 2), "22");
  // Without a round the active one is used, here round 1.
  EXPECT_EQ(p.TourQuota(0), "24");
  // 18 points on the front, 17 on the back against 24: 6.0001 and 4.9999
  EXPECT_EQ(p.TourPointsQuotaResults(1, 1), "6");
  EXPECT_EQ(p.TourPointsQuotaResults(2, 1), "5");
  EXPECT_EQ(p.TourPointsQuotaResults(3, 1), "11");
}

TEST(PlayerClassScoringTest, TotalsOverRoundRanges) {
  ScoringFixture f;
  const long j = f.addPlayer("Hill", [](PlayerClass& p) {
    // Round r has 3 + r on every hole, so the rounds are 72, 90 and 108 gross and, with handicap
    // 10, 62, 80 and 98 net. Putts are 31 + 32 + 33 = 96 and earnings 12.50 + 25 + 37.50 = 75.
    for (int r = 1; r <= 3; ++r) {
      p.SetTourGrossHandicap(10, r);
      ScoringFixture::card(p, r, 3 + r);
      p.SetTourPutts(30 + r, r);
      p.SetTourEarnings(12.5 * r, r);
    }
  });
  f.tournament().SetActiveRound(2);
  PlayerClass& p = f.read(j);
  EXPECT_EQ(p.TourTotalGross(), std::to_string(72 + 90));
  EXPECT_EQ(p.TourTotalGross(2), std::to_string(72 + 90));  // without `to`, rounds 1..active
  EXPECT_EQ(p.TourTotalGross(2, 3), std::to_string(90 + 108));
  EXPECT_EQ(p.TourTotalNet(1, 3), std::to_string(62 + 80 + 98));
  EXPECT_EQ(p.TourTotalPutts(1, 3), "96");
  EXPECT_EQ(p.TourTotalEarnings(1, 3), "75.00");
  EXPECT_EQ(p.TourTotalGrossPoints(1, 1), "36");
  // Ten pars with a stroke count as net birdies at 4 points and the other eight as pars at 2,
  // which makes 56.
  EXPECT_EQ(p.TourTotalNetPoints(1, 1), std::to_string(10 * 4 + 8 * 2));
}

TEST(PlayerClassScoringTest, ResultsStayUntilTheRoundIsMarked) {
  ScoringFixture f;
  const long j = f.addPlayer("Irwin", [](PlayerClass& p) { ScoringFixture::card(p, 1, 4); });
  PlayerClass& p = f.read(j);
  EXPECT_EQ(p.TourScoreGross(21, 1), "72");
  p.SetTourScoreGross(1, 9, 1);
  // The total was computed by the getter above and does not follow the setter until the round is
  // marked. It then becomes 72 - 4 + 9 = 77.
  EXPECT_EQ(p.TourScoreGross(21, 1), "72");
  EXPECT_EQ(p.TourScoreGross(1, 1), "9");  // a hole reads the stored score
  p.CalculateSetToRecalculate();
  EXPECT_EQ(p.TourScoreGross(21, 1), "77");
  p.SetTourScoreGross(2, 9, 1);
  // Saving marks the round as well, so no separate call is needed: 77 - 4 + 9 = 82.
  p.SaveRecord();
  EXPECT_EQ(p.TourScoreGross(21, 1), "82");
}

// Everything a round shows, keys included.
std::vector<std::string> roundResults(PlayerClass& p, int r) {
  std::vector<std::string> shown{p.TourGrossHandicap(2, r),
                                 p.TourHandicap(r),
                                 p.TourScoreAdjusted(r),
                                 p.TourQuota(2, r),
                                 p.TourPointsNet(21, r),
                                 p.TourPBEStatsNet(0, 21, r),
                                 p.TourGrossTotalTiebreakUSGA(r),
                                 p.TourNetTotalTiebreakUSGA(r),
                                 p.TourGrossTotalTiebreakHandicapHole(r),
                                 p.TourNetTotalTiebreakHandicapHole(r),
                                 p.TourGrossTotalTiebreak1to18(r),
                                 p.TourNetTotalTiebreak1to18(r),
                                 p.TourGrossTotalTiebreak18to1(r),
                                 p.TourNetTotalTiebreak18to1(r)};
  // Net score and strokes of each hole are joined into one text, so a difference in how strokes
  // are spread shows even when the totals agree.
  for (int h = 1; h <= 21; ++h) shown.push_back(p.TourScoreNet(h, r) + "/" + std::to_string(p.TourHoleStrokes(h, r)));
  return shown;
}

// Rounds computed together (the course read once for rounds in a row on the same course) give
// what each round gives computed alone, when the tee or course changes between rounds.
TEST(PlayerClassScoringTest, RoundsComputedTogetherMatchRoundsComputedAlone) {
  ScoringFixture f(125);
  f.editCourse([](CourseClass& c) {
    c.SetActiveTees(2, true);
    // Tee 2 differs from tee 1 in slope, pars and stroke order, so a round computed with the wrong
    // tee cannot give the right texts by chance.
    c.SetSlope(2, 0, 140);
    for (int h = 1; h <= 18; ++h) {
      c.SetHolePar(2, h, 3 + h % 3);
      c.SetHoleHandicap(2, h, 19 - h);
      c.SetStrkSqnc(2, h, 19 - h);
    }
  });
  CourseClass& course = f.context.course();
  // Course 2 is made from course 1: the record is loaded, given another slope and pars, and saved
  // under number 2, which leaves record 1 as it was.
  course.GetRecord(1);
  course.SetSlope(1, 0, 100);
  for (int h = 1; h <= 18; ++h) course.SetHolePar(1, h, 5);
  course.SaveRecord(2);
  TournamentClass& t = f.tournament();
  t.SetIndextoHandicap(1);
  // Rounds 1 and 4 stay on the first tee of course 1. Course data read for one round must
  // therefore be replaced for rounds 2 and 3 and brought back for round 4.
  t.SetTeeNumberPlayed(0, 1, 2, 2);  // round 2: tee 2 of course 1
  t.SetCourseNumberPlayed(3, 2);     // round 3: course 2
  t.SaveRecord();
  const long j = f.addPlayer("Quinn", [](PlayerClass& p) {
    for (int r = 1; r <= 4; ++r) {
      p.SetTourIndex(6.3 * r, r);
      ScoringFixture::card(p, r, 4 + r % 2, {{r, 8}, {18 - r, 3}});
    }
  });
  PlayerClass& p = f.read(j);
  const std::vector<int> rounds{1, 2, 3, 4};
  // Computes the four rounds in one call, before any getter could have computed one by itself.
  p.calculateRounds(rounds);
  std::vector<std::vector<std::string>> together;
  for (int r : rounds) together.push_back(roundResults(p, r));
  // Loading the record again discards the results above. The getters then compute one round at a
  // time, last round first, so each round has a different predecessor than before.
  f.read(j);
  for (int r = 4; r >= 1; --r) EXPECT_EQ(roundResults(p, r), together[r - 1]) << "round " << r;
  // Guards the setup: if neighbouring rounds gave equal results, the comparison above could not
  // detect a course or tee carried over.
  EXPECT_NE(together[0], together[1]);
  EXPECT_NE(together[1], together[2]);
}

TEST(PlayerClassScoringTest, TieBreakKeys) {
  ScoringFixture f;
  const long j = f.addPlayer("Jones", [](PlayerClass& p) {
    p.SetTourGrossHandicap(9, 1);
    // front 40, back 38: holes 13-18 = 25, 16-18 = 12, hole 18 = 4
    ScoringFixture::card(p, 1, 4,
                         {{1, 8}, {10, 5}, {11, 3}, {12, 5}, {13, 5}, {14, 4}, {15, 4}, {16, 5}, {17, 3}, {18, 4}});
  });
  PlayerClass& p = f.read(j);
  // The parts are the total, holes 10 to 18, 13 to 18, 16 to 18, and hole 18. They are padded with
  // zeros so that comparing texts orders them like numbers.
  EXPECT_EQ(p.TourGrossTotalTiebreakUSGA(1), "078,038,025,12,04");
  // net 69; 38 - 4.5001 -> 33; 25 - 3.0001 -> 22; 12 - 1.50004 -> 10; 4 - 0.50005 -> 3
  EXPECT_EQ(p.TourNetTotalTiebreakUSGA(1), "069,033,022,10,03");
  EXPECT_EQ(p.TourGrossTotalTiebreak1to18(1), "078,08,04,04,04,04,04,04,04,04,05,03,05,05,04,04,05,03,04");
  EXPECT_EQ(p.TourGrossTotalTiebreak18to1(1), "078,04,03,05,04,04,05,05,03,05,04,04,04,04,04,04,04,04,08");
  // strokes on holes 1..9 (stroke index = hole)
  EXPECT_EQ(p.TourNetTotalTiebreak1to18(1), "069,07,03,03,03,03,03,03,03,03,05,03,05,05,04,04,05,03,04");
  // Only the stroke sequence is reversed. The key by handicap hole starts with the hole of stroke
  // index 1 and so now equals the key from 18 to 1.
  f.editCourse([](CourseClass& c) {
    for (int i = 1; i <= 18; ++i) c.SetStrkSqnc(1, i, 19 - i);  // stroke index 1 is hole 18
  });
  p.CalculateSetToRecalculate();
  EXPECT_EQ(p.TourGrossTotalTiebreakHandicapHole(1), "078,04,03,05,04,04,05,05,03,05,04,04,04,04,04,04,04,04,08");

  p.SetTourScoreGross(18, 100, 1);
  p.SaveRecord();
  // a hole of 100 is wider than its two digits and still sorts after any hole of 99
  EXPECT_EQ(p.TourGrossTotalTiebreak18to1(1).substr(0, 9), "174,:100,");
}

TEST(PlayerClassScoringTest, NineHoleKeys) {
  ScoringFixture f;
  f.tournament().SetRoundType(9);
  const long j = f.addPlayer("King", [](PlayerClass& p) {
    // Holes not listed get 0 and so have no score.
    ScoringFixture::card(p, 1, 0, {{1, 5}, {2, 5}, {3, 4}, {4, 4}, {5, 5}, {6, 4}, {7, 4}, {8, 5}, {9, 5}});
  });
  PlayerClass& p = f.read(j);
  // A nine-hole key has no part for the back nine: total 41, holes 4 to 9 = 27, holes 7 to 9 = 14,
  // hole 9 = 5. The keys by hole likewise stop after nine parts.
  EXPECT_EQ(p.TourGrossTotalTiebreakUSGA(1), "041,027,14,05");
  EXPECT_EQ(p.TourGrossTotalTiebreak1to18(1), "041,05,05,04,04,05,04,04,05,05");
  EXPECT_EQ(p.TourGrossTotalTiebreakHandicapHole(1), "041,05,05,04,04,05,04,04,05,05");
}

}  // namespace
}  // namespace kr::model
