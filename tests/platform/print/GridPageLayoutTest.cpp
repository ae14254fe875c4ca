#include "platform/print/GridPageLayout.h"

#include <gtest/gtest.h>

using namespace kr::platform;

namespace {
constexpr long kRow = 255;  // the default row height

// A grid of `rows` filled rows and `cols` columns 1000 twips wide, printed without headers,
// header text or margins, so a page of height n * kRow holds n rows.
GridModel filledGrid(long cols, long rows) {
  GridModel grid(cols, rows);
  for (long r = 1; r <= rows; ++r)
    for (long c = 1; c <= cols; ++c) grid.SetText(c, r, std::to_string(r) + "-" + std::to_string(c));
  for (long c = 1; c <= cols; ++c) grid.SetColWidth(c, 1000);
  GridPrintSettings& print = grid.printSettings();
  print.colHeaders = false;
  print.rowHeaders = false;
  return grid;
}

PaperSize paperOfRows(long rows, long width = 12000) { return PaperSize{width, rows * kRow, 0}; }

std::vector<std::pair<long, long>> rowRanges(const GridPageLayout& layout) {
  std::vector<std::pair<long, long>> out;
  for (long p = 1; p <= layout.PageCount(); ++p) out.emplace_back(layout.page(p).firstRow, layout.page(p).lastRow);
  return out;
}
}  // namespace

TEST(GridPageLayoutTest, RowsFillPagesDownToTheLastRowHoldingData) {
  GridModel grid = filledGrid(3, 25);
  grid.SetMaxRows(40);  // empty rows at the end are not printed
  const GridPageLayout layout(grid, paperOfRows(10));
  EXPECT_EQ(layout.PageCount(), 3);
  EXPECT_EQ(rowRanges(layout), (std::vector<std::pair<long, long>>{{1, 10}, {11, 20}, {21, 25}}));
  EXPECT_EQ(layout.pageBreakRows(), (std::vector<long>{11, 21}));
  EXPECT_EQ(layout.nextPageBreakRow(5), 15);
  EXPECT_EQ(layout.nextPageBreakRow(21), 0);

  grid.printSettings().useDataMax = false;  // a report prints every row
  EXPECT_EQ(GridPageLayout(grid, paperOfRows(10)).PageCount(), 4);
}

TEST(GridPageLayoutTest, ForcedBreaksHiddenRowsAndTallRows) {
  GridModel grid = filledGrid(2, 30);
  grid.SetRowPageBreak(4, true);
  grid.SetRowHidden(6, true);
  grid.SetRowHeight(20, 20 * kRow);  // taller than a page: a page of its own
  const GridPageLayout layout(grid, paperOfRows(10));
  EXPECT_EQ(layout.pageBreakRows(), (std::vector<long>{4, 15, 20, 21}));
  EXPECT_EQ(layout.page(2).lastRow, 14);  // rows 4..14 less the hidden row 6
}

TEST(GridPageLayoutTest, ForcedColumnBreakStartsANewPageAcross) {
  GridModel grid = filledGrid(6, 5);
  grid.SetColPageBreak(3, true);
  const GridPageLayout layout(grid, paperOfRows(10, 100000));
  ASSERT_EQ(layout.PageCount(), 2);
  EXPECT_EQ(layout.page(1).lastCol, 2);
  EXPECT_EQ(layout.page(2).firstCol, 3);
}

TEST(GridPageLayoutTest, ColumnsThatDoNotFitGoToPagesAfterAllTheRowPages) {
  GridModel grid = filledGrid(10, 15);
  grid.SetColHidden(2, true);
  const GridPageLayout layout(grid, paperOfRows(10, 4500));  // four columns across
  ASSERT_EQ(layout.PageCount(), 6);
  EXPECT_EQ(layout.page(1).firstCol, 1);
  EXPECT_EQ(layout.page(1).lastCol, 5);  // 1, 3, 4, 5 (2 hidden)
  EXPECT_EQ(layout.page(2).firstRow, 11);
  EXPECT_EQ(layout.page(2).firstCol, 1);
  EXPECT_EQ(layout.page(3).firstCol, 6);
  EXPECT_EQ(layout.page(3).firstRow, 1);
  EXPECT_EQ(layout.page(6).lastCol, 10);

  grid.printSettings().smartPrint = true;  // all ten columns shrunk onto one page width
  const GridPageLayout smart(grid, paperOfRows(10, 4500));
  EXPECT_NEAR(smart.scale(), 4500.0 / 9000.0, 1e-9);
  EXPECT_EQ(smart.PageCount(), 1);  // rows shrink too: 15 rows take 7.5 rows' height
}

TEST(GridPageLayoutTest, HeadersMarginsAndThePageHeaderTakeRoom) {
  GridModel grid = filledGrid(2, 40);
  GridPrintSettings& print = grid.printSettings();
  print.colHeaders = true;  // repeated on every page
  print.marginTop = 2 * kRow;
  EXPECT_EQ(GridPageLayout(grid, paperOfRows(12)).nextPageBreakRow(1), 10);
  print.header = "/cTitle";
  const GridPageLayout titled(grid, paperOfRows(12));
  EXPECT_GT(titled.headerHeight(), GridPageLayout::kHeaderGap);
  EXPECT_LT(titled.nextPageBreakRow(1), 10);
  EXPECT_EQ(titled.gridTop(), 2 * kRow + titled.headerHeight());
  // The printer's smallest margin wins over a smaller one.
  const GridPageLayout reach(grid, PaperSize{12000, 12 * kRow, 3 * kRow});
  EXPECT_EQ(reach.printable().top, 3 * kRow);
  EXPECT_EQ(reach.printable().left, 3 * kRow);
}

TEST(GridPageLayoutTest, AGridWithoutRowsPrintsOnePage) {
  const GridModel grid = filledGrid(3, 0);
  const GridPageLayout layout(grid, paperOfRows(10));
  EXPECT_EQ(layout.PageCount(), 1);
  EXPECT_LT(layout.page(1).lastRow, layout.page(1).firstRow);
  EXPECT_TRUE(layout.pageBreakRows().empty());
}

// The last row before a forced break or the end may run past the paper when it has no
// content, so it fills no page alone; any other row that does not fit starts a page.
TEST(GridPageLayoutTest, AnEmptyLastRowBeforeABreakRunsPastThePaper) {
  struct Case {
    const char* name;
    bool textInRow11;
    bool borderInRow11;
    long breakRow;  // 0: none
    long rows;
    std::vector<long> breaks;
  };
  const Case cases[] = {
      {"empty before a forced break", false, false, 12, 20, {12}},
      {"empty at the end", false, false, 0, 11, {}},
      {"text before a forced break", true, false, 12, 20, {11, 12}},
      {"ruled by a border", false, true, 12, 20, {11, 12}},
      {"empty with rows after it", false, false, 0, 20, {11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridModel grid = filledGrid(2, c.rows);
    grid.printSettings().useDataMax = false;
    for (long col = 1; col <= 2; ++col) grid.SetText(col, 11, c.textInRow11 ? "x" : "");
    if (c.borderInRow11)
      grid.applyStyle(GridRange::cell(1, 11),
                      [](CellStyle& s) { s.setBorder(kBorderBottom, BorderStyle::Solid, kGridBlack); });
    if (c.breakRow > 0) grid.SetRowPageBreak(c.breakRow, true);
    for (long r = 12; r <= c.rows && c.breakRow == 0; ++r)
      for (long col = 1; col <= 2; ++col) grid.SetText(col, r, "");
    EXPECT_EQ(GridPageLayout(grid, paperOfRows(10)).pageBreakRows(), c.breaks);
  }
}
