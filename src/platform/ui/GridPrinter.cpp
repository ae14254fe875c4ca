/*
 * Prints ranges of grid pages through one shared QPrinter, as paper or as a PDF file.
 * sharedPrinter hands the printer out, rebuilding it first when a failed start left it stuck;
 * proposePrintFile may then name a PDF. printGridPages applies the grid's settings, lays the pages
 * out on the paper that paperFor reports, and paints them one sheet at a time in twips scaled to
 * the device.
 */
#include "platform/ui/GridPrinter.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <memory>

#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/GridPagePainter.h"
#include "platform/ui/QtGridTextMeasure.h"
#include "platform/ui/QtText.h"

namespace kr::platform {

namespace {
// A point is 20 twips: 595 points become 11900.
long pointsToTwips(double points) { return std::lround(points * 20); }

QPageLayout::Orientation orientationFor(const QPrinter& printer, const GridPrintSettings& print) {
  if (print.orientation == 1) return QPageLayout::Portrait;
  if (print.orientation == 2) return QPageLayout::Landscape;
  return printer.pageLayout().orientation();
}

// Qt leaves a printer active after a failed start of a job and then refuses every change of
// its settings, so one failure would spoil every later print. The printer is built anew in
// the same place (references to it stay good) with the settings the user chose.
void renewInPlace(QPrinter& printer) {
  // Each setting is read before the printer is destroyed, as nothing can be asked of it
  // afterwards.
  const QString name = printer.printerName();
  const QPrinter::OutputFormat format = printer.outputFormat();
  const QString file = printer.outputFileName();
  const QPageLayout layout = printer.pageLayout();
  const int copies = printer.copyCount();
  const bool collate = printer.collateCopies();
  const QPrinter::ColorMode color = printer.colorMode();
  const QPrinter::DuplexMode duplex = printer.duplex();
  std::destroy_at(&printer);
  std::construct_at(&printer, QPrinter::HighResolution);
  printer.setOutputFormat(format);
  // Setting a printer's name can switch the output format, so a PDF printer skips it.
  if (format == QPrinter::NativeFormat) printer.setPrinterName(name);
  printer.setOutputFileName(file);
  printer.setPageLayout(layout);
  printer.setCopyCount(copies);
  printer.setCollateCopies(collate);
  printer.setColorMode(color);
  printer.setDuplex(duplex);
}

bool leftActiveByFailure(const QPrinter& printer) {
  // An active printer with no painter at work on it is what a failed start leaves; during a real
  // job paintingActive is true and the printer is left alone.
  return printer.printerState() == QPrinter::Active && !printer.paintingActive();
}
}  // namespace

QPrinter& sharedPrinter() {
  // Pages are laid out with real font metrics, as the grids on screen measure their texts.
  static const std::unique_ptr<QPrinter> printer = [] {
    QtGridTextMeasure::installForAllGrids();
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
  }();
  if (leftActiveByFailure(*printer)) renewInPlace(*printer);
  return *printer;
}

bool noPrinterChosen(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
}

bool printersInstalled() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

void proposePrintFile(QPrinter& printer, const std::string& name) {
  if (printer.outputFormat() != QPrinter::PdfFormat && printersInstalled()) return;
  const QString file = qs(safeFileNameFrom(name, "Kestrun"));
  const QString last = printer.outputFileName();
  const QDir folder = last.isEmpty() ? QDir::home() : QFileInfo(last).dir();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(folder.filePath(file + ".pdf"));
}

std::string printFile(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName().toStdString() : std::string();
}

PaperSize paperFor(const QPrinter& printer, const GridPrintSettings& print) {
  QPageLayout layout = printer.pageLayout();
  // The layout is turned before its size is read, so width and height come out swapped for
  // landscape.
  layout.setOrientation(orientationFor(printer, print));
  const QRectF paper = layout.fullRect(QPageLayout::Point);
  const QMarginsF least = layout.minimumMargins();
  // The largest of the four margins stands for all sides: 18 points at one edge give 360 twips.
  const double reach = std::max({least.left(), least.right(), least.top(), least.bottom()});
  return PaperSize{pointsToTwips(paper.width()), pointsToTwips(paper.height()),
                   reach > 0 ? pointsToTwips(reach) : kFallbackMinimumMargin};
}

bool printGridPages(const GridModel& grid, QPrinter& printer, long first, long last, int copies, std::string& error) {
  const GridPrintSettings& print = grid.printSettings();
  printer.setDocName(platform::qs(print.jobName));
  // Full page puts the painter's origin at the paper's corner, where the page layout counts its
  // twips from, not at the printable area's.
  printer.setFullPage(true);
  printer.setPageOrientation(orientationFor(printer, print));
  const GridPageLayout layout(grid, paperFor(printer, print));
  first = std::clamp(first, 1L, layout.PageCount());
  // A last page before the first is raised to it, so 5 to 2 prints page 5 alone.
  last = std::clamp(last, first, layout.PageCount());

  if (noPrinterChosen(printer)) {
    error = "No printer and no PDF file are chosen. Choose one with \"Change printer...\".";
    return false;
  }
  QPainter painter;
  if (!painter.begin(&printer)) {
    error = "The printer could not be opened.";
    return false;
  }
  // At 600 dpi a twip is 600 / 1440 of a device dot, so 12240 twips span 5100 dots.
  const double toDevice = printer.resolution() / 1440.0;
  painter.scale(toDevice, toDevice);
  // Starting the painter already opens a sheet; newPage before the first page would leave a blank
  // one. The flag spans the copies, so each later copy starts on a new sheet.
  bool firstSheet = true;
  for (int copy = 0; copy < std::max(1, copies); ++copy)
    for (long page = first; page <= last; ++page) {
      if (!firstSheet && !printer.newPage()) {
        painter.end();
        error = "The printer did not take the next page.";
        return false;
      }
      firstSheet = false;
      paintGridPage(painter, layout, page);
    }
  painter.end();
  // Asked again after the job has ended, since an error may show only then.
  if (printer.printerState() == QPrinter::Error) {
    error = "The printer reported an error.";
    return false;
  }
  return true;
}

}  // namespace kr::platform
