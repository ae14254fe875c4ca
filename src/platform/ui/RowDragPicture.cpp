/*
 * Grabs the row's strip of the viewport as the drag's pixmap; rows count from 1 here and from 0 in
 * the view.
 */
#include "platform/ui/RowDragPicture.h"

#include <QCursor>
#include <QDrag>

#include "platform/ui/GridView.h"

namespace kr::platform {

void setRowDragPicture(QDrag& drag, GridView& grid, long row) {
  const int top = grid.rowViewportPosition(static_cast<int>(row - 1));
  const QRect rowRect(0, top, grid.viewport()->width(), grid.rowHeight(static_cast<int>(row - 1)));
  // A row that begins above the viewport or has no height gives no picture.
  if (top < 0 || rowRect.height() <= 0) return;
  drag.setPixmap(grid.viewport()->grab(rowRect));
  drag.setHotSpot(grid.viewport()->mapFromGlobal(QCursor::pos()) - rowRect.topLeft());
}

}  // namespace kr::platform
