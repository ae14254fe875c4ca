#pragma once
// Printing a grid through Qt's printer: the one printer the suite prints to (set up by the
// printer dialog), the paper it offers a grid, and the printing of a range of pages.
#include <string>

#include "platform/print/GridPageLayout.h"

class QPrinter;

namespace kr::platform {

// The printer every printout goes to; "Change printer..." sets it up. Pointing it at a
// file name makes it write a PDF. A print that failed leaves nothing behind: the next use
// finds the printer ready, with the settings chosen before.
QPrinter& sharedPrinter();

// True when the printer writes a PDF but no file is named (a machine without printers).
bool noPrinterChosen(const QPrinter& printer);
bool printersInstalled();
// The file a printer that writes PDF files proposes for a printout named `name`: the name made
// safe for a file, with ".pdf", in the folder of the last file (or the home folder), so that a
// report never goes to the file of the one printed before. Printers of paper are left alone.
void proposePrintFile(QPrinter& printer, const std::string& name);
// The file the printer writes, when it writes one; empty for a printer of paper.
std::string printFile(const QPrinter& printer);

// The margin used where the printer reports none (a PDF): a quarter inch, which most
// printers reach.
inline constexpr long kFallbackMinimumMargin = 360;

// The printer's paper turned the way the grid's settings print it: portrait (1),
// landscape (2) or as the printer is set (0).
PaperSize paperFor(const QPrinter& printer, const GridPrintSettings& print);

// Prints pages first..last (brought inside the page count) of the grid, copies times, as
// one job named by the grid's print settings. False with a description when it failed.
bool printGridPages(const GridModel& grid, QPrinter& printer, long first, long last, int copies, std::string& error);

}  // namespace kr::platform
