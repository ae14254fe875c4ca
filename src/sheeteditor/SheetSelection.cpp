/*
 * Turns the grid's selection into a block that commands can loop over, and holds two small text
 * helpers. Only the first selection counts.
 */
#include "sheeteditor/SheetSelection.h"

#include "platform/grid/GridColumnLetters.h"
#include "platform/runtime/Basic.h"

namespace kr::sheeteditor {

using platform::GridModel;
using platform::GridRange;

GridRange sheetSelection(const GridModel& grid) {
  if (grid.selections().empty()) return GridRange::cell(grid.ActiveCol(), grid.ActiveRow());
  return grid.selections().front();
}

// Whole columns 2 to 4 in a grid of 50 rows become rows 1 to 50 of those columns; the other bounds
// stay as selected.
GridRange resolvedBlock(const GridModel& grid, const GridRange& selection) {
  GridRange block = selection;
  if (selection.wholeCols()) {
    block.row1 = 1;
    block.row2 = grid.MaxRows();
  }
  if (selection.wholeRows()) {
    block.col1 = 1;
    block.col2 = grid.MaxCols();
  }
  return block;
}

GridRange selectedBlock(const GridModel& grid) { return resolvedBlock(grid, sheetSelection(grid)); }

std::string cellAddressLabel(long col, long row) {
  return platform::gridColumnLetters(col) + ":" + std::to_string(row);
}

// The cut comes before the parsing: "2.5" with length 3 gives 2 and "3.5" gives 4, while "3.5"
// with length 2 is read as "3." and gives 3.
long leadingWholeNumber(const std::string& answer, std::size_t length) {
  return static_cast<long>(platform::RoundHalfEven(platform::Val(answer.substr(0, length))));
}

}  // namespace kr::sheeteditor
