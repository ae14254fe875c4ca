#pragma once
// The match play report of the active round (S40): for each listed player a page with his
// card, every individual match and every team match he plays in, scored hole by hole from
// the tournament's match files with the match handicaps stored there.
namespace kr::reports {

struct ReportRun;

void MatchPlayReport(ReportRun& run);

}  // namespace kr::reports
