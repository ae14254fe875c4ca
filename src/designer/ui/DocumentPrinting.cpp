/*
 * Presets the shared printer, lets the user choose, and turns the choice into the range and copies
 * for printDocumentPages.
 */
#include "designer/ui/DocumentPrinting.h"

#include <QPrinter>

#include "designer/ui/DocumentPages.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/GridPrinter.h"

namespace kr::designer::ui {

bool printDocumentWithDialog(const DocumentPages& pages, const std::string& jobName) {
  QPrinter& printer = platform::sharedPrinter();
  printer.setCopyCount(1);
  printer.setPrintRange(QPrinter::AllPages);
  printer.setFromTo(1, pages.pageCount());
  if (!platform::prompter().choosePrinter()) return false;
  const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
  const int first = range ? printer.fromPage() : 1;
  // A last page before the first is raised to it: 4 to 2 prints page 4.
  const int last = range ? std::max(printer.toPage(), first) : pages.pageCount();
  const int copies = std::max(1, printer.copyCount());
  // printDocumentPages repeats the pages itself; a count left at 3 could multiply them again.
  printer.setCopyCount(1);
  std::string error;
  if (!printDocumentPages(pages, printer, first, last, copies, jobName, error)) {
    platform::showMessage(error);
    return false;
  }
  return true;
}

}  // namespace kr::designer::ui
