#pragma once
// The report of a custom team-results layout (".rr"): the X-ball engine scores the teams by
// the layout's rules, and the report lays its work grids out in the body grid, one block of
// 50 columns a round (the first 24 used), one block of rows a team, with par rows and the
// winners of each round.
#include <string>

#include "reports/standard/ReportRun.h"

namespace kr::reports {

struct XReportParameterValues;

// The ".rr1" choice of the Reports menu: the layout's options dialog, then on OK the report.
void TeamResultsLayoutReport(ReportRun& run, const std::string& layoutName);
// Builds the report of the viewer's layout (its name set, extension ".rr") with the options
// as the dialog left them. A layout that cannot be loaded gives its notice and leaves the
// viewer idle; false then.
bool DisplayTeamResultsReport(ReportRun& run, const XReportParameterValues& options);

}  // namespace kr::reports
