/*
 * Checks how GridClass turns a column layout and a source of values into a formatted GridModel,
 * both for lists and for paged reports. FakeValues supplies recognisable values, and viewOf and
 * layoutOf set up a GridClass on top of it. The list tests format the grid, add the rows
 * themselves and build them one at a time. Most report tests use the ReportBuild fixture, which
 * saves and reloads a layout and then lets BuildRowReport pick the row. Widths, heights and load
 * counters settle when the build is ended, so the order is format, build, end.
 */
#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/grid/GridModel.h"
#include "reports/ColumnValueSource.h"
#include "reports/GridClass.h"

namespace kr::reports {
namespace {

using platform::BorderStyle;
using platform::CellType;
using platform::GridModel;
using platform::HAlign;

// Values that show which record and row a cell was built for.
class FakeValues : public ColumnValueSource {
 public:
  // ReportBuild::build changes this before every row, so an IDNum cell names the record it was
  // built for.
  int record = 0;
  // Covers a text, a whole number, a fraction and a flag, so the tests see how each kind is
  // written: 72 becomes "72" and true becomes "1". Position hands back the rownumber it was given,
  // which exposes the place GridClass works out for a record. Keys not listed here, such as
  // Birthday, give an empty value.
  ColumnValue Value(std::string_view key, int rownumber) const override {
    if (key == "LFName") return "Smith, Al";
    if (key == "TGrossTotal0") return 72;
    if (key == "XTotalEarnings") return 12.5;
    if (key == "Position") return rownumber;
    if (key == "TLockFlag0") return true;
    if (key == "IDNum") return record;
    return ColumnValue();
  }
  // The first currency caption is what <MISCFIELDNAME13> resolves to, so the header
  // "<MISCFIELDNAME13> paid" reads "Fees paid".
  CustomFieldCaptions Captions() const override {
    CustomFieldCaptions c;
    c.currency[0] = "Fees";
    return c;
  }
};

// One folder per test process, so that tests running side by side never share layout files.
std::filesystem::path noFolder() {
  // The static is created on the first call and lives until the process ends, so later calls
  // return the same path and prepare can delete the files saved there.
  static const kr::testing::TempFolder folder;
  return folder.path();
}

// The view keeps the address of values, so the caller's object must outlive it. Columns count up
// from firstColumn: six keys from 2 take columns 2 to 7, and column 1 stays free for the caller.
GridClass viewOf(const FakeValues& values, std::initializer_list<const char*> keys, int firstColumn) {
  GridClass view(noFolder(), &values);
  view.SetListType("Player");
  view.GridColProp().AssignColumnProperties("Player", false);
  int col = firstColumn;
  for (const char* key : keys) view.SetColumnOrder(col++, key);
  return view;
}

// The catalogue entries are changed before formatting, because headers and widths are taken from
// them: LFName gets 2222 while MiscC1X keeps the default 500.
TEST(GridClassFormat, ViewColumnsTakeTheirCatalogueLook) {
  FakeValues values;
  GridClass view = viewOf(values, {"LFName", "MiscC1X", "Birthday", "TTeeTime0", "TLockFlag0", "XTotalEarnings"}, 2);
  view.GridColProp().GridColumns.Find("MiscC1X")->ColumnHeaderName = "<MISCFIELDNAME13> paid";
  view.GridColProp().GridColumns.Find("LFName")->Width = 2222;
  view.SetListNumberofColsFrozen(2);
  GridModel grid(3, 40);
  grid.SetText(1, 1, "old");

  // The two calls together turn a grid of 3 columns and 40 rows into one of 7 columns, the free
  // one plus six keys, and no rows.
  view.FormatGridList(grid, false, 1);
  view.FormatColumnsList(grid, 2);
  EXPECT_EQ(grid.MaxCols(), 7);
  EXPECT_EQ(grid.MaxRows(), 0);
  EXPECT_EQ(grid.ColsFrozen(), 2);
  EXPECT_FALSE(grid.DisplayRowHeaders());
  EXPECT_EQ(grid.ColWidth(0), 0);
  EXPECT_EQ(grid.CursorStyle(), 2);
  EXPECT_TRUE(grid.style(3, 0).font.bold);
  EXPECT_EQ(grid.Text(1, 0), "");
  EXPECT_EQ(grid.Text(2, 0), "Name");
  EXPECT_EQ(grid.Text(3, 0), "Fees paid");
  EXPECT_EQ(grid.ColWidth(2), 2222);
  EXPECT_EQ(grid.ColWidth(3), 500);

  // Formatting left no rows, so one is added to read the looks of the columns through its cells.
  grid.SetMaxRows(1);
  EXPECT_EQ(grid.Text(1, 1), "");  // cleared with the format
  EXPECT_EQ(grid.style(2, 1).hAlign, HAlign::Left);
  EXPECT_EQ(grid.style(3, 1).type, CellType::Float);
  EXPECT_EQ(grid.style(3, 1).hAlign, HAlign::Right);
  EXPECT_EQ(grid.style(4, 1).type, CellType::Date);
  EXPECT_EQ(grid.style(4, 1).dateFormat, 2);
  EXPECT_TRUE(grid.style(4, 1).dateCentury);
  EXPECT_EQ(grid.style(5, 1).type, CellType::Time);
  EXPECT_FALSE(grid.style(5, 1).time24Hour);
  EXPECT_EQ(grid.style(6, 1).type, CellType::CheckBox);
  EXPECT_EQ(grid.style(6, 1).hAlign, HAlign::Centre);
  EXPECT_EQ(grid.style(2, 1).maxEditLen, 32767);
  EXPECT_EQ(grid.ColItemData(7), 2);
  EXPECT_EQ(grid.ColItemData(2), 0);
}

TEST(GridClassFormat, ViewRowsAndFirstUseSizing) {
  FakeValues values;
  GridClass view = viewOf(values, {"LFName", "TGrossTotal0", "TLockFlag0"}, 2);
  GridModel grid;
  view.FormatGridList(grid, false, 1);
  view.FormatColumnsList(grid, 2);
  grid.SetMaxRows(2);
  // BuildRowList fills the active row, so the cell must be moved first. It writes from column 2
  // onwards, and the text put in column 1 survives.
  for (long row = 1; row <= 2; ++row) {
    grid.SetActiveCell(1, row);
    grid.SetText(1, row, "keep");
    view.BuildRowList(grid, 2);
  }
  EXPECT_EQ(grid.Text(1, 2), "keep");
  EXPECT_EQ(grid.Text(2, 2), "Smith, Al");  // no padding in lists
  EXPECT_EQ(grid.Text(3, 2), "72");
  EXPECT_EQ(grid.Text(4, 2), "1");

  // A count of 0 stands for a list that was not sized yet: EndListBuild fits the columns to their
  // widest text plus padding on both sides and raises the count to 2. With that count, the second
  // call leaves the 3333 set by hand.
  view.SetNumTimesListLoaded(0);
  view.EndListBuild(grid);
  EXPECT_EQ(view.NumTimesListLoaded(), 2);
  EXPECT_EQ(grid.ColWidth(2), grid.widestText(2) + 2 * platform::kCellPaddingTwips);
  EXPECT_GE(grid.RowHeight(0), 255);

  grid.SetColWidth(2, 3333);
  view.EndListBuild(grid);  // a later build keeps the widths
  EXPECT_EQ(grid.ColWidth(2), 3333);
}

// Repeats the block of keys once per golfer: {Position, IDNum} for two golfers gives columns 1 to
// 4, with the second block starting at column 3. Columns and golfers per row are in place before
// NumberColumnsInBlocks runs. Font style 2 shows up as italic in the body and style 1 as bold in
// the header.
GridClass layoutOf(const FakeValues& values, std::vector<std::string> blockKeys, int golfersPerRow) {
  GridClass layout(noFolder(), &values);
  layout.SetReportType("Player");
  layout.GridColProp().AssignColumnProperties("Player", true);
  int col = 1;
  for (int b = 0; b < golfersPerRow; ++b) {
    for (const auto& key : blockKeys) layout.SetColumnOrder(col++, key);
  }
  layout.SetReportGolferPerRow(static_cast<std::int16_t>(golfersPerRow));
  layout.NumberColumnsInBlocks();
  layout.SetReportShowVGrid(true);
  layout.SetReportBodyFont("Arial");
  layout.SetReportBodyFontSize(9);
  layout.SetReportBodyFontStyle(2);
  layout.SetReportColumnHeaderFont("Arial");
  layout.SetReportColumnHeaderFontSize(10);
  layout.SetReportColumnHeaderFontStyle(1);
  return layout;
}

// Formatting alone leaves one frozen row for the headers. Body rows come later from
// BuildRowReport, starting at row 2.
TEST(GridClassFormat, ReportHeaderRows) {
  FakeValues values;
  GridClass layout = layoutOf(values, {"Position", "LFName", "TGrossTotal0", "Verticallines1"}, 1);
  GridModel grid;
  layout.FormatGridReport(grid);
  EXPECT_EQ(grid.MaxCols(), 4);
  EXPECT_EQ(grid.MaxRows(), 1);
  EXPECT_EQ(grid.RowsFrozen(), 1);
  EXPECT_TRUE(grid.DisplayRowHeaders());
  EXPECT_EQ(grid.ColWidth(0), 250);
  EXPECT_TRUE(grid.GridShowVert());
  EXPECT_FALSE(grid.GridShowHoriz());
}

// The layout holds a pointer to values, which is declared first and therefore destroyed last.
// GoogleTest makes a new fixture for each test, so grid and record start afresh.
class ReportBuild : public ::testing::Test {
 protected:
  // Loads and formats a layout the way LoadGridReport does with a grid.
  void prepare(std::vector<std::string> blockKeys, int golfersPerRow) {
    layout = std::make_unique<GridClass>(layoutOf(values, std::move(blockKeys), golfersPerRow));
    // The load must return as many columns as were saved. The files can go at once, since the
    // layout now lives in memory. A failed ASSERT leaves only this function, and the test body
    // goes on.
    ASSERT_TRUE(layout->SaveGridReport("t_build", ".rt"));
    ASSERT_EQ(layout->LoadGridReport("t_build", ".rt", &grid), layout->ColumnCount());
    std::filesystem::remove(noFolder() / "t_build.rt1");
    std::filesystem::remove(noFolder() / "t_build.rt2");
  }
  // BuildRowReport chooses the row and moves the active row itself, so the record number goes into
  // the row header after the call. Numbering restarts at 1 with each call.
  void build(int records) {
    for (int r = 1; r <= records; ++r) {
      values.record = r;
      ASSERT_TRUE(layout->BuildRowReport(grid));
      grid.SetText(0, grid.ActiveRow(), std::to_string(r));
    }
  }

  FakeValues values;
  GridModel grid;
  std::unique_ptr<GridClass> layout;
};

// Row 0 holds the column numbers in a font of its own, row 1 the captions in the header font, and
// the body font is set on the column. The load in prepare leaves the counter at 1, which counts as
// first use.
TEST_F(ReportBuild, HeaderCellsAndColumnNumbers) {
  prepare({"Position", "LFName", "TGrossTotal0", "Verticallines1"}, 1);
  EXPECT_EQ(layout->NumTimesReportLoaded(), 1);
  EXPECT_EQ(grid.Text(1, 0), "1");
  EXPECT_EQ(grid.Text(3, 0), "3");
  EXPECT_EQ(grid.style(2, 0).font.name, "MS Sans Serif");
  EXPECT_EQ(grid.style(2, 0).font.size, 8);
  EXPECT_EQ(grid.Text(2, 1), "Name");
  EXPECT_EQ(grid.Text(3, 1), "Gross Score");
  const auto& header = grid.style(3, 1);
  EXPECT_EQ(header.backColour, 0xC0FFC0u);
  EXPECT_EQ(header.hAlign, HAlign::Centre);
  EXPECT_EQ(header.type, CellType::Edit);
  EXPECT_TRUE(header.font.bold);
  EXPECT_FALSE(header.font.italic);
  EXPECT_EQ(header.font.size, 10);
  EXPECT_EQ(header.right.style, BorderStyle::Solid);
  EXPECT_EQ(header.top.style, BorderStyle::Solid);
  EXPECT_EQ(header.bottom.style, BorderStyle::Solid);
  EXPECT_EQ(header.left.style, BorderStyle::None);
  EXPECT_EQ(grid.style(4, 1).left.style, BorderStyle::Solid);  // vertical-lines column
  EXPECT_EQ(grid.columnStyle(3).font.size, 9);
  EXPECT_TRUE(grid.columnStyle(3).font.italic);
  EXPECT_EQ(grid.ColItemData(1), 2);
}

// Row 1 is the header, so record r lands in row r + 1 and three records end in row 4.
TEST_F(ReportBuild, OneGolferPerRowFillsRowsDownwards) {
  prepare({"Position", "LFName", "TGrossTotal0", "IDNum", "Verticallines1"}, 1);
  build(3);
  EXPECT_EQ(grid.MaxRows(), 4);
  EXPECT_EQ(grid.ActiveRow(), 4);
  EXPECT_EQ(grid.Text(1, 2), "1");
  EXPECT_EQ(grid.Text(1, 4), "3");
  EXPECT_EQ(grid.Text(2, 2), " Smith, Al");  // left aligned: one leading blank
  EXPECT_EQ(grid.Text(3, 2), "72");          // centred: unchanged
  EXPECT_EQ(grid.Text(0, 3), "2");
  EXPECT_EQ(grid.style(5, 3).left.style, BorderStyle::Solid);
  EXPECT_EQ(grid.ColWidth(5), 8);  // vertical lines as the last column
  EXPECT_EQ(grid.RowHeight(2), 255);

  // Ending the build turns redrawing on and returns to row 1. The height of the first body row is
  // stored as the body row height, which builds of a used layout give to their new rows.
  layout->EndReportBuild(grid);
  EXPECT_TRUE(grid.ReDraw());
  EXPECT_EQ(grid.ActiveRow(), 1);
  EXPECT_TRUE(grid.style(2, 1).multiLine);
  EXPECT_EQ(layout->ReportBodyRowHeight(), grid.RowHeight(2));
  EXPECT_EQ(grid.ColWidth(2), grid.widestText(2) + 2 * platform::kCellPaddingTwips);  // first use: sized to the texts
}

// Right-aligned text takes its blank at the end, where left-aligned text takes it in front.
TEST_F(ReportBuild, RightAlignedTextsGetATrailingBlank) {
  prepare({"XTotalEarnings"}, 1);
  build(1);
  EXPECT_EQ(grid.Text(1, 2), "12.5 ");
}

TEST_F(ReportBuild, TwoGolfersPerRowTurnBlocksAtThePageFoot) {
  prepare({"Position", "IDNum"}, 2);
  grid.SetMaxRows(400);
  // One of the 50 rows goes to the header, so a block has 49 body rows and a page holds 2 * 49 =
  // 98 records. The next page starts its body at row 2 + 50 = 52, which leaves row 51 empty.
  layout->SetNumberRowsPerPage(50);
  build(99);
  // Records 1-49 in block 1, 50-98 in block 2, both in rows 2-50.
  EXPECT_EQ(grid.Text(2, 2), "1");
  EXPECT_EQ(grid.Text(2, 50), "49");
  EXPECT_EQ(grid.Text(4, 2), "50");
  EXPECT_EQ(grid.Text(4, 50), "98");
  EXPECT_EQ(grid.Text(2, 51), "");
  // Record 99 starts page 2 in row 52 of block 1, with a page break there.
  EXPECT_EQ(grid.Text(2, 52), "99");
  EXPECT_TRUE(grid.RowPageBreak(52));
  EXPECT_FALSE(grid.RowPageBreak(51));
  EXPECT_EQ(grid.ActiveRow(), 52);
  // Positions follow the records' places in the sorted body, not the grid rows.
  EXPECT_EQ(grid.Text(1, 2), "1");
  EXPECT_EQ(grid.Text(3, 2), "50");
  EXPECT_EQ(grid.Text(3, 50), "98");
  EXPECT_EQ(grid.Text(1, 52), "99");
}

// No rows are added beforehand, so the build has to grow the grid. With 4 rows per page a page
// holds 3 * 3 = 9 records, and record 10 goes to row 2 + 4 = 6.
TEST_F(ReportBuild, ThreeGolfersPerRowGrowTheGrid) {
  prepare({"IDNum"}, 3);
  layout->SetNumberRowsPerPage(4);
  build(10);
  // Pages of 3 body rows per block: rows 2-4, then from row 6.
  EXPECT_EQ(grid.Text(1, 4), "3");
  EXPECT_EQ(grid.Text(2, 2), "4");
  EXPECT_EQ(grid.Text(3, 4), "9");
  EXPECT_EQ(grid.Text(1, 6), "10");
  EXPECT_TRUE(grid.RowPageBreak(6));
}

TEST_F(ReportBuild, RowsPerPageOfZeroOrLessFillTheFirstBlockDownwards) {
  // Without a positive page length there is no page foot at which to turn to block 2, so column 4
  // stays empty. The second pass prepares the same grid again and so also covers formatting over a
  // filled one.
  for (int rowsPerPage : {0, -3}) {
    prepare({"Position", "IDNum"}, 2);
    layout->SetNumberRowsPerPage(static_cast<std::int16_t>(rowsPerPage));
    build(5);
    for (int r = 1; r <= 5; ++r) {
      EXPECT_EQ(grid.Text(2, r + 1), std::to_string(r)) << rowsPerPage;
      EXPECT_EQ(grid.Text(1, r + 1), std::to_string(r)) << rowsPerPage;
    }
    EXPECT_EQ(grid.Text(4, 2), "");
  }
}

TEST_F(ReportBuild, SeparatorLinesCountFirstBlockRowsOnly) {
  prepare({"IDNum"}, 2);
  // The value -2 gives a line below every second row of block 1. Rows 2, 3, 4, 5, 6, 8 and 9 count
  // as 1 to 7, so the lines fall on 3, 5 and 8. Counting block 2 as well would make row 8 the
  // eleventh and leave it without a line.
  layout->SetReportSeparatorLine(-2);
  layout->SetReportSeparatorLineColor(1);
  layout->SetNumberRowsPerPage(6);
  build(12);  // block 1 rows 2-6, block 2 rows 2-6, then block 1 from row 8; the count runs on
  for (long row : {3L, 5L, 8L}) {
    EXPECT_EQ(grid.style(1, row).bottom.style, BorderStyle::Solid) << row;
    EXPECT_EQ(grid.style(2, row).bottom.colour, 0xE0E0E0u) << row;
  }
  for (long row : {2L, 4L, 6L, 9L}) EXPECT_EQ(grid.style(1, row).bottom.style, BorderStyle::None) << row;
}

TEST_F(ReportBuild, RowHeightsOnceTheLayoutWasUsed) {
  prepare({"IDNum", "LFName"}, 1);
  // Set after prepare, because the load leaves the counter at 1. With 2, new rows take the stored
  // height of 400 instead of 255.
  layout->SetNumTimesReportLoaded(2);
  layout->SetReportBodyRowHeight(400);
  build(2);
  EXPECT_EQ(grid.RowHeight(3), 400);
  grid.SetColWidth(1, 2000);
  grid.SetColWidth(2, 2000);
  layout->EndReportBuild(grid);
  EXPECT_EQ(grid.ColWidth(1), 2000);  // wide enough and used before: widths kept
  EXPECT_EQ(layout->NumTimesReportLoaded(), 2);
}

TEST_F(ReportBuild, NarrowLayoutsAreSizedOnEveryBuild) {
  prepare({"IDNum", "LFName"}, 1);
  // Even a count of 7 does not protect two columns of 100: EndReportBuild treats the layout as
  // new, sets the count to 1 and fits the widths. Two columns of 2000 are kept in the test above.
  layout->SetNumTimesReportLoaded(7);
  build(2);
  grid.SetColWidth(1, 100);
  grid.SetColWidth(2, 100);
  layout->EndReportBuild(grid);
  EXPECT_EQ(layout->NumTimesReportLoaded(), 1);
  EXPECT_EQ(grid.ColWidth(2), grid.widestText(2) + 2 * platform::kCellPaddingTwips);
}

// SetRowHeight works from the grid, so no value source is passed. Wrapped text of 300 characters
// at size 40 in a column 100 wide asks for more than the limits allow: row 1, the header row of
// reports, stops at 3000 and the others at 1500. An empty cell at size 4 still gets 255.
TEST(GridClassFormat, RowHeightLimits) {
  GridClass any(noFolder());
  GridModel grid(1, 3);
  grid.applyStyle(platform::GridRange::all(), [](platform::CellStyle& s) {
    s.multiLine = true;
    s.font.size = 40;
  });
  grid.SetColWidth(1, 100);
  std::string tall(300, 'x');
  for (long row = 0; row <= 3; ++row) grid.SetText(1, row, tall);
  grid.SetText(1, 3, "");
  grid.applyStyle(platform::GridRange::rows(3, 3), [](platform::CellStyle& s) { s.font.size = 4; });
  any.SetRowHeight(grid, 1);
  any.SetRowHeight(grid, 2);
  any.SetRowHeight(grid, 3);
  any.SetRowHeight(grid, 0);
  EXPECT_EQ(grid.RowHeight(1), 3000);
  EXPECT_EQ(grid.RowHeight(2), 1500);
  EXPECT_EQ(grid.RowHeight(0), 1500);
  EXPECT_EQ(grid.RowHeight(3), 255);
}

}  // namespace
}  // namespace kr::reports
