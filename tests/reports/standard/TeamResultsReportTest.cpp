/*
 * Exercises TeamResultsReport, which one kind number and a gross flag turn into aggregate, best
 * ball and points reports. Each test builds teams through the fixture, may change the stored
 * layout or the dialog options, runs the report and then inspects the viewer's grid, caption and
 * controls. A team takes a row with its name and positions, followed by result rows, so most
 * checks find the name and step down from there. Positions and the order of the rows are checked
 * separately, because the layout's sort keys can make them differ.
 */
#include "TeamReportFixture.h"
#include "reports/standard/teams/TeamResultsReports.h"

namespace kr::reports::testing {
namespace {

class TeamResultsReportTest : public TeamReportFixture {
 protected:
  // Picks the first button of the pair, after which the hole columns are visible. Left at the
  // default, the report shows only the name and total columns, as the first test expects.
  void hideHolesByHole() { choose("T10Option2(0)", "T10Option2(1)"); }
  bool hidden(long col) { return viewer.BodyGrid().ColHidden(col); }
  // Column 1, the flight, is left out here; tests that care about it look at its width or hidden
  // state directly.
  std::vector<long> shownColumns() {
    std::vector<long> shown;
    for (long col = 2; col <= 27; ++col)
      if (!hidden(col)) shown.push_back(col);
    return shown;
  }
};

TEST_F(TeamResultsReportTest, ShortGrossAggregateRowByRow) {
  addTeam("Eagles", "A", {{"Ames", 4}, {"Baker", 4}});
  addTeam("Hawks", "A", {{"Cole", 5}, {"Drew", 5}});
  TeamResultsReport(run, 0, true);

  EXPECT_EQ(viewer.controls().caption, "Gross Aggregate Stroke");
  ASSERT_EQ(dialogs.optionRequests.size(), 1u);
  EXPECT_EQ(dialogs.panel, 10);
  EXPECT_EQ(text(1, 1), "Flt");
  EXPECT_EQ(text(12, 1), "Out");
  EXPECT_EQ(cells(1, 22, 23), (std::vector<std::string>{" In", "Total"}));
  EXPECT_EQ(text(2, 2).rfind("Sorted", 0), 0u) << text(2, 2);
  EXPECT_EQ(cells(3, 1, 2), (std::vector<std::string>{"A", "Eagles"}));
  // Front, back and total positions are joined into one text, so "111" means first place in all
  // three.
  EXPECT_EQ(text(12, 3) + text(22, 3) + text(23, 3), "111");
  EXPECT_EQ(cells(4, 2, 3), (std::vector<std::string>{" Aggregate-Gross ", "8 "}));
  // Two players with 36 on each nine make 72 and 72, and 144 for the round.
  EXPECT_EQ(text(12, 4) + "|" + text(22, 4) + "|" + text(23, 4), " 72| 72| 144");
  EXPECT_EQ(cells(5, 1, 27), std::vector<std::string>(27));
  EXPECT_EQ(text(2, 6), "Hawks");
  EXPECT_EQ(text(23, 6), "2");
  EXPECT_EQ(text(23, 7), " 180");
  EXPECT_EQ(text(2, 8), "");
  EXPECT_EQ(text(2, 9), "===Team Winners===");
  EXPECT_EQ(text(2, 10), "Front: Eagles");
  EXPECT_EQ(text(2, 11), "Back: Eagles");
  EXPECT_EQ(text(2, 12), "Total: Eagles");

  const platform::GridModel& body = viewer.BodyGrid();
  // Entry row - 1 belongs to that grid row. Team and result rows carry -1, while the heading, the
  // sort sentence, the blank separators and the winners block carry 0.
  const std::vector<long> marks{0, 0, -1, -1, 0, -1, -1, 0, 0, 0};
  for (long row = 1; row <= 10; ++row) EXPECT_EQ(body.RowItemData(row), marks[row - 1]) << "row " << row;
  // The flight column still holds "A" but has no width, since this layout does not sort by flight
  // first.
  EXPECT_EQ(body.ColWidth(1), 0);
  EXPECT_EQ(shownColumns(), (std::vector<long>{2, 12, 22, 23}));
  EXPECT_TRUE(viewer.controls().commandsEnabled);
}

TEST_F(TeamResultsReportTest, TiedTeamsShareAPositionAsTheTournamentNumbersThem) {
  addTeam("Even", "A", {{"Ames", 4}});
  // Late plays the front in 36 like Even and the back in 45; Early does the reverse. Only the
  // front has Even and Late tied for first, which leaves Early second or third depending on the
  // position option.
  addTeam("Late", "A",
          {{"Baker", 4, 0, {{10, 5}, {11, 5}, {12, 5}, {13, 5}, {14, 5}, {15, 5}, {16, 5}, {17, 5}, {18, 5}}}});
  addTeam("Early", "A",
          {{"Cole", 5, 0, {{10, 4}, {11, 4}, {12, 4}, {13, 4}, {14, 4}, {15, 4}, {16, 4}, {17, 4}, {18, 4}}}});
  struct Case {
    int positionOption;
    std::string early, late;  // front positions
  };
  for (const Case& c : {Case{1, "2", "1"}, Case{2, "3", "1"}}) {
    data.tournament().SetPositionOption(c.positionOption);
    TeamResultsReport(run, 0, true);
    EXPECT_EQ(text(12, rowOf("Even")), "1") << c.positionOption;
    EXPECT_EQ(text(12, rowOf("Late")), c.late) << c.positionOption;
    EXPECT_EQ(text(12, rowOf("Early")), c.early) << c.positionOption;
    // Teams that share first place are listed together on one winners line, parted by a semicolon.
    EXPECT_EQ(text(2, rowOf("===Team Winners===") + 1), "Front: Even; Late") << c.positionOption;
  }
}

TEST_F(TeamResultsReportTest, SortedByFlightRestartsPositionsAndKeepsTheFlightColumn) {
  addTeam("Alpha", "A", {{"Ames", 4}});
  addTeam("Bravo", "B", {{"Baker", 5}});
  // Two sixes among fours make 76, which beats Bravo's 90 within flight B although Charlie was
  // added later. Alpha's 72 does not push either of them down, as flight A is numbered by itself.
  addTeam("Charlie", "B", {{"Cole", 4, 0, {{1, 6}, {2, 6}}}});
  sortLayoutBy(")TeamAggregateStrokeGross", 1, true);
  TeamResultsReport(run, 0, true);
  EXPECT_EQ(text(23, rowOf("Alpha")), "1");
  EXPECT_EQ(text(23, rowOf("Charlie")), "1");
  EXPECT_EQ(text(23, rowOf("Bravo")), "2");
  // With positions restarting in each flight, the block naming overall winners is left out.
  EXPECT_EQ(rowOf("===Team Winners==="), 0);
  EXPECT_GT(viewer.BodyGrid().ColWidth(1), 0);
  EXPECT_FALSE(hidden(1));
}

TEST_F(TeamResultsReportTest, RoundKeyOutsideTheRoundColumnsRanksOnColumn23) {
  addTeam("Zulu", "A", {{"Ames", 4}});
  addTeam("Yankee", "A", {{"Baker", 5}});
  sortLayoutBy(")TeamAggregateStrokeGross", 2, true);  // by team name
  TeamResultsReport(run, 0, true);
  // The rows follow the names, so Yankee with 90 stands above Zulu with 72, yet the positions
  // still follow the round totals.
  EXPECT_LT(rowOf("Yankee"), rowOf("Zulu"));
  EXPECT_EQ(text(23, rowOf("Zulu")), "1");
  EXPECT_EQ(text(23, rowOf("Yankee")), "2");
}

TEST_F(TeamResultsReportTest, TheSortSentenceNamesAHoleKeyByItsDescription) {
  addTeam("Zulu", "A", {{"Ames", 4}});
  addTeam("Yankee", "A", {{"Baker", 5}});
  // Front holes sit two columns after their number, so column 4 is hole 2. Column 12 holds the
  // front total and shifts the back holes by one more, so column 16 is hole 13.
  for (const auto& [col, hole] : {std::pair{4, "2"}, std::pair{16, "13"}}) {
    sortLayoutBy(")TeamAggregateStrokeGross", col, true);
    TeamResultsReport(run, 0, true);
    EXPECT_EQ(text(2, 2).rfind("Sorted by Hole Score " + std::string(hole) + " then by ", 0), 0u) << text(2, 2);
  }
}

TEST_F(TeamResultsReportTest, PointsKindsRankTheHighestFirst) {
  addTeam("Pars", "A", {{"Ames", 4}});
  addTeam("Birdies", "A", {{"Baker", 3}});
  for (const int kind : {1, 3}) {
    TeamResultsReport(run, kind, true);
    EXPECT_LT(rowOf("Birdies"), rowOf("Pars")) << kind;
    EXPECT_EQ(text(23, rowOf("Birdies")), "1") << kind;
    EXPECT_EQ(text(23, rowOf("Pars")), "2") << kind;
  }
  // The grid still holds the last run of the loop, kind 3, whose label differs from that of kind
  // 1.
  EXPECT_EQ(text(2, rowOf("Pars") + 2), "1 Best Ball Points-Gross ");
}

TEST_F(TeamResultsReportTest, PointsTiesGoToTheMorePointsOnTheBackNine) {
  // Each team has one 3 and one 5 among fours, so the totals tie and only the nine on which the 3
  // falls separates them. Front is added first, so keeping the order of entry would fail here.
  addTeam("Front", "A", {{"Ames", 4, 0, {{1, 3}, {10, 5}}}});
  addTeam("Back", "A", {{"Baker", 4, 0, {{1, 5}, {10, 3}}}});
  for (const int kind : {1, 3}) {
    TeamResultsReport(run, kind, true);
    EXPECT_LT(rowOf("Back"), rowOf("Front")) << kind;
  }
}

TEST_F(TeamResultsReportTest, NetTotalsOnlyShowsGrossNinesAndNetTotals) {
  addTeam("Eagles", "A", {{"Ames", 4, 18}});
  TeamResultsReport(run, 1, false);
  EXPECT_EQ(cells(1, 24, 27), (std::vector<std::string>{"Hcp", "Net Out", "Net In", "Net Total"}));
  const long team = rowOf("Eagles");
  // In this net form the positions stand only under the net columns 25 to 27, and the gross
  // columns of the team row stay blank.
  EXPECT_EQ(cells(team, 23, 27), (std::vector<std::string>{"", "", "1", "1", "1"}));
  EXPECT_EQ(text(12, team), "");
  EXPECT_EQ(text(2, team + 1), " Aggregate-Net ");
  // A handicap of 18 gives one stroke on each hole, so every 4 counts as 3: 27 on each nine and 54
  // in all, next to a gross round of 72.
  EXPECT_EQ(cells(team + 1, 22, 27), (std::vector<std::string>{" 36", " 72", "", " 27", " 27", " 54"}));
  EXPECT_EQ(text(2, team + 2), "Net Points ");
  EXPECT_EQ(text(12, team + 2) + text(22, team + 2) + text(23, team + 2), "");
  EXPECT_EQ(text(27, team + 2), " 72");  // four points for each net birdie
  EXPECT_EQ(shownColumns(), (std::vector<long>{2, 12, 22, 23, 24, 25, 26, 27}));
}

TEST_F(TeamResultsReportTest, NineHoleRoundsHideTheNinesAndTheBackHoles) {
  addTeam("Eagles", "A", {{"Ames", 4, 18}});
  data.tournament().SetRoundType(9);
  hideHolesByHole();
  TeamResultsReport(run, 0, false);
  EXPECT_EQ(cells(1, 27, 27), (std::vector<std::string>{"Net"}));
  // The net nines in 25 and 26 are hidden along with the gross ones, leaving the round total, the
  // handicap and the net total after the first nine holes.
  EXPECT_EQ(shownColumns(), (std::vector<long>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 23, 24, 27}));
}

TEST_F(TeamResultsReportTest, NetPlayerHolesShowTheStrokesReceived) {
  addTeam("Eagles", "A", {{"Ames", 5, 36}});
  hideHolesByHole();
  choose("T10Option3(0)", "T10Option3(1)");
  for (const bool gross : {false, true}) {
    TeamResultsReport(run, 0, gross);
    const long player = rowOf("Ames, Pat");
    ASSERT_GT(player, 0) << gross;
    // A handicap of 36 gives two strokes on each hole, shown as two plus signs before the score in
    // the net report. The gross report prints the same card without them.
    EXPECT_EQ(text(3, player), gross ? "5 " : "++5 ");
    EXPECT_EQ(viewer.BodyGrid().RowItemData(player), -1);
  }
}

TEST_F(TeamResultsReportTest, ResultLabelsAndTitles) {
  addTeam("Eagles", "A", {{"Ames", 4}, {"Baker", 5}});
  struct Case {
    int kind;
    bool gross;
    int listIndex;
    std::string title, label;
    int panel;
    bool ballCountHidden;
  };
  // Kind -1 combines a gross and a net ball, so it has its own title and label and hides the ball
  // count. For kind 2, list index 1 means two balls.
  const Case cases[] = {
      {0, true, 0, "Gross Aggregate Stroke", " Aggregate-Gross ", 10, false},
      {2, false, 1, "Net Best Ball", "2 Best Ball-Net ", 11, false},
      {-1, true, 0, "Net 1 and Gross 1 Best Ball", "1 Gross and 1 Net", 11, true},
  };
  for (const Case& c : cases) {
    option("T11List", c.listIndex);
    // Cleared before each run, so that exactly one request afterwards proves this run asked for
    // its options once.
    dialogs.optionRequests.clear();
    TeamResultsReport(run, c.kind, c.gross);
    EXPECT_EQ(viewer.controls().caption, c.title);
    EXPECT_EQ(text(2, rowOf("Eagles") + 1), c.label) << c.title;
    ASSERT_EQ(dialogs.optionRequests.size(), 1u);
    EXPECT_EQ(dialogs.panel, c.panel) << c.title;
    EXPECT_EQ(dialogs.optionRequests[0].ballCountHidden, c.ballCountHidden) << c.title;
  }
  // Two best balls of 4 and 5 on every hole.
  EXPECT_EQ(text(23, rowOf("Eagles") + 1), "");
}

TEST_F(TeamResultsReportTest, CancelAndMissingLayoutLeaveTheViewerIdle) {
  addTeam("Eagles", "A", {{"Ames", 4}});
  dialogs.action = "Cancel";
  TeamResultsReport(run, 0, true);
  EXPECT_TRUE(viewer.controls().commandsEnabled);
  EXPECT_EQ(rowOf("Eagles"), 0);
  dialogs.action = "OK";
  // Deletes the copy that the fixture placed in the data folder, which is the layout that kind 2
  // with net scores loads.
  std::filesystem::remove(data.context.dataFolder() / ")TeamBestBallStrokeNet.rt1");
  TeamResultsReport(run, 2, false);
  EXPECT_TRUE(viewer.controls().commandsEnabled);
  // Counted over both runs: the cancelled one stays silent and the one without a layout gives a
  // single message.
  EXPECT_EQ(prompter.messages.size(), 1u);
}

TEST_F(TeamResultsReportTest, TheLastOf200TeamsIsListed) {
  // The last team alone plays threes, for 54 against 72, so it has to rank first. Losing the final
  // entry while collecting, ranking or listing would therefore show at once.
  for (int t = 1; t <= 200; ++t)
    addTeam("Team " + std::to_string(t), "A", {{"P" + std::to_string(t), t == 200 ? 3 : 4}});
  TeamResultsReport(run, 0, true);
  const long last = rowOf("Team 200");
  ASSERT_GT(last, 0);
  EXPECT_EQ(text(23, last), "1");
}

}  // namespace
}  // namespace kr::reports::testing
