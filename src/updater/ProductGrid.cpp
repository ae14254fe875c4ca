/*
 * Builds the product grid in stages: layOutProductGrid replaces the contents and sets the styles,
 * the row functions fill in products, messages and buttons, and finishProductGrid hides, trims and
 * measures. The layout has to come first because it discards whatever the grid held, and the
 * finish last because column widths depend on the rows that remain visible. The functions keep no
 * state of their own; the grid carries everything, and the caller chooses the rows.
 */
#include "updater/ProductGrid.h"

#include <algorithm>

#include "platform/grid/GridTextMeasure.h"

namespace kr::updater {

using platform::CellStyle;
using platform::GridRange;

namespace {

constexpr long kCols = 6;
constexpr long kRows = 200;
constexpr long kHeaderHeight = 500;
constexpr long kBandHeight = 350;
constexpr long kProductHeight = 325;
constexpr double kGridFontSize = 8;
constexpr double kBandFontSize = 10;

struct ColumnPlan {
  long width;
  const char* header;
  bool centred;
};
// Entry 0 describes column 1, since column 0 lies outside this plan; the lookup therefore uses col
// - 1.
constexpr ColumnPlan kColumns[kCols] = {
    {100, "", false}, {2300, "Product", false},    {900, "Major version", true}, {900, "Minor version", true},
    {100, "", false}, {4350, "Information", false}};

void setBand(platform::GridModel& grid, long row, const char* text) {
  grid.SetText(kMarginCol, row, text);
  grid.addSpan({kMarginCol, row, kCols, 1});  // the band's text runs across the row
  grid.SetRowHeight(row, kBandHeight);
  grid.applyStyle(GridRange::block(0, row, kCols, row), [](CellStyle& style) {
    style.backColour = kBandBack;
    style.foreColour = kUpToDateText;
    style.font.bold = true;
    style.font.size = kBandFontSize;
  });
}

// Widens the product and version columns to their widest product row (the bands and
// messages run across the row and do not count), so that no name or version is cut.
void fitProductColumns(platform::GridModel& grid) {
  const platform::GridTextMeasure& measure = platform::GridTextMeasure::current();
  for (long col : {kNameCol, kMajorCol, kMinorCol}) {
    long widest = 0;
    for (long row = 1; row <= grid.MaxRows(); ++row) {
      const std::string& text = grid.Text(col, row);
      // Row 0 is outside the loop, so headers do not widen a column either, and neither do rows
      // already hidden.
      if (text.empty() || grid.spanAt(col, row) || grid.RowHidden(row)) continue;
      widest = std::max(widest, measure.measure(text, grid.style(col, row).font, 0).width);
    }
    // The planned width is the least a column gets, and the padding counts once for each side of
    // the text.
    grid.SetColWidth(col, std::max(grid.ColWidth(col), widest + 2 * platform::kCellPaddingTwips));
  }
}

}  // namespace

void layOutProductGrid(platform::GridModel& grid) {
  grid.assignContents(platform::GridModel(kCols, kRows));
  grid.SetDisplayRowHeaders(false);  // column 0 holds the buttons' addresses
  // The style for the whole grid goes first, so that the header, centring and band styles set
  // afterwards are laid over it.
  grid.applyStyle(GridRange::all(), [](CellStyle& style) {
    style.locked = true;
    style.font.size = kGridFontSize;
  });
  for (long col = 1; col <= kCols; ++col) {
    const ColumnPlan& plan = kColumns[col - 1];
    grid.SetColWidth(col, plan.width);
    grid.SetText(col, 0, *plan.header ? plan.header : " ");
    if (plan.centred)
      grid.applyStyle(GridRange::cols(col, col), [](CellStyle& style) { style.hAlign = platform::HAlign::Centre; });
  }
  grid.SetRowHeight(0, kHeaderHeight);
  grid.applyStyle(GridRange::rows(0, 0), [](CellStyle& style) {
    style.font.bold = true;
    style.multiLine = true;  // "Major version" wraps in its narrow column
  });
  setBand(grid, 1, "Products you have purchased and installed");
  setBand(grid, kOtherBandRow, "Other Velmora products you may be interested in");
}

void setProductRow(platform::GridModel& grid, long row, const std::string& name, const std::string& major,
                   const std::string& version) {
  grid.SetRowHeight(row, kProductHeight);
  // The grey stops at column 4, so the narrow gap and the information column keep their own
  // background.
  grid.applyStyle(GridRange::block(kMarginCol, row, kMinorCol, row), [](CellStyle& style) {
    style.backColour = kProductBack;
    style.font.bold = true;
  });
  grid.SetText(kNameCol, row, name);
  grid.SetText(kMajorCol, row, major);
  grid.SetText(kMinorCol, row, version);
}

void setMessage(platform::GridModel& grid, long row, const std::string& text, platform::GridColour colour) {
  grid.SetText(kNameCol, row, text);
  // A row's message may be replaced, as when "up to date" gives way to a new version, so the span
  // is added only once. It covers five columns, 2 to 6.
  if (!grid.spanAt(kNameCol, row)) grid.addSpan({kNameCol, row, kInfoCol - kNameCol + 1, 1});
  grid.applyStyle(GridRange::cell(kNameCol, row), [colour](CellStyle& style) { style.foreColour = colour; });
}

void setButton(platform::GridModel& grid, long row, const std::string& caption, const std::string& address) {
  grid.SetText(0, row, address);
  grid.applyStyle(GridRange::cell(kInfoCol, row), [&caption](CellStyle& style) {
    style.type = platform::CellType::Button;
    style.buttonText = caption;
    // The layout locked every cell; the button's cell is unlocked again.
    style.locked = false;
  });
}

void finishProductGrid(platform::GridModel& grid, long lastInstalledRow) {
  // With the last product in row 5 and its message in row 6, row 7 stays as a gap and hiding
  // starts at row 8.
  const long firstHidden = lastInstalledRow > 0 ? lastInstalledRow + kPairStep : kFirstInstalledRow;
  for (long row = firstHidden; row <= kLastInstalledRow; ++row) grid.SetRowHidden(row, true);
  grid.SetMaxRows(grid.dataRowCount() + 1);
  // Measuring follows the hiding and the new row limit, because the fit looks at visible rows up
  // to MaxRows.
  fitProductColumns(grid);
}

}  // namespace kr::updater
