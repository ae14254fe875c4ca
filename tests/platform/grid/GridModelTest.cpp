/*
 * Exercises GridModel directly, without files or a window: addressing, looks inherited from
 * columns, inserting and deleting, spans, change notices, selection, text measuring and sorting.
 * Small helpers flatten a column or the whole grid into strings, so a test states the expected
 * layout as plain data. Row and column 0 are headers and data starts at 1, which matters in nearly
 * every index below. Many tests apply several commands to one grid, so later expectations depend
 * on the earlier steps.
 */
#include "platform/grid/GridModel.h"
#include "platform/grid/GridTextMeasure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kr::platform;

namespace {
// Leaves out the header in row 0, so element 0 of the result is row 1.
std::vector<std::string> column(const GridModel& grid, long col) {
  std::vector<std::string> texts;
  for (long r = 1; r <= grid.MaxRows(); ++r) texts.push_back(grid.Text(col, r));
  return texts;
}

// Makes one data row for each text; grid rows count from 1 and the vector from 0, hence the r - 1.
GridModel gridWithColumn(const std::vector<std::string>& texts) {
  GridModel grid(2, static_cast<long>(texts.size()));
  for (long r = 1; r <= grid.MaxRows(); ++r) {
    grid.SetText(1, r, texts[r - 1]);
    grid.SetText(2, r, std::to_string(r));  // original position
  }
  return grid;
}
}  // namespace

// Valid indexes run from 0 to MaxCols and MaxRows inclusive. Writes beyond them are dropped
// without growing the grid, and reads beyond them, negative ones included, give an empty text.
TEST(GridModel, AddressesHeadersAndDataCellsAndIgnoresOutsideWrites) {
  GridModel grid(3, 2);
  grid.SetText(0, 1, "00042");
  grid.SetText(2, 0, "Name");
  grid.SetText(3, 2, "x");
  grid.SetText(4, 1, "outside");
  grid.SetText(1, 3, "outside");
  EXPECT_EQ(grid.Text(0, 1), "00042");
  EXPECT_EQ(grid.Text(2, 0), "Name");
  EXPECT_EQ(grid.Text(3, 2), "x");
  EXPECT_EQ(grid.Text(4, 1), "");
  EXPECT_EQ(grid.Text(-1, -1), "");
  EXPECT_EQ(grid.dataRowCount(), 2);
  EXPECT_EQ(grid.dataColCount(), 3);
  // The trailing blank must not stop the text from being read as a number.
  grid.SetText(2, 2, "72 ");
  EXPECT_DOUBLE_EQ(grid.Value(2, 2), 72);
}

// A change that covers a whole column, header included, is remembered as the column's look and
// passed on to new rows. A change to a single cell stays with that cell, so column 1 still hands
// out plain Edit cells.
TEST(GridModel, RowsAddedLaterTakeTheLookOfTheirColumn) {
  GridModel grid(3, 1);
  grid.applyStyle(GridRange::cols(2, 2), [](CellStyle& s) {
    s.type = CellType::CheckBox;
    s.hAlign = HAlign::Centre;
  });
  grid.applyStyle(GridRange::cell(1, 1), [](CellStyle& s) { s.font.bold = true; });
  grid.SetMaxRows(5);
  EXPECT_EQ(grid.cellType(2, 5), CellType::CheckBox);
  EXPECT_EQ(grid.style(2, 0).hAlign, HAlign::Centre);
  EXPECT_EQ(grid.cellType(1, 5), CellType::Edit);
  EXPECT_TRUE(grid.style(1, 1).font.bold);
  EXPECT_FALSE(grid.style(1, 2).font.bold);
  // A whole-grid change also reaches columns added later; a change of some rows does not.
  grid.applyStyle(GridRange::all(), [](CellStyle& s) { s.maxEditLen = 32767; });
  grid.applyStyle(GridRange::rows(2, 2), [](CellStyle& s) { s.font.italic = true; });
  grid.SetMaxCols(4);
  EXPECT_EQ(grid.style(4, 3).maxEditLen, 32767);
  EXPECT_FALSE(grid.style(4, 3).font.italic);
  EXPECT_TRUE(grid.style(3, 2).font.italic);
  // The changes made since set other fields of the look, so the CheckBox type given at the start
  // has to survive them.
  EXPECT_EQ(grid.cellType(2, 3), CellType::CheckBox);
}

// The steps build on each other. Inserting two rows at 2 moves the span from rows 3 to 4 down to
// rows 5 to 6; deleting rows 1 to 2 brings it back to 3 to 4. The column inserted at 1 then shifts
// it from columns 2 to 3 to columns 3 to 4.
TEST(GridModel, InsertAndDeleteMoveTextsSpansAndLines) {
  GridModel grid(3, 4);
  for (long r = 1; r <= 4; ++r) grid.SetText(1, r, "r" + std::to_string(r));
  grid.SetRowHeight(3, 900);
  ASSERT_TRUE(grid.addSpan({2, 3, 2, 2}));
  grid.InsertRows(2, 2);
  EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"r1", "", "", "r2", "r3", "r4"}));
  EXPECT_EQ(grid.RowHeight(5), 900);
  // Asks at the span's bottom right cell, so the look-up must find the span from any cell in it
  // and not just from its anchor.
  ASSERT_NE(grid.spanAt(3, 6), nullptr);
  EXPECT_EQ(grid.spanAt(3, 6)->row, 5);
  grid.DeleteRows(1, 2);
  EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"", "r2", "r3", "r4"}));
  grid.InsertCols(1, 1);
  EXPECT_EQ(grid.Text(2, 2), "r2");
  EXPECT_EQ(grid.MaxCols(), 4);
  grid.DeleteCols(3, 1);  // the span's anchor column: the span keeps its other column
  ASSERT_EQ(grid.spans().size(), 1u);
  EXPECT_EQ(grid.spans()[0], (CellSpan{3, 3, 1, 2}));
  EXPECT_EQ(grid.MaxCols(), 3);
}

namespace {
// Every cell's text, row after row, with rows joined by "|".
std::string allTexts(const GridModel& grid) {
  std::string out;
  for (long r = 0; r <= grid.MaxRows(); ++r) {
    if (r > 0) out += '|';
    // An empty cell still leaves its comma, so a blank row of five cells reads ",,,," and a text
    // that slipped by one column is visible.
    for (long c = 0; c <= grid.MaxCols(); ++c) out += (c > 0 ? "," : "") + grid.Text(c, r);
  }
  return out;
}
}  // namespace

// Each text names its first column and row, a to d and 0 to 2, so any cell that moves wrongly can
// be recognised. Inserting two columns at 2 puts them between b and c; deleting three from 1 then
// takes out b and both blanks.
TEST(GridModel, ColumnAndRowChangesKeepEveryCellInItsPlace) {
  GridModel grid(3, 2);
  for (long r = 0; r <= 2; ++r)
    for (long c = 0; c <= 3; ++c) grid.SetText(c, r, std::string(1, static_cast<char>('a' + c)) + std::to_string(r));
  grid.InsertCols(2, 2);
  EXPECT_EQ(allTexts(grid), "a0,b0,,,c0,d0|a1,b1,,,c1,d1|a2,b2,,,c2,d2");
  grid.DeleteCols(1, 3);
  EXPECT_EQ(allTexts(grid), "a0,c0,d0|a1,c1,d1|a2,c2,d2");
  grid.InsertRows(1, 1);
  grid.SetMaxCols(4);
  EXPECT_EQ(allTexts(grid), "a0,c0,d0,,|,,,,|a1,c1,d1,,|a2,c2,d2,,");
  // Cuts the grid to columns 0 and 1, which drops d. The row deleted next is the one holding a1
  // and c1, and raising the row count to 3 adds a blank row at the end.
  grid.SetMaxCols(1);
  grid.DeleteRows(2, 1);
  grid.SetMaxRows(3);
  EXPECT_EQ(allTexts(grid), "a0,c0|,|a2,c2|,");
}

// Rows without cells of their own take their look from the columns, and must stay in step with
// rows that do have some. The mix of column looks, a styled block, a clear and two inserts checks
// both sorts of row against the same rules.
TEST(GridModel, RowsNobodyWroteLookLikeTheirColumns) {
  GridModel grid(2, 6);
  CellStyle bold;
  bold.font.bold = true;
  grid.setColumnStylePtr(1, std::make_shared<const CellStyle>(bold));
  // Gives rows 2 and 3 looks of their own, so the column change that follows has to reach those
  // cells as well as the column.
  grid.applyStyle(GridRange::block(1, 2, 2, 3), [](CellStyle& s) { s.font.italic = true; });
  grid.applyStyle(GridRange::cols(2, 2), [](CellStyle& s) { s.backColour = 0x00FF00; });
  // With false the looks go too, and the cells fall back to their column's look: row 3 loses the
  // italic but keeps the back colour of its column.
  grid.ClearRange(GridRange::rows(3, 3), false);
  grid.InsertCols(1, 1);
  grid.InsertRows(5, 1);
  // Positions are those after both inserts: the old columns 1 and 2 are now 2 and 3, and column 1
  // is new and plain.
  struct Case {
    long col, row;
    bool bold, italic;
    GridColour back;
  } cases[] = {{2, 1, true, false, kGridWhite},  {2, 2, true, true, kGridWhite},  {3, 2, false, true, 0x00FF00},
               {3, 3, false, false, 0x00FF00},   {3, 4, false, false, 0x00FF00},  {3, 5, false, false, 0x00FF00},
               {1, 2, false, false, kGridWhite}, {1, 6, false, false, kGridWhite}};
  for (const Case& c : cases) {
    EXPECT_EQ(grid.style(c.col, c.row).font.bold, c.bold) << c.col << "," << c.row;
    EXPECT_EQ(grid.style(c.col, c.row).font.italic, c.italic) << c.col << "," << c.row;
    EXPECT_EQ(grid.style(c.col, c.row).backColour, c.back) << c.col << "," << c.row;
  }
  EXPECT_FALSE(grid.rowUntouched(2));
  EXPECT_TRUE(grid.rowUntouched(4));
}

// A span is refused when it shares a cell with another, as at (2, 2), or leaves the grid: {5, 5,
// 2, 1} would need a column 6. Spans that merely meet at a corner are fine.
TEST(GridModel, SpansMayNotOverlapAndClearRangeRemovesThoseStartingInIt) {
  GridModel grid(5, 5);
  EXPECT_TRUE(grid.addSpan({1, 1, 2, 2}));
  EXPECT_FALSE(grid.addSpan({2, 2, 2, 2}));
  EXPECT_FALSE(grid.addSpan({5, 5, 2, 1}));
  EXPECT_TRUE(grid.addSpan({3, 3, 2, 2}));
  grid.SetText(1, 1, "keep");
  grid.applyStyle(GridRange::cell(1, 1), [](CellStyle& s) { s.font.italic = true; });
  // True clears texts alone and keeps looks and spans. The second call, with false, also resets
  // the looks and removes the span that starts inside the block.
  grid.ClearRange(GridRange::block(1, 1, 2, 2), true);
  EXPECT_EQ(grid.Text(1, 1), "");
  EXPECT_TRUE(grid.style(1, 1).font.italic);
  EXPECT_EQ(grid.spans().size(), 2u);
  grid.ClearRange(GridRange::block(1, 1, 2, 2), false);
  EXPECT_FALSE(grid.style(1, 1).font.italic);
  ASSERT_EQ(grid.spans().size(), 1u);
  EXPECT_EQ(grid.spans()[0].col, 3);
}

// Changes are reported at once while drawing is on. While it is off they are held back, and a
// single Structure notice then stands for the text, the row count and the width together.
TEST(GridModel, ReportsChangesOnceWhenDrawingResumes) {
  GridModel grid(2, 2);
  std::vector<GridModel::Change> seen;
  grid.setListener([&](GridModel::Change c) { seen.push_back(c); });
  grid.SetText(1, 1, "a");
  EXPECT_EQ(seen, std::vector<GridModel::Change>{GridModel::Change::Cells});
  seen.clear();
  grid.SetReDraw(false);
  grid.SetText(1, 1, "b");
  grid.SetMaxRows(10);
  grid.SetColWidth(1, 400);
  EXPECT_TRUE(seen.empty());
  grid.SetReDraw(true);
  EXPECT_EQ(seen, std::vector<GridModel::Change>{GridModel::Change::Structure});
}

TEST(GridModel, SelectionListsSelectedRowsInGridOrder) {
  GridModel grid(3, 10);
  grid.selectBlock(GridRange::rows(7, 8));
  // Added after rows 7 to 8 but lying above them, so the result shows that rows are listed by
  // position and not by the order of selecting.
  grid.addSelection(GridRange::block(1, 2, 3, 2));
  EXPECT_EQ(grid.selectedRows(), (std::vector<long>{2, 7, 8}));
  EXPECT_TRUE(grid.isRowSelected(8));
  EXPECT_FALSE(grid.isRowSelected(3));
  grid.clearSelection();
  EXPECT_TRUE(grid.selectedRows().empty());
}

TEST(GridModel, MeasuresWidestTextAndTallestWrappedRow) {
  GridModel grid(2, 2);
  grid.SetText(1, 1, "abcd");
  grid.SetText(1, 2, "abcdefgh");
  // Measured before the column is narrowed and wrapping is turned on, as the yardstick for the
  // heights below.
  const long oneLine = grid.tallestText(1);
  EXPECT_EQ(grid.widestText(1), GridTextMeasure::current().measure("abcdefgh", grid.style(1, 2).font, 0).width);
  // A quarter of the widest text, rounded down, so the eight letters need at least four lines; a
  // line may hold less than the full width, hence the GE below. Row 1 no longer fits either, but
  // without multiLine it stays one line high.
  grid.SetColWidth(1, grid.widestText(1) / 4);
  grid.applyStyle(GridRange::cell(1, 2), [](CellStyle& s) { s.multiLine = true; });
  EXPECT_GE(grid.tallestText(2), 4 * oneLine);
  EXPECT_EQ(grid.tallestText(1), oneLine);
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct SortCase {
  const char* name;
  std::vector<std::string> texts;
  SortKind kind;
  SortOrder order;
  std::vector<std::string> expected;
};

class GridModelSort : public testing::TestWithParam<SortCase> {};

// Sorts all data rows and moves columns 0 to MaxCols along, with column 1 as the only key.
TEST_P(GridModelSort, OrdersOneKey) {
  const SortCase& c = GetParam();
  GridModel grid = gridWithColumn(c.texts);
  grid.sortRows(1, grid.MaxRows(), 0, grid.MaxCols(), {GridSortKey{1, c.order, c.kind}});
  EXPECT_EQ(column(grid, 1), c.expected);
}

// Equal keys keep their order in both directions, so descending gives b, B and not the reverse of
// ascending. Blank texts, a lone space included, go last either way. In PlusNumber a plus sign
// means below zero: +2.5 counts as -2.5 and sorts before +1, 0 and 3. The two bytes in the
// character code case are one accented letter in UTF-8, whose code is higher than that of f.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridModelSort,
    testing::Values(
        SortCase{"TextIgnoresCaseAndKeepsOrderOfEquals",
                 {"b", "A", "a", "B", "ab"},
                 SortKind::Text,
                 SortOrder::Ascending,
                 {"A", "a", "ab", "b", "B"}},
        SortCase{"TextDescendingKeepsOrderOfEquals",
                 {"b", "A", "a", "B"},
                 SortKind::Text,
                 SortOrder::Descending,
                 {"b", "B", "A", "a"}},
        SortCase{"TextByCharacterCode",
                 {"e", "\xC3\xA9", "f", "E"},
                 SortKind::Text,
                 SortOrder::Ascending,
                 {"e", "E", "f", "\xC3\xA9"}},
        SortCase{
            "TextOfNumbersSortsAsText", {"9", "100", "10"}, SortKind::Text, SortOrder::Ascending, {"10", "100", "9"}},
        SortCase{"NumbersAscending", {"9", "100", "10"}, SortKind::Number, SortOrder::Ascending, {"9", "10", "100"}},
        SortCase{"BlanksLastAscending",
                 {"", "5", " ", "-1", "3"},
                 SortKind::Number,
                 SortOrder::Ascending,
                 {"-1", "3", "5", "", " "}},
        SortCase{"BlanksLastDescending",
                 {"", "5", " ", "-1", "3"},
                 SortKind::Number,
                 SortOrder::Descending,
                 {"5", "3", "-1", "", " "}},
        SortCase{"PlusHandicapsBelowZero",
                 {"3", "+1", "0", "+2.5", "12"},
                 SortKind::PlusNumber,
                 SortOrder::Ascending,
                 {"+2.5", "+1", "0", "3", "12"}},
        SortCase{"EqualNumbersKeepOrder",
                 {"72", "70", "72.0", "70 "},
                 SortKind::Number,
                 SortOrder::Descending,
                 {"72", "72.0", "70", "70 "}}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(GridModel, SortByCellTypeReadsNumericCellsAsNumbers) {
  GridModel grid = gridWithColumn({"9", "100", "10"});
  grid.applyStyle(GridRange::cols(1, 1), [](CellStyle& s) { s.type = CellType::Integer; });
  // The key names no kind, so the cell's type decides. As texts the same values would come out as
  // 10, 100, 9.
  grid.sortRows(1, 3, 0, 2, {GridSortKey{1, SortOrder::Ascending}});
  EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"9", "10", "100"}));
}

// Only rows 2 and 4, holding 5 and 10, are Integer cells. Numbers form one group ahead of the
// texts, and descending order turns the groups round as well as their contents.
TEST(GridModel, SortByCellTypeKeepsNumbersAndTextsApart) {
  GridModel grid = gridWithColumn({"b", "5", "a", "10", "B"});
  for (long row : {2L, 4L}) grid.applyStyle(GridRange::cell(1, row), [](CellStyle& s) { s.type = CellType::Integer; });
  grid.sortRows(1, 5, 0, 2, {GridSortKey{1, SortOrder::Ascending}});
  EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"5", "10", "a", "b", "B"}));
  // Works on the result of the first sort, so the Integer type must have moved with its cells;
  // left behind in rows 2 and 4, it would now mark 10 and b.
  grid.sortRows(1, 5, 0, 2, {GridSortKey{1, SortOrder::Descending}});
  EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"b", "B", "a", "10", "5"}));
}

// Column 1 groups A before B. Within A, 70 puts p3 before p1; within B both have 70, so the third
// key, descending, puts p4 before p2. Column 0 is inside the sorted range, so the row headers
// travel too.
TEST(GridModel, SortUsesLaterKeysForTiesAndMovesWholeRowsWithLooks) {
  GridModel grid(3, 4);
  const char* data[4][3] = {{"A", "72", "p1"}, {"B", "70", "p2"}, {"A", "70", "p3"}, {"B", "70", "p4"}};
  for (long r = 1; r <= 4; ++r) {
    grid.SetText(0, r, std::to_string(100 + r));
    for (long c = 1; c <= 3; ++c) grid.SetText(c, r, data[r - 1][c - 1]);
  }
  grid.applyStyle(GridRange::cell(3, 1), [](CellStyle& s) { s.backColour = 0x00FF00; });
  grid.SetRowItemData(1, 7);
  grid.sortRows(
      1, 4, 0, 3,
      {GridSortKey{1, SortOrder::Ascending, SortKind::Text}, GridSortKey{2, SortOrder::Ascending, SortKind::Number},
       GridSortKey{3, SortOrder::Descending, SortKind::Text}});
  EXPECT_EQ(column(grid, 3), (std::vector<std::string>{"p3", "p1", "p4", "p2"}));
  EXPECT_EQ(column(grid, 0), (std::vector<std::string>{"103", "101", "104", "102"}));
  // The coloured cell belonged to p1, which went from row 1 to row 2.
  EXPECT_EQ(grid.style(3, 2).backColour, 0x00FF00u);
  EXPECT_EQ(grid.RowItemData(1), 7);  // row properties stay in place
}

// Only column 1 of rows 1 to 3 is rearranged. Row 4 keeps its "a" although it would sort first,
// and column 2 stays put, so the cells of one row no longer belong together afterwards.
TEST(GridModel, SortLimitedToRowsAndColumnsLeavesTheRestAlone) {
  GridModel grid(2, 4);
  const char* names[] = {"d", "c", "b", "a"};
  for (long r = 1; r <= 4; ++r) {
    grid.SetText(1, r, names[r - 1]);
    grid.SetText(2, r, std::to_string(r));
  }
  grid.sortRows(1, 3, 1, 1, {GridSortKey{1, SortOrder::Ascending, SortKind::Text}});
  EXPECT_EQ(column(grid, 1), (std::vector<std::string>{"b", "c", "d", "a"}));
  EXPECT_EQ(column(grid, 2), (std::vector<std::string>{"1", "2", "3", "4"}));
}
