/*
 * Runs the course summary on a small field and reads the grid back, with one column for each hole,
 * nine and round and one row for each statistic. Every player has the same score on all holes, so
 * the expected figures can be worked out by hand. Tests ask for a hole index and columnOf turns it
 * into a column by searching the report's own mapping, which has a test of its own. Further tests
 * cover net scoring and nine-hole rounds.
 */
#include "reports/standard/players/CourseSummaryReport.h"

#include "TeamReportFixture.h"
#include "reports/standard/viewer/ReportStyles.h"

namespace kr::reports::testing {
namespace {

// On each hole the scores are 4, 5 and 3 against a par of 4: one par, one bogey and one birdie, 12
// strokes in all. The nines therefore total 9 x 12 = 108 and the round 216.
class CourseSummary : public TeamReportFixture {
 protected:
  CourseSummary() {
    addPlayer("Ames", "A", 4);
    addPlayer("Baker", "A", 5);
    addPlayer("Cole", "A", 3);
  }
  // The column showing hole index h.
  static long columnOf(int h) {
    // Returns 0 when no column shows h. Index 0 would match the label column, so pass 1 to 21.
    for (long col = 1; col <= 22; ++col)
      if (courseSummaryHoleOfColumn(col) == h) return col;
    return 0;
  }
};

TEST(CourseSummaryColumns, HolesNinesAndRoundInTheirColumns) {
  // Indexes 1 to 18 are holes, 19 and 20 the nines and 21 the round. The front nine's total sits
  // between holes 9 and 10, so a front hole is in column h + 1 and a back hole in column h + 2:
  // hole 10 is in column 12. The label column and columns past the last give 0.
  const std::pair<long, int> cases[] = {{1, 0},   {2, 1},   {10, 9},  {11, 19}, {12, 10},
                                        {20, 18}, {21, 20}, {22, 21}, {23, 0}};
  for (const auto& [col, h] : cases) EXPECT_EQ(courseSummaryHoleOfColumn(col), h) << col;
}

TEST_F(CourseSummary, RowsHoldTheFieldsStatisticsHoleByHole) {
  CourseSummaryReport(run, false);
  EXPECT_EQ(viewer.controls().caption, ")GrossCourseSummary");
  EXPECT_EQ(dialogs.panel, 5);
  const std::vector<std::string> labels{
      "Total",   "Average", "Low",    "High",          "Triple Eagles", "Double Eagles", "Eagles",
      "Birdies", "Pars",    "Bogeys", "Double Bogeys", "Triple Bogeys", "Quad Bogeys",   "# Golfers Played"};
  EXPECT_EQ(column(1).size() >= labels.size(), true);
  // Row 1 holds the column headings, so the label at index i is on row i + 2.
  for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(text(1, static_cast<long>(i) + 2), labels[i]);
  struct Case {
    int h;
    std::string total, low, high, birdies, pars, bogeys, golfers;
  };
  const Case cases[] = {
      {1, "12", "3", "5", "1", "1", "1", "3"},
      {10, "12", "3", "5", "1", "1", "1", "3"},
      // Low, high and golfers of the nines and round are what the statistics give.
      {19, "108", "*", "*", "9", "9", "9", "*"},
      {21, "216", "*", "*", "18", "18", "18", "*"},
  };
  for (const Case& c : cases) {
    const long col = columnOf(c.h);
    EXPECT_EQ(text(col, 2), c.total) << c.h;
    model::TournamentClass& t = data.tournament();
    EXPECT_EQ(text(col, 4), c.low == "*" ? t.ScoreLowGross(c.h) : c.low) << c.h;
    EXPECT_EQ(text(col, 5), c.high == "*" ? t.ScoreHighGross(c.h) : c.high) << c.h;
    EXPECT_EQ(text(col, 9), c.birdies) << c.h;
    EXPECT_EQ(text(col, 10), c.pars) << c.h;
    EXPECT_EQ(text(col, 11), c.bogeys) << c.h;
    EXPECT_EQ(text(col, 15), c.golfers == "*" ? t.ScorePlayersThatPlayed(c.h) : c.golfers) << c.h;
  }
  // Silver lines under "Average", "High" and "Quad Bogeys" and down the nines and round.
  const platform::GridModel& body = viewer.BodyGrid();
  for (const long row : {3L, 5L, 14L}) EXPECT_EQ(body.style(5, row).bottom.colour, 0xC0C0C0) << row;
  EXPECT_FALSE(body.style(5, 4).bottom.colour == 0xC0C0C0);
  for (const long col : {11L, 21L, 22L}) EXPECT_EQ(body.style(col, 8).left.colour, 0xC0C0C0) << col;
}

// Drew's 4 on hole 1 is a par gross. A handicap of 18 gives him a stroke on each hole, so his net
// 3 is a birdie and joins Cole's, raising the count from 1 to 2.
TEST_F(CourseSummary, NetCountsScoreKindsOnNetScores) {
  addPlayer("Drew", "A", 0);
  data.editCourse([](model::CourseClass&) {});
  data.context.player().GetRecord(4, true);
  data.context.player().SetTourGrossHandicap(18, 1);
  model::testing::ScoringFixture::card(data.context.player(), 1, 4);
  data.context.player().SaveRecord(4, true);
  for (const bool net : {false, true}) {
    CourseSummaryReport(run, net);
    EXPECT_EQ(text(2, 9), net ? "2" : "1") << net;  // birdies on hole 1
  }
}

TEST_F(CourseSummary, NineHoleRoundsShowHolesOneToNineAndTheRound) {
  data.tournament().SetRoundType(9);
  CourseSummaryReport(run, false);
  std::vector<long> shown;
  for (long col = 1; col <= 22; ++col)
    if (!viewer.BodyGrid().ColHidden(col)) shown.push_back(col);
  // Column 11, the front nine's total, is hidden too, as it would repeat the round in column 22.
  EXPECT_EQ(shown, (std::vector<long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 22}));
}

}  // namespace
}  // namespace kr::reports::testing
