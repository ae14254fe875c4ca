/*
 * Carries a team report from its layout to the finished view. A report calls setUp, then
 * rankTeams, prepareGrid, the headings and sort description, writeTeams and finally finish. The
 * sort grid supplies the order of the teams throughout, while the positions are kept apart in a
 * table filled by rankTeams. Two pieces of state tie the steps together: row_, the last body row
 * handed out, and the viewer's row mark, which write stamps on each row it touches.
 */
#include "reports/standard/teams/TeamResultsFrame.h"

#include <algorithm>
#include <cstdlib>

#include "model/DataContext.h"
#include "model/GridSort.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "reports/GridClass.h"
#include "reports/standard/viewer/LayoutKeys.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace kr::reports {

namespace {
constexpr long kFlightCol = 1;
constexpr long kRoundCol = 23, kLastRoundKeyCol = 26;
constexpr platform::GridColour kParRowShade = 0xC0C0C0;  // silver
constexpr int kMaxStrokeMarks = 4;
}  // namespace

// The sign tells the direction and the count stops at four: score "6" with 2 strokes gives "++6",
// with -1 gives "-6", and with 7 gives "++++6". A blank score stays unmarked.
std::string withStrokeMarks(const std::string& score, int strokes) {
  if (platform::Trim(score).empty() || strokes == 0) return score;
  const int count = std::min(std::abs(strokes), kMaxStrokeMarks);
  return std::string(static_cast<std::size_t>(count), strokes > 0 ? '+' : '-') + score;
}

std::vector<TeamHeading> holeByHoleHeadings(bool gross, bool totalsOnly) {
  using namespace team_cols;
  std::vector<TeamHeading> h{{1, "Flt"}};
  for (int n = 1; n <= 18; ++n) h.push_back({hole(n), std::to_string(n)});
  h.push_back({kFront, "Out", kSilverLine});
  h.push_back({kBack, " In", kSilverLine});
  h.push_back({kTotal, "Total", kGreyLine});
  if (!gross) {
    h.push_back({kHcp, "Hcp", kGreyLine});
    h.push_back({kNetFront, "Net Out", kGreyLine});
    h.push_back({kNetBack, "Net In", kGreyLine});
    h.push_back({kNet, totalsOnly ? "Net Total" : "Net", kGreyLine});
  }
  return h;
}

bool TeamResultsFrame::setUp(const std::string& title, const std::string& layoutName, int panel, bool ballCountHidden) {
  ReportViewerCore& viewer = run_.viewer;
  ReportViewerFields& fields = viewer.fields();
  fields.layoutName = layoutName;
  fields.layoutExtension = ".rt";
  fields.reportTitle = title;
  viewer.dialogs().SetReportTabtoUse(panel);
  fields.ballCountHidden = ballCountHidden;
  viewer.ClearReport();
  // On failure the view is finished here, so a caller must simply return and not finish it again.
  if (!viewer.GetReportSetup(title, "Team", true)) {
    viewer.FinishReportView(false);
    return false;
  }
  GridClass& layout = *viewer.layout();
  // This flag steers later steps: rankTeams restarts the positions in each flight, and finishBody
  // drops the winners block and keeps column 1 visible.
  byFlight_ = isFlightKey(layout.ColumnOrder(layout.ColumnSorted(1)));
  return true;
}

const OptionValues& TeamResultsFrame::options() const { return run_.viewer.dialogs().reportOptionValues(); }

long TeamResultsFrame::roundKeyColumn() const {
  const long first = run_.viewer.layout()->ColumnSorted(1);
  // A layout sorted first on column 25 gives 25; one sorted first on column 12 gives 23.
  return first >= kRoundCol && first <= kLastRoundKeyCol ? first : kRoundCol;
}

void TeamResultsFrame::rankTeams(const std::array<long, 3>& passCols, bool ascending, CountedCards counted) {
  ReportViewerCore& viewer = run_.viewer;
  model::TeamClass& team = run_.context.team();
  model::TournamentClass& tournament = run_.context.tournament();
  const int round = tournament.ActiveRound();
  // A team whose record cannot be read counts as incomplete. The value returned is the last row of
  // the complete teams, and only the rows up to it are ranked; the teams below it keep position 0,
  // which prints as blank.
  const long lastComplete = viewer.moveIncompleteLast([&](long number) {
    return team.GetRecord(static_cast<double>(number)) && teamRoundComplete(team, tournament, round, counted);
  });
  const platform::GridModel& sort = viewer.SortGrid();
  TeamPassRules rules;
  // The column marks go along with the copied keys, so that they compare in the scratch grid as
  // they do in the layout's sort.
  for (std::size_t p = 0; p < 3; ++p) rules.keyMarks[p] = sort.ColItemData(passCols[p]);
  rules.ascending = ascending;
  rules.byFlight = byFlight_;
  rules.positionOption = tournament.PositionOption();
  // The passes rank copies of the keys of the complete teams; the sort grid keeps the
  // layout's order.
  positions_ = rankTeamPasses(teamPassKeysOf(sort, kFlightCol, passCols, lastComplete), rules, tournament.NumTeams());
}

void TeamResultsFrame::prepareGrid(long cols) {
  platform::GridModel& body = run_.viewer.BodyGrid();
  body.SetReDraw(false);
  body.SetMaxRows(ReportViewerCore::kClearedBodyRows);
  body.SetMaxCols(cols);
  body.SetRowsFrozen(0);
  // Row 1 shows the report's own headings, not the layout's.
  for (long col = 1; col <= cols; ++col) body.SetText(col, 1, "");
  // The marks of all rows are cleared and the current mark set to 0 before anything is written, so
  // the headings and the sort description do not count as part of a team's block.
  for (long row = 1; row <= body.MaxRows(); ++row) body.SetRowItemData(row, 0);
  run_.viewer.fields().rowMark = 0;
  run_.viewer.BuildReportHeader();
  // Row 2 is kept for the sort description, so the first nextRow gives row 3.
  row_ = 2;
}

void TeamResultsFrame::write(long col, long row, const std::string& text, int style) {
  ReportViewerCore& viewer = run_.viewer;
  platform::GridModel& body = viewer.BodyGrid();
  // The grid grows by a whole batch beyond the row asked for, so that long reports do not resize
  // it on each new row.
  if (row > body.MaxRows()) body.SetMaxRows(row + ReportViewerCore::kClearedBodyRows);
  const GridClass& layout = *viewer.layout();
  // TextStyle is given no cell and works on the active one, so the cell must be made active first.
  body.SetActiveCell(col, row);
  const std::string& font = layout.ReportBodyFont();
  body.applyStyle(platform::GridRange::cell(col, row), [&font](platform::CellStyle& s) { s.font.name = font; });
  // The hundreds carry the style and the last two digits the size: style 2410 with a body size of
  // 9 becomes 2409.
  viewer.TextStyle(style / 100 * 100 + layout.ReportBodyFontSize() % 100);
  body.SetText(col, row, text);
  body.SetRowItemData(row, viewer.fields().rowMark);
}

void TeamResultsFrame::writeHeadings(const std::vector<TeamHeading>& headings) {
  for (const TeamHeading& h : headings) write(h.col, 1, h.text, team_style::kHeading);
  platform::GridModel& body = run_.viewer.BodyGrid();
  for (const TeamHeading& h : headings) {
    if (h.ruleColour == 0) continue;
    // Writing the texts left the last heading active, so each rule has to select its own column
    // again.
    body.SetActiveCell(h.col, 1);
    run_.viewer.SetColumnStyle(h.ruleColour, kBothEdges);
  }
}

// The sentence is joined over the row's columns and wraps there: a narrow report (best X of
// Y has four columns) would cut it at its last column.
void TeamResultsFrame::writeSortDescription() {
  write(2, 2, run_.viewer.gridSort().HowSortedDescription(), team_style::kPlainText);
  platform::GridModel& body = run_.viewer.BodyGrid();
  // With 27 columns the span starts at column 2 and is 26 wide. With two columns or fewer there is
  // nothing to join.
  if (body.MaxCols() > 2 && body.addSpan(platform::CellSpan{2, 2, body.MaxCols() - 1, 1}))
    body.applyStyle(platform::GridRange::cell(2, 2), [](platform::CellStyle& s) { s.multiLine = true; });
}

void TeamResultsFrame::writeTeams(const std::function<void(long team)>& writeTeam) {
  // From here on write stamps -1 on the rows of the teams, until finishBody sets the mark back to
  // 0.
  run_.viewer.fields().rowMark = -1;
  ReportProgress& progress = run_.viewer.progress();
  progress.showWorking("Building...");
  for (long j = 1; j <= teamCount(); ++j) {
    progress.showCount(j);
    writeTeam(teamAt(j));
    // Leaves one empty row between teams: a block in rows 3 and 4 moves row_ to 5, and the next
    // block starts in row 6.
    ++row_;
  }
}

void TeamResultsFrame::forEachPlayer(long team, const std::function<void(model::PlayerClass&)>& visit) {
  model::PlayerClass& player = run_.context.player();
  const int round = run_.context.tournament().ActiveRound();
  for (const long record : player.tourIndexPlayersOnTeam(static_cast<int>(team), round)) {
    // The first record that cannot be read or belongs to another team ends the walk; later records
    // are not tried. The visitor gets the shared player record, which the next step reloads, so it
    // must copy what it wants to keep.
    if (!player.GetRecord(record, true) || player.TourTeamOn() != team) break;
    visit(player);
  }
}

// Row 1 of the sort grid is its heading, so team j stands in row j + 1. The count includes the
// incomplete teams.
long TeamResultsFrame::teamCount() const { return run_.viewer.SortGrid().MaxRows() - 1; }

long TeamResultsFrame::teamAt(long j) const {
  return static_cast<long>(platform::Val(run_.viewer.SortGrid().Text(0, j + 1)));
}

void TeamResultsFrame::styleTeamRow(long row) {
  // The row styles apply to the row of the active cell, so any cell of the row will do.
  run_.viewer.BodyGrid().SetActiveCell(1, row);
  run_.viewer.SetRowStyle(kBlackLine, 16);
  run_.viewer.SetRowStyle(kBlackLine, 32);
}

void TeamResultsFrame::silverBottomLine(long row) {
  run_.viewer.BodyGrid().SetActiveCell(1, row);
  run_.viewer.SetRowStyle(kSilverLine, kBottomEdge);
}

std::string TeamResultsFrame::positionText(long team, int pass) const {
  const std::int16_t position = positions_.at(team, pass);
  return position > 0 ? std::to_string(position) : std::string();
}

void TeamResultsFrame::positionCell(long col, long row, long team, int pass) {
  write(col, row, positionText(team, pass), team_style::kTeamPosition);
}

bool TeamResultsFrame::nineHoleRounds() const { return run_.context.tournament().RoundType() == 9; }

void TeamResultsFrame::TeamWinnersBlock(long col) {
  long row = run_.viewer.BodyGrid().dataRowCount() + 2;
  write(col, row, "===Team Winners===", team_style::kPlainText);
  struct Line {
    const char* label;
    int pass;
  };
  std::vector<Line> lines;
  // A nine-hole round has no separate nines to win, so only the total line remains.
  if (!nineHoleRounds()) lines = {{"Front: ", kFrontPass}, {"Back: ", kBackPass}};
  lines.push_back({"Total: ", kRoundPass});
  model::TeamClass& team = run_.context.team();
  for (const Line& line : lines) {
    std::string names;
    for (long j = 1; j <= teamCount(); ++j) {
      const long number = teamAt(j);
      // Every team tied at position 1 is named, joined by "; ". A pass without a ranked team still
      // prints its label.
      if (positions_.at(number, line.pass) != 1 || !team.GetRecord(static_cast<double>(number))) continue;
      if (!names.empty()) names += "; ";
      names += team.TeamName();
    }
    write(col, ++row, line.label + names, team_style::kPlainText);
  }
}

void TeamResultsFrame::hideColumns(const std::vector<std::pair<long, long>>& ranges) {
  platform::GridModel& body = run_.viewer.BodyGrid();
  for (const auto& [first, last] : ranges) {
    // Ranges include both ends and are cut off at the last column of the body.
    for (long col = first; col <= last && col <= body.MaxCols(); ++col) body.SetColHidden(col, true);
  }
}

void TeamResultsFrame::finish(bool printPars, bool printHandicaps, bool winners,
                              const std::vector<std::pair<long, long>>& hidden) {
  finishBody(printPars, printHandicaps, winners, hidden);
  run_.viewer.FinishReportView(false);
}

void TeamResultsFrame::finishBody(bool printPars, bool printHandicaps, bool winners,
                                  const std::vector<std::pair<long, long>>& hidden) {
  ReportViewerCore& viewer = run_.viewer;
  viewer.fields().rowMark = 0;
  viewer.AddHoleParRows(printPars, printHandicaps, kParRowShade);
  // Sorted by flight, each flight has its own position 1, and a single list would mix winners of
  // different flights.
  if (winners && !byFlight_) TeamWinnersBlock(2);
  viewer.AutoFitNarrowColumns();
  // Comes after the automatic widening, which could otherwise open the column again.
  if (!byFlight_) viewer.BodyGrid().SetColWidth(kFlightCol, 0);
  hideColumns(hidden);
}

}  // namespace kr::reports
