#pragma once
// Text that runs on over empty cells. A cell text that is left-aligned, on one line and wider
// than its cell runs on over the cells to its right as long as they are empty, and is cut at
// the first one that holds something (or at the grid's last column). Centred and
// right-aligned texts, wrapped texts, joined cells, check boxes, pictures, buttons and the
// headers keep to their cell. Hidden columns are passed over. The width a text needs comes
// from the grid's text measure, with the cell padding on both sides.
#include <functional>

namespace kr::platform {

class GridModel;

// The width (twips) a column is shown with. Empty: the grid's own width. A view whose columns
// show at whole pixels gives the width they really have, so that a run is not a few pixels
// short of its text after the rounding of many columns.
using ShownColWidth = std::function<long(long col)>;

// The last column the text of (col, row) covers: col itself when it keeps to its cell.
long textRunLastCol(const GridModel& grid, long col, long row, const ShownColWidth& shownWidth = {});

// For an empty cell, the column whose text runs over it; 0 when none does.
long textRunSourceCol(const GridModel& grid, long col, long row, const ShownColWidth& shownWidth = {});

}  // namespace kr::platform
