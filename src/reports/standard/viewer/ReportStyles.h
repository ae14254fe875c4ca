#pragma once
// The small numeric codes in which the reports ask for their look, decoded without a grid:
//   text style  four digits "AESS": A alignment (0 left, 1 right, 2 centred), E emphasis
//               (0 plain, 1 italic, 2 underline, 3 underline italic, 4 bold, 5 bold underline,
//               6 bold italic, 7 all three; 8 and 9 leave the three as they were), SS the size
//               in points. 2410 is centred bold 10 point, 10 left plain 10 point.
//   row style   a border colour index (1 light grey, 2 silver, 3 grey, 4 black) and a code:
//               a shading (64 light green ... 8192 red), a side mask (1 left, 2 right, 4 top,
//               8 bottom, 16 every side of every cell), 32 a light grey band with a top line
//               or 5096 a silver band with a top line.
// and the routines that put a decoded look on a block of a grid.
#include <cstdint>
#include <optional>

#include "platform/grid/GridModel.h"

namespace kr::reports {

inline constexpr platform::GridColour kParRowColour = 0xC0FFC0;     // light green
inline constexpr platform::GridColour kNewFlightColour = 0x80FFFF;  // yellow
inline constexpr int kOutlineCells = 16;

struct TextLook {
  double size = 0;
  std::optional<platform::HAlign> align;  // none: the digit names no alignment
  // none: left as they were
  std::optional<bool> bold, underline, italic;
  bool operator==(const TextLook&) const = default;
};
TextLook decodeTextStyle(std::int32_t style);

// The colour of a border colour index 1..4; none outside.
std::optional<platform::GridColour> borderColourOfIndex(int index);

struct RowLook {
  std::optional<platform::GridColour> background;  // shaded with black text
  int sides = 0;                                   // solid lines; kOutlineCells: every side
  bool operator==(const RowLook&) const = default;
};
RowLook decodeRowStyle(int code);

void applyTextLook(platform::GridModel& grid, const platform::GridRange& block, const TextLook& look);
// Shades the block (when the look has a background) and draws its lines in the colour.
void applyRowLook(platform::GridModel& grid, const platform::GridRange& block, const RowLook& look,
                  platform::GridColour lineColour);
// Draws (or with no colour removes) the lines of the given sides of every cell of the block.
void applyBorder(platform::GridModel& grid, const platform::GridRange& block, int sides,
                 std::optional<platform::GridColour> colour);

// Rows a report left at the grid's default height grow to the height of the tallest text
// they hold (a 14-point title needs more than a default row); rows a report sized for its
// stock (cards, labels, signs) keep their height. Never shrinks a row.
void fitDefaultRowsToText(platform::GridModel& grid);

}  // namespace kr::reports
