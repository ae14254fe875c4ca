#pragma once
// The grid on screen: a table view over a GridModel. It shows the model's texts, looks,
// sizes, hidden rows and columns, spans and headers, edits cells by their type, writes
// what the user changes back into the model and raises the grid's events. Frozen rows and
// columns are shown by panes laid over the top and left of the table that share its items
// and selection and scroll with it along their free direction. The model must outlive the
// view.
#include <QTableView>
#include <functional>
#include <string>
#include <vector>

#include "platform/grid/GridModel.h"

namespace kr::platform {

class GridItemModel;

class GridView : public QTableView {
  Q_OBJECT

 public:
  // Shift state of the key and mouse events: 1 Shift, 2 Ctrl, 4 Alt.
  static constexpr int kShift = 1, kCtrl = 2, kAlt = 4;

  explicit GridView(GridModel& grid, QWidget* parent = nullptr);
  ~GridView() override;

  GridModel& grid() { return grid_; }
  // The tip shown when the mouse rests on a cell; an empty text shows none.
  void setTextTipProvider(std::function<std::string(long col, long row)> provider);
  // The cell at a point of the viewport: col and row, or -1 when there is none.
  std::pair<long, long> cellAt(const QPoint& point) const;
  // The grid's font: the name (size and style stay) of every cell, row and column, and of
  // the cells added or cleared later.
  void SetFontName(const std::string& name);
  // The column header cell of column col where it shows, in the view's coordinates (a frozen
  // column's stays put while the rest scrolls); empty when the column is hidden, or scrolled
  // under the frozen columns or past the right edge.
  QRect columnHeaderRect(long col) const;
  // The widgets a drag over the cells arrives at: the table's viewport and the viewports of the
  // frozen panes laid over it. Whoever takes drops on the grid watches them all and lets them
  // accept drops; a frozen column pane's rows lie level with the table's.
  std::vector<QWidget*> dropSurfaces() const;
  // A cell of the scrolling part is brought out from under the frozen rows and columns.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  // Off, no cell opens an editor or changes its check box: a grid that only lists what its
  // window edits elsewhere. On by default.
  void setCellEditing(bool on);
  // A cell's new text the check refuses leaves the cell as it was; the check tells the user why.
  void setEditCheck(std::function<bool(long col, long row, const std::string& text)> check);
  // The cell where a mouse button last went down (on the table or a frozen pane): col and row,
  // or -1 when it was outside the cells.
  std::pair<long, long> pressedCell() const { return pressedCell_; }
  // The press's gesture is over (a drag took it): moves that still arrive with the button held
  // select nothing and start nothing until the next press.
  void endPress();

 signals:
  void Click(long col, long row);
  void DblClick(long col, long row);
  void RightClick(long col, long row);
  void ButtonClicked(long col, long row);
  // A key went down; setting *swallow keeps it from the grid.
  void KeyDown(int key, int shift, bool* swallow);
  // A character was typed; setting *swallow keeps it from the grid.
  void KeyPress(int keyAscii, bool* swallow);
  void KeyUp(int key, int shift);
  // buttons: 1 left, 2 right, 4 middle.
  void MouseMove(int buttons, int shift, long col, long row);
  void ColWidthChange(long col);
  void RowHeightChange(long row);
  void TopLeftChange(long oldLeft, long oldTop, long newLeft, long newTop);
  // The user changed a cell's text (typing, a check box, a combo box choice).
  void EditChange(long col, long row);
  // The table's headers and panes took new places (after a resize or new sizes).
  void LayoutChange();

 protected:
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void updateGeometries() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableView* makeFrozenPane(const char* name);
  void wireTable(QTableView* table);
  void layoutTable(QTableView& table, long colLimit, long rowLimit);
  void placeFrozenPanes();
  int frozenWidth() const;
  int frozenHeight() const;
  void onGridChanged(GridModel::Change change);
  void applyLayout();
  void applySelection();
  void reportTopLeft();
  void reportMouseMove(const QMouseEvent& event, const QModelIndex& cell);

  GridModel& grid_;
  QStyle* cellStyle_ = nullptr;
  GridItemModel* items_;
  QTableView* frozenCols_ = nullptr;
  QTableView* frozenRows_ = nullptr;
  QTableView* frozenCorner_ = nullptr;
  std::function<std::string(long, long)> tipProvider_;
  bool syncing_ = false;
  bool forwardingWheel_ = false;  // a frozen pane's wheel on its way to the table
  long shownLeft_ = 1, shownTop_ = 1;
  std::pair<long, long> pressedCell_{-1, -1};
  bool pressEnded_ = false;
};

}  // namespace kr::platform
