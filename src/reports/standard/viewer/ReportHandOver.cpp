/*
 * Saves the viewer's report as an item for another part of the program, made of the body grid, the
 * header grid and a line of detail text. It works on the live body grid, so the cut to the data
 * rows stays in effect after the call.
 */
#include "reports/standard/viewer/ReportHandOver.h"

#include "platform/runtime/BasicText.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace kr::reports {

bool reportOnScreen(const ReportViewerFields& fields) { return !platform::Trim(fields.layoutName).empty(); }

std::string reportHandOverDetail(const std::string& reportTitle, const std::string& tournamentName) {
  return "Standard Report " + reportTitle + "   Tour: " + tournamentName;
}

bool saveReportHandOver(ReportViewerCore& viewer, const std::filesystem::path& programFolder, bool forEditor,
                        const std::string& tournamentName) {
  platform::GridModel& body = viewer.BodyGrid();
  body.SetMaxRows(body.dataRowCount());
  body.SetDisplayColHeaders(false);
  body.SetDisplayRowHeaders(false);
  const std::filesystem::path base = handOverItemBase(programFolder, forEditor);
  std::error_code error;
  std::filesystem::create_directories(base.parent_path(), error);
  // A folder error skips the save and gives false; the column headers come back on either way.
  const bool saved = !error && saveHandOverItem(base, reportHandOverDetail(viewer.fields().reportTitle, tournamentName),
                                                body, &viewer.HeaderGrid());
  body.SetDisplayColHeaders(true);
  return saved;
}

}  // namespace kr::reports
