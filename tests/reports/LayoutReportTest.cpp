/*
 * Saves a layout of two columns through one GridClass, then lets buildLayoutReport load it through
 * another and fill a grid for three records. The records must be read in the order given, not by
 * number.
 */
#include <gtest/gtest.h>

#include "platform/grid/GridModel.h"
#include "reports/GridClass.h"
#include "reports/LayoutReport.h"
#include "support/TempFolder.h"

namespace kr::reports {
namespace {

TEST(LayoutReport, OneBlockPerRecordReadFirstWithItsCode) {
  testing::TempFolder folder;
  GridClass saved(folder.path());
  saved.SetReportType("Players");
  saved.GridColProp().AssignColumnProperties("Players", true);
  const std::string key = saved.GridColProp().GridColumns.Item(1).DataFieldName;
  saved.SetColumnOrder(1, key);
  saved.SetColumnOrder(2, key);
  ASSERT_TRUE(saved.SaveGridReport("Members", ".rm"));

  GridClass layout(folder.path());
  platform::GridModel grid;
  std::vector<long> read;
  // Each pair is a record number and the code shown for it. Headers take row 1, so the first
  // record lands in row 2 and the third in row 4.
  ASSERT_TRUE(buildLayoutReport(layout, "Members", ".rm", grid, {{12, "00012"}, {7, "00007"}, {30, "00030"}},
                                [&read](long record) { read.push_back(record); }));
  EXPECT_EQ(read, (std::vector<long>{12, 7, 30}));
  EXPECT_EQ(grid.MaxCols(), 2);
  EXPECT_EQ(grid.MaxRows(), 4);  // the column headers, then one row per record
  EXPECT_EQ(grid.Text(0, 2), "00012");
  EXPECT_EQ(grid.Text(0, 4), "00030");

  platform::GridModel untouched(1, 1);
  // A layout that can't be loaded gives false and leaves the grid's single row alone.
  EXPECT_FALSE(buildLayoutReport(layout, "Missing", ".rm", untouched, {{1, "00001"}}, [](long) {}));
  EXPECT_EQ(untouched.MaxRows(), 1);
}

}  // namespace
}  // namespace kr::reports
