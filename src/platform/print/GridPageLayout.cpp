/*
 * Computes in the constructor which rows and columns fall on each printed page. The margins and
 * page header fix the room on paper, smart printing may set a scale, and the break functions then
 * cut rows and columns separately. The two sets of ranges are combined into pages_. The order
 * matters, since the break functions rely on lastRow_, lastCol_, rowRoom_ and colRoom_.
 */
#include "platform/print/GridPageLayout.h"

#include <algorithm>

#include "platform/grid/GridTextMeasure.h"
#include "platform/grid/GridTextRuns.h"

namespace kr::platform {

namespace {
long lineHeight(const GridFont& font) { return GridTextMeasure::current().measure("Ag", font, 0).height; }

// The last column whose header or cells hold text, or that a text runs on over.
long lastColumnWithText(const GridModel& grid) {
  long last = grid.dataColCount();
  for (long r = 1; r <= grid.dataRowCount(); ++r) {
    // Scans leftwards to the rightmost cell with text, stopping at column 1 even if that is empty;
    // a text running on from there can push last further right.
    long c = last;
    while (c > 1 && grid.Text(c, r).empty()) --c;
    last = std::max(last, textRunLastCol(grid, c, r));
  }
  for (long c = grid.MaxCols(); c > last; --c)
    if (!grid.Text(c, 0).empty()) return c;
  return last;
}
}  // namespace

GridPageLayout::GridPageLayout(const GridModel& grid, const PaperSize& paper) : grid_(grid), paper_(paper) {
  const GridPrintSettings& settings = grid.printSettings();
  auto margin = [&](long m) { return std::max(m, paper.minimumMargin); };
  const long left = margin(settings.marginLeft), right = margin(settings.marginRight);
  const long top = margin(settings.marginTop), bottom = margin(settings.marginBottom);
  printable_ = {left, top, std::max(0L, paper.width - left - right), std::max(0L, paper.height - top - bottom)};

  header_ = PageHeader::fromCodes(settings.header);
  if (!header_.empty()) {
    for (const HeaderLine& line : header_.lines()) {
      long height = 0;
      for (const HeaderPart& part : line.parts)
        for (const HeaderRun& run : part.runs) height = std::max(height, lineHeight(run.font));
      // A line without any runs still takes the height of the default font, so blank header lines
      // keep their space.
      headerLines_.push_back(height > 0 ? height : lineHeight(PageHeader::defaultFont()));
      headerHeight_ += headerLines_.back();
    }
    headerHeight_ += kHeaderGap;
  }

  lastRow_ = settings.useDataMax ? grid.dataRowCount() : grid.MaxRows();
  lastCol_ = settings.useDataMax ? lastColumnWithText(grid) : grid.MaxCols();
  if (settings.smartPrint) {
    long total = rowHeaderWidth();
    for (long c = 1; c <= lastCol_; ++c)
      if (!grid.ColHidden(c)) total += grid.ColWidth(c);
    // Only ever shrinks: a grid 14400 wide on 10800 of printable width gets scale 0.75, a narrower
    // one stays at 1.
    if (total > printable_.width && total > 0) scale_ = static_cast<double>(printable_.width) / total;
  }
  // The page header is not scaled, so it comes off before the division; the column headers are in
  // grid twips and come off after. With 14400 printable, a header of 600, scale 0.75 and column
  // headers of 300, the room is 13800 / 0.75 - 300 = 18100.
  rowRoom_ = std::max(0L, printable_.height - headerHeight_) / scale_ - colHeaderHeight();
  colRoom_ = printable_.width / scale_ - rowHeaderWidth();

  std::vector<std::pair<long, long>> rowPages;
  // Adds a range before testing for the end, so a grid without rows still gets one page, with rows
  // 1 to 0.
  for (long first = 1;;) {
    const long next = nextPageBreakRow(first);
    rowPages.emplace_back(first, next ? next - 1 : lastRow_);
    if (!next) break;
    breakRows_.push_back(next);
    first = next;
  }
  for (long first = 1;;) {
    const long next = nextColBreak(first);
    for (const auto& [firstRow, lastRow] : rowPages)
      pages_.push_back(PrintedPage{firstRow, lastRow, first, next ? next - 1 : lastCol_});
    if (!next) break;
    first = next;
  }
}

long GridPageLayout::colHeaderHeight() const { return grid_.printSettings().colHeaders ? grid_.RowHeight(0) : 0; }

long GridPageLayout::rowHeaderWidth() const { return grid_.printSettings().rowHeaders ? grid_.ColWidth(0) : 0; }

// Uses the room and last row fixed at construction, but current heights, hidden rows and breaks.
// With room for 1000 and rows of 400, 400 and 300, row 3 would reach 1100 and starts the next
// page, unless it is the last row and has no content, which gives 0.
long GridPageLayout::nextPageBreakRow(long firstRow) const {
  double used = 0;
  bool placed = false;  // the page holds a row already
  for (long r = std::max(1L, firstRow); r <= lastRow_; ++r) {
    if (grid_.RowHidden(r)) continue;
    const long height = grid_.RowHeight(r);
    // Needing a placed row first means a forced break on the page's own first row is not taken
    // twice, and a row taller than the page still gets one, so the caller's loop always advances.
    if (placed && grid_.RowPageBreak(r)) return r;
    if (placed && used + height > rowRoom_) {
      // The last row before a forced break or the end may run past the paper's edge when it
      // has no content (a card's empty foot): it would otherwise fill a page alone.
      long next = r + 1;
      while (next <= lastRow_ && grid_.RowHidden(next)) ++next;
      if (rowHasNoContent(r) && (next > lastRow_ || grid_.RowPageBreak(next))) return next > lastRow_ ? 0 : next;
      return r;
    }
    used += height;
    placed = true;
  }
  return 0;
}

bool GridPageLayout::rowHasNoContent(long row) const {
  const GridPrintSettings& settings = grid_.printSettings();
  if (settings.rowHeaders) return false;
  for (long c = 1; c <= lastCol_; ++c) {
    if (grid_.ColHidden(c)) continue;
    // Any span over the cell counts as content, even when its text is empty.
    if (!grid_.Text(c, row).empty() || grid_.spanAt(c, row) != nullptr) return false;
    const CellStyle& style = grid_.style(c, row);
    const CellBorderLine none{};
    if (!style.picture.empty() || style.backColour != kGridWhite) return false;
    if (style.left.style != none.style || style.right.style != none.style || style.top.style != none.style ||
        style.bottom.style != none.style)
      return false;
  }
  return true;
}

// Follows the same rule of at least one column a page, but makes no exception for empty columns.
long GridPageLayout::nextColBreak(long firstCol) const {
  double used = 0;
  bool placed = false;
  for (long c = firstCol; c <= lastCol_; ++c) {
    if (grid_.ColHidden(c)) continue;
    const long width = grid_.ColWidth(c);
    if (placed && (grid_.ColPageBreak(c) || used + width > colRoom_)) return c;
    used += width;
    placed = true;
  }
  return 0;
}

}  // namespace kr::platform
