// Formatting grids from a view or layout and filling their rows.
#include <algorithm>
#include <cstdlib>

#include "model/GridSort.h"
#include "platform/grid/GridModel.h"
#include "platform/runtime/BasicText.h"
#include "reports/GridClass.h"
#include "reports/ScreenWidth.h"

namespace kr::reports {

using platform::BorderStyle;
using platform::CellStyle;
using platform::CellType;
using platform::GridColour;
using platform::GridModel;
using platform::GridRange;

namespace {

constexpr long kMaxEditLength = 32767;
constexpr GridColour kLightGreen = 0xC0FFC0;  // RGB 192, 255, 192
constexpr GridColour kGray = 0xC0C0C0;        // RGB 192, 192, 192
constexpr GridColour kLightGray = 0xE0E0E0;   // RGB 224, 224, 224
constexpr int kBorderRightTopBottom = platform::kBorderRight | platform::kBorderTop | platform::kBorderBottom;
constexpr int kBorderLeftRight = platform::kBorderLeft | platform::kBorderRight;
// Column widths here are in twips, 1440 to the inch, the unit that SetColWidth adds and compares
// in.
constexpr long kLastSpacerWidth = 8;
constexpr long kReportRowHeaderWidth = 250;
constexpr long kAutoSizeStartWidth = 10000;
constexpr long kMinTotalReportWidth = 1500;
constexpr long kHeaderRowMaxHeight = 3000;
constexpr long kRowMinHeight = 255;
constexpr long kRowMaxHeight = 1500;

// The comparison takes the first 13 characters, the whole length of the word, so a key with a
// suffix such as "Verticallines2" matches too and a layout can hold several spacer columns.
bool isVerticalLines(const std::string& key) { return platform::EqualsText(platform::Left(key, 13), "Verticallines"); }

// Switches a grid's redrawing off for a while and restores it afterwards.
class RedrawOff {
 public:
  // The earlier state is remembered, not assumed to be on, so guards can nest: when FormatGridList
  // calls FormatColumnsList, the inner guard puts back "off" and only the outer one restores what
  // the caller had.
  explicit RedrawOff(GridModel& grid) : grid_(grid), was_(grid.ReDraw()) { grid_.SetReDraw(false); }
  ~RedrawOff() { grid_.SetReDraw(was_); }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  GridModel& grid_;
  bool was_;
};

// style is a bit set: 0 is plain, 1 bold, 2 italic and 3 both. Underline is left as it was.
void applyFont(platform::GridFont& font, const std::string& name, int size, int style) {
  font.name = name;
  font.size = size;
  font.bold = (style & 1) != 0;
  font.italic = (style & 2) != 0;
}

// Clears every cell, contents and look, and the settings both kinds of grid share.
void clearGrid(GridModel& grid, long maxCols) {
  grid.ClearRange(GridRange::all(), false);
  grid.SetCursorStyle(2);
  grid.SetMaxCols(maxCols);
}

}  // namespace

// Type and alignment are cast straight from the definition's numbers, so those numbers must stay
// equal to the grid's CellType and HAlign values.
void GridClass::formatColumn(GridModel& grid, long col, const GridColumnClass& definition) const {
  grid.SetColWidth(col, definition.Width);
  grid.applyStyle(GridRange::cols(col, col), [&definition](CellStyle& s) {
    s.type = static_cast<CellType>(definition.DataType);
    if (s.type == CellType::Date) {
      s.dateFormat = 2;
      s.dateCentury = true;
    }
    if (s.type == CellType::Time) s.time24Hour = false;
    s.hAlign = static_cast<platform::HAlign>(definition.Alignment);
  });
  // A time of day sorts as one ("01:06 pm" after "08:00 am"), not as its text.
  const bool time = definition.DataType == GridColumnClass::kTypeTime;
  // The item data carries the column's own flags and the time-of-day mark together, so code that
  // reads it has to test bits, not compare the whole number.
  grid.SetColItemData(col, definition.ColumnFlag | (time ? model::GridSort::kTimeOfDayMark : 0));
}

// rownumber is the record's place in the report body; view rows pass 0. Only a boolean in a
// check-box column becomes "1" or "0"; in other column types it keeps the value's own text.
std::string GridClass::cellText(const GridColumnClass& definition, int rownumber) const {
  const ColumnValue value = catalogue_.RetrieveDataforGrid(definition.DataFieldName, rownumber);
  if (value.isBoolean() && definition.DataType == GridColumnClass::kTypeCheckBox) {
    return value == ColumnValue(true) ? "1" : "0";
  }
  return value.text();
}

// ---- Views ----------------------------------------------------------------------------------

void GridClass::FormatGridList(GridModel& grid, bool rebuild, int firstColumn) {
  RedrawOff redraw(grid);
  clearGrid(grid, ColumnCount());
  if (ColumnCount() > 0) {
    grid.applyStyle(GridRange::block(1, 0, ColumnCount(), 0), [](CellStyle& s) { s.font.bold = true; });
  }
  // The view starts without body rows. BuildRowList adds none, so its caller has to add a row and
  // make it active before each call.
  grid.SetMaxRows(0);
  grid.SetColsFrozen(listNumberofColsFrozen_);
  grid.applyStyle(GridRange::all(), [](CellStyle& s) {
    s.multiLine = false;
    s.maxEditLen = kMaxEditLength;
  });
  grid.SetDisplayRowHeaders(false);
  grid.SetColWidth(0, 0);
  // Without rebuild the catalogue is not reloaded, and the columns are left cleared, without
  // captions, types or widths, until FormatColumnsList runs.
  if (rebuild) {
    rebuildCatalogue(listType_, false);
    FormatColumnsList(grid, firstColumn);
  }
}

void GridClass::FormatColumnsList(GridModel& grid, int firstColumn) {
  RedrawOff redraw(grid);
  refreshCaptions();
  // Column 0 is the row header, so a start below 1 is raised to 1.
  for (int col = std::max(firstColumn, 1); col <= ColumnCount(); ++col) {
    const GridColumnClass* definition = definitionOf(col);
    // A key without a definition is skipped but still takes up its column, so the numbering of the
    // columns after it holds.
    if (definition == nullptr) continue;
    grid.SetText(col, 0, catalogue_.SetWildCardsForHeader(definition->ColumnHeaderName, definition->DataFieldName));
    formatColumn(grid, col, *definition);
  }
}

void GridClass::BuildRowList(GridModel& grid, int firstColumn) {
  RedrawOff redraw(grid);
  const long row = grid.ActiveRow();
  for (int col = std::max(firstColumn, 1); col <= ColumnCount(); ++col) {
    const GridColumnClass* definition = definitionOf(col);
    // A column without a definition is written as empty text, so nothing from an earlier fill of
    // the row stays behind.
    grid.SetText(col, row, definition == nullptr ? std::string() : cellText(*definition, 0));
  }
}

void GridClass::EndListBuild(GridModel& grid) {
  RedrawOff redraw(grid);
  // Columns are fitted to their contents on the first load only. Setting the count to 2 makes
  // later builds keep the widths they find.
  if (numTimesListLoaded_ <= 1) {
    for (long col = 1; col <= grid.MaxCols(); ++col) {
      grid.SetColWidth(col, kAutoSizeStartWidth);
      SetColWidth(grid, col);
    }
    numTimesListLoaded_ = 2;
  }
  // A header wider than its column wraps onto more lines, centred, instead of being cut.
  if (grid.MaxCols() > 0) {
    grid.applyStyle(GridRange::block(1, 0, grid.MaxCols(), 0), [](CellStyle& s) {
      s.multiLine = true;
      s.hAlign = platform::HAlign::Centre;
    });
  }
  // The height is measured last because wrapping and the final column widths decide how many lines
  // a header needs.
  SetRowHeight(grid, 0);
}

// ---- Report layouts -------------------------------------------------------------------------

void GridClass::FormatGridReport(GridModel& grid) {
  RedrawOff redraw(grid);
  clearGrid(grid, ColumnCount());
  grid.SetMaxRows(1);
  grid.SetRowsFrozen(1);
  grid.applyStyle(GridRange::all(), [](CellStyle& s) {
    s.multiLine = false;
    s.maxEditLen = kMaxEditLength;
  });
  grid.SetDisplayRowHeaders(true);
  grid.SetDisplayColHeaders(true);
  grid.SetColWidth(0, kReportRowHeaderWidth);
  grid.SetGridShowHoriz(reportShowHGrid_);
  grid.SetGridShowVert(reportShowVGrid_);
  grid.SetGridColor(platform::kGridBlack);
  grid.SetGridSolid(true);
  separatorCount_ = 0;
}

void GridClass::FormatColumnsReport(GridModel& grid) {
  grid.SetReDraw(false);
  refreshCaptions();
  grid.SetMaxRows(0);
  grid.SetMaxRows(1);
  grid.SetRowsFrozen(1);  // emptying the grid unfroze the column-header row
  const GridColour headerBorder = reportShowVGrid_ ? platform::kGridBlack : kGray;
  for (int col = 1; col <= ColumnCount(); ++col) {
    const GridColumnClass* definition = definitionOf(col);
    if (definition == nullptr) continue;
    grid.SetText(col, 0, definition->ColumnNumber);
    formatColumn(grid, col, *definition);
    // The body font goes on the whole column first; the header cell in row 1 is styled afterwards
    // so that its own font and colours win.
    grid.applyStyle(GridRange::cols(col, col),
                    [this](CellStyle& s) { applyFont(s.font, body_.name, body_.size, body_.style); });

    const bool spacerLines = isVerticalLines(definition->DataFieldName);
    grid.applyStyle(GridRange::cell(col, 1), [&](CellStyle& s) {
      // The header cell holds a caption, so it is plain text even where the column's type is a
      // date or a check box.
      s.type = CellType::Edit;
      s.hAlign = platform::HAlign::Centre;
      applyFont(s.font, columnHeader_.name, columnHeader_.size, columnHeader_.style);
      s.backColour = kLightGreen;
      s.foreColour = platform::kGridBlack;
      s.setBorder(kBorderRightTopBottom, BorderStyle::Solid, headerBorder);
      // This comes after the general border because both set the right edge, and a spacer's edges
      // must end up black even when the header border is gray.
      if (spacerLines) s.setBorder(kBorderLeftRight, BorderStyle::Solid, platform::kGridBlack);
    });
    grid.SetText(col, 1, catalogue_.SetWildCardsForHeader(definition->ColumnHeaderName, definition->DataFieldName));
  }
  if (ColumnCount() > 0) {
    grid.applyStyle(GridRange::block(1, 0, ColumnCount(), 0), [](CellStyle& s) {
      s.font.name = "MS Sans Serif";
      s.font.size = 8;
      s.font.bold = s.font.italic = s.font.underline = false;
    });
  }
  currentBlock_ = 1;
  // Row 1 holds the captions and counts as filled, so the first record lands in row 2.
  lastRowFilled_ = 1;
  pageCounter_ = 0;
  recordsBuilt_ = 0;
}

bool GridClass::BuildRowReport(GridModel& grid) {
  // Drawing stays off after this returns and is switched on again by EndReportBuild, which
  // therefore has to follow the last record.
  grid.SetReDraw(false);
  const int perRow = std::clamp<int>(reportGolferPerRow_, 1, 3);
  const long rowsPerPage = numberRowsPerPage_;
  // Without a page length (rows per page of 0 or less) there is nowhere to turn to the next
  // block, so every record goes to the first block in consecutive rows.
  if (perRow > 1 && rowsPerPage > 0 && lastRowFilled_ >= rowsPerPage * (pageCounter_ + 1)) {
    if (++currentBlock_ > perRow) {
      currentBlock_ = 1;
      ++pageCounter_;
    }
    lastRowFilled_ = rowsPerPage * pageCounter_ + 1;
    if (currentBlock_ == 1) {
      const long breakRow = rowsPerPage * pageCounter_ + 2;
      if (breakRow > grid.MaxRows()) grid.SetMaxRows(breakRow);
      grid.SetRowPageBreak(breakRow, true);
    }
  }
  const long row = ++lastRowFilled_;
  // Later blocks reuse rows that block 1 has already added, so the grid grows only when the row is
  // new.
  if (row > grid.MaxRows()) grid.SetMaxRows(row);
  // The standings position belongs to the record's place in the sorted body, which is the
  // grid row only while a single block runs down the page.
  const int rownumber = ++recordsBuilt_;

  // The layout's columns are split evenly: 12 columns with 3 golfers per row give 4 each, and
  // block 2 starts at column 5. A remainder is dropped, so the columns beyond the last full block
  // are not filled.
  const int perBlock = ColumnCount() / perRow;
  const int firstCol = (currentBlock_ - 1) * perBlock + 1;
  for (int col = firstCol; col < firstCol + perBlock; ++col) {
    const GridColumnClass* definition = definitionOf(col);
    if (definition == nullptr) continue;
    std::string text = cellText(*definition, rownumber);
    // The added space keeps left- or right-aligned text off the cell edge.
    if (definition->Alignment == GridColumnClass::kAlignLeft) text.insert(0, " ");
    if (definition->Alignment == GridColumnClass::kAlignRight) text += ' ';
    grid.SetText(col, row, std::move(text));
    if (isVerticalLines(definition->DataFieldName)) {
      grid.applyStyle(GridRange::cell(col, row),
                      [](CellStyle& s) { s.setBorder(kBorderLeftRight, BorderStyle::Solid, platform::kGridBlack); });
      if (col == ColumnCount()) grid.SetColWidth(col, kLastSpacerWidth);
    }
  }

  // From the second load on, the stored body height is used; before that each row is measured.
  if (numTimesReportLoaded_ > 1) {
    grid.SetRowHeight(row, body_.rowHeight);
  } else {
    SetRowHeight(grid, row);
  }
  // DrawSeparatorLine draws on the active row, so the row has to be made active before the
  // separator step below.
  grid.SetActiveCell(std::max<long>(grid.ActiveCol(), 1), row);

  // Only block 1 counts records, since the other blocks sit beside it on the same rows and the
  // line runs across all columns. The sign of the setting is ignored: 3 and -3 both draw a line
  // below every third row of the block.
  if (currentBlock_ == 1 && reportSeparatorLine_ != 0) {
    if (++separatorCount_ >= std::abs(static_cast<int>(reportSeparatorLine_))) {
      DrawSeparatorLine(grid, reportSeparatorLineColor_, platform::kBorderBottom);
      separatorCount_ = 0;
    }
  }
  return true;
}

void GridClass::DrawSeparatorLine(GridModel& grid, std::int32_t colourIndex, int borderType) const {
  // Index 1 is light gray and 2 is gray; every other value, 0 included, gives black.
  const GridColour colour = colourIndex == 1 ? kLightGray : colourIndex == 2 ? kGray : platform::kGridBlack;
  const long row = grid.ActiveRow();
  if (grid.MaxCols() < 1) return;
  grid.applyStyle(GridRange::block(1, row, grid.MaxCols(), row),
                  [&](CellStyle& s) { s.setBorder(borderType, BorderStyle::Solid, colour); });
}

void GridClass::EndReportBuild(GridModel& grid) {
  grid.SetReDraw(false);
  long totalWidth = 0;
  for (long col = 1; col <= grid.MaxCols(); ++col) totalWidth += grid.ColWidth(col);
  // Columns that together are narrower than 1500 twips, about an inch, are not taken as real saved
  // widths, so the report is treated as a first load and fitted to its contents.
  if (totalWidth < kMinTotalReportWidth) numTimesReportLoaded_ = 1;
  if (numTimesReportLoaded_ <= 1) {
    for (long col = 1; col <= grid.MaxCols(); ++col) SetColWidth(grid, col);
  }
  if (grid.MaxCols() > 0) {
    grid.applyStyle(GridRange::block(1, 1, grid.MaxCols(), 1), [](CellStyle& s) { s.multiLine = true; });
  }
  SetRowHeight(grid, 1);
  // Row 2 is the first body row. Its height is kept as the body height that BuildRowReport uses on
  // later loads; a report without records leaves the old value.
  if (grid.MaxRows() > 1) body_.rowHeight = grid.RowHeight(2);
  grid.SetActiveCell(1, 1);
  grid.SetReDraw(true);
}

// ---- Sizing ---------------------------------------------------------------------------------

void GridClass::SetColWidth(GridModel& grid, long col) const {
  // The text gets padding on both sides, and a third of the screen is the limit, so one long value
  // cannot push the other columns out of view.
  grid.SetColWidth(col, std::min(grid.widestText(col) + 2 * platform::kCellPaddingTwips, screenWidthTwips() / 3));
}

void GridClass::SetRowHeight(GridModel& grid, long row) const {
  const long tallest = grid.tallestText(row);
  // Row 1, the caption row of a report, may grow to 3000 and has no minimum. Other rows stay
  // within 255 to 1500: a measured 100 becomes 255 and 2000 becomes 1500.
  grid.SetRowHeight(
      row, row == 1 ? std::min(tallest, kHeaderRowMaxHeight) : std::clamp(tallest, kRowMinHeight, kRowMaxHeight));
}

}  // namespace kr::reports
