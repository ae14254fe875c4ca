#include "sheeteditor/SheetPartDefaults.h"

#include "reports/savedreports/SavedReportSheets.h"
#include "sheeteditor/SheetDocument.h"

namespace kr::sheeteditor {

using platform::GridModel;

namespace {

GridModel defaultBody() {
  GridModel sheet(8, 60);
  for (long col = 1; col <= 8; ++col) sheet.SetColWidth(col, 985);
  for (long row = 1; row <= 60; ++row) sheet.SetRowHeight(row, 275);
  sheet.applyStyle(platform::GridRange::all(), [](platform::CellStyle& s) {
    s.maxEditLen = 32767;
    s.font.name = "Arial";
    s.font.size = 10;
    s.font.bold = false;
    s.foreColour = platform::kGridBlack;
    s.backColour = platform::kGridWhite;
  });
  sheet.SetGridShowHoriz(false);
  sheet.SetGridShowVert(false);
  sheet.setTextWrap(true);
  return sheet;
}

}  // namespace

GridModel defaultSheetPart(int part) {
  switch (part) {
    case kHead: return reports::defaultHeaderSheet();
    case kTitle: return reports::defaultTitleSheet();
    case kBody: return defaultBody();
    default: return reports::defaultFooterSheet();
  }
}

void applyCommonPartSettings(GridModel& grid) {
  grid.SetDisplayColHeaders(true);
  grid.SetDisplayRowHeaders(true);
  grid.SetRowsFrozen(0);
  grid.SetColsFrozen(0);
  grid.SetRowHeight(0, 250);
  grid.SetColWidth(0, 500);
  // Headers show only their letters and numbers (a handed-over view brings captions and record
  // numbers there, which would be cut off and not follow inserted rows).
  for (long col = 0; col <= grid.MaxCols(); ++col) grid.SetText(col, 0, "");
  for (long row = 1; row <= grid.MaxRows(); ++row) grid.SetText(0, row, "");
}

}  // namespace kr::sheeteditor
