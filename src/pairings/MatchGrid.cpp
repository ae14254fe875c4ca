/*
 * Sets up the players and matches grids and moves players between them. Column 0 of both grids
 * holds the record number, and in the matches grid its value alone tells title rows, empty slots
 * and filled slots apart. Sign Up reads the active row of each grid, finds a target row, leaves
 * the placement to the derived class and then advances the active row, so repeated calls fill slot
 * after slot. Players are looked up by record number in a list that does not change after
 * construction.
 */
#include "pairings/MatchGrid.h"

#include <algorithm>

#include "platform/runtime/Basic.h"
#include "platform/runtime/Format.h"

namespace kr::pairings {

namespace {

using platform::CellStyle;
using platform::CellType;
using platform::GridRange;
using platform::HAlign;

constexpr long kHandleWidth = 300;
constexpr long kNameWidth = 2600;
constexpr long kHandicapWidth = 1400;
constexpr platform::GridColour kTitleShade = 0xC0FFC0;
// isTitleRow recognises a title by this value in the record column, so the two must agree.
constexpr const char* kTitleCode = "-1";

void styleHandle(CellStyle& s) {
  s.type = CellType::Button;
  s.buttonText = "::";
  s.hAlign = HAlign::Centre;
}

using Columns = std::vector<std::pair<std::string, long>>;

// Headers and widths of columns 1..; a column of width 0 is hidden. Every cell is locked.
void setUpColumns(platform::GridModel& grid, const Columns& columns) {
  grid.SetDisplayRowHeaders(false);
  grid.SetMaxCols(static_cast<long>(columns.size()));
  grid.SetProtect(true);
  grid.applyStyle(GridRange::cols(1, grid.MaxCols()), [](CellStyle& s) { s.locked = true; });
  grid.applyStyle(GridRange::cols(kMatchHandleColumn, kMatchHandleColumn), styleHandle);
  // Column 0 is not part of the list: the first entry describes column 1, and the record column
  // gets no header or width here.
  long col = 1;
  for (const auto& [header, width] : columns) {
    grid.SetText(col, 0, header);
    grid.SetColWidth(col, width);
    grid.SetColHidden(col, width == 0);
    ++col;
  }
}

}  // namespace

MatchGrid::MatchGrid(std::vector<MatchPlayer> players, long matchColumns, const char* nameHeader)
    : list_(std::move(players)) {
  // Stores positions in list_, which stay valid because the list is never changed later. If a
  // record number occurred twice, the first entry would win.
  for (std::size_t i = 0; i < list_.size(); ++i) byRecord_.emplace(list_[i].record, i);

  setUpColumns(players_, {{" ", kHandleWidth}, {"Player", kNameWidth}, {"Handicap", kHandicapWidth}});
  players_.SetMaxRows(static_cast<long>(list_.size()));
  long row = 1;
  for (const MatchPlayer& p : list_) {
    players_.SetText(kMatchRecordColumn, row, std::to_string(p.record));
    players_.SetText(kMatchNameColumn, row, p.name);
    players_.SetText(kMatchTourHandicapColumn, row, p.handicap);
    ++row;
  }
  const platform::GridSortKey byName{kMatchNameColumn, platform::SortOrder::Ascending, platform::SortKind::Text};
  // The sort starts at column 0 so that record numbers travel with their names. Afterwards a grid
  // row no longer matches a position in list_, which is why lookups go by record number.
  if (players_.MaxRows() > 1)
    players_.sortRows(1, players_.MaxRows(), kMatchRecordColumn, players_.MaxCols(), {byName, byName, byName});
  players_.SetActiveCell(kMatchNameColumn, 1);
  if (players_.MaxRows() > 0) players_.selectBlock(GridRange::rows(1, 1));

  Columns columns = {{" ", kHandleWidth},
                     {nameHeader, kNameWidth},
                     {"Tour Handicap", kHandicapWidth},
                     {"Match Handicap", kHandicapWidth}};
  // A derived class asking for more than four columns gets extra ones of width 0, which
  // setUpColumns hides.
  columns.resize(static_cast<std::size_t>(matchColumns), {"", 0});
  setUpColumns(matches_, columns);
  // Must follow setUpColumns, which locks all cells; this makes the match handicap the one column
  // open to typing.
  matches_.applyStyle(GridRange::cols(kMatchHandicapColumn, kMatchHandicapColumn), [](CellStyle& s) {
    s.type = CellType::Float;
    s.locked = false;
    s.decimals = 2;
    s.hAlign = HAlign::Right;
  });
}

// The pointer leads into list_ and is valid as long as this grid exists.
const MatchPlayer* MatchGrid::player(long record) const {
  const auto found = byRecord_.find(record);
  return found == byRecord_.end() ? nullptr : &list_[found->second];
}

void MatchGrid::setUpMatchRows(long count) { matches_.SetMaxRows(count); }

void MatchGrid::markTitleRow(long row, const std::string& text, bool shaded) {
  matches_.SetText(kMatchRecordColumn, row, kTitleCode);
  matches_.SetText(kMatchNameColumn, row, text);
  // Styles the row from column 1 on, replacing the handle button and the editable handicap cell
  // that the column styles would give it.
  matches_.applyStyle(GridRange::block(1, row, matches_.MaxCols(), row), [shaded](CellStyle& s) {
    s.type = CellType::Edit;
    s.buttonText.clear();
    s.hAlign = HAlign::Left;
    s.locked = true;
    if (shaded) s.backColour = kTitleShade;
    s.setBorder(platform::kBorderBottom, platform::BorderStyle::Solid, platform::kGridBlack);
  });
}

// Rows below 1 are raised to 1. A filled slot is accepted too, so signing up there replaces its
// player; from title row 4 the result is row 5.
long MatchGrid::targetRow(long row) const {
  for (row = std::max(1L, row); row <= matches_.MaxRows(); ++row)
    if (!isTitleRow(row)) return row;
  return 0;
}

void MatchGrid::fillSlot(long row, const MatchPlayer& p) {
  matches_.SetText(kMatchRecordColumn, row, std::to_string(p.record));
  matches_.SetText(kMatchNameColumn, row, p.name);
  matches_.SetText(kMatchTourHandicapColumn, row, p.handicapValue);
  // Uses the numeric form, because the display form can carry a "+" for plus handicaps.
  setMatchHandicap(row, platform::Val(p.handicapValue));
}

void MatchGrid::emptySlot(long row) {
  matches_.SetText(kMatchRecordColumn, row, "");
  // Starts at the name column to leave the handle alone, and runs to the last column so that extra
  // columns of a derived class are cleared as well.
  for (long col = kMatchNameColumn; col <= matches_.MaxCols(); ++col) matches_.SetText(col, row, "");
}

// Writes two decimals, so 7.5 appears as "7.50".
void MatchGrid::setMatchHandicap(long row, double value) {
  matches_.SetText(kMatchHandicapColumn, row, platform::Format(value, "0.00"));
}

void MatchGrid::signUp() {
  if (playerCount() == 0) return;
  const long record = static_cast<long>(players_.Value(kMatchRecordColumn, players_.ActiveRow()));
  const long target = targetRow(matches_.ActiveRow());
  if (target == 0) return;
  place(record, target);
  // Titles and filled slots are both nonzero in the record column, so one test skips them. If
  // place left the target empty, the search stops there at once.
  long next = target;
  while (next <= matches_.MaxRows() && matches_.Value(kMatchRecordColumn, next) != 0) ++next;
  // With no empty slot further down, the target stays active; the search does not start again from
  // the top.
  if (next > matches_.MaxRows()) next = target;
  matches_.SetActiveCell(kMatchNameColumn, next);
  matches_.selectBlock(GridRange::rows(next, next));
}

void MatchGrid::remove() {
  const std::vector<long> rows = matches_.selectedRows();
  if (rows.empty()) return;
  // Emptied slots stay where they are; no rows move up to close the gap.
  for (long row : rows)
    if (!isTitleRow(row)) emptySlot(row);
  matches_.SetActiveCell(kMatchNameColumn, rows.front());
  matches_.selectBlock(GridRange::rows(rows.front(), rows.front()));
}

void MatchGrid::matchHandicapEdited(long row) {
  if (!isFilledSlot(row)) return;
  const double typed = matches_.Value(kMatchHandicapColumn, row);
  // A typed 120 becomes 100.00 and -12 becomes -9.00; a value within the range is just rewritten
  // with two decimals.
  setMatchHandicap(row, std::clamp(typed, kLowestMatchHandicap, kHighestMatchHandicap));
}

}  // namespace kr::pairings
