/*
 * Loads a layout's stored print setup, replaces the orientation and margins that the stock
 * dictates, and saves it to the same file.
 */
#include "reports/standard/stock/StockPrintSetup.h"

#include "reports/printing/PrintSetup.h"

namespace kr::reports {

void saveStockPrintSetup(const std::filesystem::path& dataFolder, const std::string& layout,
                         const std::string& extension, std::optional<StockAlignment> alignment) {
  const std::filesystem::path file = reportSetupFile(dataFolder, layout, extension);
  ReportPrintSetup setup;
  // Loaded first so that settings not replaced below are written back as they were.
  loadReportSetup(file, setup);
  setup.style = PrintStyle::Portrait;
  if (alignment) {
    // Hundredths to inches: 25 becomes 0.25.
    setup.margins.left = platform::Currency::fromDouble(alignment->horizontal / 100.0);
    setup.margins.top = platform::Currency::fromDouble(alignment->vertical / 100.0);
  }
  setup.margins.right = platform::Currency::fromDouble(kEdgeMargin);
  setup.margins.bottom = platform::Currency::fromDouble(kEdgeMargin);
  saveReportSetup(file, setup);
}

}  // namespace kr::reports
