/*
 * Changes the look of the selected block on the active grid and records each finished command as
 * one undo step. Style commands hand the grid a small function that it applies to the block, and
 * the block's first cell stands for the whole when a switch is flipped or a colour is checked.
 * Refused colours and spans return before any change or undo step. makeEditCells records nothing,
 * so other commands can use it within their own step.
 */
#include "sheeteditor/SheetFormatCommands.h"

#include <algorithm>
#include <cmath>

#include "platform/grid/GridModel.h"
#include "platform/grid/GridTextMeasure.h"
#include "shared/TipBox.h"
#include "sheeteditor/GridRedrawPause.h"
#include "sheeteditor/SheetDocument.h"
#include "sheeteditor/SheetSelection.h"

namespace kr::sheeteditor {

using platform::CellStyle;
using platform::GridModel;
using platform::GridRange;

namespace {

// These sizes are in twips, 20 to the point: a dragged row or column keeps at least 1 point and a
// fitted one 5 points.
constexpr long kSmallestDraggedSize = 20;
constexpr long kSmallestFittedSize = 100;
constexpr long kFittedColumnRoom = 60;
constexpr platform::GridColour kSpanBorder = 0xC0C0C0;

void record(SheetDocument& document, std::string_view caption) { document.UndoStep(SheetUndo::kRecord, caption); }

void showTip(int type, const std::string& title, const std::string& text) {
  shared::TipBox& box = shared::TipBox::instance();
  box.SetMessageType(type);
  box.SetMessageTitle(title);
  box.SetMessageText(text);
}

const CellStyle& firstCellStyle(const GridModel& grid, const GridRange& block) {
  return grid.style(block.col1, block.row1);
}

// Draws (or with BorderStyle::None removes) the outline of a span.
void outlineSpan(GridModel& grid, const platform::CellSpan& span, platform::BorderStyle style) {
  // A span starting at column 2 with 3 columns ends at column 4.
  const long lastCol = span.col + span.cols - 1, lastRow = span.row + span.rows - 1;
  for (long row = span.row; row <= lastRow; ++row)
    for (long col = span.col; col <= lastCol; ++col) {
      // Each cell gets only the sides that lie on the span's edge: a corner gets two, a lone cell
      // all four, and an inner cell none, so its borders are not touched.
      const int sides = (col == span.col ? platform::kBorderLeft : 0) | (col == lastCol ? platform::kBorderRight : 0) |
                        (row == span.row ? platform::kBorderTop : 0) | (row == lastRow ? platform::kBorderBottom : 0);
      if (sides != 0)
        grid.applyStyle(GridRange::cell(col, row), [&](CellStyle& s) { s.setBorder(sides, style, kSpanBorder); });
    }
}

}  // namespace

void toggleFontSwitch(SheetDocument& document, FontSwitch which) {
  GridModel& grid = document.activeGridModel();
  const GridRange block = selectedBlock(grid);
  // Returns a reference, so the same choice of field serves to read the first cell's switch and to
  // write every cell's.
  auto flag = [which](platform::GridFont& font) -> bool& {
    switch (which) {
      case FontSwitch::Bold: return font.bold;
      case FontSwitch::Italic: return font.italic;
      default: return font.underline;
    }
  };
  // A copy, because the grid gives out its style as const while flag needs a font it may change.
  platform::GridFont first = firstCellStyle(grid, block).font;
  // Decided once for the block: with cells bold, plain, bold the first is on, so all three become
  // plain.
  const bool on = !flag(first);
  grid.applyStyle(block, [&](CellStyle& s) { flag(s.font) = on; });
  // Indexed by the value of FontSwitch, so the order must follow that enum.
  static constexpr std::string_view kCaptions[] = {"Bold", "Italic", "Undeline"};
  record(document, kCaptions[static_cast<int>(which)]);
}

void alignBlock(SheetDocument& document, platform::HAlign align) {
  GridModel& grid = document.activeGridModel();
  grid.applyStyle(selectedBlock(grid), [&](CellStyle& s) { s.hAlign = align; });
  switch (align) {
    case platform::HAlign::Left: record(document, "Align Left"); break;
    case platform::HAlign::Centre: record(document, "Align Center"); break;
    case platform::HAlign::Right: record(document, "Align Right"); break;
  }
}

bool setBlockBackColour(SheetDocument& document, platform::GridColour colour) {
  GridModel& grid = document.activeGridModel();
  const GridRange block = selectedBlock(grid);
  // Only the first cell's text colour is compared, before any cell is changed.
  if (firstCellStyle(grid, block).foreColour == colour) {
    document.notice("Cannot set background and text the same color");
    return false;
  }
  grid.applyStyle(block, [&](CellStyle& s) { s.backColour = colour; });
  record(document, "Back Color");
  return true;
}

bool setBlockTextColour(SheetDocument& document, platform::GridColour colour) {
  GridModel& grid = document.activeGridModel();
  const GridRange block = selectedBlock(grid);
  if (firstCellStyle(grid, block).backColour == colour) {
    document.notice("Cannot set text and background the same color");
    return false;
  }
  grid.applyStyle(block, [&](CellStyle& s) { s.foreColour = colour; });
  record(document, "Text Color");
  return true;
}

void makeEditCells(GridModel& grid, const GridRange& block) {
  // Sets just these two fields; font, colours, alignment and borders stay as they were.
  grid.applyStyle(block, [](CellStyle& s) {
    s.type = platform::CellType::Edit;
    s.maxEditLen = 32767;
  });
}

std::string applyFontBoxes(SheetDocument& document, std::string_view fontName, const std::string& sizeText) {
  GridModel& grid = document.activeGridModel();
  const GridRange block = selectedBlock(grid);
  // Only the first three characters count, so "1440" is read as 144 and accepted.
  const long size = leadingWholeNumber(sizeText, 3);
  const bool sizeOk = size >= 5 && size <= 144;
  grid.applyStyle(block, [&](CellStyle& s) {
    // The name is applied even when the size is refused, which is why the undo step below is
    // recorded in both cases.
    s.font.name = std::string(fontName);
    if (sizeOk) s.font.size = static_cast<double>(size);
  });
  std::string shown = sizeText;
  if (!sizeOk) {
    // Read after the style change, which left the size alone, so the box returns to the size the
    // first cell really has.
    shown = std::to_string(std::lround(firstCellStyle(grid, block).font.size));
    document.notice("Fontsize must be between 5 and 144 points.", true);
  }
  record(document, "Font");
  return shown;
}

// Works in three stages: look for spans touching the block, take apart the one anchored in it,
// then join the block again at its new extent. Selecting an existing span together with more cells
// therefore enlarges it.
void SpanSelection(SheetDocument& document, int afterPicture) {
  GridModel& grid = document.activeGridModel();
  const GridRange block = selectedBlock(grid);
  const GridRedrawPause pause(grid);
  bool inSpan = false;
  const platform::CellSpan* anchor = nullptr;
  for (long row = block.row1; row <= block.row2; ++row)
    for (long col = block.col1; col <= block.col2; ++col)
      if (const platform::CellSpan* span = grid.spanAt(col, row)) {
        inSpan = true;
        if (span->col == col && span->row == row) anchor = span;
      }
  // A block that touches a span without holding its anchor cell would cut through it. With a span
  // anchored at column 2, a selection starting at column 3 is refused here, before anything
  // changes.
  if (inSpan && !anchor) {
    document.notice(afterPicture == 1 ? "Cannot insert one picture into another."
                                      : "Cannot span one span into another.");
    return;
  }
  if (anchor) {
    // Copied because the pointer refers to the grid's own span, which removeSpan takes away, while
    // outlineSpan still needs its position and size.
    const platform::CellSpan old = *anchor;
    grid.removeSpan(old);
    outlineSpan(grid, old, platform::BorderStyle::None);
  }
  // One cell leaves nothing to join, so only a tip is given. A span anchored in that cell has
  // already been taken apart above.
  const bool oneCell = block.col1 == block.col2 && block.row1 == block.row2;
  if (oneCell && afterPicture == 1) {
    showTip(1, "Span picture",
            "Tip: Did you know you can 'span' a picture across many rows and columns?\r\n\r\n"
            "1. Click on the picture and drag your mouse to the right and down to highlight the columns and rows to "
            "span the picture across.\r\n\r\n"
            "2. Pull down the FORMAT menu and select 'Span across rows & cols'.");
  } else if (oneCell) {
    showTip(2, "Cannot Span",
            "You have selected only one cell. To span a picture or text across multiple cells. Click on the picture "
            "or text you wish to span and drag your mouse to the right and down to highlight the columns and rows to "
            "'span' the picture across.");
  } else {
    // Both ends count: columns 2 to 4 make a span 3 columns wide.
    const platform::CellSpan span{block.col1, block.row1, block.col2 - block.col1 + 1, block.row2 - block.row1 + 1};
    // The outline is drawn only if the grid accepts the span; otherwise the cells would be framed
    // without being joined.
    if (grid.addSpan(span)) outlineSpan(grid, span, platform::BorderStyle::Solid);
  }
  record(document, "Span");
}

void autoFitRows(SheetDocument& document) {
  GridModel& grid = document.activeGridModel();
  const GridRange block = selectedBlock(grid);
  const GridRedrawPause pause(grid);
  // Each row is fitted by itself; one without tall text gets the 100 twips minimum.
  for (long row = block.row1; row <= block.row2; ++row)
    grid.SetRowHeight(row, std::max(kSmallestFittedSize, grid.tallestText(row)));
  record(document, "Row Height");
}

void autoFitColumns(SheetDocument& document) {
  GridModel& grid = document.activeGridModel();
  const GridRange block = selectedBlock(grid);
  const platform::GridTextMeasure& measure = platform::GridTextMeasure::current();
  const GridRedrawPause pause(grid);
  for (long col = block.col1; col <= block.col2; ++col) {
    // Starting at the minimum also covers columns whose cells are all empty.
    long widest = kSmallestFittedSize;
    for (long row = block.row1; row <= block.row2; ++row) {
      const std::string& text = grid.Text(col, row);
      // Empty cells are skipped. A text 300 twips wide asks for 360 with the added room; one of 30
      // asks for 90, so the minimum of 100 wins.
      if (!text.empty())
        widest = std::max(widest, measure.measure(text, grid.style(col, row).font, 0).width + kFittedColumnRoom);
    }
    grid.SetColWidth(col, widest);
  }
  record(document, "Column Width");
}

void columnWidthsDragged(SheetDocument& document, long col1, long col2) {
  GridModel& grid = document.activeGridModel();
  // The grid already holds the dragged widths, so only those below the minimum are corrected: 12
  // becomes 20 and 35 stays. The undo step comes last to include the correction.
  for (long col = col1; col <= col2; ++col)
    if (grid.ColWidth(col) < kSmallestDraggedSize) grid.SetColWidth(col, kSmallestDraggedSize);
  record(document, "Columns width");
}

void rowHeightsDragged(SheetDocument& document, long row1, long row2) {
  GridModel& grid = document.activeGridModel();
  // Same correction as for columns, with heights: rows of 20 twips or more keep what the user
  // dragged.
  for (long row = row1; row <= row2; ++row)
    if (grid.RowHeight(row) < kSmallestDraggedSize) grid.SetRowHeight(row, kSmallestDraggedSize);
  record(document, "Row height");
}

}  // namespace kr::sheeteditor
