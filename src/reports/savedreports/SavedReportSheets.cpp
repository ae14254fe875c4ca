/*
 * Builds the sheets stored with a saved item: fixed defaults for header, title and footer, and a
 * changed copy of the caller's body grid. Cells are addressed by column and then row, counted from
 * 1, with row 0 holding the column captions. The body copy loses its hidden columns before the
 * captions are moved into it, so only columns that stay get a caption cell.
 */
#include "reports/savedreports/SavedReportSheets.h"

#include <algorithm>

#include "platform/grid/GridFile.h"

namespace kr::reports {

using platform::CellStyle;
using platform::CellType;
using platform::GridModel;
using platform::GridRange;

namespace {

constexpr long kMaxTextLength = 32767;
constexpr platform::GridColour kLightGreen = 0xCCFFCC;  // RGB 204, 255, 204
constexpr platform::GridColour kDarkGreen = 0x006600;   // RGB 0, 102, 0

GridModel textBlockSheet() {
  GridModel sheet(1, 1);
  sheet.SetRowHeight(1, 1000);
  sheet.SetColWidth(1, 8000);
  sheet.applyStyle(GridRange::cell(1, 1), [](CellStyle& s) {
    s.type = CellType::Edit;
    s.multiLine = true;
    s.maxEditLen = kMaxTextLength;
    s.font.size = 11;
    s.backColour = kLightGreen;
  });
  sheet.SetGridShowHoriz(false);
  sheet.SetGridShowVert(false);
  return sheet;
}

}  // namespace

GridModel defaultHeaderSheet() { return textBlockSheet(); }
GridModel defaultFooterSheet() { return textBlockSheet(); }

// The widths add up to 8000, the width of the header and footer cell. The second style pass sets
// only colours, so row 1 keeps the font and alignment of the first.
GridModel defaultTitleSheet() {
  GridModel sheet(3, 4);
  const long widths[] = {1000, 6000, 1000};
  for (long col = 1; col <= 3; ++col) sheet.SetColWidth(col, widths[col - 1]);
  for (long row = 1; row <= 4; ++row) sheet.SetRowHeight(row, 375);
  sheet.applyStyle(GridRange::block(1, 1, 3, 4), [](CellStyle& s) {
    s.type = CellType::Edit;
    s.hAlign = platform::HAlign::Centre;
    s.vAlign = platform::VAlign::Centre;
    s.font.name = "Arial";
    s.font.size = 15;
    s.font.bold = true;
    s.maxEditLen = kMaxTextLength;
  });
  sheet.applyStyle(GridRange::block(1, 1, 3, 1), [](CellStyle& s) {
    s.foreColour = platform::kGridWhite;
    s.backColour = kDarkGreen;
  });
  sheet.SetDisplayColHeaders(false);
  sheet.SetDisplayRowHeaders(false);
  return sheet;
}

std::optional<GridModel> preparedBodySheet(const GridModel& body) {
  GridModel copy;
  // The copy is made by writing the grid as text and reading it back, so a grid that fails this
  // round trip gives no sheet.
  if (!platform::gridFromText(copy, platform::gridToText(body)).ok) return std::nullopt;
  // Runs from right to left, because a deletion shifts the later columns down by one and an
  // ascending loop would skip the next one.
  for (long col = copy.MaxCols(); col >= 1; --col)
    if (copy.ColHidden(col) || copy.ColWidth(col) == 0) copy.DeleteCols(col, 1);

  if (body.DisplayColHeaders()) {
    // The new row pushes the data down: former row 1 becomes row 2, and row 1 is free for the
    // captions of row 0.
    copy.InsertRows(1, 1);
    copy.SetRowHeight(1, copy.RowHeight(0));
    copy.SetRowsFrozen(1);
    for (long col = 1; col <= copy.MaxCols(); ++col) {
      const platform::HAlign align = copy.style(col, 0).hAlign;
      copy.applyStyle(GridRange::cell(col, 1), [align](CellStyle& s) {
        s.type = CellType::Edit;
        s.hAlign = align;
        s.font.bold = true;
        s.backColour = kHeaderBackColour;
        s.foreColour = kHeaderTextColour;
        s.multiLine = true;
      });
      copy.SetText(col, 1, copy.Text(col, 0));
    }
    // Measured only now, when texts and bold font are in place; the row never gets lower than the
    // header row was.
    copy.SetRowHeight(1, std::max(copy.RowHeight(1), copy.tallestText(1)));
  }

  // With 5 columns and 10 rows but data only up to column 3, the blank goes into column 5, row 10.
  // A grid without columns or rows has no last cell and is left alone.
  if (copy.MaxCols() > 0 && copy.MaxRows() > 0 &&
      (copy.dataColCount() < copy.MaxCols() || copy.dataRowCount() < copy.MaxRows()))
    copy.SetText(copy.MaxCols(), copy.MaxRows(), " ");
  // The captions now stand in row 1, so a visible header row would show them twice.
  copy.SetDisplayColHeaders(false);
  copy.SetDisplayRowHeaders(false);
  return copy;
}

}  // namespace kr::reports
