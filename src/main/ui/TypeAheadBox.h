#pragma once
// The type-ahead box of a grid sits in the name column's header cell, right of the caption;
// the caption is left-aligned there so that both can be read.
class QLineEdit;
class QWidget;

namespace kr::platform {
class GridView;
}

namespace kr::main {

// Places `box` in the header cell of column `nameCol`, or hides it when the column does not
// show (hidden, scrolled away, no such column, or the grid not shown within `frame`).
void placeTypeAheadBox(platform::GridView& view, long nameCol, QLineEdit& box, const QWidget& frame);

}  // namespace kr::main
