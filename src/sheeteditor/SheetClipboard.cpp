/*
 * Turns the selected block into a clip of two strings and puts such a clip back at another place.
 * copySelection builds a small grid whose cell (1, 1) is the block's first cell and writes it out
 * as text; pasteClip reads it back and shifts the cells to the new selection. Cut and paste pause
 * the grid's redrawing and record one undo step after the last change.
 */
#include "sheeteditor/SheetClipboard.h"

#include "sheeteditor/GridRedrawPause.h"
#include "platform/grid/GridFile.h"
#include "platform/grid/GridModel.h"
#include "sheeteditor/SheetDocument.h"
#include "sheeteditor/SheetFormatCommands.h"
#include "sheeteditor/SheetSelection.h"

namespace kr::sheeteditor {

using platform::GridModel;
using platform::GridRange;

namespace {

// The texts of the text form, row by row and cell by cell.
std::vector<std::vector<std::string>> splitText(const std::string& text) {
  // A text of a, tab, b, line break, c gives the rows {a, b} and {c}. A line break at the end adds
  // no row, an empty line is a row of one empty cell, and empty text has no rows.
  std::vector<std::vector<std::string>> rows;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string>& cells = rows.emplace_back();
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
      cells.push_back(line.substr(from, tab - from));
    cells.push_back(line.substr(from));
    start = end + 1;
  }
  return rows;
}

}  // namespace

SheetClip copySelection(const GridModel& grid) {
  const GridRange block = selectedBlock(grid);
  GridModel cells(block.col2 - block.col1 + 1, block.row2 - block.row1 + 1);
  SheetClip clip;
  for (long row = block.row1; row <= block.row2; ++row) {
    for (long col = block.col1; col <= block.col2; ++col) {
      const long c = col - block.col1 + 1, r = row - block.row1 + 1;
      cells.SetText(c, r, grid.Text(col, row));
      cells.setCellStylePtr(c, r, grid.cellStylePtr(col, row));
      cells.setNote(c, r, grid.note(col, row));
      if (col > block.col1) clip.text += '\t';
      clip.text += grid.Text(col, row);
    }
    clip.text += "\r\n";
  }
  // Joined cells go along just when they lie wholly inside the block; in a block starting at
  // column 3, row 5, a span at column 4, row 6 is stored at (2, 2).
  for (const platform::CellSpan& span : grid.spans())
    if (span.col >= block.col1 && span.row >= block.row1 && span.col + span.cols - 1 <= block.col2 &&
        span.row + span.rows - 1 <= block.row2)
      cells.addSpan({span.col - block.col1 + 1, span.row - block.row1 + 1, span.cols, span.rows});
  clip.cells = platform::gridToText(cells);
  return clip;
}

SheetClip cutSelection(SheetDocument& document) {
  GridModel& grid = document.activeGridModel();
  const GridRange block = selectedBlock(grid);
  const GridRedrawPause pause(grid);
  // Pictures are converted before the copy, so the clip holds them as edit cells too.
  for (long row = block.row1; row <= block.row2; ++row)
    for (long col = block.col1; col <= block.col2; ++col)
      if (grid.cellType(col, row) == platform::CellType::Picture) makeEditCells(grid, GridRange::cell(col, row));
  SheetClip clip = copySelection(grid);
  grid.ClearRange(block, false);
  document.UndoStep(SheetUndo::kRecord, "Cut");
  return clip;
}

void pasteClip(SheetDocument& document, const SheetClip& clip) {
  GridModel& grid = document.activeGridModel();
  const GridRange block = selectedBlock(grid);
  const GridRedrawPause pause(grid);
  GridModel cells;
  // The grid form is preferred; if it is empty or does not read, the text form is used, which sets
  // texts and carries no looks or notes.
  if (!clip.cells.empty() && platform::gridFromText(cells, clip.cells).ok) {
    for (long r = 1; r <= cells.MaxRows(); ++r)
      for (long c = 1; c <= cells.MaxCols(); ++c) {
        const long col = block.col1 + c - 1, row = block.row1 + r - 1;
        // Cells beyond the grid's edge are dropped and the rest still pasted.
        if (!grid.contains(col, row)) continue;
        grid.SetText(col, row, cells.Text(c, r));
        grid.setCellStylePtr(col, row, cells.cellStylePtr(c, r));
        grid.setNote(col, row, cells.note(c, r));
      }
    for (const platform::CellSpan& span : cells.spans())
      grid.addSpan({span.col + block.col1 - 1, span.row + block.row1 - 1, span.cols, span.rows});
  } else {
    const auto rows = splitText(clip.text);
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        grid.SetText(block.col1 + static_cast<long>(c), block.row1 + static_cast<long>(r), rows[r][c]);
  }
  document.UndoStep(SheetUndo::kRecord, "Paste");
}

}  // namespace kr::sheeteditor
