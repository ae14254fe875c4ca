#pragma once
// The sheets of a saved item that do not come from the caller as they are: the default
// header, title and footer, and the body copy that is stored instead of the caller's grid.
#include <optional>

#include "platform/grid/GridModel.h"

namespace kr::reports {

// One light-green cell 8000 x 1000 twips for multi-line text, no grid lines.
platform::GridModel defaultHeaderSheet();
// The same look as the header.
platform::GridModel defaultFooterSheet();
// Three columns (1000, 6000, 1000 twips) by four rows of centred bold Arial 15 cells, the
// first row white on dark green; no row or column headers.
platform::GridModel defaultTitleSheet();

// The body as stored: a copy of the grid without its hidden and zero-width columns; when
// the grid shows column headers, they become a frozen bold first row in header colours,
// wrapping and as high as its tallest caption;
// when the data area is smaller than the grid, a blank in the last cell keeps the size; row
// and column headers hidden. The grid itself is not changed. Empty when the grid cannot be
// copied (it is beyond what a grid file may hold).
std::optional<platform::GridModel> preparedBodySheet(const platform::GridModel& body);

// The colours a column header is drawn in.
inline constexpr platform::GridColour kHeaderBackColour = 0xF0F0F0;
inline constexpr platform::GridColour kHeaderTextColour = platform::kGridBlack;

}  // namespace kr::reports
