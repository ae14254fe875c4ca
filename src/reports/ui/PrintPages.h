#pragma once
// Printing pages of a grid on the shared printer from a dialog: a failure shows the
// printing-error message and leaves the dialog open.
#include "platform/grid/GridModel.h"

namespace kr::reports::ui {

inline constexpr int kPrinterErrorNumber = 482;

// False after the message "Printing error occured. ..." (title "Error 482"), or when the
// printer writes a file that is already there and the user does not want it replaced.
bool printPagesOrSayWhy(const platform::GridModel& grid, long first, long last, int copies);
// The number of pages the grid prints on the shared printer as its settings are now.
long printedPageCount(const platform::GridModel& grid);
// The row that starts page 2 as the grid prints there (the first natural page break); 0 when
// everything fits on one page.
long firstPageBreakRow(const platform::GridModel& grid);

}  // namespace kr::reports::ui
