/*
 * Works out how far a cell's text spreads to the right and, for an empty cell, which text covers
 * it. The backward search confirms its find with the forward one, so both answers agree as long as
 * they are given the same shownWidth.
 */
#include "platform/grid/GridTextRuns.h"

#include "platform/grid/GridModel.h"
#include "platform/grid/GridTextMeasure.h"

namespace kr::platform {

namespace {

bool shownAlone(CellType type) {
  return type == CellType::CheckBox || type == CellType::Picture || type == CellType::Button;
}

bool holdsSomething(const GridModel& grid, long col, long row) {
  return !grid.Text(col, row).empty() || shownAlone(grid.style(col, row).type) || grid.spanAt(col, row) != nullptr;
}

bool mayRunOn(const GridModel& grid, long col, long row) {
  if (col < 1 || row < 1 || col > grid.MaxCols() || row > grid.MaxRows() || grid.ColHidden(col)) return false;
  const std::string& text = grid.Text(col, row);
  const CellStyle& style = grid.style(col, row);
  return !text.empty() && style.hAlign == HAlign::Left && !style.multiLine && !shownAlone(style.type) &&
         text.find_first_of("\r\n") == std::string::npos && grid.spanAt(col, row) == nullptr;
}

}  // namespace

long textRunLastCol(const GridModel& grid, long col, long row, const ShownColWidth& shownWidth) {
  if (!mayRunOn(grid, col, row)) return col;
  const auto width = [&](long c) { return shownWidth ? shownWidth(c) : grid.ColWidth(c); };
  const CellStyle& style = grid.style(col, row);
  const long needed =
      GridTextMeasure::current().measure(grid.Text(col, row), style.font, 0).width + 2 * kCellPaddingTwips;
  long room = width(col), last = col;
  // With 3260 twips needed and columns of 1200, room grows from 1200 to 2400 and 3600, so the run
  // ends two columns on.
  for (long c = col + 1; c <= grid.MaxCols() && room < needed; ++c) {
    // Tested before the content, so text in a hidden column does not stop the run.
    if (grid.ColHidden(c)) continue;
    if (holdsSomething(grid, c, row)) break;
    room += width(c);
    last = c;
  }
  return last;
}

long textRunSourceCol(const GridModel& grid, long col, long row, const ShownColWidth& shownWidth) {
  if (col < 1 || row < 1 || col > grid.MaxCols() || row > grid.MaxRows() || holdsSomething(grid, col, row)) return 0;
  // Only the nearest shown cell with content can reach col, since it would stop any text from
  // farther left.
  for (long c = col - 1; c >= 1; --c) {
    if (grid.ColHidden(c) || !holdsSomething(grid, c, row)) continue;
    return textRunLastCol(grid, c, row, shownWidth) >= col ? c : 0;
  }
  return 0;
}

}  // namespace kr::platform
