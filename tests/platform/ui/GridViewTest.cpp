/*
 * Drives the grid widget as a user would, by sending Qt events to its viewport, header, frozen
 * panes and editors, and checks both what the widget shows and what its model then holds. The
 * model counts columns and rows from one and uses row 0 for captions, while Qt's indexes count
 * from zero and take the row first, so the tests convert whenever they cross over. Changes to the
 * model reach the view through its item model; clicks, edits and scrolling come back as signals
 * and model changes. Cell positions are read only after the view has been shown and pending events
 * have run.
 */
#include "platform/ui/GridView.h"
#include "platform/ui/GridMultiLineEditor.h"
#include "platform/ui/GridPicture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace kr::platform;

namespace {
// Columns: 1 name, 2 paid (check box), 3 tee (combo box), 4 locked.
struct GridViewFixture : testing::Test {
  // Declared before the view so that it is destroyed after it: members go in reverse order, and
  // the view works on this grid.
  GridModel grid{4, 30};
  std::unique_ptr<GridView> view;

  void SetUp() override {
    grid.SetText(1, 0, "Name");
    grid.applyStyle(GridRange::cols(2, 2), [](CellStyle& s) { s.type = CellType::CheckBox; });
    grid.applyStyle(GridRange::cols(3, 3), [](CellStyle& s) {
      s.type = CellType::ComboBox;
      s.comboList = {"Blue", "White", "Red"};
    });
    grid.applyStyle(GridRange::cols(4, 4), [](CellStyle& s) { s.locked = true; });
    // The limit of five applies to editing. The longer "Player 1" texts set through the model in
    // the next step stay whole.
    grid.applyStyle(GridRange::cols(1, 1), [](CellStyle& s) { s.maxEditLen = 5; });
    for (long r = 1; r <= grid.MaxRows(); ++r) grid.SetText(1, r, "Player " + std::to_string(r));
    view = std::make_unique<GridView>(grid);
    view->resize(500, 200);
    view->show();
    QApplication::processEvents();
  }

  // Takes the model's column and row and returns a point in the viewport's coordinates. The cell
  // must be scrolled into sight, or the point lies outside the viewport.
  QPoint centreOf(long col, long row) {
    return view->visualRect(view->model()->index(static_cast<int>(row - 1), static_cast<int>(col - 1))).center();
  }
  // Events go to the viewport, where a table receives its mouse input. button is the one that
  // caused the event and buttons those still held: a release passes LeftButton and NoButton, a
  // drag move NoButton and LeftButton.
  void mouse(QEvent::Type type, long col, long row, Qt::MouseButton button, Qt::MouseButtons buttons) {
    const QPoint at = centreOf(col, row);
    QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &event);
  }
  // Keys go to the view and not its viewport, because the view is what holds the keyboard focus.
  void key(QEvent::Type type, int code, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, code, modifiers, text);
    QApplication::sendEvent(view.get(), &event);
  }
};
}  // namespace

TEST_F(GridViewFixture, ShowsTheModelAndFollowsItsChanges) {
  QAbstractItemModel* items = view->model();
  EXPECT_EQ(items->rowCount(), 30);
  EXPECT_EQ(items->columnCount(), 4);
  EXPECT_EQ(items->headerData(0, Qt::Horizontal).toString(), "Name");
  EXPECT_EQ(items->headerData(1, Qt::Horizontal).toString(), "B");  // no text of its own
  EXPECT_EQ(items->index(2, 0).data().toString(), "Player 3");
  grid.SetText(1, 3, "Changed");
  EXPECT_EQ(items->index(2, 0).data().toString(), "Changed");
  // Hiding goes by the model's number 3, which is section 2 in Qt's count.
  grid.SetColHidden(3, true);
  EXPECT_TRUE(view->isColumnHidden(2));
  grid.SetColWidth(1, 3000);
  // Widths in the model are in twips, at 1440 to the inch; on a screen of 96 dots that is 15 a
  // pixel, so 3000 gives 200.
  EXPECT_EQ(view->columnWidth(0), 200);
  grid.SetMaxRows(40);
  EXPECT_EQ(items->rowCount(), 40);
  // The span starts at column 1, row 5 and is two columns wide and one row high; Qt takes the row
  // first, hence columnSpan(4, 0).
  ASSERT_TRUE(grid.addSpan({1, 5, 2, 1}));
  EXPECT_EQ(view->columnSpan(4, 0), 2);
  int repaints = 0;
  QObject::connect(items, &QAbstractItemModel::dataChanged, [&] { ++repaints; });
  // While redrawing is off the changes are held back; turning it on again must announce both texts
  // in a single signal, not one for each.
  grid.SetReDraw(false);
  grid.SetText(1, 1, "Later");
  grid.SetText(1, 2, "Later too");
  EXPECT_EQ(repaints, 0);
  grid.SetReDraw(true);
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(items->index(0, 0).data().toString(), "Later");
}

// A wrapped header caption keeps its cell's horizontal alignment; a plain one is left to the
// header's own (centred) alignment.
TEST_F(GridViewFixture, WrappedHeaderCaptionsFollowTheirCellsAlignment) {
  const std::pair<HAlign, int> cases[] = {
      {HAlign::Left, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap},
      {HAlign::Centre, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap},
      {HAlign::Right, Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap},
  };
  for (const auto& [align, expected] : cases) {
    // Row 0 holds the captions, so styling that cell styles the header of column 1.
    grid.applyStyle(GridRange::cell(1, 0), [&](CellStyle& s) {
      s.multiLine = true;
      s.hAlign = align;
    });
    EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), expected);
  }
  grid.applyStyle(GridRange::cell(1, 0), [](CellStyle& s) { s.multiLine = false; });
  EXPECT_FALSE(view->model()->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).isValid());
}

TEST_F(GridViewFixture, RaisesClickDoubleClickRightClickAndButtonEvents) {
  grid.applyStyle(GridRange::cell(3, 2), [](CellStyle& s) {
    s.type = CellType::Button;
    s.buttonText = "...";
  });
  std::vector<std::tuple<std::string, long, long>> seen;
  QObject::connect(view.get(), &GridView::Click, [&](long c, long r) { seen.emplace_back("click", c, r); });
  QObject::connect(view.get(), &GridView::DblClick, [&](long c, long r) { seen.emplace_back("dblclick", c, r); });
  QObject::connect(view.get(), &GridView::RightClick, [&](long c, long r) { seen.emplace_back("right", c, r); });
  QObject::connect(view.get(), &GridView::ButtonClicked, [&](long c, long r) { seen.emplace_back("button", c, r); });
  mouse(QEvent::MouseButtonPress, 1, 3, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, 1, 3, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(grid.ActiveRow(), 3);
  // A click does more than raise its signal: it also makes the row active and selects it.
  EXPECT_EQ(grid.selectedRows(), std::vector<long>{3});
  mouse(QEvent::MouseButtonPress, 1, 4, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, 1, 4, Qt::LeftButton, Qt::NoButton);
  // Qt sends a double click in place of the second press, after a whole first click. The list
  // below therefore has one click and one double click for row 4, and the last release must not
  // add another click.
  mouse(QEvent::MouseButtonDblClick, 1, 4, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, 1, 4, Qt::LeftButton, Qt::NoButton);
  const QPoint at = centreOf(1, 2);
  // The right click is raised by the context menu event alone; no press of the right button is
  // sent.
  QContextMenuEvent menu(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
  QApplication::sendEvent(view->viewport(), &menu);
  mouse(QEvent::MouseButtonPress, 3, 2, Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, 3, 2, Qt::LeftButton, Qt::NoButton);
  // Events still waiting are run before the list is compared. A button cell gives two signals, the
  // ordinary click first and the button's own after it.
  QApplication::processEvents();
  using Seen = std::tuple<std::string, long, long>;
  EXPECT_EQ(
      seen,
      (std::vector<Seen>{
          {"click", 1, 3}, {"click", 1, 4}, {"dblclick", 1, 4}, {"right", 1, 2}, {"click", 3, 2}, {"button", 3, 2}}));
  EXPECT_EQ(view->model()->index(1, 2).data().toString(), "...");
}

TEST_F(GridViewFixture, RaisesKeyEventsAndLetsKeyDownSwallowKeys) {
  // Column 2 holds check boxes, so a space that gets through toggles the cell.
  grid.SetActiveCell(2, 5);
  std::vector<std::string> seen;
  bool swallowSpace = true;
  QObject::connect(view.get(), &GridView::KeyDown, [&](int key, int shift, bool* swallow) {
    seen.push_back("down " + std::to_string(key) + " " + std::to_string(shift));
    // The slot answers through the pointer, so it must be connected directly and set the value
    // before it returns. A swallowed key raises no KeyPress signal and does not reach the cell.
    if (key == Qt::Key_Space) *swallow = swallowSpace;
  });
  QObject::connect(view.get(), &GridView::KeyPress,
                   [&](int ascii, bool*) { seen.push_back("press " + std::to_string(ascii)); });
  QObject::connect(view.get(), &GridView::KeyUp, [&](int key, int) { seen.push_back("up " + std::to_string(key)); });
  QObject::connect(view.get(), &GridView::EditChange,
                   [&](long c, long r) { seen.push_back("edit " + std::to_string(c) + "," + std::to_string(r)); });
  key(QEvent::KeyPress, Qt::Key_Space, " ");
  EXPECT_EQ(grid.Text(2, 5), "");  // swallowed: the check box stays
  swallowSpace = false;
  key(QEvent::KeyPress, Qt::Key_Space, " ");
  key(QEvent::KeyRelease, Qt::Key_Space, " ");
  EXPECT_EQ(grid.Text(2, 5), "1");
  key(QEvent::KeyPress, Qt::Key_Down, "", Qt::ShiftModifier);
  // The first entry is the swallowed space and the next four are the one let through, whose press
  // comes before the edit. The arrow key gives no KeyPress, since it types no character, and its 1
  // is the Shift key held down.
  EXPECT_EQ(seen, (std::vector<std::string>{"down 32 0", "down 32 0", "press 32", "edit 2,5", "up 32",
                                            "down " + std::to_string(Qt::Key_Down) + " 1"}));
  EXPECT_EQ(grid.ActiveRow(), 6);
}

TEST_F(GridViewFixture, EditsCellsByTheirTypeAndRefusesLockedOnes) {
  QAbstractItemModel* items = view->model();
  EXPECT_TRUE(items->flags(items->index(0, 0)) & Qt::ItemIsEditable);
  // A check box is toggled in place, so it is checkable but not editable; the editable flag would
  // open a text editor over it.
  EXPECT_TRUE(items->flags(items->index(0, 1)) & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(items->flags(items->index(0, 1)) & Qt::ItemIsEditable);
  EXPECT_FALSE(items->flags(items->index(0, 3)) & Qt::ItemIsEditable);
  // The model refuses the locked cell itself, so code that bypasses the flags and calls setData
  // directly is stopped too. The lock holds only while the grid is protected.
  EXPECT_FALSE(items->setData(items->index(0, 3), "x", Qt::EditRole));
  grid.SetProtect(false);
  EXPECT_TRUE(items->setData(items->index(0, 3), "x", Qt::EditRole));
  EXPECT_EQ(grid.Text(4, 1), "x");

  const QModelIndex combo = items->index(1, 2);
  // The delegate is called directly, outside an edit of the view, so nothing will close the editor
  // and the test has to delete it.
  QWidget* editor = view->itemDelegate()->createEditor(view->viewport(), QStyleOptionViewItem(), combo);
  auto* box = qobject_cast<QComboBox*>(editor);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->count(), 3);
  // The third entry of the list set up in the fixture; the delegate must store its text, "Red",
  // not its position.
  box->setCurrentIndex(2);
  view->itemDelegate()->setModelData(box, items, combo);
  EXPECT_EQ(grid.Text(3, 2), "Red");
  delete editor;

  editor = view->itemDelegate()->createEditor(view->viewport(), QStyleOptionViewItem(), items->index(0, 0));
  auto* line = qobject_cast<QLineEdit*>(editor);
  ASSERT_NE(line, nullptr);
  // The five comes from the cell's maxEditLen, so the editor stops further typing instead of
  // leaving the cut to the end.
  EXPECT_EQ(line->maxLength(), 5);
  delete editor;
}

TEST_F(GridViewFixture, AMultiLineCellTakesLineBreaksFromShiftAndAltEnter) {
  // Column 1 allows five characters by default here, which would cut the text; the three lines
  // with their breaks come to 33.
  grid.applyStyle(GridRange::cell(1, 3), [](CellStyle& s) {
    s.multiLine = true;
    s.maxEditLen = 100;
  });
  grid.SetText(1, 3, "Dear members");
  const QModelIndex cell = view->model()->index(2, 0);
  view->setCurrentIndex(cell);
  view->edit(cell);
  // The editor is created by the view as its child, so it can be looked up there; its absence
  // later is how the test knows that the edit has ended.
  auto* editor = view->findChild<GridMultiLineEditor*>();
  ASSERT_NE(editor, nullptr);
  // The row is one line high, so the editor has to grow beyond its cell to give room for the lines
  // being written.
  EXPECT_GE(editor->height(), 3 * editor->fontMetrics().lineSpacing());
  const auto type = [&](int code, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
    QApplication::sendEvent(editor, &press);
    QApplication::processEvents();
  };
  type(Qt::Key_Return, "\r", Qt::ShiftModifier);
  // One key event carries the whole phrase: the editor inserts the event's text, whatever the key
  // code says.
  type(Qt::Key_A, "the course");
  // Enter on the number pad is a different key and brings its own modifier, so it is tried as well
  // as Return.
  type(Qt::Key_Enter, "\r", Qt::AltModifier | Qt::KeypadModifier);
  type(Qt::Key_A, "is open");
  EXPECT_EQ(view->findChild<GridMultiLineEditor*>(), editor);  // still editing
  type(Qt::Key_Return, "\r");
  QApplication::processEvents();
  // Breaks are stored as carriage return and line feed. The plain Return that ends the edit must
  // not add one.
  EXPECT_EQ(grid.Text(1, 3), "Dear members\r\nthe course\r\nis open");
  // A closed editor is deleted later, and processEvents called from here does not carry out such
  // deletions, so they are sent by hand; otherwise findChild would still see the editor.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(view->findChild<GridMultiLineEditor*>(), nullptr);  // the edit ended

  // Lowering the limit leaves the stored text alone; opening and ending an edit without typing is
  // enough to hold it to ten characters.
  grid.applyStyle(GridRange::cell(1, 3), [](CellStyle& s) { s.maxEditLen = 10; });
  view->edit(cell);
  editor = view->findChild<GridMultiLineEditor*>();
  ASSERT_NE(editor, nullptr);
  type(Qt::Key_Return, "\r");
  QApplication::processEvents();
  EXPECT_EQ(grid.Text(1, 3), "Dear membe");  // held to the cell's length
}

namespace {
// Qt's warnings while a test runs.
std::vector<std::string> qtWarnings;
// Qt takes a plain function here, which cannot carry state, so the warnings go to a list outside
// it. Messages of other kinds are dropped while it is installed.
void keepWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtWarningMsg) qtWarnings.push_back(text.toStdString());
}
}  // namespace

TEST_F(GridViewFixture, AnEditEndsInTheTableAloneWithoutWarnings) {
  grid.applyStyle(GridRange::cell(1, 3), [](CellStyle& s) { s.multiLine = true; });
  qtWarnings.clear();
  const QtMessageHandler previous = qInstallMessageHandler(keepWarning);
  // Row 2 opens the one-line editor and row 3 the multi-line one, so both ways of ending an edit
  // are watched for warnings.
  for (const int row : {2, 3}) {
    const QModelIndex cell = view->model()->index(row - 1, 0);
    view->setCurrentIndex(cell);
    view->edit(cell);
    // Only a fallback: whichever of the two searches below finds an editor replaces it, and Return
    // is sent to that editor.
    QWidget* editor = QApplication::focusWidget();
    if (auto* line = view->findChild<QLineEdit*>()) {
      line->setText("Al");
      editor = line;
    }
    if (auto* lines = view->findChild<GridMultiLineEditor*>()) {
      lines->setCellText("Al");
      editor = lines;
    }
    ASSERT_NE(editor, nullptr);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(editor, &enter);
    QApplication::processEvents();
    // Without this the finished editor would still be a child of the view in the next pass, and
    // the search would find the old one.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(grid.Text(1, row), "Al") << row;
  }
  // The handler must go back before the test ends, since it is set for the whole process.
  qInstallMessageHandler(previous);
  EXPECT_EQ(qtWarnings, std::vector<std::string>{});
}

TEST_F(GridViewFixture, ReportsWidthChangesScrollingMouseMovesAndTextTips) {
  std::vector<long> widths;
  std::vector<std::tuple<long, long, long, long>> scrolls;
  std::vector<std::tuple<int, long, long>> moves;
  QObject::connect(view.get(), &GridView::ColWidthChange, [&](long c) { widths.push_back(c); });
  QObject::connect(view.get(), &GridView::TopLeftChange,
                   [&](long ol, long ot, long nl, long nt) { scrolls.emplace_back(ol, ot, nl, nt); });
  QObject::connect(view.get(), &GridView::MouseMove, [&](int b, int, long c, long r) { moves.emplace_back(b, c, r); });

  // Section 1 is column 2 of the model; 100 pixels at 15 twips each give the 1500 expected in the
  // model.
  view->horizontalHeader()->resizeSection(1, 100);
  EXPECT_EQ(widths, std::vector<long>{2});
  EXPECT_EQ(grid.ColWidth(2), 1500);

  view->verticalScrollBar()->setValue(10);
  QApplication::processEvents();
  ASSERT_FALSE(scrolls.empty());
  // The signal carries the old left and top, then the new ones, so element 1 is the row shown
  // first before scrolling and element 3 the one after.
  EXPECT_EQ(std::get<1>(scrolls.back()), 1);
  EXPECT_GT(std::get<3>(scrolls.back()), 1);
  EXPECT_EQ(grid.TopRow(), std::get<3>(scrolls.back()));

  // Row 1 has scrolled out of sight, so the row now at the top is used for the mouse and tip
  // positions.
  const long row = grid.TopRow();
  // A move is caused by no button, and what is held comes from the last argument. The signal
  // reports the held left button as 1, which is how a listener tells a drag from a plain move.
  mouse(QEvent::MouseMove, 1, row, Qt::NoButton, Qt::LeftButton);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), std::make_tuple(1, 1L, row));

  std::vector<std::pair<long, long>> asked;
  // The provider is asked with the model's own column and row, and just once for one tool tip
  // event.
  view->setTextTipProvider([&](long c, long r) {
    asked.emplace_back(c, r);
    return std::string("Drag and drop icon to signup player");
  });
  const QPoint at = centreOf(1, row);
  QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
  QApplication::sendEvent(view->viewport(), &help);
  EXPECT_EQ(asked, (std::vector<std::pair<long, long>>{{1, row}}));
  EXPECT_EQ(QToolTip::text(), "Drag and drop icon to signup player");

  // A cell's text that looks like markup is shown as it is written.
  view->setTextTipProvider([](long, long) { return std::string("<b>Bob</b> O'Brien"); });
  QApplication::sendEvent(view->viewport(), &help);
  QTextDocument shown;
  // The tip is read back as rich text. Unescaped, <b>Bob</b> would lose its tags and come out as
  // Bob, so the comparison fails unless the markup was escaped.
  shown.setHtml(QToolTip::text());
  EXPECT_EQ(shown.toPlainText(), "<b>Bob</b> O'Brien");
}

// A column 0 wide stays 0 wide when the grid shows its columns again, and a border dragged with
// the mouse to its column's left edge leaves that column 0 wide (it stopped at about 15 pixels).
TEST_F(GridViewFixture, AColumnOfWidthZeroStaysSoAndABorderDraggedToTheLeftEdgeMakesOne) {
  grid.SetColWidth(2, 0);
  grid.SetColHidden(2, true);
  // Showing a column again must bring back its own width, which is zero here, and not a default
  // that would make it visible.
  grid.SetColHidden(2, false);
  QApplication::processEvents();
  EXPECT_EQ(grid.ColWidth(2), 0);
  EXPECT_EQ(view->columnWidth(1), 0);

  std::vector<long> widths;
  QObject::connect(view.get(), &GridView::ColWidthChange, [&](long c) { widths.push_back(c); });
  QHeaderView* header = view->horizontalHeader();
  const int left = header->sectionViewportPosition(2);
  // The last pixel of section 2, which is column 3, lies within the header's grip for resizing; a
  // press further inside would not start a resize.
  const int border = left + header->sectionSize(2) - 1;
  const int y = header->height() / 2;
  // Events go to the header's viewport. The left button is named in each of them and only the held
  // buttons vary, so the caller must pass LeftButton for the moves of a drag and NoButton for the
  // release.
  const auto send = [header](QEvent::Type type, int x, int y, Qt::MouseButtons buttons) {
    const QPoint at(x, y);
    QMouseEvent event(type, at, header->viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &event);
  };
  send(QEvent::MouseMove, border, y, Qt::NoButton);
  send(QEvent::MouseButtonPress, border, y, Qt::LeftButton);
  // The drag goes by way of the middle of the column and ends three pixels left of its edge, where
  // the width would work out as negative; it has to stop at 0.
  send(QEvent::MouseMove, (border + left) / 2, y, Qt::LeftButton);
  send(QEvent::MouseMove, left - 3, y, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, left - 3, y, Qt::NoButton);
  QApplication::processEvents();
  EXPECT_EQ(view->columnWidth(2), 0);
  EXPECT_EQ(grid.ColWidth(3), 0);
  ASSERT_FALSE(widths.empty());
  // The signal gives the model's number, 3, for Qt's section 2.
  EXPECT_EQ(widths.back(), 3);
}

// A wheel over a frozen pane scrolls the table; at the end of the table's range the wheel comes
// back up through the pane and must not be forwarded again (it once recursed until the stack
// ran out).
TEST(GridViewFrozen, AWheelOverAFrozenPaneScrollsTheTableAndStopsAtItsEnd) {
  GridModel grid{4, 60};
  // Freezing a row puts a pane over the top of the table, which receives the wheel instead of the
  // table.
  grid.SetRowsFrozen(1);
  GridView view(grid);
  view.resize(400, 200);
  view.show();
  QApplication::processEvents();
  QWidget* pane = nullptr;
  // Panes are themselves table views inside the view, so its children are searched and the hidden
  // ones passed over. The event has to go to the pane's viewport.
  for (QTableView* table : view.findChildren<QTableView*>())
    if (table != &view && table->isVisible()) pane = table->viewport();
  ASSERT_NE(pane, nullptr);
  // One notch of a wheel is 120 units, and a negative number of steps scrolls down.
  const auto wheel = [&](int steps) {
    QWheelEvent event(QPointF(20, 5), pane->mapToGlobal(QPointF(20, 5)), QPoint(), QPoint(0, steps * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pane, &event);
  };
  wheel(-3);
  EXPECT_GT(view.verticalScrollBar()->value(), 0);
  view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
  // The table cannot move further, so it leaves the event unaccepted and Qt passes it up to the
  // parents. Coming back from this call at all is the check.
  wheel(-3);
  view.verticalScrollBar()->setValue(0);
  // The same at the other end: the table stays at its first row.
  wheel(3);
  EXPECT_EQ(view.verticalScrollBar()->value(), 0);
}

TEST(GridViewFrozen, FrozenColumnsAndRowsStayInPlaceWhileTheRestScrolls) {
  GridModel grid{20, 60};
  for (long c = 1; c <= grid.MaxCols(); ++c)
    for (long r = 1; r <= grid.MaxRows(); ++r) grid.SetText(c, r, std::to_string(c) + "," + std::to_string(r));
  // Two columns and one row are frozen together, so there are panes at the left, at the top and in
  // the corner where they meet.
  grid.SetColsFrozen(2);
  grid.SetRowsFrozen(1);
  GridView view(grid);
  view.resize(500, 250);
  view.show();
  QApplication::processEvents();

  std::vector<long> clicks;
  // Column and row are packed into one number; the 60 rows stay below 100, so column 2, row 31 can
  // only be 231.
  QObject::connect(&view, &GridView::Click, [&](long c, long r) { clicks.push_back(c * 100 + r); });
  view.horizontalScrollBar()->setValue(8);
  view.verticalScrollBar()->setValue(20);
  QApplication::processEvents();
  // columnAt counts from zero and looks at the table beneath the panes, so a result above 2 means
  // that both frozen columns have moved out of it.
  EXPECT_GT(view.columnAt(0), 2);  // the table itself has scrolled
  EXPECT_GT(grid.LeftCol(), 2);
  EXPECT_GT(grid.TopRow(), 1);

  // Whatever lies at the left edge of the cells is a frozen column, at the top edge the frozen row.
  const QPoint origin = view.viewport()->geometry().topLeft();
  // Tells which cell a pane shows at a point of the view. The widget hit is a viewport, so its
  // parent is the table that owns it; if that is the grid itself, no pane covers the point and the
  // answer is -1, -1.
  auto cellShownAt = [&](QPoint inView) -> std::pair<long, long> {
    QWidget* hit = view.childAt(inView);
    auto* pane = hit ? qobject_cast<QTableView*>(hit->parentWidget()) : nullptr;
    if (!pane || pane == &view) return {-1, -1};
    const QModelIndex index = pane->indexAt(hit->mapFrom(&view, inView));
    return {index.column() + 1, index.row() + 1};
  };
  EXPECT_EQ(cellShownAt(origin + QPoint(5, 5)), std::make_pair(1L, 1L));
  const auto leftEdge = cellShownAt(origin + QPoint(5, 120));
  EXPECT_EQ(leftEdge.first, 1);
  // Further down, the left pane must show the same row as the table at that height, or frozen and
  // scrolling cells of a row would part. The top pane is checked likewise for columns.
  EXPECT_EQ(leftEdge.second, view.rowAt(120) + 1);  // scrolls down with the table
  const auto topEdge = cellShownAt(origin + QPoint(400, 5));
  EXPECT_EQ(topEdge.second, 1);
  EXPECT_EQ(topEdge.first, view.columnAt(400) + 1);  // scrolls across with the table

  // Going to a cell of the scrolling part brings it out from under the frozen columns.
  const QModelIndex third = view.model()->index(30, 2);
  view.scrollTo(third);
  // Index 2 is the first column that is not frozen. Scrolling it merely to the viewport's left
  // edge would leave it hidden beneath the panes, so it has to start past the widths of both.
  EXPECT_GE(view.visualRect(third).left(), view.columnWidth(0) + view.columnWidth(1));

  // A click on a frozen pane is a click on the grid, and selects through the shared selection.
  auto* pane = view.findChild<QTableView*>("frozenCols");
  ASSERT_NE(pane, nullptr);
  // The scroll above brought row 31 into sight, so the pane has a position for it. Index (30, 1)
  // is column 2, row 31.
  const QPoint at = pane->visualRect(pane->model()->index(30, 1)).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, pane->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, pane->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(pane->viewport(), &press);
  QApplication::sendEvent(pane->viewport(), &release);
  // One click only: the pane and the table beneath must not both report it.
  EXPECT_EQ(clicks, std::vector<long>{2 * 100 + 31});
  EXPECT_EQ(grid.ActiveCol(), 2);
  EXPECT_EQ(grid.ActiveRow(), 31);

  // Unfreezing hides the panes; the first columns scroll away with the rest.
  grid.SetColsFrozen(0);
  grid.SetRowsFrozen(0);
  QApplication::processEvents();
  EXPECT_FALSE(pane->isVisible());
  // With the panes hidden, the same point hits the table's own viewport, which the helper reports
  // as -1, -1.
  EXPECT_EQ(cellShownAt(origin + QPoint(5, 5)), std::make_pair(-1L, -1L));
}

// A press and a move with the button held on a frozen column report the move as the table does
// (the sheet and the roster start their drags from it).
TEST(GridViewFrozen, APressAndMoveInAFrozenPaneReportTheMoveLikeTheTable) {
  GridModel grid{6, 40};
  grid.SetColsFrozen(1);
  GridView view(grid);
  view.resize(400, 200);
  view.show();
  QApplication::processEvents();
  std::vector<std::tuple<int, long, long>> moves;
  QObject::connect(&view, &GridView::MouseMove, [&](int b, int, long c, long r) { moves.emplace_back(b, c, r); });
  // Panes are found by their object name, so a pane that is renamed has to be renamed here too.
  auto* pane = view.findChild<QTableView*>("frozenCols");
  ASSERT_TRUE(pane && pane->isVisible());
  // Index (2, 0) is column 1, row 3, the cell expected in the signal.
  const QPoint at = pane->visualRect(pane->model()->index(2, 0)).center();
  // The point lies on the pane: the user's mouse reaches the pane, not the table.
  ASSERT_EQ(view.childAt(pane->mapTo(&view, at + pane->viewport()->pos())), pane->viewport());
  QMouseEvent press(QEvent::MouseButtonPress, at, pane->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // Four pixels down is a real movement but, from the middle of the cell, still inside row 3.
  QMouseEvent move(QEvent::MouseMove, at + QPoint(0, 4), pane->viewport()->mapToGlobal(at + QPoint(0, 4)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pane->viewport(), &press);
  QApplication::sendEvent(pane->viewport(), &move);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), std::make_tuple(1, 1L, 3L));
  // The button is let go at the end so that the pane is not destroyed in the middle of a press.
  QMouseEvent release(QEvent::MouseButtonRelease, at, pane->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(pane->viewport(), &release);
}

// A drag over a frozen pane arrives at one of the grid's drop surfaces, where the pane's rows
// lie level with the table's.
TEST(GridViewFrozen, ADragOverAFrozenPaneArrivesAtADropSurface) {
  GridModel grid{6, 40};
  grid.SetColsFrozen(2);
  GridView view(grid);
  view.resize(400, 250);
  view.show();
  QApplication::processEvents();
  // The table is scrolled so that a pane left at the first rows would give a different row from
  // the table at the same height.
  view.verticalScrollBar()->setValue(10);
  QApplication::processEvents();
  auto* pane = view.findChild<QTableView*>("frozenCols");
  ASSERT_NE(pane, nullptr);
  const std::vector<QWidget*> surfaces = view.dropSurfaces();
  // The table's own viewport comes first in the list, ahead of the panes, and the frozen pane has
  // to be among the rest.
  EXPECT_EQ(surfaces.front(), view.viewport());
  EXPECT_NE(std::find(surfaces.begin(), surfaces.end(), pane->viewport()), surfaces.end());

  // Plays the part of a drop target. It notes each drag event with its point carried over to the
  // table's viewport by way of the screen, since each surface has its own origin, accepts it, and
  // returns true so that the widget below does not handle it. The table must be set before events
  // arrive.
  struct DropWatch : QObject {
    std::vector<std::pair<QEvent::Type, QPoint>> seen;  // in the table's viewport
    QWidget* table = nullptr;
    bool eventFilter(QObject* watched, QEvent* event) override {
      const QEvent::Type type = event->type();
      if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
      // Works for all three kinds: the enter event derives from the move event, and that from the
      // drop event.
      auto* drop = static_cast<QDropEvent*>(event);
      auto* surface = static_cast<QWidget*>(watched);
      seen.emplace_back(type, table->mapFromGlobal(surface->mapToGlobal(drop->position().toPoint())));
      drop->acceptProposedAction();
      return true;
    }
  } watch;
  watch.table = view.viewport();
  for (QWidget* surface : surfaces) {
    // Both are needed on each surface: without accepting drops a widget gets no drag events from
    // Qt, and without the filter they would not be noted.
    surface->setAcceptDrops(true);  // as the sheet and the roster do
    surface->installEventFilter(&watch);
  }
  const QPoint at = pane->visualRect(pane->model()->index(13, 1)).center();
  QMimeData data;
  data.setText("row");
  QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QDragMoveEvent move(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  QDropEvent drop(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  // The order of a real drag: enter, movement, drop. Each must come out accepted, because Qt ends
  // a drag over a widget that refuses it.
  for (QDropEvent* event : std::initializer_list<QDropEvent*>{&enter, &move, &drop}) {
    QApplication::sendEvent(pane->viewport(), event);
    EXPECT_TRUE(event->isAccepted());
  }
  ASSERT_EQ(watch.seen.size(), 3u);
  // Index row 13 was aimed at in the pane. Finding the same row in the table at that height is
  // what lets a target work out the row with the table alone.
  for (const auto& [type, point] : watch.seen) EXPECT_EQ(view.rowAt(point.y()), 13);
}

namespace {
// The box of the cell's pixels that hold ink of the text.
QRect inkOf(GridView& view, long col, long row) {
  const QRect cell = view.visualRect(view.model()->index(static_cast<int>(row - 1), static_cast<int>(col - 1)));
  // Only the cell's area is grabbed, so the resulting box is measured from the cell's corner and
  // not from the viewport's.
  const QImage image = view.viewport()->grab(cell).toImage();
  // Starts empty, and joining a pixel to an empty box gives just that pixel. A cell without ink
  // returns the empty box, of width and height 0.
  QRect ink;
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0; y < image.height(); ++y)
      if (qGray(image.pixel(x, y)) < 100) ink |= QRect(x, y, 1, 1);
  return ink;
}
}  // namespace

// A one-line row cuts a text that is too long with an ellipsis on its one line; it never wraps
// it so that only the first word shows above the top of a second line. A taller row wraps.
TEST(GridViewCells, OneLineRowsCutLongTextsInsteadOfWrappingThem) {
  GridModel grid(1, 2);
  grid.SetColWidth(1, 1200);  // 80 pixels
  grid.SetRowHeight(1, 240);  // one line
  grid.SetRowHeight(2, 600);  // room for two lines
  grid.SetText(1, 1, "AAAA BBBBBBBBBBBBBBBBBBBB");
  grid.SetText(1, 2, "AAAA BBBBBBBBBBBBBBBBBBBB");
  GridView view(grid);
  view.resize(200, 120);
  view.show();
  QApplication::processEvents();
  // The limits are taken from the font the machine really uses, at 8 points, because glyph widths
  // differ between systems.
  const QFontMetrics metrics(QFont(QString::fromStdString(grid.style(1, 1).font.name), 8));
  const QRect oneLine = inkOf(view, 1, 1);
  // Ink well past the first word shows that the long second word was cut on the same line; the
  // height check then rules out the top of a second one.
  EXPECT_GT(oneLine.right(), metrics.horizontalAdvance("AAAA") + 20);  // "AAAA BBB…"
  EXPECT_LE(oneLine.height(), metrics.height());
  // Row 2 holds the same text, so the difference comes from the row's height alone.
  EXPECT_GT(inkOf(view, 1, 2).height(), metrics.lineSpacing());  // two lines
}

// A value written with a blank on each side ("R 24" of a score card at 9 point) loses its
// blanks, as the printed page does, before a narrow cell cuts it with an ellipsis.
TEST(GridViewCells, ANarrowCellDropsAValuesBlanksBeforeCuttingIt) {
  for (const HAlign align : {HAlign::Centre, HAlign::Left}) {
    GridModel grid(2, 1);
    // At 15 twips a pixel this is 31 pixels, narrow enough for the blanks to matter. Column 2 has
    // 100 pixels and shows the same value without blanks as the measure.
    grid.SetColWidth(1, 465);
    grid.SetColWidth(2, 1500);
    grid.SetRowHeight(1, 240);
    for (long col = 1; col <= 2; ++col) {
      grid.SetText(col, 1, col == 1 ? " R 24 " : "R 24");
      grid.applyStyle(GridRange::cell(col, 1), [align](CellStyle& s) {
        s.font.size = 9;
        s.hAlign = align;
      });
    }
    GridView view(grid);
    view.resize(300, 80);
    view.show();
    QApplication::processEvents();
    // "R …" is about as wide as "R 24" but holds far less ink.
    const auto inkPixels = [&view](long col) {
      const QImage image =
          view.viewport()->grab(view.visualRect(view.model()->index(0, static_cast<int>(col - 1)))).toImage();
      int dark = 0;
      for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
      return dark;
    };
    const int whole = inkPixels(2);
    ASSERT_GT(whole, 0);
    // A tenth either way is allowed for the letters falling on other pixels in the two cells; a
    // lost digit would take away far more.
    EXPECT_NEAR(inkPixels(1), whole, whole / 10) << static_cast<int>(align);
    EXPECT_EQ(inkOf(view, 1, 1).width(), inkOf(view, 2, 1).width()) << static_cast<int>(align);
  }
}

TEST(GridPictures, APictureLargerThanItsCellIsScaledDownInProportionInsideIt) {
  // 3780 dots a metre is just over 96 an inch, so 96 pixels are one inch wide, or 1440 twips, and
  // 48 are 720.
  QImage picture(96, 48, QImage::Format_RGB32);  // about 1440 x 720 twips at 96 dots an inch
  picture.setDotsPerMeterX(3780);
  picture.setDotsPerMeterY(3780);
  // In a cell of 2000 by 1000 the picture leaves (2000 - 1440) / 2 = 280 at the left and 1000 -
  // 720 = 280 above. A cell 720 wide halves it to 720 by 360, with its top at 1000 - 360 = 640.
  // Stretching ignores the proportion and the margins.
  const struct {
    QRectF cell;
    bool stretch;
    QRectF placed;
  } cases[] = {
      {{0, 0, 2000, 1000}, false, {280, 280, 1440, 720}},  // fits: own size, bottom-centred
      {{0, 0, 720, 1000}, false, {0, 640, 720, 360}},      // too wide
      {{0, 0, 2000, 360}, false, {640, 0, 720, 360}},      // too high
      {{0, 0, 500, 500}, true, {0, 0, 500, 500}},          // stretched over the cell
  };
  for (const auto& c : cases) {
    const QRectF placed = pictureRect(c.cell, picture, c.stretch, 1);
    // Compared to within one twip, since 3780 dots a metre is not exactly 96 an inch and the sizes
    // come out slightly off the round figures.
    for (const auto& [got, wanted] :
         {std::pair(placed.left(), c.placed.left()), std::pair(placed.top(), c.placed.top()),
          std::pair(placed.width(), c.placed.width()), std::pair(placed.height(), c.placed.height())})
      EXPECT_NEAR(got, wanted, 1.0) << c.cell.width() << " x " << c.cell.height();
  }
}
