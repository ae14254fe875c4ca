#include "model/GridSort.h"

#include <algorithm>
#include <cstdio>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::model {

using platform::GridModel;
using platform::GridRange;
using platform::GridSortKey;
using platform::SortKind;
using platform::SortOrder;

namespace {
constexpr std::size_t kCaptionLength = 40;
constexpr long kPrefetchAhead = 16;

bool validKey(int i) { return i >= 1 && i <= GridSort::kKeys; }
}  // namespace

std::string GridSort::sortEntry(std::string_view header, long col) {
  std::string text;
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (header[i] == '\r' && i + 1 < header.size() && header[i + 1] == '\n') continue;
    text += header[i];
  }
  std::replace(text.begin(), text.end(), '\r', ' ');
  std::replace(text.begin(), text.end(), '\n', ' ');
  char number[16];
  std::snprintf(number, sizeof number, "%03ld", col);
  return platform::Trim(text) + std::string(90, ' ') + number;
}

long GridSort::entryColumn(std::string_view entry) {
  return static_cast<long>(platform::Val(entry.size() > 3 ? entry.substr(entry.size() - 3) : entry));
}

void GridSort::rebuildKeyLists() {
  entries_.clear();
  if (grid_) {
    const long headerRow = grid_->RowsFrozen();
    for (long col = 1; col <= grid_->MaxCols(); ++col) {
      const std::string& header = grid_->Text(col, headerRow);
      if (!header.empty()) entries_.push_back(sortEntry(header, col));
    }
  }
  const int count = static_cast<int>(entries_.size());
  for (int& index : selected_)
    if (index < 0 || index >= count) index = count > 0 ? 0 : -1;
}

bool GridSort::presetKeys(const std::array<std::optional<long>, kKeys>& cols,
                          const std::array<std::optional<bool>, kKeys>& asc) {
  rebuildKeyLists();
  for (int k = 0; k < kKeys; ++k) {
    if (cols[k]) {
      int found = -1;
      for (int e = 0; e < static_cast<int>(entries_.size()); ++e)
        if (entryColumn(entries_[e]) == *cols[k]) found = e;
      if (found < 0) return false;
      selected_[k] = found;
    }
    if (asc[k]) ascending_[k] = *asc[k];
  }
  return true;
}

bool GridSort::GridAutoSort(std::optional<long> col1, std::optional<bool> asc1, std::optional<long> col2,
                            std::optional<bool> asc2, std::optional<long> col3, std::optional<bool> asc3) {
  if (!GridSetSortParameters(col1, asc1, col2, asc2, col3, asc3)) return false;
  sort();
  return true;
}

bool GridSort::GridSetSortParameters(std::optional<long> col1, std::optional<bool> asc1, std::optional<long> col2,
                                     std::optional<bool> asc2, std::optional<long> col3, std::optional<bool> asc3) {
  return presetKeys({col1, col2, col3}, {asc1, asc2, asc3});
}

void GridSort::ok() {
  sort();
  action_ = "OK";
}

void GridSort::cancel() {
  lastRowToSort_ = 0;
  action_ = "Cancel";
}

void GridSort::sort() {
  if (!grid_) {
    lastRowToSort_ = 0;
    return;
  }
  GridModel& grid = *grid_;
  std::array<GridSortKey, kKeys> keys;
  for (int k = 0; k < kKeys; ++k) {
    const int index = selected_[k];
    const long col = index >= 0 && index < static_cast<int>(entries_.size()) ? entryColumn(entries_[index]) : 0;
    columnSorted_[k] = col;
    columnSortedHow_[k] = ascending_[k];
    if (col < 1) continue;
    const long flag = grid.ColItemData(col);
    const SortKind kind = (flag & kTimeOfDayMark)      ? SortKind::TimeOfDay
                          : (flag & kPlusHandicapMark) ? SortKind::PlusNumber
                          : (flag & kNumericMark)      ? SortKind::Number
                                                       : SortKind::Text;
    keys[k] = GridSortKey{col, ascending_[k] ? SortOrder::Ascending : SortOrder::Descending, kind};
  }
  const long lastRow = lastRowToSort_ > 0 ? std::min(lastRowToSort_, grid.MaxRows()) : grid.MaxRows();
  const bool redraw = grid.ReDraw();
  grid.SetReDraw(false);
  grid.sortRows(grid.RowsFrozen() + 1, lastRow, 0, grid.MaxCols(), keys);
  grid.SetReDraw(redraw);
  lastRowToSort_ = 0;
}

long GridSort::ColumnSorted(int i) const { return validKey(i) ? columnSorted_[i - 1] : 0; }
bool GridSort::ColumnSortedHow(int i) const { return validKey(i) ? columnSortedHow_[i - 1] : true; }

void GridSort::CalculatePositions(long startRow, long endRow, long style) {
  CalculatePositions(startRow, endRow, std::to_string(style));
}

void GridSort::CalculatePositions(long startRow, long endRow, std::string_view style) {
  if (endRow < startRow) return;
  const std::string styleText = platform::Trim(style);
  const bool byFlight = styleText == "11";
  const bool twoKeys = byFlight || styleText == "1";
  const std::size_t count = static_cast<std::size_t>(endRow - startRow + 1);
  dense_.assign(count, 0);
  competition_.assign(count, 0);
  if (!grid_) return;

  // The first key and, for styles 1 and 11, the second; each part compares without case.
  const long firstCol = columnSorted_[0];
  const long secondCol = twoKeys ? columnSorted_[1] : -1;
  auto same = [](std::string_view a, std::string_view b) { return a == b || platform::EqualsText(a, b); };

  std::string_view previousGroup = grid_->Text(firstCol, startRow);
  std::string_view previousRest = grid_->Text(secondCol, startRow);
  long rowCount = 0, dense = 1, competition = 1;
  for (std::size_t i = 0; i < count; ++i) {
    const long row = startRow + static_cast<long>(i);
    // Sorted rows lie scattered in memory: ask for the key cells of later rows early.
    __builtin_prefetch(&grid_->Text(firstCol, row + kPrefetchAhead));
    __builtin_prefetch(&grid_->Text(secondCol, row + kPrefetchAhead));
    ++rowCount;
    const std::string_view group = grid_->Text(firstCol, row);
    const std::string_view rest = grid_->Text(secondCol, row);
    const bool sameGroup = same(group, previousGroup);
    if (!sameGroup || !same(rest, previousRest)) {
      if (byFlight && !sameGroup) {
        rowCount = 1;
        dense = 0;
      }
      previousGroup = group;
      previousRest = rest;
      competition = rowCount;
      ++dense;
    }
    dense_[i] = dense;
    competition_[i] = competition;
  }
}

long GridSort::PositionNumber122334(long i) const {
  return i >= 1 && i <= static_cast<long>(dense_.size()) ? dense_[i - 1] : 0;
}

long GridSort::PositionNumber122446(long i) const {
  return i >= 1 && i <= static_cast<long>(competition_.size()) ? competition_[i - 1] : 0;
}

long GridSort::position(long i, int positionOption) const {
  return positionOption == 1 ? PositionNumber122334(i) : PositionNumber122446(i);
}

std::string GridSort::chosenKeyCaption(int i) const {
  const int index = selected_[i - 1];
  if (index < 0 || index >= static_cast<int>(entries_.size())) return {};
  std::string caption = platform::Trim(platform::Left(entries_[index], kCaptionLength));
  if (platform::EqualsText(platform::Left(caption, 7), "No sort")) return {};
  return caption;
}

std::string GridSort::HowSortedDescription() const {
  std::string text;
  for (int i = 1; i <= kKeys; ++i) {
    const std::string caption = chosenKeyCaption(i);
    if (caption.empty()) continue;
    text += (text.empty() ? "Sorted" : " then") + std::string(" by ") + caption;
  }
  return text;
}

void GridSort::HowPlayersAreSorted(GridModel& grid) const {
  grid.SetMaxRows(0);
  grid.SetMaxRows(3);
  // The control's width; a grid that was never given one keeps its column's.
  if (grid.Width() > 0) grid.SetColWidth(1, grid.Width());
  grid.SetText(1, 0, "How to Sort...");
  grid.applyStyle(GridRange::cell(1, 0), [](platform::CellStyle& s) { s.locked = true; });
  long row = 0;
  for (int i = 1; i <= kKeys; ++i) {
    const std::string caption = chosenKeyCaption(i);
    if (caption.empty()) continue;
    ++row;
    grid.SetText(1, row,
                 std::string(row == 1 ? "Sort" : "Next sort") + " by " + caption + " in order " +
                     (ColumnSortedHow(i) ? "A-Z, 1-9" : "Z-A, 9-1"));
    grid.applyStyle(GridRange::cell(1, row), [](platform::CellStyle& s) { s.multiLine = true; });
    grid.SetRowHeight(row, grid.tallestText(row));
  }
}

}  // namespace kr::model
