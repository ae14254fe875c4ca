#include "platform/grid/GridTextRuns.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/grid/GridModel.h"

using namespace kr::platform;

namespace {

// Without a display a character is 80 twips wide at 8 points and a column 1200. The text
// below needs 13 x 80 + 2 x 30 = 1100 twips at 8 points, 2140 at 16.
const std::string kLong = "Tournament 12";

TEST(GridTextRuns, ALeftTextRunsOverEmptyCellsUntilTheFirstThatHoldsSomething) {
  struct Case {
    const char* what;
    std::function<void(GridModel&)> setUp;  // on a 5 x 1 grid with kLong at 16 points in column 2
    long lastCol;
    long sourceOf3, sourceOf4;  // the column whose text runs over columns 3 and 4
  };
  auto style = [](GridModel& g, long col, const std::function<void(CellStyle&)>& change) {
    g.applyStyle(GridRange::cell(col, 1), change);
  };
  const Case cases[] = {
      {"runs over one empty neighbour", [](GridModel&) {}, 3, 2, 0},
      {"cut at a neighbour with text", [](GridModel& g) { g.SetText(3, 1, "x"); }, 2, 0, 0},
      {"a neighbour's blank look is empty",
       [&](GridModel& g) { style(g, 3, [](CellStyle& s) { s.backColour = 0xFF; }); }, 3, 2, 0},
      {"a check box holds something",
       [&](GridModel& g) { style(g, 3, [](CellStyle& s) { s.type = CellType::CheckBox; }); }, 2, 0, 0},
      {"centred keeps to its cell", [&](GridModel& g) { style(g, 2, [](CellStyle& s) { s.hAlign = HAlign::Centre; }); },
       2, 0, 0},
      {"right-aligned keeps to its cell",
       [&](GridModel& g) { style(g, 2, [](CellStyle& s) { s.hAlign = HAlign::Right; }); }, 2, 0, 0},
      {"wrapped keeps to its cell", [&](GridModel& g) { style(g, 2, [](CellStyle& s) { s.multiLine = true; }); }, 2, 0,
       0},
      {"a fitting text keeps to its cell", [&](GridModel& g) { style(g, 2, [](CellStyle& s) { s.font.size = 8; }); }, 2,
       0, 0},
      {"narrow neighbours: as far as needed",
       [](GridModel& g) {
         g.SetColWidth(3, 500);
         g.SetColWidth(4, 500);
       },
       4, 2, 2},
      {"hidden columns are passed over",
       [](GridModel& g) {
         g.SetColHidden(3, true);
         g.SetText(3, 1, "x");
       },
       4, 0, 2},
      {"a joined cell keeps to itself",
       [](GridModel& g) {
         g.addSpan(CellSpan{2, 1, 2, 1});
       },
       2, 0, 0},
      {"cut at the last column", [](GridModel& g) { g.SetMaxCols(2); }, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GridModel grid(5, 1);
    grid.SetText(2, 1, kLong);
    grid.applyStyle(GridRange::cell(2, 1), [](CellStyle& s) { s.font.size = 16; });
    c.setUp(grid);
    EXPECT_EQ(textRunLastCol(grid, 2, 1), c.lastCol);
    EXPECT_EQ(textRunSourceCol(grid, 3, 1), c.sourceOf3);
    EXPECT_EQ(textRunSourceCol(grid, 4, 1), c.sourceOf4);
    EXPECT_EQ(textRunSourceCol(grid, 2, 1), 0) << "a cell with text is its own";
  }
}

// A view shows its columns at whole pixels, a little narrower than the grid's twips: the run
// is measured against what is shown, or the text's end would be cut.
TEST(GridTextRuns, ARunCoversTheColumnsAsTheyAreShown) {
  GridModel grid(5, 1);
  grid.SetText(2, 1, kLong);
  grid.applyStyle(GridRange::cell(2, 1), [](CellStyle& s) { s.font.size = 16; });
  const ShownColWidth shown = [&grid](long col) { return grid.ColWidth(col) - 200; };  // 2 x 1000 < 2140
  EXPECT_EQ(textRunLastCol(grid, 2, 1), 3);
  EXPECT_EQ(textRunLastCol(grid, 2, 1, shown), 4);
  EXPECT_EQ(textRunSourceCol(grid, 4, 1), 0);
  EXPECT_EQ(textRunSourceCol(grid, 4, 1, shown), 2);
}

TEST(GridTextRuns, HeadersAndCellsOutsideTheGridKeepToThemselves) {
  GridModel grid(3, 2);
  grid.SetText(1, 0, kLong + kLong);
  grid.SetText(0, 1, kLong + kLong);
  EXPECT_EQ(textRunLastCol(grid, 1, 0), 1);
  EXPECT_EQ(textRunLastCol(grid, 0, 1), 0);
  EXPECT_EQ(textRunSourceCol(grid, 2, 0), 0);
  EXPECT_EQ(textRunSourceCol(grid, 9, 9), 0);
  EXPECT_EQ(textRunLastCol(grid, 9, 9), 9);
}

}  // namespace
