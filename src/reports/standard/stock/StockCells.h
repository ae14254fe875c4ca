#pragma once
// What the printed-stock builders (team pairing sheets and labels, cart signs) share: the set-up
// of a team report, the teams in the order it sorted them with what their rows print, a styled
// cell in the layout's body font, and rows added to the grid ahead of the rows a build writes.
#include <cstdint>
#include <string>
#include <vector>

namespace kr::reports {

class ReportViewerCore;
struct ReportRun;

// A team of the active round as its rows print it, with its players in team order.
struct StockTeam {
  long number = 0;
  std::string name, flight, handicap, teeTime, startHole, cart1, cart2, course;
  std::vector<long> players;
};

// Puts the report's title and layout (".rt") on the viewer with every team listed, selects the
// options panel and runs the set-up for teams; false when the layout is missing or the
// options were cancelled.
bool setUpTeamReport(ReportRun& run, const char* title, const char* layout, int panel);

// The teams of the sort grid (rows 2 on), read in that order.
std::vector<StockTeam> sortedStockTeams(ReportRun& run);

// Writes text into the body cell in the layout's body font with the text style code.
void writeStockCell(ReportViewerCore& viewer, long col, long row, std::string text, std::int32_t style);

// Makes the body grid at least rows long; rows added get the height (0: the grid's own).
void reserveRows(ReportViewerCore& viewer, long rows, long height = 0);

}  // namespace kr::reports
