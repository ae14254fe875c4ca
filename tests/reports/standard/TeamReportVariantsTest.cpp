/*
 * Runs the scramble, best X of Y and points-less-quota team reports against a small tournament and
 * reads the finished grid back cell by cell. A test first adds teams with their cards, then sets
 * tournament values and dialog options, and only then runs the report, since the report works from
 * what is stored at that moment. Several tests run a report again after changing one setting, so
 * the teams and any options not reset carry over from run to run. Rows are found by their label in
 * column 2, and values are then read at fixed offsets from that row.
 */
#include "TeamReportFixture.h"
#include "platform/grid/GridTextMeasure.h"
#include "platform/runtime/BasicText.h"
#include "reports/ScrambleNet.h"
#include "reports/standard/teams/TeamResultsReports.h"

namespace kr::reports::testing {
namespace {

class TeamReportVariants : public TeamReportFixture {
 protected:
  // Starts at column 2, so the state of column 1 never appears in the lists compared below.
  std::vector<long> shown(long lastCol) {
    std::vector<long> cols;
    for (long col = 2; col <= lastCol; ++col)
      if (!viewer.BodyGrid().ColHidden(col)) cols.push_back(col);
    return cols;
  }
  std::string trimmed(long col, long row) { return platform::Trim(text(col, row)); }
  // Needed where the report pads its labels with blanks, because the fixture's rowOf wants an
  // exact match. It also returns 0 when no row matches.
  long rowOfTrimmed(const std::string& label) {
    for (long row = 1; row <= viewer.BodyGrid().MaxRows(); ++row)
      if (trimmed(2, row) == label) return row;
    return 0;
  }
};

TEST(ScrambleNetRound, TwoDecimalsSubtractTheTeamHandicapAndPlusHandicapsAdd) {
  struct Case {
    std::string gross, handicap;
    bool twoDecimals;
    std::string net, shown;
  };
  // With two decimals the result is worked out from gross and handicap, not from the whole net
  // passed in: 70 less 6.50 gives 63.50 although the net says 64, and 84 with "+3.22" gives 87.22.
  // Without decimals the given net comes back, padded on the left to three characters.
  const Case cases[] = {
      {"70", "6.50", true, "64", "63.50"},  {"70", "+2.00", true, "72", "72.00"}, {"70", "6", false, "64", " 64"},
      {"84", "+3.22", true, "87", "87.22"}, {"84", "1.23", true, "83", "82.77"},  {"70", "+2", false, "72", " 72"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scrambleNetRound(c.gross, c.handicap, c.twoDecimals, c.net), c.shown) << c.handicap;
}

TEST_F(TeamReportVariants, NetScrambleHoleByHoleShowsNetTeamValuesWithTheirStrokes) {
  // Jones has a handicap but no card (hole score 0), so the team has a single score posted and the
  // run stays free of the notice that the last line checks for.
  addTeam("Eagles", "A", {{"Smith", 5, 36}, {"Jones", 0, 10}});
  choose("T13Option2(0)", "T13Option2(1)");
  ScrambleReport(run, false);
  EXPECT_EQ(viewer.controls().caption, "Net Scramble");
  EXPECT_EQ(dialogs.panel, 13);
  EXPECT_EQ(cells(1, 24, 27), (std::vector<std::string>{"Hcp", "Net Out", "Net In", "Net"}));
  const long team = rowOf("Eagles");
  model::TeamClass& eagles = data.context.team();
  eagles.GetRecord(1);
  // The strokes are derived from the stored gross and net of hole 1, so the test does not repeat
  // the team handicap formula. The assertion after it makes sure the check on plus signs is not
  // met by a team without strokes.
  const long strokes = static_cast<long>(platform::Val(eagles.ScrambleGross(1))) - *eagles.ScrambleNet(1);
  ASSERT_GT(strokes, 0);
  EXPECT_EQ(text(2, team + 1), "Net ");
  // The hole cell keeps the gross 5 and puts one plus sign before it per stroke, four at most,
  // whereas the nine and round totals in the same row are net.
  EXPECT_EQ(text(3, team + 1), std::string(static_cast<std::size_t>(std::min(strokes, 4L)), '+') + "5 ");
  EXPECT_EQ(text(12, team + 1), " " + std::to_string(*eagles.ScrambleNet(19)));
  EXPECT_EQ(text(23, team + 1), " " + std::to_string(*eagles.ScrambleNet(21)));
  EXPECT_EQ(text(24, team + 1), eagles.Handicap());
  EXPECT_EQ(text(23, team), "1");
  // In this form the net figures stand in columns 12 and 23, so the separate net columns 25 to 27
  // are hidden and only the handicap column 24 stays.
  EXPECT_EQ(shown(27),
            (std::vector<long>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
  EXPECT_TRUE(prompter.messages.empty());
}

TEST_F(TeamReportVariants, NetScrambleRanksOnTheNetItShows) {
  struct Case {
    int decimals;
    std::vector<std::string> order, nets;  // top down
  };
  // A plus (shown "+") and an ordinary team handicap, gross 78 each, with decimals and without.
  const Case cases[] = {{2, {"Bees", "Pluses"}, {"76.77", "81.22"}}, {0, {"Bees", "Pluses"}, {" 77", " 81"}}};
  // Eighteen fives less two on each of six holes make 90 - 12 = 78 for both teams. The handicap
  // -3.22 is added, giving 81.22, and 1.23 is taken off, giving 76.77; without decimals these show
  // as 81 and 77. Pluses is added first but must be listed second.
  addTeam("Pluses", "A", {{"Ames", 5, -3.22, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}}});
  addTeam("Bees", "A", {{"Baker", 5, 1.23, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}}});
  for (const Case& c : cases) {
    data.tournament().SetHandicapDecimalPlaces(c.decimals);
    data.tournament().SaveRecord();
    ScrambleReport(run, false);
    std::vector<std::string> order, nets;
    for (long row = 2; row <= viewer.BodyGrid().MaxRows(); ++row) {
      const std::string name = trimmed(2, row);
      if (name != "Pluses" && name != "Bees") continue;
      order.push_back(name);
      nets.push_back(text(27, row + 1));
      // The position stands in the team's own row and the net one row below it, both in column 27.
      // The first of the two names met going down must carry 1.
      EXPECT_EQ(trimmed(27, row), order.size() == 1 ? "1" : "2") << name << " " << c.decimals;
    }
    EXPECT_EQ(order, c.order) << c.decimals;
    EXPECT_EQ(nets, c.nets) << c.decimals;
  }
}

TEST_F(TeamReportVariants, ScrambleNoticeComesOncePerTeamWithMoreThanOneScore) {
  addTeam("Trio", "A", {{"Ames", 4}, {"Baker", 4}, {"Cole", 4}});
  // Solo also has two players, but one has no card. The notice therefore depends on posted scores,
  // not on the size of the team.
  addTeam("Solo", "A", {{"Drew", 4}, {"Eames", 0}});
  ScrambleReport(run, true);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text,
            "Team Trio has more than one score posted to it.  This report will not be correct.");
  EXPECT_EQ(prompter.messages[0].title, "Notice");
  // The team's row still carries its summed value.
  EXPECT_EQ(text(23, rowOf("Trio") + 1), " 216");
}

TEST_F(TeamReportVariants, ScrambleTeamNamedByItsPlayersLastNames) {
  addTeam("Eagles", "A", {{"Smith", 4}, {"Jones", 0}});
  // This option replaces the team name with the last names in position order. Jones is named even
  // without a card.
  option("T13Check(2)", 1);
  ScrambleReport(run, true);
  EXPECT_GT(rowOf("Smith, Jones"), 0);
  EXPECT_EQ(rowOf("Eagles"), 0);
}

TEST_F(TeamReportVariants, NineHoleScrambleHidesTheNinesAndTheBackHoles) {
  addTeam("Eagles", "A", {{"Smith", 4}});
  data.tournament().SetRoundType(9);
  choose("T13Option2(0)", "T13Option2(1)");
  ScrambleReport(run, true);
  // Columns 3 to 11 are holes 1 to 9. The nine totals in 12 and 22 and the back holes in 13 to 21
  // go, and the round total in 23 stays.
  EXPECT_EQ(shown(27), (std::vector<long>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 23}));
}

TEST_F(TeamReportVariants, BestTwoOfFourSumsTheTwoLowestRounds) {
  data.tournament().SetNumPlayersPerTeam(4);
  addTeam("Eagles", "A", {{"Ames", 4}, {"Baker", 5}, {"Cole", 3}, {"Drew", 6}});
  // The list index counts from zero, so 1 picks the best two; the "of 4" in the label comes from
  // the players per team set above.
  option("T12List", 1);
  BestTotalXofYReport(run, 0);
  EXPECT_EQ(viewer.controls().caption, "Gross Best Total X of Y");
  const long result = rowOf("  Best 2 of 4 Gross > ");
  ASSERT_GT(result, 0);
  // The four rounds are 72, 90, 54 and 108, so the two lowest give 54 + 72 = 126.
  EXPECT_EQ(text(5, result), " " + std::to_string(54 + 72) + " ");
  EXPECT_EQ(trimmed(3, rowOfTrimmed("Eagles")), "1");  // front position under "Out"
  EXPECT_EQ(viewer.BodyGrid().MaxCols(), 5);
}

TEST_F(TeamReportVariants, TheSortSentenceWrapsInANarrowReportInsteadOfBeingCut) {
  data.tournament().SetNumPlayersPerTeam(4);
  addTeam("Eagles", "A", {{"Ames", 4}, {"Baker", 5}, {"Cole", 3}, {"Drew", 6}});
  option("T12List", 1);
  BestTotalXofYReport(run, 0);
  platform::GridModel& body = viewer.BodyGrid();
  const std::string sentence = text(2, 2);
  ASSERT_EQ(sentence.rfind("Sorted by ", 0), 0u) << sentence;
  const platform::CellSpan* joined = body.spanAt(2, 2);
  ASSERT_NE(joined, nullptr);
  EXPECT_EQ(joined->col + joined->cols - 1, body.MaxCols());
  EXPECT_TRUE(body.style(2, 2).multiLine);
  // Starts below zero to take off the cell padding on both sides once, as the joined cells form a
  // single text area. The loop then adds the columns the sentence spans, which gives the width it
  // has to wrap in.
  long width = -2 * platform::kCellPaddingTwips;
  for (long col = 2; col <= body.MaxCols(); ++col) width += body.ColWidth(col);
  EXPECT_GE(body.RowHeight(2),
            platform::GridTextMeasure::current().measure(sentence, body.style(2, 2).font, width).height);
}

TEST_F(TeamReportVariants, NetBestXofYHeadsTheHandicapColumnOnlyInTheLongForm) {
  addTeam("Eagles", "A", {{"Ames", 4, 10}, {"Baker", 5, 12}});
  for (const bool longForm : {false, true}) {
    // Fresh default options keep each form independent of what was chosen before it.
    dialogs.options = newReportParameterValues();
    if (longForm) choose("T12Option2(0)", "T12Option2(1)");
    BestTotalXofYReport(run, 1);
    EXPECT_EQ(trimmed(6, 1), longForm ? "Hcp" : "") << longForm;
    const long team = rowOfTrimmed("Eagles");
    EXPECT_EQ(trimmed(7, team), "1") << longForm;  // front position under "Net Out"
    EXPECT_EQ(trimmed(3, team), "") << longForm;
    // Column 6 serves twice: in the heading row it is the handicap column of the long form, and in
    // the result row it holds the "Net >" label in both forms.
    EXPECT_EQ(
        trimmed(6, rowOfTrimmed("Best 1 of " + std::to_string(data.tournament().NumPlayersPerTeam()) + " Gross >")),
        "Net >")
        << longForm;
  }
  // The long form chosen in the last pass still applies here, so the handicap column 6 stays
  // visible next to the totals in 5 and 9.
  data.tournament().SetRoundType(9);
  BestTotalXofYReport(run, 1);
  EXPECT_EQ(shown(9), (std::vector<long>{2, 5, 6, 9}));
}

TEST_F(TeamReportVariants, QuotaResultsRankTheHighestFirst) {
  addTeam("Up", "A", {{"Ames", 4, 3}});
  addTeam("AlsoUp", "A", {{"Baker", 4, 3}});
  addTeam("Down", "A", {{"Cole", 4, -1}});
  struct Case {
    int positionOption;
    std::string down;
  };
  // Up and AlsoUp have the same card and handicap and share first place. Down then comes second
  // under option 1 and third under option 2, which counts both tied teams.
  for (const Case& c : {Case{1, "2"}, Case{2, "3"}}) {
    data.tournament().SetPositionOption(c.positionOption);
    TeamPointsLessQuotaReport(run);
    EXPECT_EQ(viewer.controls().caption, "Team Points Less Quota");
    EXPECT_EQ(trimmed(10, rowOfTrimmed("Up")), "1");
    EXPECT_EQ(trimmed(10, rowOfTrimmed("AlsoUp")), "1");
    EXPECT_EQ(trimmed(10, rowOfTrimmed("Down")), c.down);
    EXPECT_EQ(rowOf("===Team Winners==="), 0);
  }
  EXPECT_EQ(trimmed(10, 1), "= Total Results");
  // The player row and then the team's result row under the team.
  const long up = rowOfTrimmed("Up");
  EXPECT_EQ(trimmed(2, up + 1), "Ames, Pat");
  EXPECT_EQ(trimmed(5, up + 2), "72");
  EXPECT_EQ(viewer.BodyGrid().RowItemData(up + 2), -1);
}

TEST_F(TeamReportVariants, QuotaTiesGoToTheBetterFrontResults) {
  // Both teams total 72 with the same handicap, so only the nines differ: Late goes out in 37 and
  // Early in 35. Late is added first, so the order of entry alone would not put Early on top.
  addTeam("Late", "A", {{"Ames", 4, 3, {{1, 5}, {10, 3}}}});
  addTeam("Early", "A", {{"Baker", 4, 3, {{1, 3}, {10, 5}}}});
  TeamPointsLessQuotaReport(run);
  EXPECT_LT(rowOfTrimmed("Early"), rowOfTrimmed("Late"));
}

TEST_F(TeamReportVariants, QuotaNineHolesKeepTheResultsAndQuotasShowTheHandicapDecimals) {
  addTeam("Eagles", "A", {{"Ames", 4, 10}});
  data.tournament().SetRoundType(9);
  for (const int decimals : {0, 2}) {
    data.tournament().SetHandicapDecimalPlaces(decimals);
    TeamPointsLessQuotaReport(run);
    // The result columns 10 to 12 all stay visible in a nine-hole round, unlike the nine totals of
    // the scramble report.
    EXPECT_EQ(shown(12), (std::vector<long>{2, 5, 8, 9, 10, 11, 12})) << decimals;
    const std::string quota = trimmed(9, rowOfTrimmed("Ames, Pat"));
    EXPECT_EQ(quota.find('.') != std::string::npos, decimals == 2) << quota;
  }
}

}  // namespace
}  // namespace kr::reports::testing
