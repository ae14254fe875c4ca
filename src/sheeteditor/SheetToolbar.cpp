/*
 * Collects a snapshot of the current cell's text and style, then asks for the undo caption, which
 * does not depend on a cell.
 */
#include "sheeteditor/SheetToolbar.h"

#include <cmath>

#include "sheeteditor/SheetDocument.h"
#include "sheeteditor/SheetSelection.h"

namespace kr::sheeteditor {

SheetToolbarState RefreshToolbar(SheetDocument& document) {
  SheetToolbarState state;
  const platform::GridModel& grid = document.activeGridModel();
  const long col = grid.ActiveCol(), row = grid.ActiveRow();
  // Without a current cell the defaults stay: empty texts and all flags false.
  if (col > 0 && row > 0) {
    const platform::CellStyle& style = grid.style(col, row);
    state.hasCell = true;
    state.address = cellAddressLabel(col, row);
    state.entryText = grid.Text(col, row);
    state.fontName = style.font.name;
    // lround takes halves away from zero, so 10.5 shows as "11" and 8.25 as "8".
    state.fontSize = std::to_string(std::lround(style.font.size));
    state.bold = style.font.bold;
    state.italic = style.font.italic;
    state.underline = style.font.underline;
    state.alignLeft = style.hAlign == platform::HAlign::Left;
    state.alignCentre = style.hAlign == platform::HAlign::Centre;
    state.alignRight = style.hAlign == platform::HAlign::Right;
  }
  const std::string caption = document.UndoStep(SheetUndo::kCaption);
  // An empty caption, as a text body yields, counts as nothing to undo, just like kNothing.
  state.undoAvailable = caption != SheetUndo::kNothing && !caption.empty();
  state.undoTip = state.undoAvailable ? "Undo " + caption : "Can't Undo";
  return state;
}

}  // namespace kr::sheeteditor
