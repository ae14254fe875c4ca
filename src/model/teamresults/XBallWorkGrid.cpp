/*
 * Keeps each cell's number, colour and flags in three parallel row-major arrays that share one
 * index, so reset and resize must give all three the same length. Cells outside the grid read as
 * blank, and writes to them are dropped. A flag bit, not the number, says whether a cell is
 * filled, so a stored 0 differs from an empty cell.
 */
#include "model/teamresults/XBallWorkGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::model::teamresults {

long GridColumnForScore(int i) {
  if (i < 1 || i > 90) return 0;
  const int nine = (i - 1) / 9;  // 0..9: the two nines of each round
  // Each completed round adds four total columns, and a back nine adds one more for its front-nine
  // total. Score index 28 gives nine 3, so 28 + 4 + 1 = 33, which is round 2's hole 10.
  return i + (nine / 2) * 4 + nine % 2;
}

std::string workGridNumber(double value) {
  // The bound keeps the cast within long long; larger or fractional values take the ten-digit form
  // below, where 2.50 becomes "2.5".
  if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

void XBallWorkGrid::reset(long rows) {
  rows_ = std::max(0L, rows);
  const std::size_t cells = static_cast<std::size_t>(rows_) * (kWorkGridCols + 1);
  values_.assign(cells, 0);
  colours_.assign(cells, kLightGrey);
  flags_.assign(cells, 0);
}

// The row width is fixed, so surviving rows keep their index and contents.
void XBallWorkGrid::resize(long rows) {
  rows_ = std::max(0L, rows);
  const std::size_t cells = static_cast<std::size_t>(rows_) * (kWorkGridCols + 1);
  values_.resize(cells, 0);
  colours_.resize(cells, kLightGrey);
  flags_.resize(cells, 0);
}

std::string XBallWorkGrid::Text(long col, long row) const {
  return hasValue(col, row) ? workGridNumber(values_[index(col, row)]) : " ";
}

void XBallWorkGrid::SetText(long col, long row, std::string_view text) {
  // Tested before Val, which would turn blank text into a filled 0.
  if (platform::Trim(text).empty())
    clearValue(col, row);
  else
    setValue(col, row, platform::Val(text));
}

void XBallWorkGrid::setValue(long col, long row, double value) {
  if (!contains(col, row)) return;
  values_[index(col, row)] = value;
  flags_[index(col, row)] |= kHasValue;
}

void XBallWorkGrid::clearValue(long col, long row) {
  if (!contains(col, row)) return;
  values_[index(col, row)] = 0;
  // Only the value bit goes; a counted mark on the cell stays.
  flags_[index(col, row)] &= static_cast<std::uint8_t>(~kHasValue);
}

void XBallWorkGrid::whiten() { std::fill(colours_.begin(), colours_.end(), platform::kGridWhite); }

void XBallWorkGrid::whitenColumn(long col) {
  for (long row = 1; row <= rows_; ++row) setBackColour(col, row, platform::kGridWhite);
}

void XBallWorkGrid::clearCounted() {
  for (std::uint8_t& flags : flags_) flags &= static_cast<std::uint8_t>(~kCounted);
}

void XBallWorkGrid::clearCountedColumn(long col) {
  for (long row = 1; row <= rows_; ++row) setCounted(col, row, false);
}

platform::GridModel XBallWorkGrid::toGridModel() const {
  platform::GridModel grid(kWorkGridCols, rows_);
  for (long row = 1; row <= rows_; ++row) {
    for (long col = 0; col <= kWorkGridCols; ++col) {
      grid.SetText(col, row, Text(col, row));
      grid.applyStyle(platform::GridRange::cell(col, row), [&](platform::CellStyle& style) {
        style.backColour = BackColour(col, row);
        // The grid control's cells carry the counted mark as their locked style.
        style.locked = counted(col, row);
      });
    }
  }
  return grid;
}

}  // namespace kr::model::teamresults
