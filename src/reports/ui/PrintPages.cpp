#include "reports/ui/PrintPages.h"

#include <string>

#include "platform/prompt/Prompter.h"
#include "platform/ui/GridPrinter.h"

namespace kr::reports::ui {

bool printPagesOrSayWhy(const platform::GridModel& grid, long first, long last, int copies) {
  std::string error;
  if (platform::printGridPages(grid, platform::sharedPrinter(), first, last, copies, error)) return true;
  platform::showMessage("Printing error occured. " + error, "Error " + std::to_string(kPrinterErrorNumber),
                        platform::MessageButtons::Ok, platform::MessageIcon::Critical);
  return false;
}

namespace {
platform::GridPageLayout printedLayout(const platform::GridModel& grid) {
  return platform::GridPageLayout(grid, platform::paperFor(platform::sharedPrinter(), grid.printSettings()));
}
}  // namespace

long printedPageCount(const platform::GridModel& grid) { return printedLayout(grid).PageCount(); }

long firstPageBreakRow(const platform::GridModel& grid) {
  const platform::GridPageLayout layout = printedLayout(grid);
  return layout.pageBreakRows().empty() ? 0 : layout.pageBreakRows().front();
}

}  // namespace kr::reports::ui
