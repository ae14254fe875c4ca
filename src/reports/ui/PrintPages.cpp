/*
 * Sends pages of a grid to the shared printer, and works out how many pages it would fill and
 * where the second one starts. Both page queries build a fresh layout from the paper that the
 * printer and the grid's print settings give at that moment, so an answer kept from before a
 * settings change may no longer hold.
 */
#include "reports/ui/PrintPages.h"

#include <filesystem>
#include <string>

#include "platform/prompt/Prompter.h"
#include "platform/ui/GridPrinter.h"

namespace kr::reports::ui {

bool printPagesOrSayWhy(const platform::GridModel& grid, long first, long last, int copies) {
  // A file already there is replaced only when the user says so.
  const std::string file = platform::printFile(platform::sharedPrinter());
  // With an error code passed in, a failed lookup yields false instead of an exception; printing
  // then goes ahead without the question.
  std::error_code missing;
  if (!file.empty() && std::filesystem::exists(file, missing) &&
      platform::showMessage("The file " + file + " already exists.  Do you want to replace it?", "Replace file?",
                            platform::MessageButtons::YesNo,
                            platform::MessageIcon::Question) != platform::MessageResult::Yes)
    return false;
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
