#pragma once
// A player work grid of the X-ball engine: per team a block of 20 rows (players 1..15 in team
// order, row 16 the team's values), column 0 the player's record number and for round k
// (base b = 22(k - 1)) holes 1..9 in b + 1..b + 9, the front nine in b + 10, holes 10..18 in
// b + 11..b + 19, the back nine in b + 20, the round in b + 21 and the total of the rounds
// in b + 22. Each cell holds a number or nothing (shown as one space), a background colour
// (which selections consider the player) and the counted mark.
//
// The engine keeps these grids compact (a report of 200 teams holds 1.7 million cells);
// toGridModel() gives one as a grid of the grid control for showing or printing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/GridModel.h"

namespace kr::model::teamresults {

inline constexpr long kWorkGridCols = 110;
inline constexpr long kRowsPerTeam = 20;
inline constexpr long kTeamRow = 16;

inline constexpr platform::GridColour kLightGrey = 0xE0E0E0;    // RGB 224, 224, 224
inline constexpr platform::GridColour kDarkGreen = 0x008800;    // RGB 0, 136, 0: both selections
inline constexpr platform::GridColour kBrightGreen = 0x00FF00;  // RGB 0, 255, 0: first selection
inline constexpr platform::GridColour kLightGreen = 0xD0FFD0;   // RGB 208, 255, 208: second selection

// The work-grid column of score index i (1..90); 0 outside.
long GridColumnForScore(int i);
// The columns of round k's front nine, back nine, round and total of the rounds.
inline long frontColumn(int k) { return 22L * (k - 1) + 10; }
inline long backColumn(int k) { return 22L * (k - 1) + 20; }
inline long roundColumn(int k) { return 22L * (k - 1) + 21; }
inline long roundsTotalColumn(int k) { return 22L * (k - 1) + 22; }
// First row of team t's block.
inline long teamBlockRow(int t) { return kRowsPerTeam * (t - 1); }

class XBallWorkGrid {
 public:
  // rows rows of blank, light grey, uncounted cells.
  void reset(long rows);
  // Grows or shrinks to rows rows; new cells are blank and light grey.
  void resize(long rows);

  long MaxRows() const { return rows_; }
  long MaxCols() const { return kWorkGridCols; }
  bool contains(long col, long row) const { return col >= 0 && col <= kWorkGridCols && row >= 1 && row <= rows_; }

  bool hasValue(long col, long row) const { return contains(col, row) && (flags_[index(col, row)] & kHasValue); }
  double Value(long col, long row) const { return hasValue(col, row) ? values_[index(col, row)] : 0; }
  // The number as text, or one space when the cell holds none.
  std::string Text(long col, long row) const;
  // Takes the number at the start of the text; a text that is blank empties the cell.
  void SetText(long col, long row, std::string_view text);
  void setValue(long col, long row, double value);
  void clearValue(long col, long row);

  platform::GridColour BackColour(long col, long row) const {
    return contains(col, row) ? colours_[index(col, row)] : platform::kGridWhite;
  }
  void setBackColour(long col, long row, platform::GridColour colour) {
    if (contains(col, row)) colours_[index(col, row)] = colour;
  }
  bool counted(long col, long row) const { return contains(col, row) && (flags_[index(col, row)] & kCounted); }
  void setCounted(long col, long row, bool on) {
    if (!contains(col, row)) return;
    std::uint8_t& flags = flags_[index(col, row)];
    flags = static_cast<std::uint8_t>(on ? flags | kCounted : flags & ~kCounted);
  }

  // Every cell white, or every cell of one column.
  void whiten();
  void whitenColumn(long col);
  // Clears the counted mark of every cell, or of every cell of one column.
  void clearCounted();
  void clearCountedColumn(long col);

  platform::GridModel toGridModel() const;

 private:
  static constexpr std::uint8_t kHasValue = 1, kCounted = 2;
  static std::size_t index(long col, long row) {
    return static_cast<std::size_t>((row - 1) * (kWorkGridCols + 1) + col);
  }

  // One array per property, so that whitening or clearing the counted marks of a whole grid
  // walks only the bytes it changes.
  long rows_ = 0;
  std::vector<double> values_;
  std::vector<platform::GridColour> colours_;
  std::vector<std::uint8_t> flags_;
};

// A number written as the grid shows it: whole numbers without decimals, others with as
// many decimals as they need.
std::string workGridNumber(double value);

}  // namespace kr::model::teamresults
