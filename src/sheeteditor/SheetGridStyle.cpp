/*
 * Copies a grid's line, colour and wrap settings into a plain value and back. Colour is kept only
 * as black or not, so any other line colour is written back as the one grey.
 */
#include "sheeteditor/SheetGridStyle.h"

#include "platform/grid/GridModel.h"

namespace kr::sheeteditor {

namespace {
constexpr platform::GridColour kGreyLines = 0xC0C0C0;
}

SheetGridStyle readGridStyle(const platform::GridModel& grid) {
  return {grid.GridShowVert(), grid.GridShowHoriz(), grid.GridColor() == platform::kGridBlack, grid.textWrap()};
}

void applyGridStyle(platform::GridModel& grid, const SheetGridStyle& style) {
  grid.SetGridShowVert(style.vertical);
  grid.SetGridShowHoriz(style.horizontal);
  grid.SetGridColor(style.blackLines ? platform::kGridBlack : kGreyLines);
  grid.SetGridSolid(style.vertical && style.horizontal);
  grid.setTextWrap(style.wrap);
}

}  // namespace kr::sheeteditor
