/*
 * Gives the builders for printed stock their common steps. A build first runs the team set-up,
 * then reads the teams from the sort grid into plain structures, and after that adds rows and
 * writes cells without going back to the team object. Reading the teams moves the context's shared
 * team and player objects.
 */
#include "reports/standard/stock/StockCells.h"

#include "model/DataContext.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"
#include "reports/standard/stock/PairingBlocks.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace kr::reports {

// Title, layout and panel are put in place before GetReportSetup runs, and its result is passed
// on; finishing the view after a false is left to the caller.
bool setUpTeamReport(ReportRun& run, const char* title, const char* layout, int panel) {
  ReportViewerCore& viewer = run.viewer;
  ReportViewerFields& fields = viewer.fields();
  fields.reportTitle = title;
  fields.layoutName = layout;
  fields.layoutExtension = ".rt";
  fields.includeAllTeams = true;
  viewer.dialogs().SetReportTabtoUse(panel);
  return viewer.GetReportSetup(title, "Team", true);
}

std::vector<StockTeam> sortedStockTeams(ReportRun& run) {
  platform::GridModel& sort = run.viewer.SortGrid();
  model::TeamClass& team = run.context.team();
  const int round = run.context.tournament().ActiveRound();
  std::vector<StockTeam> teams;
  for (long row = 2; row <= sort.MaxRows(); ++row) {
    StockTeam t;
    t.number = static_cast<long>(platform::Val(sort.Text(0, row)));
    // A number that loads no team is skipped, so the result can be shorter than the sort grid.
    if (!team.GetRecord(static_cast<double>(t.number))) continue;
    // The name and the handicap may read the players; the team's own fields come first.
    t.flight = team.Flight();
    t.teeTime = team.TeeTimeHHMMAMPM();
    t.startHole = team.TeeStartHole();
    t.cart1 = team.Cart1();
    t.cart2 = team.Cart2();
    t.course = team.CourseNamePlayed();
    t.name = team.TeamName();
    t.handicap = team.Handicap();
    // Leaves the shared player object on some player of this team or the next, so builders load
    // each player again before writing his row.
    t.players = teamPlayerRecords(run.context.player(), static_cast<int>(t.number), round);
    teams.push_back(std::move(t));
  }
  return teams;
}

// TextStyle is given no cell, so the target is made the active cell first, and it stays active
// afterwards.
void writeStockCell(ReportViewerCore& viewer, long col, long row, std::string text, std::int32_t style) {
  platform::GridModel& body = viewer.BodyGrid();
  const std::string& font = viewer.layout()->ReportBodyFont();
  body.SetText(col, row, std::move(text));
  body.applyStyle(platform::GridRange::cell(col, row), [&font](platform::CellStyle& s) { s.font.name = font; });
  body.SetActiveCell(col, row);
  viewer.TextStyle(style);
}

// Only ever grows the grid; rows already there keep their height, and a caller that wants them
// changed must do so itself.
void reserveRows(ReportViewerCore& viewer, long rows, long height) {
  platform::GridModel& body = viewer.BodyGrid();
  const long had = body.MaxRows();
  if (rows <= had) return;
  body.SetMaxRows(rows);
  if (height > 0)
    for (long row = had + 1; row <= rows; ++row) body.SetRowHeight(row, height);
}

}  // namespace kr::reports
