#pragma once
// The skins reports of the active round: gross skins and deuces (S38) and net skins (S39).
// Every listed player hole by hole, the skins of each hole settled per group (one game per
// flight when the report is sorted by flight), the holders listed under each group.
namespace kr::reports {

struct ReportRun;

void GrossSkinsReport(ReportRun& run);
void NetSkinsReport(ReportRun& run);

}  // namespace kr::reports
