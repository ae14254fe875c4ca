/*
 * Round-trips and damage checks for the grid text format. One path fills a GridModel with
 * settings, saves it with saveGridFile, loads it into another model and compares the two field by
 * field. Others hand gridFromText edited or handwritten texts and look at the result, its message
 * and what is left in the target grid. The format shown here is line based: a KRGRID line,
 * tab-separated records and a closing end line, so tests can splice records into saved text.
 */
#include "platform/grid/GridFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/grid/GridTestData.h"

using namespace kr::platform;
using namespace kr::platform::testing;

namespace {
// Index 0 is the header row and column, so both loops start there. The ASSERTs on size leave only
// this helper, not the calling test; they stop the loops from comparing cells that one of the
// grids does not have.
void expectSameGrid(const GridModel& a, const GridModel& b) {
  ASSERT_EQ(a.MaxCols(), b.MaxCols());
  ASSERT_EQ(a.MaxRows(), b.MaxRows());
  for (long r = 0; r <= a.MaxRows(); ++r) {
    EXPECT_EQ(a.RowHeight(r), b.RowHeight(r)) << r;
    EXPECT_EQ(a.RowItemData(r), b.RowItemData(r)) << r;
    EXPECT_EQ(a.RowHidden(r), b.RowHidden(r)) << r;
    EXPECT_EQ(a.RowPageBreak(r), b.RowPageBreak(r)) << r;
    for (long c = 0; c <= a.MaxCols(); ++c) {
      EXPECT_EQ(a.Text(c, r), b.Text(c, r)) << c << "," << r;
      EXPECT_EQ(a.style(c, r), b.style(c, r)) << c << "," << r;
      EXPECT_EQ(a.note(c, r), b.note(c, r)) << c << "," << r;
    }
  }
  for (long c = 0; c <= a.MaxCols(); ++c) {
    EXPECT_EQ(a.ColWidth(c), b.ColWidth(c));
    EXPECT_EQ(a.ColItemData(c), b.ColItemData(c));
    EXPECT_EQ(a.ColHidden(c), b.ColHidden(c));
    EXPECT_EQ(a.columnStyle(c), b.columnStyle(c));
  }
  EXPECT_EQ(a.spans(), b.spans());
  EXPECT_EQ(a.selections(), b.selections());
  EXPECT_EQ(a.printSettings(), b.printSettings());
  EXPECT_EQ(a.RowsFrozen(), b.RowsFrozen());
  EXPECT_EQ(a.ColsFrozen(), b.ColsFrozen());
  EXPECT_EQ(a.DisplayRowHeaders(), b.DisplayRowHeaders());
  EXPECT_EQ(a.DisplayColHeaders(), b.DisplayColHeaders());
  EXPECT_EQ(a.GridShowHoriz(), b.GridShowHoriz());
  EXPECT_EQ(a.GridShowVert(), b.GridShowVert());
  EXPECT_EQ(a.GridColor(), b.GridColor());
  EXPECT_EQ(a.GridSolid(), b.GridSolid());
  EXPECT_EQ(a.Protect(), b.Protect());
  EXPECT_EQ(a.CursorStyle(), b.CursorStyle());
  EXPECT_EQ(a.textWrap(), b.textWrap());
  EXPECT_EQ(a.Tag(), b.Tag());
  EXPECT_EQ(a.Width(), b.Width());
  EXPECT_EQ(a.ActiveCol(), b.ActiveCol());
  EXPECT_EQ(a.ActiveRow(), b.ActiveRow());
  EXPECT_EQ(a.TopRow(), b.TopRow());
  EXPECT_EQ(a.LeftCol(), b.LeftCol());
}

// Starts from the sample grid and sets further properties, so that a setting lost in saving or
// loading shows up as a difference. A property added to the file format needs a value here and a
// comparison in expectSameGrid, or the round trip will not notice it.
GridModel fullGrid() {
  GridModel grid = sampleGrid();
  // Must come first: the calls below address rows up to 7, and the model ignores text written
  // outside its size.
  grid.SetMaxRows(8);
  grid.setStyle(GridRange::cell(1, 2), everySetting());
  // Runs after setStyle, so cell (1, 2) keeps its other settings but gets size 9 too. A change of
  // the whole grid also becomes the look of the columns, which the row added after loading relies
  // on.
  grid.applyStyle(GridRange::all(), [](CellStyle& s) { s.font.size = 9; });
  // The tab here, and the backslash and newline in the text below, are characters that would break
  // a tab-separated line format if they were written as they are.
  grid.setNote(1, 3, CellNote{"{GUID}http://example.org/a\tb", "=URL(\"x\")"});
  grid.SetText(2, 5, "back\\slash\nnew line");
  grid.SetColWidth(1, 2500);
  grid.SetColItemData(2, 3);
  grid.SetRowHeight(2, 600);
  grid.SetRowItemData(3, -1);
  grid.SetRowHidden(4, true);
  grid.SetRowPageBreak(5, true);
  // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
  // function that returns a grid. The span covers columns 1 to 2 and rows 6 to 7, which fits in
  // the 8 rows.
  EXPECT_TRUE(grid.addSpan({1, 6, 2, 2}));
  grid.selectBlock(GridRange::rows(2, 3));
  grid.addSelection(GridRange::cols(1, 1));
  grid.SetRowsFrozen(1);
  grid.SetColsFrozen(2);
  grid.SetDisplayColHeaders(false);
  grid.SetGridShowHoriz(false);
  grid.SetGridColor(0);
  grid.SetGridSolid(false);
  grid.SetProtect(false);
  grid.SetCursorStyle(2);
  grid.setTextWrap(false);
  grid.SetTag("REBUILD");
  grid.SetWidth(9000);
  grid.SetActiveCell(2, 3);
  grid.SetTopLeft(2, 4);
  // Taken by reference, so the assignment below changes the settings inside the grid and not a
  // copy.
  GridPrintSettings& p = grid.printSettings();
  // The values follow the order in which GridPrintSettings declares its members. Swapping two of
  // the eight neighbouring booleans there would still compile, so a reordered struct needs this
  // list checked by hand.
  p = GridPrintSettings{2,
                        720,
                        360,
                        1440,
                        100,
                        "Ostrelle",
                        "/fn\"Arial\"/fz\"14\"/fb1/fi0/fu0/fk0/fs1/f1/l Page: /p/r01/02/24/f1/cTitle",
                        "foot",
                        false,
                        true,
                        false,
                        false,
                        true,
                        false,
                        true,
                        false,
                        GridPrintSettings::Range::Pages,
                        2,
                        5};
  return grid;
}
}  // namespace

// The target starts as a 1 by 1 grid with a listener attached, so size and contents have to come
// from the file while the listener has to outlast the load.
TEST(GridFile, SavesAndLoadsEverySetting) {
  const GridModel grid = fullGrid();
  const auto file = tempFile("full.grid");
  ASSERT_TRUE(saveGridFile(grid, file).ok);
  GridModel loaded(1, 1);
  int notices = 0;
  loaded.setListener([&](GridModel::Change) { ++notices; });
  const GridFileResult result = loadGridFile(loaded, file);
  ASSERT_TRUE(result.ok) << result.message;
  expectSameGrid(grid, loaded);
  EXPECT_GT(notices, 0);  // the listener stays and hears of the new contents
  // Looks stay shared, so a saved grid does not grow with each round trip.
  EXPECT_EQ(gridToText(grid), gridToText(loaded));
  // Rows added after loading still take their column's look.
  loaded.SetMaxRows(10);
  // Row 10 lies past the 8 saved rows, so its type and font size can only come from the column
  // looks that were read back.
  EXPECT_EQ(loaded.cellType(2, 10), CellType::Integer);
  EXPECT_EQ(loaded.style(2, 10).font.size, 9);
}

// Each damaged text must give a failed result with a telling message and leave the target as it
// was. The checks inside the loop are EXPECTs, so one failing case does not hide the others.
TEST(GridFile, RefusesDamagedFilesAndKeepsTheGrid) {
  const std::string good = gridToText(sampleGrid());
  // The message is a fragment searched for in the full one, so wording around it may change
  // without breaking the case.
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  std::string badCell = good;
  // The last "end" in the text is the closing line, so the bad record lands just before it.
  // Searching from the front could hit the same letters inside a cell's text.
  badCell.insert(badCell.rfind("end"), "cell\t99\t1\ttext=x\n");
  std::string badStyle = good;
  badStyle.insert(badStyle.rfind("end"), "cell\t1\t1\tstyle=77\n");
  std::string badNumber = good;
  // A known key with an unreadable value is damage, unlike an unknown key, which is skipped.
  badNumber.insert(badNumber.rfind("end"), "row\t1\theight=abc\n");
  // Counts that would make a small file take minutes: each line of them is refused.
  std::string manySpans = "KRGRID\t1\nsheet\tcols=1\trows=20001\n";
  std::string manySelections = "KRGRID\t1\nsheet\tcols=1\trows=1\n";
  for (int row = 1; row <= 20'001; ++row) {
    manySpans += "span\t1\t" + std::to_string(row) + "\t1\t1\n";
    manySelections += "select\t1\t1\t1\t1\n";
  }
  manySpans += "end\n";
  manySelections += "end\n";
  const Case cases[] = {
      {"empty", "", "not a grid file"},
      {"other", "Name\tScore\r\nSmith\t72\r\n", "not a grid file"},
      {"newer", "KRGRID\t2\nend\n", "newer version"},
      {"truncated", good.substr(0, good.size() / 2), "incomplete"},
      {"cell outside", badCell, "damaged at line"},
      {"unknown look", badStyle, "damaged at line"},
      {"bad number", badNumber, "damaged at line"},
      {"huge sheet", "KRGRID\t1\nsheet\tcols=116777215\trows=3\nend\n", "damaged at line 2"},
      {"too many cells", "KRGRID\t1\nsheet\tcols=2000\trows=2000\nend\n", "damaged at line 2"},
      {"too many columns", "KRGRID\t1\nsheet\tcols=3777215\trows=0\nend\n", "damaged at line 2"},
      {"negative rows", "KRGRID\t1\nsheet\tcols=2\trows=-5\nend\n", "damaged at line 2"},
      {"second sheet", "KRGRID\t1\nsheet\tcols=1\trows=999999\nsheet\tcols=1\trows=1\nend\n", "damaged at line 3"},
      {"column read twice", "KRGRID\t1\nstyle\t0\nsheet\tcols=1\trows=999999\ncol\t1\tstyle=0\ncol\t1\tstyle=0\nend\n",
       "damaged at line 5"},
      {"too many joined cells", manySpans, "damaged at line 20003"},
      {"too many selections", manySelections, "damaged at line 20003"},
  };
  for (const Case& c : cases) {
    GridModel grid(2, 2);
    grid.SetText(1, 1, "keep");
    const GridFileResult result = gridFromText(grid, c.text);
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_NE(result.message.find(c.message), std::string::npos) << c.name << ": " << result.message;
    // The reader may not write into the target until the whole text has proved good; otherwise a
    // late error would leave a half-loaded grid.
    EXPECT_EQ(grid.Text(1, 1), "keep") << c.name;
    EXPECT_EQ(grid.MaxCols(), 2) << c.name;
  }
  GridModel grid;
  EXPECT_FALSE(loadGridFile(grid, tempFile("missing.grid")).ok);
}

TEST(GridFile, SkipsKeysItDoesNotKnow) {
  std::string text = gridToText(sampleGrid());
  // The unknown key goes in front of the first cols key, so the reader has to step over it and
  // still pick up the keys behind it.
  text.insert(text.find("\tcols="), "\tfuture=1");
  GridModel grid;
  ASSERT_TRUE(gridFromText(grid, text).ok);
  EXPECT_EQ(grid.Text(1, 2), "<b>Jones</b>");
}

// Counting headers, 3 columns by 999,999 rows make 4 x 1,000,000 = 4,000,000 cells.
TEST(GridFile, TheLargestGridBuildsAndWritesOnlyTheCellsItHolds) {
  // A few lines that ask for the most cells a grid file may hold: the rows nobody wrote cost
  // next to nothing, in the reader and in the writer.
  const std::string text =
      "KRGRID\t1\nstyle\t0\tbold=1\nsheet\tcols=3\trows=999999\tstyle=0\n"
      "col\t0\tstyle=0\ncol\t1\tstyle=0\ncol\t2\tstyle=0\ncol\t3\tstyle=0\ncell\t2\t999999\tstyle=0\ttext=last\nend\n";
  GridModel grid;
  ASSERT_TRUE(gridFromText(grid, text).ok);
  EXPECT_EQ(grid.Text(2, 999999), "last");
  EXPECT_TRUE(grid.style(3, 500000).font.bold);
  // The row holds nothing of its own, so the bold seen in it just above comes from its column.
  EXPECT_TRUE(grid.rowUntouched(500000));
  const std::string written = gridToText(grid);
  // Even one byte for each of the 999,999 rows would break this limit, so untouched rows must be
  // left out of the text.
  EXPECT_LT(written.size(), 2'000u);
  GridModel again;
  ASSERT_TRUE(gridFromText(again, written).ok);
  EXPECT_EQ(again.Text(2, 999999), "last");
  EXPECT_TRUE(again.style(1, 7).font.bold);
}
