#include "model/teamresults/XBallWorkGrid.h"

#include <cmath>
#include <cstdio>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::model::teamresults {

long GridColumnForScore(int i) {
  if (i < 1 || i > 90) return 0;
  const int nine = (i - 1) / 9;  // 0..9: the two nines of each round
  return i + (nine / 2) * 4 + nine % 2;
}

std::string workGridNumber(double value) {
  if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

void XBallWorkGrid::reset(long rows) {
  rows_ = std::max(0L, rows);
  cells_.assign(static_cast<std::size_t>(rows_) * (kWorkGridCols + 1), Cell{});
}

void XBallWorkGrid::resize(long rows) {
  rows_ = std::max(0L, rows);
  cells_.resize(static_cast<std::size_t>(rows_) * (kWorkGridCols + 1), Cell{});
}

std::string XBallWorkGrid::Text(long col, long row) const {
  const Cell* cell = at(col, row);
  return cell && cell->hasValue ? workGridNumber(cell->value) : " ";
}

void XBallWorkGrid::SetText(long col, long row, std::string_view text) {
  if (platform::Trim(text).empty()) clearValue(col, row);
  else setValue(col, row, platform::Val(text));
}

void XBallWorkGrid::setValue(long col, long row, double value) {
  if (Cell* cell = at(col, row)) {
    cell->value = value;
    cell->hasValue = true;
  }
}

void XBallWorkGrid::clearValue(long col, long row) {
  if (Cell* cell = at(col, row)) {
    cell->value = 0;
    cell->hasValue = false;
  }
}

void XBallWorkGrid::whiten() {
  for (Cell& cell : cells_) cell.colour = platform::kGridWhite;
}

void XBallWorkGrid::whitenColumn(long col) {
  for (long row = 1; row <= rows_; ++row) setBackColour(col, row, platform::kGridWhite);
}

void XBallWorkGrid::clearCounted() {
  for (Cell& cell : cells_) cell.counted = false;
}

void XBallWorkGrid::clearCountedColumn(long col) {
  for (long row = 1; row <= rows_; ++row) setCounted(col, row, false);
}

platform::GridModel XBallWorkGrid::toGridModel() const {
  platform::GridModel grid(kWorkGridCols, rows_);
  for (long row = 1; row <= rows_; ++row) {
    for (long col = 0; col <= kWorkGridCols; ++col) {
      const Cell& cell = cells_[index(col, row)];
      grid.SetText(col, row, cell.hasValue ? workGridNumber(cell.value) : " ");
      grid.applyStyle(platform::GridRange::cell(col, row), [&](platform::CellStyle& style) {
        style.backColour = cell.colour;
        style.locked = cell.counted;
      });
    }
  }
  return grid;
}

}  // namespace kr::model::teamresults
