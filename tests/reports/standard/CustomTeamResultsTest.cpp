/*
 * Saves a team results layout, sets the report options, runs the report and looks up the results
 * by their text in the body grid. The layout must be on disk before the run, because the report
 * loads it by the name and extension in the viewer's fields. Each round has a block of columns 50
 * apart: names in 2, holes 1 to 9 from 3, out in 12, holes 10 to 18 from 13, in in 22 and the
 * total in 23, then 52 to 73 for round 2. The winners are listed under a heading in the block's
 * name column.
 */
#include "reports/standard/teams/CustomTeamResults.h"

#include <chrono>
#include <future>

#include <gmock/gmock.h>

#include "TeamReportFixture.h"
#include "model/teamresults/TeamResultsLayoutFile.h"
#include "platform/grid/GridTextMeasure.h"

namespace kr::reports::testing {
namespace {

using model::teamresults::TeamResultsLayout;

// The default is a two-round tournament with a layout named BestBall, showing players and their
// scores. Tests change the options or save another layout under the same name before they call
// run().
class CustomTeamResultsTest : public TeamReportFixture {
 protected:
  CustomTeamResultsTest() {
    TeamResultsLayout layout = TeamResultsLayout::newLayout();
    // Score indexes count from 1. The code L1 counts the lowest ball, here for both gross and net
    // on every index, so a team needs two players with cards to fill both.
    for (int i = 1; i <= model::teamresults::kScoreIndexes; ++i) {
      layout.SetGrossScoresToUse(0, i, "L1");
      layout.SetNetScoresToUse(0, i, "L1");
    }
    model::teamresults::saveLayout(data.context.dataFolder(), "BestBall", ".rr", layout);
    data.tournament().SetNumRounds(2);
    viewer.fields().layoutName = "BestBall";
    viewer.fields().layoutExtension = ".rr";
    check("T1Check(2)");  // players
    check("T1Check(3)");  // their scores
  }
  // Stores a plain number, so it sets list choices as well as boxes.
  void check(const std::string& name, int value = 1) { options.controls.setNumber(name, value); }
  void pick(const std::string& picked, const std::string& other) {
    options.controls.select(picked, true);
    options.controls.select(other, false);
  }
  // Hides the fixture's member of the same name, which is why that one is reached as
  // TeamReportFixture::run.
  bool run() { return DisplayTeamResultsReport(TeamReportFixture::run, options); }
  // The first row whose text in the column is `text`; 0 when none.
  long rowWith(long col, const std::string& text) {
    // Grid rows start at 1, so 0 can mean not found. Check the result before adding an offset to
    // it, or the offset will point at an unrelated row.
    for (long row = 1; row <= viewer.BodyGrid().MaxRows(); ++row)
      if (this->text(col, row) == text) return row;
    return 0;
  }
  bool hidden(long col) { return viewer.BodyGrid().ColHidden(col); }

  // Initialized before the constructor body, which already ticks boxes in it. Assigning a new
  // value drops those ticks, so tests that do so must set them again.
  XReportParameterValues options{2};
};

TEST_F(CustomTeamResultsTest, ANewLayoutIsTitledWithItsNameOnScreenAndOnPaper) {
  addTeam("Eagles", "A", {{"Ames", 4}});
  ASSERT_TRUE(run());
  EXPECT_EQ(viewer.HeaderGrid().Text(2, 1), "BestBall");
  const std::string& printHeader = viewer.BodyGrid().printSettings().header;
  EXPECT_NE(printHeader.find("BestBall"), std::string::npos) << printHeader;
  EXPECT_EQ(printHeader.find("Report Name"), std::string::npos) << printHeader;
}

TEST_F(CustomTeamResultsTest, EveryShownCellOfEveryRoundHasRoomForItsText) {
  data.tournament().SetNumRounds(3);
  data.tournament().SetActiveRound(3);
  addTeam("Eagles", "A", {{"Ames", 8, 20}, {"Baker", 5, 12}});
  // Gives both players a team place, handicap and card in rounds 2 and 3 as well, so that all
  // three blocks have figures to measure.
  for (long record : {1L, 2L}) {
    model::PlayerClass& p = data.read(record);
    for (int r = 2; r <= 3; ++r) {
      p.SetTourTeamOn(1, r);
      p.SetTourTeamPositionIn(static_cast<int>(record), r);
      p.SetTourGrossHandicap(record == 1 ? 20 : 12, r);
      model::testing::ScoringFixture::card(p, r, record == 1 ? 8 : 5, {});
    }
    p.SaveRecord(record, true);
  }
  options = XReportParameterValues(3, 3);
  check("T1Check(2)");
  check("T1Check(3)");
  check("T1List(3)", 2);  // gross and net totals
  ASSERT_TRUE(run());
  const platform::GridModel& body = viewer.BodyGrid();
  const platform::GridTextMeasure& measure = platform::GridTextMeasure::current();
  long checked = 0;
  for (long col = 1; col <= body.MaxCols(); ++col) {
    if (body.ColHidden(col)) continue;
    for (long row = 1; row <= body.MaxRows(); ++row) {
      const std::string& cell = body.Text(col, row);
      // Text in a spanned cell may run over several columns, so the width of one column says
      // nothing about its fit.
      if (cell.empty() || body.spanAt(col, row) != nullptr) continue;
      ++checked;
      // The room needed is the text in the cell's own font plus padding on both sides.
      EXPECT_GE(body.ColWidth(col),
                measure.measure(cell, body.style(col, row).font, 0).width + 2 * platform::kCellPaddingTwips)
          << "\"" << cell << "\" in column " << col << ", row " << row;
    }
  }
  // Without this the test would pass on an empty sheet.
  EXPECT_GT(checked, 0);
}

// Thirteen holes at 5 and five at 4 make 85, less 12 is 73. Six of the fives are on the front
// nine, giving 42, and seven on the back, giving 43. Nine strokes fall on the front and three on
// the back, so the nets are 33 and 40, which add up to 73.
TEST_F(CustomTeamResultsTest, GrossAndNetTotalsShowTheHandicapForm) {
  addTeam("Eagles", "A",
          {{"Ames",
            4,
            12,
            {{1, 5},
             {2, 5},
             {3, 5},
             {4, 5},
             {5, 5},
             {6, 5},
             {10, 5},
             {11, 5},
             {12, 5},
             {13, 5},
             {14, 5},
             {15, 5},
             {16, 5}}}});
  check("T1List(3)", 2);  // gross and net totals
  ASSERT_TRUE(run());
  EXPECT_EQ(viewer.controls().caption, "BestBall");
  const long player = rowWith(2, "Ames, Pat");
  ASSERT_GT(player, 0);
  EXPECT_EQ(text(23, player), "85 - 12 = (73)");
  EXPECT_EQ(text(12, player), "42 (33)");
  EXPECT_EQ(text(22, player), "43 (40)");
  EXPECT_EQ(text(23, rowWith(23, "Grs-Hcp=(Net)")), "Grs-Hcp=(Net)");
}

// A handicap of 36 gives two strokes on every hole, shown as 5++. A handicap of -1 gives back one
// stroke, shown as 5- on a single hole whose place depends on the course, so the test searches all
// the hole columns for it.
TEST_F(CustomTeamResultsTest, HolesShowTheStrokesAfterTheGrossScore) {
  addTeam("Eagles", "A", {{"Ames", 5, 36}, {"Baker", 5, -1}});
  pick("T1Option1(1)", "T1Option1(0)");  // hole by hole, gross with strokes
  ASSERT_TRUE(run());
  const long ames = rowWith(2, "Ames, Pat"), baker = rowWith(2, "Baker, Pat");
  EXPECT_EQ(text(3, ames), "5++");
  bool givenBack = false;
  for (long col = 3; col <= 21; ++col) givenBack = givenBack || text(col, baker) == "5-";
  EXPECT_TRUE(givenBack);
  EXPECT_FALSE(hidden(3));
}

TEST_F(CustomTeamResultsTest, TiedTeamsShareTheWinnersLine) {
  // Two players a team: the layout counts a gross and a net ball of different players.
  addTeam("Team A", "A", {{"Ames", 4}, {"Amos", 4}});
  addTeam("Team B", "A", {{"Baker", 4}, {"Bale", 4}});
  addTeam("Team C", "A", {{"Cole", 5}, {"Cobb", 5}});
  ASSERT_TRUE(run());
  // The lines below the heading are front, back and total, in that order, so the total is three
  // rows down.
  const long heading = rowWith(2, "===Team Winners (Rnd #1)===");
  ASSERT_GT(heading, 0);
  EXPECT_EQ(text(2, heading + 1), "Front: Team A; Team B");
  EXPECT_EQ(text(2, heading + 3), "Total: Team A; Team B");
  // Each team's rows belong to its block; the spacer after it starts the next.
  const platform::GridModel& body = viewer.BodyGrid();
  const long teamA = rowWith(2, "Team A");
  EXPECT_EQ(body.RowItemData(teamA), -1);
  EXPECT_EQ(body.RowItemData(teamA + 1), -1);
}

// A team short of a card the layout counts has no position and is no winner.
TEST_F(CustomTeamResultsTest, ATeamShortOfACountedCardRanksLast) {
  addTeam("Full", "A", {{"Ames", 5}, {"Baker", 5}, {"Cole", 5}, {"Drew", 5}});
  addTeam("Short", "A", {{"Egan", 4}, {"Funk", 4}, {"Gray", 4}, {"Hale", 0}});
  addTeam("Lone", "A", {{"Ives", 3}, {"Jory", 0}, {"Kent", 0}, {"Lund", 0}});
  options.sortKeys[0] = {31, -1};  // the round total of round 1, lowest first
  struct Case {
    std::string code;
    std::vector<std::string> order;  // team, front, back and round positions
    std::string winner;
  };
  // A score of 0 means no card. L1234 needs four cards, which Full alone has. L12 needs two, so
  // Short qualifies with three cards and its 4 + 4 on each hole beats Full's 5 + 5. Lone has one
  // card and is unplaced both times despite the lowest score.
  const Case cases[] = {
      {"L1234", {"Full 111", "Lone ", "Short "}, "Full"},    // every card
      {"L12", {"Short 111", "Full 222", "Lone "}, "Short"},  // the best two
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    TeamResultsLayout layout = TeamResultsLayout::newLayout();
    for (int i = 1; i <= model::teamresults::kScoreIndexes; ++i) layout.SetNetScoresToUse(0, i, c.code);
    model::teamresults::saveLayout(data.context.dataFolder(), "BestBall", ".rr", layout);
    ASSERT_TRUE(run());
    std::vector<std::pair<long, std::string>> rows;
    for (const char* team : {"Full", "Short", "Lone"}) {
      const long row = rowWith(2, team);
      // Joins the three position cells to the name: 111 is first on the front, back and round, and
      // an unplaced team leaves just the name and a space.
      rows.emplace_back(row, std::string(team) + " " + text(12, row) + text(22, row) + text(23, row));
    }
    // Sorting by row number gives the printed order. A team not found would have row 0, come first
    // and fail the comparison.
    std::sort(rows.begin(), rows.end());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].second, c.order[i]);
    const long heading = rowWith(2, "===Team Winners (Rnd #1)===");
    // The colon before the name makes the match fail if a tied team is listed ahead of the winner.
    for (int line = 1; line <= 3; ++line) EXPECT_THAT(text(2, heading + line), ::testing::EndsWith(": " + c.winner));
  }
}

TEST_F(CustomTeamResultsTest, OneLaterRoundShowsOnlyItsOwnBlock) {
  data.tournament().SetNumRounds(3);
  addTeam("Eagles", "A", {{"Ames", 4}});
  options = XReportParameterValues(3);
  check("T1Check(2)");
  // The two lists are the first and last round to show, counted from zero, so 1 in both means
  // round 2 alone. Round 2 keeps its own columns from 52 on and the whole first block is hidden;
  // with one round shown there is no round heading.
  check("T1List(0)", 1);
  check("T1List(1)", 1);
  ASSERT_TRUE(run());
  EXPECT_EQ(rowWith(73, "Round #2"), 0);
  EXPECT_TRUE(hidden(74));  // the total over the rounds so far
  EXPECT_FALSE(hidden(52));
  EXPECT_FALSE(hidden(73));
  for (long col = 2; col <= 50; ++col) EXPECT_TRUE(hidden(col)) << col;
  EXPECT_EQ(text(52, rowWith(52, "===Team Winners (Rnd #2)===")), "===Team Winners (Rnd #2)===");
}

TEST_F(CustomTeamResultsTest, TwoRoundsAreHeadedAndBreakAcrossPages) {
  addTeam("Eagles", "A", {{"Ames", 4}});
  // The first round stays at the first entry, so this shows rounds 1 and 2. Round 2's names in 52
  // and its holes are hidden, which leaves 62 (12 + 50) as the place for the page break.
  check("T1List(1)", 1);
  ASSERT_TRUE(run());
  EXPECT_EQ(text(23, 1), "Round #1");
  EXPECT_EQ(text(73, 1), "Round #2");
  EXPECT_TRUE(hidden(52));                          // names only in the first round's block
  EXPECT_TRUE(viewer.BodyGrid().ColPageBreak(62));  // "Out", the first column shown of round 2
  EXPECT_GT(rowWith(2, "===Team Winners (Rnd #2)==="), rowWith(2, "===Team Winners (Rnd #1)==="));
}

// Columns 12 to 22 cover the out total, the back nine and the in total. Out would equal the
// round's total in 23, and for the same reason the winners have a single Total line.
TEST_F(CustomTeamResultsTest, NineHoleRoundsHideTheBackNineAndListOnlyTotals) {
  data.tournament().SetRoundType(9);
  addTeam("Eagles", "A", {{"Ames", 4}, {"Amos", 4}});
  pick("T1Option1(1)", "T1Option1(0)");
  ASSERT_TRUE(run());
  for (long col = 12; col <= 22; ++col) EXPECT_TRUE(hidden(col)) << col;
  EXPECT_FALSE(hidden(11));
  EXPECT_FALSE(hidden(23));
  const long heading = rowWith(2, "===Team Winners (Rnd #1)===");
  EXPECT_EQ(text(2, heading + 1), "Total: Eagles");
  EXPECT_EQ(text(2, heading + 2), "");
}

TEST_F(CustomTeamResultsTest, ALayoutThatCannotLoadEndsWithTheNoticeAndAnIdleViewer) {
  addTeam("Eagles", "A", {{"Ames", 4}});
  viewer.fields().layoutName = "Missing";
  // Runs on another thread so that the test can check the report ends within a second and does not
  // wait on something. The viewer and the messages are read after get(), when that thread has
  // finished.
  auto done = std::async(std::launch::async, [this] { return run(); });
  ASSERT_EQ(done.wait_for(std::chrono::seconds(1)), std::future_status::ready);
  EXPECT_FALSE(done.get());
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, kReportCannotLoad);
  EXPECT_TRUE(viewer.controls().commandsEnabled);
  EXPECT_FALSE(viewer.controls().busyPointer);
}

// The dialog's answer decides the outcome: Cancel leaves the grid without the team, and OK builds
// the report with the options the dialog hands back. The caller passes a layout name without an
// extension, and the report fills in .rr.
TEST_F(CustomTeamResultsTest, TheReportsMenuChoiceAsksForTheOptionsFirst) {
  addTeam("Eagles", "A", {{"Ames", 4}});
  dialogs.teamOptions = options;
  dialogs.action = "Cancel";
  TeamResultsLayoutReport(TeamReportFixture::run, "BestBall");
  EXPECT_EQ(dialogs.teamOptionLayouts, std::vector<std::string>{"BestBall"});
  EXPECT_EQ(rowWith(2, "Eagles"), 0);
  dialogs.action = "OK";
  TeamResultsLayoutReport(TeamReportFixture::run, "BestBall");
  EXPECT_GT(rowWith(2, "Eagles"), 0);
  EXPECT_EQ(viewer.fields().layoutExtension, ".rr");
}

}  // namespace
}  // namespace kr::reports::testing
