/*
 * Fills the report body grid with each team's heading and players, either in one list down the
 * page or in two blocks side by side. Both entry functions take the same path: setUp opens the
 * report, a sheet object writes the grid in a single build call, and FinishReportView ends the
 * run. The sheets load each player into the shared player record of the context just before
 * writing that player's row, so the row writers depend on that record being current. Columns are
 * hidden and sized last, once all rows are in place.
 */
#include <algorithm>
#include <numeric>
#include <string>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "reports/options/OptionValues.h"
#include "reports/standard/stock/PairingBlockRows.h"
#include "reports/standard/stock/PairingBlocks.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/viewer/ReportViewerCore.h"
#include "reports/standard/stock/StockCells.h"
#include "reports/standard/stock/TeamPairingReports.h"

namespace kr::reports {

namespace {

constexpr const char* kLayout = ")TeamPairingSheet";
constexpr int kPanel = 2;
constexpr std::int16_t kBlack = 4;
constexpr long kOneColumnWidth = 10000, kOneColumnNameLimit = 1900;
constexpr long kTwoColumnRowHeight = 270, kTopRowHeight = 335, kSummaryGap = 400, kPlainGap = 100;

// Finishes the view itself when the setup fails, so a caller that gets false has nothing left to
// do but return.
bool setUp(ReportRun& run, const char* title) {
  if (setUpTeamReport(run, title, kLayout, kPanel)) return true;
  run.viewer.FinishReportView(false);
  return false;
}

long playerCount(const std::vector<StockTeam>& teams) {
  return std::accumulate(teams.begin(), teams.end(), 0L,
                         [](long sum, const StockTeam& t) { return sum + static_cast<long>(t.players.size()); });
}

class OneColumnSheet {
 public:
  explicit OneColumnSheet(ReportRun& run)
      : run_(run),
        viewer_(run.viewer),
        body_(run.viewer.BodyGrid()),
        options_(run.viewer.dialogs().reportOptionValues()),
        size_(run.viewer.layout()->ReportBodyFontSize() % 100) {}

  void build() {
    const std::vector<StockTeam> teams = sortedStockTeams(run_);
    viewer_.ClearReport();
    body_.SetMaxCols(kBlockColumns);
    body_.SetRowsFrozen(1);
    // One heading row, a blank row and a team row for each team, and a row for each player: 3
    // teams with 12 players need 1 + 6 + 12 = 19, which is also the last row the loop below
    // reaches.
    reserveRows(viewer_, 1 + 2 * static_cast<long>(teams.size()) + playerCount(teams));
    body_.SetActiveCell(1, 1);
    viewer_.SetRowStyle(kBlack, 16);
    viewer_.SetRowStyle(kBlack, 5096);
    viewer_.BuildReportHeader();
    const model::ProgramClass& program = run_.context.program();
    for (long col = kFlightCol; col <= kCartCol; ++col)
      write(col, 1, columnHeading(col, HeadingStyle::OneColumnSheet, program, ""), 2400);
    long row = 1;
    for (const StockTeam& team : teams) {
      row += 2;
      writeTeam(team, row);
      int k = 0;
      for (const long record : team.players) {
        run_.context.player().GetRecord(record, true);
        writePlayer(++row, cartBeside(++k, team.cart1, team.cart2));
      }
    }
    finishColumns();
  }

 private:
  // Box 0 governs the flight on team rows and box 1 the flight on player rows, so either can be
  // printed without the other.
  bool on(long box) const { return options_.checked("T2Check(" + std::to_string(box) + ")"); }

  // A style number holds the text style in its upper digits and the font size in the last two:
  // 2400 with a body size of 10 gives 2410. This is why size_ is kept modulo 100.
  void write(long col, long row, const std::string& value, int style) {
    writeStockCell(viewer_, col, row, " " + value + " ", style + size_);
  }

  void writeTeam(const StockTeam& team, long row) {
    if (on(0)) write(kFlightCol, row, team.flight, 2000);
    write(kNameCol, row, team.name, 0);
    write(4, row, team.handicap, 2000);
    write(kTeeTimeCol, row, team.teeTime, 2000);
    write(kStartHoleCol, row, team.startHole, 2000);
    body_.SetActiveCell(1, row);
    viewer_.SetRowStyle(kBlack, 16);
    viewer_.SetRowStyle(kBlack, 32);
    body_.SetRowItemData(row, -1);
  }

  void writePlayer(long row, const std::string& cart) {
    const auto texts = playerColumnTexts(run_.context.player(), run_.context.tournament().HandicapDecimalPlaces());
    for (long col = kFlightCol; col <= kTeeCol; ++col) {
      if (col == kFlightCol && !on(1)) continue;
      write(col, row, texts[static_cast<std::size_t>(col - 1)], col == kNameCol || col == 6 ? 0 : 2000);
    }
    write(kCartCol, row, cart, 2000);
    body_.SetRowItemData(row, -1);
  }

  // Must run after the rows are written. The name column is capped first, then the widths of the
  // visible columns are added up and the filler takes what is left of 10000: 7500 used leaves
  // 2500, 10400 leaves 0. Hidden columns do not count, so the filler grows when a column is
  // switched off.
  void finishColumns() {
    const GridClass& layout = *viewer_.layout();
    const auto shown = pairingColumnsShown(options_, "T2", true);
    long used = 0;
    for (long col = 1; col <= kBlockColumns; ++col) layout.SetColWidth(body_, col);
    body_.SetColWidth(kNameCol, std::min(body_.ColWidth(kNameCol), kOneColumnNameLimit));
    for (long col = 1; col <= kCartCol; ++col) {
      const bool hidden = !shown[static_cast<std::size_t>(col - 1)];
      body_.SetColHidden(col, hidden);
      if (!hidden) used += body_.ColWidth(col);
    }
    body_.SetColWidth(kFillerCol, used < kOneColumnWidth ? kOneColumnWidth - used : 0);
  }

  ReportRun& run_;
  ReportViewerCore& viewer_;
  platform::GridModel& body_;
  const OptionValues& options_;
  int size_;
};

class TwoColumnSheet {
 public:
  explicit TwoColumnSheet(ReportRun& run)
      : run_(run), viewer_(run.viewer), body_(run.viewer.BodyGrid()), rows_(run, "T2", true) {}

  void build() {
    const std::vector<StockTeam> teams = sortedStockTeams(run_);
    viewer_.ClearReport();
    body_.SetMaxCols(2 * kBlockColumns + 1);
    body_.SetRowsFrozen(1);
    body_.SetColHidden(0, true);
    for (long row = 1; row <= body_.MaxRows(); ++row) body_.SetRowHeight(row, kTwoColumnRowHeight);
    // Enough rows even if all teams stood in one stack: heading, summary and gap make three rows
    // for each team besides its players.
    reserveRows(viewer_, 1 + 3 * static_cast<long>(teams.size()) + playerCount(teams), kTwoColumnRowHeight);
    body_.SetRowHeight(1, kTopRowHeight);
    viewer_.BuildReportHeader();
    const bool summary = rows_.summaryShown();
    TwoBlockPlacement place(1);
    for (const StockTeam& team : teams) {
      // A team without players takes no block.
      if (team.players.empty()) continue;
      long row = place.row() + 1;
      rows_.heading(row, place.offset(), team.name);
      int k = 0;
      for (const long record : team.players) {
        run_.context.player().GetRecord(record, true);
        rows_.player(++row, place.offset(), cartBeside(++k, team.cart1, team.cart2));
      }
      // The summary row belongs to the block even when summaries are switched off, so the last row
      // handed to place() does not depend on that option; only the height of the gap does.
      rows_.summary(++row, place.offset(), team, true);
      if (place.place(row)) body_.SetRowHeight(place.deepest(), summary ? kSummaryGap : kPlainGap);
    }
    if (!rows_.finishColumns())
      platform::showMessage(kPairingSheetNotFitted, "Notice", platform::MessageButtons::Ok,
                            platform::MessageIcon::None);
  }

 private:
  ReportRun& run_;
  ReportViewerCore& viewer_;
  platform::GridModel& body_;
  PairingBlockRows rows_;
};

}  // namespace

void BuildTeamPairingSheet(ReportRun& run) {
  if (!setUp(run, "Team Pairing Sheet")) return;
  OneColumnSheet(run).build();
  run.viewer.FinishReportView(false);
}

void BuildTeamPairingSheetTwoColumns(ReportRun& run) {
  if (!setUp(run, "Team Pairing Sheet 2 columns")) return;
  TwoColumnSheet(run).build();
  run.viewer.FinishReportView(false);
}

}  // namespace kr::reports
