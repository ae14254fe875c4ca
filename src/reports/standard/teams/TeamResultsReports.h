#pragma once
// The standard team results reports of the active round. Each runs inside the Reports menu's
// command: options, build, FinishReportView.
#include "reports/standard/ReportRun.h"

namespace kr::reports {

// Team result kinds: 0 aggregate stroke, 1 aggregate points, 2 best ball, 3 best ball
// points, -1 one gross and one net best ball (a net report).
void TeamResultsReport(ReportRun& run, int kind, bool gross);
void ScrambleReport(ReportRun& run, bool gross);
// net 0 builds the gross report, 1 the net report.
void BestTotalXofYReport(ReportRun& run, int net);
void TeamPointsLessQuotaReport(ReportRun& run);

}  // namespace kr::reports
