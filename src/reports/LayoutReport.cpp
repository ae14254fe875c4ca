/*
 * Builds a report from a layout and a list of records in a local grid, then moves it into the
 * caller's grid, which stays untouched when the layout fails to load.
 */
#include "reports/LayoutReport.h"

#include "platform/grid/GridModel.h"
#include "reports/GridClass.h"

namespace kr::reports {

bool buildLayoutReport(GridClass& layout, std::string_view name, std::string_view extension, platform::GridModel& grid,
                       const std::vector<LayoutRecord>& records, const std::function<void(long)>& readRecord) {
  platform::GridModel report;
  if (layout.LoadGridReport(name, extension, &report) <= 0) return false;
  for (const LayoutRecord& record : records) {
    readRecord(record.number);
    // A false result ends the loop early; the rows built so far are still delivered and the
    // function returns true.
    if (!layout.BuildRowReport(report)) break;
    report.SetText(0, report.ActiveRow(), record.code);
  }
  layout.EndReportBuild(report);
  grid.assignContents(std::move(report));
  return true;
}

}  // namespace kr::reports
