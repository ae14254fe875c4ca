/*
 * Loads a report's stored setup, replaces its style and four margins, and saves it back through
 * the PrintSetup functions.
 */
#include "reports/printing/AlignedReportSetup.h"

namespace kr::reports {

bool saveAlignedReportSetup(const std::filesystem::path& dataFolder, std::string_view layout,
                            std::string_view extension, PrintStyle style, int alignLeft, int alignTop) {
  const std::filesystem::path file = reportSetupFile(dataFolder, layout, extension);
  ReportPrintSetup setup;
  // A missing file is no failure here: the struct's defaults, shading on and border off, are then
  // what gets saved.
  loadReportSetup(file, setup);
  setup.style = style;
  setup.margins.left = platform::Currency::fromDouble(alignLeft / 100.0);
  setup.margins.right = platform::Currency::fromDouble(kEdgeMargin);
  setup.margins.top = platform::Currency::fromDouble(alignTop / 100.0);
  setup.margins.bottom = platform::Currency::fromDouble(kEdgeMargin);
  return saveReportSetup(file, setup);
}

}  // namespace kr::reports
