#include "reports/printing/GroupPageBreaks.h"

namespace kr::reports {

bool SetPageBreaks(platform::GridModel& grid, const platform::PaperSize& paper, const PageBreakProgress& progress) {
  const long rows = grid.MaxRows();
  bool grouped = false;
  for (long r = 1; r <= rows && !grouped; ++r) grouped = grid.RowItemData(r) != 0;
  if (!grouped) return false;

  for (long r = 1; r <= rows; ++r) grid.SetRowPageBreak(r, false);
  // Breaks placed above a page leave the pages after it to be laid out from that break on.
  const platform::GridPageLayout layout(grid, paper);
  for (long start = 1;;) {
    const long natural = layout.nextPageBreakRow(start);
    if (natural == 0) break;
    long row = natural;
    while (row > start && grid.RowItemData(row) != 0) --row;
    if (row > start) {
      grid.SetRowPageBreak(row, true);
    } else {
      row = natural;
    }
    start = row;
    if (progress) progress(start, rows);
  }
  return true;
}

}  // namespace kr::reports
