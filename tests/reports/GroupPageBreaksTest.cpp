#include "reports/printing/GroupPageBreaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kr::reports;
using kr::platform::GridModel;
using kr::platform::GridPageLayout;
using kr::platform::PaperSize;

namespace {
// Ten rows of the default height to a page: no headers, no page header, no margins.
const PaperSize kTenRows{12000, 10 * GridModel::kDefaultRowHeight, 0};

// A report of 30 filled rows whose groups start at the given rows (item data 0 there and 1
// on the rows that continue a group); no starts at all leaves every row at 0.
GridModel report(const std::vector<long>& groupStarts, long rows = 30) {
  GridModel grid(2, rows);
  for (long r = 1; r <= rows; ++r) {
    grid.SetText(1, r, "row " + std::to_string(r));
    if (!groupStarts.empty()) grid.SetRowItemData(r, 1);
  }
  for (long start : groupStarts) grid.SetRowItemData(start, 0);
  grid.printSettings().colHeaders = false;
  grid.printSettings().useDataMax = false;
  return grid;
}

std::vector<long> forcedBreaks(const GridModel& grid) {
  std::vector<long> rows;
  for (long r = 1; r <= grid.MaxRows(); ++r)
    if (grid.RowPageBreak(r)) rows.push_back(r);
  return rows;
}
}  // namespace

TEST(GroupPageBreaksTest, NoPageStartsInsideAGroup) {
  struct Case {
    const char* name;
    std::vector<long> groupStarts;
    std::vector<long> forced;  // breaks placed
    std::vector<long> pages;   // first rows of pages 2.. afterwards
  };
  std::vector<long> threes;
  for (long r = 1; r <= 30; r += 3) threes.push_back(r);
  const Case cases[] = {
      {"entries of three rows", threes, {10, 19, 28}, {10, 19, 28}},
      // Rows 4..25 are one group, longer than a page: it starts a new page, and breaks
      // at the page's own rows after that.
      {"a group longer than a page", {1, 2, 3, 4, 26, 27, 28, 29, 30}, {4}, {4, 14, 24}},
      {"a group that starts the next page", {1, 6, 11, 16, 21, 26}, {11, 21}, {11, 21}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridModel grid = report(c.groupStarts);
    grid.SetRowPageBreak(3, true);  // an old break is removed
    EXPECT_TRUE(SetPageBreaks(grid, kTenRows));
    EXPECT_EQ(forcedBreaks(grid), c.forced);
    EXPECT_EQ(GridPageLayout(grid, kTenRows).pageBreakRows(), c.pages);
  }
}

TEST(GroupPageBreaksTest, AReportWithoutGroupsKeepsItsOwnBreaks) {
  GridModel grid = report({});
  grid.SetRowPageBreak(7, true);
  EXPECT_FALSE(SetPageBreaks(grid, kTenRows));
  EXPECT_EQ(forcedBreaks(grid), (std::vector<long>{7}));
}

TEST(GroupPageBreaksTest, EveryRowOneGroupEndsWithTheNaturalBreaksAndReportsProgress) {
  GridModel grid = report({1});
  std::vector<long> done;
  EXPECT_TRUE(SetPageBreaks(grid, kTenRows, [&](long row, long total) {
    EXPECT_EQ(total, 30);
    done.push_back(row);
  }));
  EXPECT_TRUE(forcedBreaks(grid).empty());
  EXPECT_EQ(done, (std::vector<long>{11, 21}));
}
