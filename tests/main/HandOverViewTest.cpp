/*
 * Tests saving the grid on screen as a "working" report for the editor or the upload. Each test
 * builds a small grid, hands it over into a temporary folder and then reads back the stored grid
 * or its record. The save may hide a column or show headers for the store's sake, so the caller's
 * grid is also checked for its old state.
 */
#include "main/HandOverView.h"

#include <gtest/gtest.h>

#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

namespace fs = std::filesystem;

// Both headers start switched off, so a stored header row proves that the save turned them on
// itself. The wide column 1 stands for the drag column and the only text sits beside it in column
// 2.
platform::GridModel viewGrid() {
  platform::GridModel grid(4, 3);
  grid.SetColWidth(1, 300);
  grid.SetText(2, 1, "Archer, Ann");
  grid.SetDisplayColHeaders(false);
  grid.SetDisplayRowHeaders(false);
  return grid;
}

platform::GridModel savedBody(const fs::path& base) {
  platform::GridModel body;
  EXPECT_TRUE(platform::loadGridFile(body, reports::itemFile(base, ".ssb")).ok);
  return body;
}

// The store leaves hidden columns out of the item and makes shown column headers its first row.
TEST(HandOverView, TheDragColumnIsLeftOutAndTheGridGivenBackAsItWas) {
  struct Case {
    const char* name;
    HandOverTarget target;
    HandOverView view;
    bool dragColumnLeftOut;
    bool headerRow;
  };
  // The drag column goes when a roster or a sheet's teams are shown; the upload case alone expects
  // a header row.
  const Case cases[] = {
      {"roster to the editor", HandOverTarget::Editor, {.rosterShown = true, .description = ""}, true, false},
      {"sheet of teams", HandOverTarget::Editor, {.teamsShown = true, .description = ""}, true, false},
      {"sheet without teams", HandOverTarget::Editor, {}, false, false},
      {"roster to the upload", HandOverTarget::Upload, {.rosterShown = true, .description = ""}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    platform::GridModel grid = viewGrid();
    ASSERT_TRUE(saveHandOverView(folder.path(), c.target, grid, c.view));

    const fs::path base = folder / (c.target == HandOverTarget::Editor ? "VNData/working" : "XML/working");
    EXPECT_EQ(handOverBase(folder.path(), c.target), base);
    const platform::GridModel body = savedBody(base);
    EXPECT_EQ(body.MaxCols(), c.dragColumnLeftOut ? 3 : 4);
    // Leaving out column 1 moves the text from column 2 to 1, and a header row moves it from row 1
    // to 2.
    EXPECT_EQ(body.Text(c.dragColumnLeftOut ? 1 : 2, c.headerRow ? 2 : 1), "Archer, Ann");

    EXPECT_EQ(grid.ColWidth(1), 300);
    EXPECT_FALSE(grid.ColHidden(1));
    EXPECT_FALSE(grid.DisplayColHeaders());
    EXPECT_FALSE(grid.DisplayRowHeaders());
  }
}

TEST(HandOverView, TheRecordNamesTheViewItCameFrom) {
  testing::TempFolder folder;
  platform::GridModel grid = viewGrid();
  const HandOverView view{.rosterShown = true, .description = rosterHandOverDescription("Pine Hills", "Phone list")};
  ASSERT_TRUE(saveHandOverView(folder.path(), HandOverTarget::Editor, grid, view));
  reports::OpenSaveWebReports store;
  ASSERT_TRUE(store.FileLoad(folder / "VNData/working"));
  EXPECT_EQ(store.ReportName(), "working");
  EXPECT_EQ(store.ReportFromProgram(), "KR");
  EXPECT_EQ(store.ReportType(), "REPORT/VIEW");
  EXPECT_EQ(store.ReportTypeDetail(), "Pine Hills   Roster: Phone list");
  EXPECT_EQ(sheetHandOverDescription("Club Cup", "Scores"), "Club Cup   Tournament: Scores");
}

TEST(HandOverView, AFolderThatCannotBeMadeFailsTheSave) {
  testing::TempFolder folder;
  // A plain file named XML takes the place of the upload folder, so the folder cannot be created.
  folder.write("XML", "a file where the folder should be");
  platform::GridModel grid = viewGrid();
  EXPECT_FALSE(saveHandOverView(folder.path(), HandOverTarget::Upload, grid, {}));
  EXPECT_EQ(grid.ColWidth(1), 300);
}

}  // namespace
}  // namespace kr::main
