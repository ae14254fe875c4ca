#pragma once
// How the field scored each hole of the active round: totals, averages, low and high scores,
// the count of each score from triple eagle to quad bogey and the golfers who played.
#include "reports/standard/ReportRun.h"

namespace kr::reports {

void CourseSummaryReport(ReportRun& run, bool net);
// The hole index a column of the summary shows: holes 1 to 9 in columns 2 to 10, the front
// nine (19) in 11, holes 10 to 18 in 12 to 20, the back nine (20) in 21, the round (21) in
// 22; 0 elsewhere.
int courseSummaryHoleOfColumn(long col);

}  // namespace kr::reports
