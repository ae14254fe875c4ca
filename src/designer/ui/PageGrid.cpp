/*
 * Edits four page types in one grid, where kind_ decides how rows, buttons and keys are read.
 * pageAction hands the work to actions_, which shares grid_ with the view; action 0 alone sets
 * kind_ and pageId_, so a page has to be loaded before clicks and menu commands make sense.
 * Structural edits and moves run through pageAction again to save or rebuild the page. lastRow_
 * remembers the row last entered, so that cellEntered acts on a change of row only.
 */
#include "designer/ui/PageGrid.h"

#include <QMenu>
#include <algorithm>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "designer/pages/ListGridRules.h"
#include "designer/pages/PageGridLooks.h"
#include "designer/pages/TableGridRules.h"
#include "designer/store/WebSiteXML.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Twips.h"
#include "sheeteditor/ui/WebLink.h"

namespace kr::designer::ui {

using platform::GridModel;

namespace {

// Tells whether a row is a section's own text row: 5, 7, 9 and so on in a table, where sections
// take two rows, and 5, 8, 11 in a list, where they take three. The footer row and anything below
// it never count.
bool isSectionRow(PageGrid::Kind kind, long row, long footer) {
  if (row >= footer) return false;
  if (kind == PageGrid::Kind::Table) return row >= 5 && row % 2 == 1;
  if (kind == PageGrid::Kind::List) return row >= 5 && (row - 2) % 3 == 0;
  return false;
}

}  // namespace

PageGrid::PageGrid(WebSiteXML& site, QWidget* parent) : QWidget(parent), site_(site), actions_(grid_, site) {
  setObjectName("Grid1");
  view_ = new platform::GridView(grid_, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view_);
  view_->setTextTipProvider([this](long col, long row) { return linkTip(grid_.note(col, row).tag); });
  connect(view_, &platform::GridView::ButtonClicked, this, &PageGrid::buttonClicked);
  connect(view_, &platform::GridView::Click, this, [this](long, long) { cellEntered(); });
  connect(view_, &platform::GridView::KeyUp, this, [this](int key, int) { keyReleased(key); });
  buildTableMenu();
}

PageGrid::~PageGrid() = default;

bool PageGrid::editsType(std::string_view type) {
  for (std::string_view known : {"ANNOUNCEMENT", "TABLE", "LIST", "LINK"})
    if (platform::EqualsText(type, known)) return true;
  return false;
}

// A third of the window's height in twips: at 15 twips to the pixel, 900 pixels give 13500 / 3 =
// 4500.
long PageGrid::rowHeightLimit() const {
  const QWidget* top = window();
  return static_cast<long>(platform::pixelsToTwips(top ? top->height() : height()) / 3);
}

PageLink PageGrid::pageAction(std::string_view type, int action, std::string_view requestedId, long menuItem) {
  // Callers may pass a view of pageId_ itself, which the assignment below would leave dangling.
  const std::string pageId(requestedId);
  actions_.setRowHeightLimit(rowHeightLimit());
  grid_.SetWidth(static_cast<long>(platform::pixelsToTwips(view_->viewport()->width())));
  if (action == 0) pageId_ = pageId;
  PageLink link;
  if (platform::EqualsText(type, "ANNOUNCEMENT")) {
    if (action == 0) kind_ = Kind::Announcement;
    actions_.AnnouncementPageAction(action, pageId);
  } else if (platform::EqualsText(type, "TABLE")) {
    if (action == 0) kind_ = Kind::Table;
    actions_.TablePageAction(action, pageId);
  } else if (platform::EqualsText(type, "LIST")) {
    if (action == 0) kind_ = Kind::List;
    // A negative menuItem means the caller named none, so the item selected in the site menu is
    // used.
    actions_.ListPageAction(action, pageId, menuItem >= 0 ? menuItem : site_.menu().selected());
  } else if (platform::EqualsText(type, "LINK")) {
    if (action == 0) kind_ = Kind::Link;
    link = actions_.LinkPageAction(action, pageId);
  }
  // Taken from the grid after the action, so that the next click does not treat the cell set by
  // loading as a change of row.
  lastRow_ = grid_.ActiveRow();
  return link;
}

void PageGrid::buildTableMenu() {
  tableMenu_ = new QMenu(tr("&Table"), this);
  tableMenu_->addAction(tr("&Auto set Column Widths"), this, &PageGrid::autoSetColumnWidths);
  QMenu* insert = tableMenu_->addMenu(tr("&Insert"));
  insert->addAction(tr("Column to the &Left"), this, [this] { insertColumn(false); });
  insert->addAction(tr("Column to the &Right"), this, [this] { insertColumn(true); });
  insert->addAction(tr("Row &Above"), this, &PageGrid::insertRowAbove);
  QMenu* remove = tableMenu_->addMenu(tr("&Delete"));
  remove->addAction(tr("&Column"), this, &PageGrid::deleteColumn);
  remove->addAction(tr("&Row"), this, &PageGrid::deleteRow);
  QAction* link = tableMenu_->addAction(tr("&HyperLink"), this, &PageGrid::editHyperlink);
  link->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
  link->setShortcutContext(Qt::WindowShortcut);
}

// Saves before reloading, since loading first would drop the edit. The active cell is read
// beforehand and set again afterwards. Other results of the edit need nothing here.
void PageGrid::afterTableEdit(int edit) {
  if (static_cast<TableEdit>(edit) != TableEdit::SaveAndReload) return;
  const long col = grid_.ActiveCol(), row = grid_.ActiveRow();
  pageAction("TABLE", 1, pageId_);
  pageAction("TABLE", 0, pageId_);
  grid_.SetActiveCell(col, row);
  grid_.clearSelection();
}

void PageGrid::autoSetColumnWidths() {
  if (kind_ == Kind::Table) designer::autoSetColumnWidths(grid_);
}
void PageGrid::insertColumn(bool toTheRight) {
  if (kind_ == Kind::Table) afterTableEdit(static_cast<int>(insertTableColumn(grid_, toTheRight)));
}
void PageGrid::deleteColumn() {
  if (kind_ == Kind::Table) afterTableEdit(static_cast<int>(deleteTableColumn(grid_)));
}
void PageGrid::insertRowAbove() {
  if (kind_ == Kind::Table) afterTableEdit(static_cast<int>(insertTableRowAbove(grid_)));
}
void PageGrid::deleteRow() {
  if (kind_ == Kind::Table) afterTableEdit(static_cast<int>(deleteTableRow(grid_)));
}

// One dialog serves all links; its data path is set again on each use, as the site's folder may
// have changed since.
sheeteditor::ui::WebLink& PageGrid::webLink() {
  if (!webLink_) webLink_ = std::make_unique<sheeteditor::ui::WebLink>(this);
  webLink_->SetDataPath(site_.DataPath());
  return *webLink_;
}

void PageGrid::editHyperlink() {
  if (kind_ != Kind::Table) return;
  const long col = grid_.ActiveCol(), row = grid_.ActiveRow();
  if (!checkHyperlinkRow(grid_, row) || col < kTableFirstDataCol) return;
  sheeteditor::ui::WebLink& dialog = webLink();
  dialog.setLinkText(grid_.Text(col, row));
  dialog.SetLinkedAddress(grid_.note(col, row).tag);
  dialog.exec();
  if (dialog.Action() == "OK") {
    grid_.SetText(col, row, dialog.linkText());
    // A note holds the link address and a formula. Only the address is replaced, here or by an
    // empty one on Remove, and the formula is carried over.
    grid_.setNote(col, row, {dialog.LinkedAddress(), grid_.note(col, row).formula});
  } else if (dialog.Action() == "Remove") {
    grid_.SetText(col, row, dialog.linkText());
    grid_.setNote(col, row, {"", grid_.note(col, row).formula});
  }
  colourLinkedCells(grid_, row);
  grid_.clearSelection();
}

void PageGrid::buttonClicked(long col, long row) {
  switch (kind_) {
    case Kind::Table:
      if ((col == 1 || col == 2) && moveTableRow(grid_, col, row)) {
        // Column 2 moves up and column 1 down, by one section of two rows: from row 7 up to 5 or
        // down to 9. The active cell follows the moved row.
        const long moved = col == 2 ? row - 2 : row + 2;
        pageAction("TABLE", 4, pageId_);
        grid_.SetActiveCell(kTableFirstDataCol, moved);
        lastRow_ = moved;
      }
      break;
    case Kind::List: listButton(col, row); break;
    case Kind::Link:
      if (col == 2 && row == 4) {
        sheeteditor::ui::WebLink& dialog = webLink();
        dialog.setLinkText(grid_.Text(1, 2));
        dialog.SetLinkedAddress(grid_.note(1, 2).tag);
        dialog.exec();
        if (dialog.Action() == "OK")
          setLinkPageLink(grid_, dialog.LinkedAddress());
        else if (dialog.Action() == "Remove")
          setLinkPageLink(grid_, "");
      }
      break;
    default: break;
  }
}

// Button rows are 4, 7, 10 and so on, one above each section's text row. Columns 1 and 2 move a
// section down or up, in two ways: a linked sub item moves as a node of the site menu, which is
// saved to the site file, while any other section moves inside the grid only.
void PageGrid::listButton(long col, long row) {
  const long listItem = actions_.listPageItem();
  if (row == kListAddRow) {
    if (checkRoomForListLink(grid_)) emit addListSubItem(listItem);
    return;
  }
  const long sub = listSubItemOfRow(grid_, row);
  const bool buttonRow = (row - 4) % 3 == 0;
  if (buttonRow && col == 3 && sub > 0) {
    // Saved before the signal, so that the list's edits are stored when the receiver opens the sub
    // item.
    pageAction("LIST", 1, pageId_);
    emit openSubItem(sub);
  } else if (buttonRow && col == 5 && sub > 0) {
    emit removeSubItem(sub);
  } else if (col == 1 || col == 2) {
    const bool up = col == 2;
    pageAction("LIST", 1, pageId_);
    long target = row;
    if (buttonRow && sub > 0) {
      site_.menu().select(sub);
      if (up)
        site_.MoveNodeUp();
      else
        site_.MoveNodeDown();
      site_.SaveWebSiteFile();
      site_.OpenPage(pageId_);
      // Lands one row above the neighbouring section's button row: from button row 7, up gives 7 -
      // 1 - 3 = 3 and down gives 9.
      target = row - 1 + (up ? -3 : 3);
      emit menuChanged();
    } else if (moveListSection(grid_, row, up)) {
      target = up ? row - 3 : row + 3;
    }
    // Read again after the move and passed explicitly, because the menu selection may still be on
    // the sub item and pageAction would otherwise take that one. Selecting it afterwards puts the
    // menu back on the list page.
    const long own = actions_.listPageItem();
    pageAction("LIST", 4, pageId_, own);
    site_.menu().select(own);
    grid_.SetActiveCell(kListLinkCol, std::clamp(target, 1L, grid_.MaxRows()));
  }
}

void PageGrid::keyReleased(int key) {
  const long row = grid_.ActiveRow();
  // Up and Down only move between rows, while other keys may have changed the text, so the section
  // row is styled again.
  if (key != Qt::Key_Up && key != Qt::Key_Down && isSectionRow(kind_, row, grid_.MaxRows()))
    styleSectionRow(grid_, row, kind_ == Kind::List);
  cellEntered();
}

void PageGrid::cellEntered() {
  const long row = grid_.ActiveRow(), col = grid_.ActiveCol();
  if (row == lastRow_) return;
  // Gets the row being left, so it must run before lastRow_ is updated.
  if (kind_ == Kind::Table) showRowsAfterItem(grid_, lastRow_);
  if (kind_ == Kind::List) {
    // Entering a list row may shift the active cell to the column that listCellColumn names;
    // moving within the same row does not.
    const long target = listCellColumn(grid_, col, row);
    if (target != col) grid_.SetActiveCell(target, row);
  }
  lastRow_ = row;
}

void PageGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  grid_.SetWidth(static_cast<long>(platform::pixelsToTwips(view_->viewport()->width())));
}

}  // namespace kr::designer::ui
