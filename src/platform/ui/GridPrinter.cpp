#include "platform/ui/GridPrinter.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <memory>

#include "platform/ui/GridPagePainter.h"
#include "platform/ui/QtGridTextMeasure.h"

namespace kr::platform {

namespace {
long pointsToTwips(double points) { return std::lround(points * 20); }

QPageLayout::Orientation orientationFor(const QPrinter& printer, const GridPrintSettings& print) {
  if (print.orientation == 1) return QPageLayout::Portrait;
  if (print.orientation == 2) return QPageLayout::Landscape;
  return printer.pageLayout().orientation();
}
}  // namespace

QPrinter& sharedPrinter() {
  // Pages are laid out with real font metrics, as the grids on screen measure their texts.
  static const std::unique_ptr<QPrinter> printer = [] {
    QtGridTextMeasure::installForAllGrids();
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
  }();
  return *printer;
}

PaperSize paperFor(const QPrinter& printer, const GridPrintSettings& print) {
  QPageLayout layout = printer.pageLayout();
  layout.setOrientation(orientationFor(printer, print));
  const QRectF paper = layout.fullRect(QPageLayout::Point);
  const QMarginsF least = layout.minimumMargins();
  const double reach = std::max({least.left(), least.right(), least.top(), least.bottom()});
  return PaperSize{pointsToTwips(paper.width()), pointsToTwips(paper.height()),
                   reach > 0 ? pointsToTwips(reach) : kFallbackMinimumMargin};
}

bool printGridPages(const GridModel& grid, QPrinter& printer, long first, long last, int copies, std::string& error) {
  const GridPrintSettings& print = grid.printSettings();
  printer.setDocName(QString::fromStdString(print.jobName));
  printer.setFullPage(true);
  printer.setPageOrientation(orientationFor(printer, print));
  const GridPageLayout layout(grid, paperFor(printer, print));
  first = std::clamp(first, 1L, layout.PageCount());
  last = std::clamp(last, first, layout.PageCount());

  QPainter painter;
  if (!painter.begin(&printer)) {
    error = "The printer could not be opened.";
    return false;
  }
  const double toDevice = printer.resolution() / 1440.0;
  painter.scale(toDevice, toDevice);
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
  if (printer.printerState() == QPrinter::Error) {
    error = "The printer reported an error.";
    return false;
  }
  return true;
}

}  // namespace kr::platform
