#pragma once
// The picture a drag of a grid row carries: the row as the grid shows it, held where the
// pointer took it.
class QDrag;

namespace kr::platform {

class GridView;

// Gives the drag the picture of the row (1-based) when the row is on screen.
void setRowDragPicture(QDrag& drag, GridView& grid, long row);

}  // namespace kr::platform
