/*
 * Builds the viewer's grids step by step, with a hidden sort grid between the records and the
 * body. fillSortGrid reads each record into the model context, lets the layout write it as a row
 * and keeps its number in column 0. rankSortGrid then sorts the filled rows, moves incomplete
 * scores to the end and numbers the rest; it can reload a record because that number travels with
 * its row. ClearReport and FinishReportView bracket the work, switching redraw and the controls
 * off and on again. The layout must be set before any filling or sorting, and the grid sort is a
 * shared object whose last keys are copied right after use.
 */
#include "reports/standard/viewer/ReportViewerCore.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "model/DataContext.h"
#include "model/GridSort.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "reports/GridColumnClass.h"
#include "reports/standard/viewer/LayoutKeys.h"
#include "reports/standard/viewer/ReportStyles.h"

namespace kr::reports {

using platform::GridModel;

namespace {
constexpr long kHeaderLeftWidth = 1440, kHeaderCentreWidth = 7920, kHeaderRightWidth = 1440;
constexpr long kRowHeaderWidth = 150;
constexpr int kRoundTotal = 21;  // the hole index of a round's total
}  // namespace

// A default PaperSize gives the upright sheet; only orientation 2 swaps its sides, and any other
// value leaves it upright.
platform::PaperSize letterPaper(const platform::GridPrintSettings& print) {
  platform::PaperSize paper;
  if (print.orientation == 2) std::swap(paper.width, paper.height);
  return paper;
}

// The four arguments are kept as references, and values_ also gets the sorter's address, so all of
// them must outlive the viewer.
ReportViewerCore::ReportViewerCore(model::DataContext& context, model::GridSort& sorter, ReportDialogs& dialogs,
                                   ReportProgress& progress)
    : context_(context), sorter_(sorter), dialogs_(dialogs), progress_(progress), values_(context, &sorter) {}

// The listener gets no arguments and reads controls() itself, so call this after the last field of
// a change is set.
void ReportViewerCore::changed() {
  if (controlsChanged_) controlsChanged_();
}

// Leaves the viewer busy, with commands off and body redraw stopped, until FinishReportView. The
// sort grid and the layout are not touched here.
void ReportViewerCore::ClearReport() {
  fields_.rowMark = 0;
  fields_.noHeaderOnLastPage = false;
  fields_.startRowOfLastPage = 0;
  controls_.commandsEnabled = false;
  controls_.busyPointer = true;

  // The blank contents go in first, so that they cannot overwrite the sizes set below.
  header_.assignContents(GridModel());
  header_.SetMaxCols(3);
  header_.SetMaxRows(3);
  header_.SetColWidth(1, kHeaderLeftWidth);
  header_.SetColWidth(2, kHeaderCentreWidth);
  header_.SetColWidth(3, kHeaderRightWidth);

  body_.assignContents(GridModel());
  body_.SetReDraw(false);
  body_.SetGridShowHoriz(false);
  body_.SetGridShowVert(false);
  body_.printSettings().header.clear();
  // Generous room for building; FinishReportView cuts it down to the rows used.
  body_.SetMaxRows(kClearedBodyRows);
  body_.SetRowsFrozen(0);
  body_.SetDisplayRowHeaders(true);
  body_.SetColWidth(0, kRowHeaderWidth);
  body_.SetActiveCell(1, 1);
  controls_.bodyEnabled = false;
  changed();
}

// Expects fields_.reportTitle to be set, as it becomes the caption. includeAllTeams is reset here,
// so that choice lasts for one report only.
void ReportViewerCore::FinishReportView(bool linkedWidths) {
  fields_.includeAllTeams = false;
  fields_.linkedColumnWidths = linkedWidths;
  // With 42 data rows the grid ends at row 52. The cut comes before the row fitting, which then
  // need not deal with the unused rows of the cleared grid.
  body_.SetMaxRows(body_.dataRowCount() + kEmptyRowsBelow);
  fitDefaultRowsToText(body_);
  body_.SetReDraw(true);
  body_.SetActiveCell(1, 1);
  body_.SetTopLeft(1, 1);
  progress_.hideWorking();
  controls_.commandsEnabled = true;
  controls_.bodyEnabled = true;
  controls_.busyPointer = false;
  controls_.status = kNextReportStatus;
  controls_.caption = fields_.reportTitle;
  changed();
}

// A successful read makes the record the context's current team or player, which the score tests
// and row building then use. The flag given to the player's GetRecord chooses tournament players
// over roster golfers.
bool ReportViewerCore::readRecord(long number, RecordKind kind) {
  switch (kind) {
    case RecordKind::Team: return context_.team().GetRecord(static_cast<double>(number));
    case RecordKind::Golfer: return context_.player().GetRecord(number, false);
    case RecordKind::TournamentPlayer: return context_.player().GetRecord(number, true);
  }
  return false;
}

// The sort keys are named by the sort grid's column headers; a bare hole number ("2", "13")
// names no column, so such a key takes the column's description ("Hole Score 2") there.
void ReportViewerCore::titleSortColumns() {
  // The last frozen row is taken as the header row.
  const long headerRow = sort_.RowsFrozen();
  for (long col = 1; col <= sort_.MaxCols(); ++col) {
    const std::string header = platform::Trim(sort_.Text(col, headerRow));
    // The empty test is needed because all_of is true for an empty range. "13" passes, while "Hole
    // 13" is left alone. The unsigned char parameter keeps isdigit defined for characters above
    // 127.
    if (header.empty() || !std::all_of(header.begin(), header.end(), [](unsigned char c) { return std::isdigit(c); }))
      continue;
    // ColumnOrder turns the sort grid's column position into the catalogue number that Find
    // expects.
    const GridColumnClass* definition =
        layout_->GridColProp().GridColumns.Find(layout_->ColumnOrder(static_cast<int>(col)));
    if (definition != nullptr && !definition->ColumnDescription.empty())
      sort_.SetText(col, headerRow, definition->ColumnDescription);
  }
}

void ReportViewerCore::sortByLayoutKeys() {
  titleSortColumns();
  sorter_.SetGridToSort(&sort_);
  std::array<std::optional<long>, 3> cols;
  std::array<std::optional<bool>, 3> ascending;
  for (int k = 1; k <= 3; ++k) {
    // An unused key leaves its slot empty and later keys do not move up: 5, 0, 3 is passed on as
    // 5, none, 3.
    if (layout_->ColumnSorted(k) < 1) continue;
    cols[static_cast<std::size_t>(k - 1)] = layout_->ColumnSorted(k);
    ascending[static_cast<std::size_t>(k - 1)] = layout_->ColumnSortedHow(k) != 0;
  }
  sorter_.GridAutoSort(cols[0], ascending[0], cols[1], ascending[1], cols[2], ascending[2]);
  keepReportSort();
}

// Reads the keys back from the grid sort, not from the layout, so the copy holds what the sort
// reports after running.
void ReportViewerCore::keepReportSort() {
  for (std::size_t k = 0; k < 3; ++k) {
    reportSort_.cols[k] = sorter_.ColumnSorted(static_cast<int>(k + 1));
    reportSort_.ascending[k] = sorter_.ColumnSortedHow(static_cast<int>(k + 1));
  }
}

void ReportViewerCore::rankSortGrid() {
  sortByLayoutKeys();
  // Every row is ranked unless the incomplete ones are split off below.
  lastRankedRow_ = sort_.MaxRows();
  if (layout_->ReportType() == "Player") {
    if (const std::optional<RankedRounds> ranked = rankedRoundsOfLayout()) {
      model::PlayerClass& player = context_.player();
      model::TournamentClass& tournament = context_.tournament();
      // The test loads each record in turn, so the context's current player is a different one
      // afterwards.
      lastRankedRow_ = moveIncompleteLast(
          [&](long record) { return player.GetRecord(record, true) && roundsComplete(player, tournament, *ranked); });
    }
  }
  // Must follow the sort, since positionStyle looks at the grid sort's first key.
  sorter_.CalculatePositions(2, lastRankedRow_, positionStyle());
}

// Tries the keys in order of priority; the first whose column ranks rounds decides, and unused
// keys are skipped.
std::optional<RankedRounds> ReportViewerCore::rankedRoundsOfLayout() {
  const int activeRound = context_.tournament().ActiveRound();
  for (int k = 1; k <= 3; ++k) {
    const long col = layout_->ColumnSorted(k);
    if (col < 1) continue;
    if (auto ranked = rankedRoundsOf(layout_->ColumnOrder(static_cast<int>(col)), activeRound)) return ranked;
  }
  return std::nullopt;
}

// Marks each row 0 or 1 in a temporary last column and sorts on it. With records in rows 2 to 6
// and those in 3 and 5 incomplete, the old rows end up in the order 2, 4, 6, 3, 5 and the result
// is 4. If none is complete the result is 1, which makes the range from row 2 empty.
long ReportViewerCore::moveIncompleteLast(const std::function<bool(long number)>& complete) {
  const long lastRow = sort_.MaxRows();
  const long markCol = sort_.MaxCols() + 1;
  sort_.SetMaxCols(markCol);
  long lastComplete = 1;
  for (long row = 2; row <= lastRow; ++row) {
    const bool whole = complete(static_cast<long>(platform::Val(sort_.Text(0, row))));
    sort_.SetText(markCol, row, whole ? "0" : "1");
    if (whole) ++lastComplete;
  }
  // The sort covers column 0 up to the mark column, so record numbers move with their rows.
  // Keeping the earlier order within each part relies on equal marks not being reordered.
  sort_.sortRows(2, lastRow, 0, markCol,
                 {platform::GridSortKey{markCol, platform::SortOrder::Ascending, platform::SortKind::Number}, {}, {}});
  sort_.SetMaxCols(markCol - 1);
  return lastComplete;
}

// Without a layout the answer is false. The key comes from the grid sort's current state, so
// rankSortGrid asks only after sorting.
bool ReportViewerCore::sortedByFlight() const {
  return layout_ && isFlightKey(layout_->ColumnOrder(static_cast<int>(sorter_.ColumnSorted(1))));
}

long ReportViewerCore::positionStyle() const { return sortedByFlight() ? 11 : 1; }

void ReportViewerCore::takeFilterSettings(int count) {
  ReportPlayerFilter& filter = dialogs_.playerFilter();
  for (int i = 1; i <= count; ++i) {
    filter.SetSetupFilter(i, layout_->FilteredHowInt(i));
    filter.SetSetupFilterStr(i, layout_->FilteredHowStr(i));
  }
}

void ReportViewerCore::fillSortGrid(long count, RecordKind kind, const std::function<long(long)>& numberOf,
                                    bool teamScoreTest) {
  // One golfer per row while filling, so that each record can be sorted on its own; the layout's
  // setting is put back at the end.
  const std::int16_t perRow = layout_->ReportGolferPerRow();
  layout_->SetReportGolferPerRow(1);
  sort_.SetMaxRows(count + 1);
  long written = 0;
  for (long n = 1; n <= count; ++n) {
    progress_.showCount(n);
    const long number = numberOf(n);
    if (!readRecord(number, kind)) continue;
    // Tests the team that readRecord has just loaded, so it cannot come before the read.
    if (teamScoreTest && !fields_.includeAllTeams && context_.team().ScoreGross(kRoundTotal) <= 0) continue;
    if (!layout_->BuildRowReport(sort_)) continue;
    // Relies on BuildRowReport leaving the active row on the row it wrote.
    sort_.SetText(0, sort_.ActiveRow(), std::to_string(number));
    ++written;
  }
  // Drops the room kept for skipped records: 10 records with 2 left out shrink from 11 rows to 9.
  // With none written, only the header row stays.
  sort_.SetMaxRows(written + 1);
  layout_->SetReportGolferPerRow(perRow);
}

// The filter must have been run already; this only walks its result, numbered from 1.
void ReportViewerCore::fillPlayers(RecordKind kind) {
  ReportPlayerFilter& filter = dialogs_.playerFilter();
  fillSortGrid(
      filter.IncludeTotalNumberOfPlayers(), kind, [&filter](long n) { return filter.IncludePlayerRecordNumber(n); },
      false);
}

}  // namespace kr::reports
