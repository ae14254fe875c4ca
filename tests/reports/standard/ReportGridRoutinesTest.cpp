/*
 * Exercises the viewer's grid routines on small layouts: row heights, linked column widths,
 * borders, text styles, and the state around clearing and finishing a report. show() writes a
 * layout, displays it and finishes the view, and a test then changes the grid and calls the
 * routine that has to react. Many routines work on the active cell, so SetActiveCell has to come
 * before the style call. The viewer lives through the whole test, so a flag set in one case of a
 * loop is still there in the next unless it is reset.
 */
#include "ViewerFixture.h"
#include "reports/standard/viewer/ReportStyles.h"

namespace kr::reports::testing {
namespace {

class ReportGridRoutines : public ViewerFixture {
 protected:
  ReportGridRoutines() {
    addPlayer("Ames", "A");
    addPlayer("Baker", "A");
    addPlayer("Cole", "B");
  }
  void show(const LayoutSpec& spec, bool linkedWidths = true) {
    // The same layout name is written again on each call, so a test can show several layouts one
    // after the other.
    writeLayout("Routines", ".rt", spec);
    ASSERT_TRUE(viewer.DisplayCustomReport("Routines", ".rt", false));
    viewer.FinishReportView(linkedWidths);
  }
  static LayoutSpec twoGolfers() {
    LayoutSpec spec;
    // The keys are listed for both golfers of a row: columns 1 and 3 hold the name, columns 2 and
    // 4 the total.
    spec.keys = {"LFName", "TGrossTotal0", "LFName", "TGrossTotal0"};
    spec.golfersPerRow = 2;
    return spec;
  }
  platform::GridModel& body() { return viewer.BodyGrid(); }
};

TEST_F(ReportGridRoutines, RoundOfTheHoleColumns) {
  data.tournament().SetActiveRound(2);
  struct Case {
    std::vector<std::string> keys;
    int round;
  };
  // A hole column whose key ends in 0 follows the active round, set to 2 above, while a final 3
  // names round 3. Without hole or nine columns the result is 0, whatever the active round is.
  const Case cases[] = {
      {{"LFName", "TGrossTotal0"}, 0},
      {{"LFName", "THoleGrossScore010", "THoleGrossScore020"}, 2},
      {{"LFName", "TGrossTotal3", "THoleGrossScore013"}, 3},
      {{"LFName", "TGrossFrontTotal1"}, 1},
  };
  for (const Case& c : cases) {
    LayoutSpec spec;
    spec.keys = c.keys;
    show(spec);
    EXPECT_EQ(viewer.HoleColumnsRound(), c.round) << c.keys[1];
  }
}

TEST_F(ReportGridRoutines, BodyRowHeightIsCappedAndNeverBelowItsText) {
  LayoutSpec spec;
  spec.keys = {"LFName", "TGrossTotal0"};
  show(spec);
  // The height of the given row is taken over by the body rows from 2 on, but cut to 1500, and the
  // cut value is what the layout keeps.
  body().SetRowHeight(3, 2000);
  viewer.SetBodyRowHeight(3);
  for (long row = 2; row <= body().MaxRows(); ++row) EXPECT_EQ(body().RowHeight(row), 1500) << row;
  EXPECT_EQ(viewer.layout()->ReportBodyRowHeight(), 1500);

  body().SetActiveCell(1, 3);
  // The larger text goes into one cell of row 3. Its needed height then replaces the 300 asked
  // for, also on row 2, whose own text is not enlarged.
  viewer.TextStyle(40);
  body().SetRowHeight(3, 300);
  viewer.SetBodyRowHeight(3);
  const long needed = body().tallestText(3);
  // Guards the case itself: if the text fitted into 300, the next checks would say nothing about
  // the lower limit.
  ASSERT_GT(needed, 300);
  EXPECT_EQ(body().RowHeight(2), needed);
  EXPECT_EQ(viewer.layout()->ReportBodyRowHeight(), needed);
}

TEST_F(ReportGridRoutines, LinkedWidthsFollowTheSameFieldInEveryGolferBlock) {
  for (const bool linked : {true, false}) {
    show(twoGolfers(), linked);
    // Equal headings mark columns 1 and 3 as the same field, and different ones keep column 2 out.
    // Without this the width checks below would prove nothing.
    ASSERT_EQ(body().Text(1, 0), body().Text(3, 0));
    ASSERT_NE(body().Text(1, 0), body().Text(2, 0));
    const long second = body().ColWidth(2), fourth = body().ColWidth(4), third = body().ColWidth(3);
    body().SetColWidth(1, 3333);
    viewer.BodyColumnWidthChanged(1);
    EXPECT_EQ(body().ColWidth(3), linked ? 3333 : third) << linked;
    EXPECT_EQ(body().ColWidth(2), second) << linked;
    EXPECT_EQ(body().ColWidth(4), fourth) << linked;
  }
}

TEST_F(ReportGridRoutines, RowHeightQuestionMarksSharedRowsForRebuild) {
  struct Case {
    bool twoGolfers;
    platform::MessageResult answer;
    bool allRowsChanged;
    bool rebuild;
  };
  // The rebuild mark depends on the layout, not on the answer: with two golfers in a row it is set
  // for Yes and No alike, with one golfer it stays off. The answer decides just whether the other
  // rows take the height.
  const Case cases[] = {
      {true, platform::MessageResult::Yes, true, true},
      {true, platform::MessageResult::No, false, true},
      {false, platform::MessageResult::Yes, true, false},
  };
  for (const Case& c : cases) {
    LayoutSpec spec = c.twoGolfers ? twoGolfers() : LayoutSpec{};
    if (!c.twoGolfers) spec.keys = {"LFName", "TGrossTotal0"};
    show(spec);
    // Cleared here because a true left by the case before would hide a missing mark, or fail the
    // last case, which expects false.
    viewer.fields().rebuildBeforePrint = false;
    const long before = body().RowHeight(3);
    body().SetRowHeight(2, 700);
    // The answer has to be queued before the height change is reported, as that call asks the
    // question.
    prompter.messageAnswers.push_back(c.answer);
    viewer.BodyRowHeightChanged(2);
    ASSERT_FALSE(prompter.messages.empty());
    EXPECT_EQ(prompter.messages.back().text, "Change all rows to this height?");
    EXPECT_EQ(prompter.messages.back().title, "Change all rows?");
    EXPECT_EQ(body().RowHeight(3), c.allRowsChanged ? 700 : before) << c.twoGolfers;
    EXPECT_EQ(viewer.fields().rebuildBeforePrint, c.rebuild) << c.twoGolfers;
  }
}

TEST_F(ReportGridRoutines, BorderColourIndexOutsideTheTableKeepsTheLastColour) {
  LayoutSpec spec;
  spec.keys = {"LFName", "TGrossTotal0"};
  show(spec);
  body().SetActiveCell(1, 2);
  // This call picks a colour from the table. The later one passes 9, outside the table, and row 3
  // still gets the colour chosen here.
  viewer.SetRowStyle(2, 8);
  body().SetActiveCell(1, 3);
  viewer.SetRowStyle(9, 4);
  EXPECT_EQ(body().style(2, 3).top.colour, 0xC0C0C0u);
  EXPECT_EQ(body().style(2, 3).top.style, platform::BorderStyle::Solid);

  body().SetActiveCell(2, 2);
  // Outlines rows 2 to 4 of the active column, 2. The second call with 0 as its first argument
  // takes these borders off again, including the top border that row 3 had from SetRowStyle in
  // this column.
  viewer.SetColumnStyle(4, kOutlineCells, 2, 4);
  EXPECT_EQ(body().style(2, 3).left.style, platform::BorderStyle::Solid);
  viewer.SetColumnStyle(0, kOutlineCells, 2, 4);
  for (long row = 2; row <= 4; ++row) {
    EXPECT_EQ(body().style(2, row).left.style, platform::BorderStyle::None) << row;
    EXPECT_EQ(body().style(2, row).bottom.style, platform::BorderStyle::None) << row;
  }
  EXPECT_EQ(body().style(1, 3).top.style, platform::BorderStyle::Solid) << "other columns keep theirs";
}

TEST_F(ReportGridRoutines, TextStyleWorksOnTheBlockInBlockMode) {
  LayoutSpec spec;
  spec.keys = {"LFName", "TGrossTotal0"};
  show(spec);
  body().SetActiveCell(1, 2);
  viewer.SetBlockMode(platform::GridRange::block(1, 3, 2, 4));
  // One style number sets both bold and size 12. The checks look at two opposite corners of the
  // block, cells (2, 4) and (1, 3).
  viewer.TextStyle(2412);
  viewer.EndBlockMode();
  EXPECT_TRUE(body().style(2, 4).font.bold);
  EXPECT_EQ(body().style(1, 3).font.size, 12);
  EXPECT_FALSE(body().style(1, 2).font.bold) << "the current cell is outside the block";
}

TEST_F(ReportGridRoutines, NarrowColumnsWidenToTheirTextButNotABlankSpacer) {
  LayoutSpec spec;
  spec.keys = {"LFName", "Verticallines1", "TGrossTotal0"};
  show(spec);
  const std::string wide = "A name far wider than three hundred twips";
  // The same long text goes into all three columns, so what separates them is the column's key and
  // its width: column 2 is a spacer by its key and keeps 300, and column 3 is already wide enough
  // to be left alone.
  for (long col = 1; col <= 3; ++col) body().SetText(col, 2, wide);
  body().SetColWidth(1, 300);
  body().SetColWidth(2, 300);
  body().SetColWidth(3, 1000);
  viewer.AutoFitNarrowColumns();
  EXPECT_GT(body().ColWidth(1), 300);
  EXPECT_EQ(body().ColWidth(2), 300);
  EXPECT_EQ(body().ColWidth(3), 1000) << "not narrow";
}

TEST_F(ReportGridRoutines, ClearAndFinishFrameTheReport) {
  LayoutSpec spec;
  spec.keys = {"LFName", "TGrossTotal0"};
  show(spec);
  // Set so that the later check can show FinishReportView turning it off.
  viewer.fields().includeAllTeams = true;
  // Clearing leaves the viewer locked, with the commands and the body off and the busy pointer on.
  // FinishReportView has to follow before the commands can be used again.
  viewer.ClearReport();
  EXPECT_FALSE(viewer.controls().commandsEnabled);
  EXPECT_FALSE(viewer.controls().bodyEnabled);
  EXPECT_TRUE(viewer.controls().busyPointer);
  EXPECT_EQ(body().MaxRows(), ReportViewerCore::kClearedBodyRows);
  EXPECT_EQ(body().MaxCols(), 0);
  EXPECT_TRUE(body().printSettings().header.empty());
  EXPECT_EQ(viewer.HeaderGrid().MaxRows(), 3);
  EXPECT_EQ(viewer.HeaderGrid().Text(2, 1), "");

  // The title is set after the clear and before the finish, which copies it to the window caption.
  viewer.fields().reportTitle = "Net Results";
  viewer.FinishReportView(true);
  EXPECT_FALSE(viewer.fields().includeAllTeams);
  EXPECT_TRUE(viewer.fields().linkedColumnWidths);
  EXPECT_TRUE(viewer.controls().commandsEnabled);
  EXPECT_EQ(viewer.controls().caption, "Net Results");
  EXPECT_EQ(viewer.controls().status, kNextReportStatus);
  // No data was added after the clear, so the rows that remain are just the empty ones kept below
  // a report.
  EXPECT_EQ(body().MaxRows(), ReportViewerCore::kEmptyRowsBelow);
  EXPECT_TRUE(body().ReDraw());
}

}  // namespace
}  // namespace kr::reports::testing
