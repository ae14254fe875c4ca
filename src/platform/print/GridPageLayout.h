#pragma once
// How a grid falls onto printed pages, in twips, from the grid's print settings and the
// paper: the page header on top, then the column-header row and the rows that fit, with the
// row-header column on the left. Rows go down a page until the next visible row does not fit
// or carries a forced page break (the last row before a forced break or the end may run past
// the paper's edge when it has no content, so two cards a page stay on one page); columns that do not fit across go to
// further pages, which follow all the pages of the columns before them. Smart printing shrinks the grid so that every
// column fits across one page. Preview, printing and the page count all read this one layout, so they agree.
#include <vector>

#include "platform/grid/GridModel.h"
#include "platform/print/PageHeader.h"

namespace kr::platform {

// The sheet of paper in the orientation it is printed, and the smallest margin the printer
// can print at; twips.
struct PaperSize {
  long width = 12240;  // Letter
  long height = 15840;
  long minimumMargin = 0;
  bool operator==(const PaperSize&) const = default;
};

struct PageBox {
  long left = 0, top = 0, width = 0, height = 0;
};

// One printed page: grid rows firstRow..lastRow and columns firstCol..lastCol (hidden ones
// inside the range are not printed). lastRow < firstRow on the one page of a grid without
// rows.
struct PrintedPage {
  long firstRow = 1, lastRow = 0, firstCol = 1, lastCol = 0;
};

class GridPageLayout {
 public:
  // The gap between the page header and the grid.
  static constexpr long kHeaderGap = 120;

  // Lays out every page. The grid must outlive the layout; a change of its rows, sizes or
  // page breaks needs a new layout, except for nextPageBreakRow, which reads the grid as it is.
  GridPageLayout(const GridModel& grid, const PaperSize& paper);

  long PageCount() const { return static_cast<long>(pages_.size()); }
  // Page 1..PageCount.
  const PrintedPage& page(long number) const { return pages_.at(static_cast<std::size_t>(number - 1)); }
  // The first row of each page after the first, down the grid (the natural page breaks).
  const std::vector<long>& pageBreakRows() const { return breakRows_; }
  // The row that starts the page after a page that starts at firstRow; 0 when that page
  // reaches the last printed row.
  long nextPageBreakRow(long firstRow) const;
  long lastPrintedRow() const { return lastRow_; }
  long lastPrintedCol() const { return lastCol_; }

  const GridModel& grid() const { return grid_; }
  const PageHeader& header() const { return header_; }
  const PaperSize& paper() const { return paper_; }
  // The paper less the margins, on the paper.
  const PageBox& printable() const { return printable_; }
  // Height of each header line, and of them all with the gap below (0 without a header).
  const std::vector<long>& headerLineHeights() const { return headerLines_; }
  long headerHeight() const { return headerHeight_; }
  // The grid's size on paper is its size in twips times this (below 1 for smart printing).
  double scale() const { return scale_; }
  // Where the grid's top left corner stands on the paper.
  long gridLeft() const { return printable_.left; }
  long gridTop() const { return printable_.top + headerHeight_; }
  // Heights and widths the pages print of the headers (0 when they are not printed).
  long colHeaderHeight() const;
  long rowHeaderWidth() const;

 private:
  long nextColBreak(long firstCol) const;
  // True when the row has no content: no text, picture, border or shading in a printed
  // column and no row header; grid lines may rule it.
  bool rowHasNoContent(long row) const;

  const GridModel& grid_;
  PaperSize paper_;
  PageHeader header_;
  PageBox printable_;
  std::vector<long> headerLines_;
  long headerHeight_ = 0;
  double scale_ = 1;
  long lastRow_ = 0, lastCol_ = 0;
  double rowRoom_ = 0, colRoom_ = 0;  // grid twips a page holds below the column headers, right of the row headers
  std::vector<long> breakRows_;
  std::vector<PrintedPage> pages_;
};

}  // namespace kr::platform
