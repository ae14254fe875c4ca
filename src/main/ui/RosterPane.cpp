/*
 * Lists the golfers of the roster file in a grid and handles searching, sorting, print marks and
 * member editing on it. A view object defines the columns; a fill walks the file, filters each
 * record, builds its row and then sorts and colours the rows. Column 0 of each row holds the
 * record code, and later actions go from row to golfer through it, so sorting does not disturb
 * them. Rows are built at the grid's active cell from the record last read into the shared player
 * object, so reading, placing the cell and building must follow in that order. Changes to members
 * run through a modal editor, after which just the affected rows are updated.
 */
#include "main/ui/RosterPane.h"

#include <QCursor>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "model/IDNumbersInUse.h"
#include "main/ProgramValues.h"
#include "main/WorkTab.h"
#include "main/editors/MemberEditorRules.h"
#include "main/editors/MemberSave.h"
#include "main/sheet/SignUpMarks.h"
#include "main/ui/MGolfer.h"
#include "main/ui/TypeAheadBox.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/ui/GridSortWindow.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/GridView.h"
#include "reports/DataColumnValues.h"
#include "shared/ui/Working.h"

namespace kr::main {

using platform::GridRange;

namespace {

constexpr platform::GridColour kOddRowColour = 0xC0FFFF;  // light yellow
constexpr long kIconColumnWidthOnSignUp = 200;

}  // namespace

RosterPane::RosterPane(QWidget* client, QWidget* bottomBar, ProgramValues& program, reports::DataColumnValues& values,
                       shared::Working& progress, SignUpMarks& signUpMarks)
    : window_(client->window()), program_(program), values_(values), progress_(progress), signUpMarks_(signUpMarks) {
  MGrid = new platform::GridView(mGrid_, client);
  MGrid->setObjectName("MGrid");
  MGrid->setCellEditing(false);  // members change through their editor
  MGrid->setTextTipProvider([](long col, long row) {
    return col == 1 && row >= 1 ? std::string("Drag and drop icon to signup player") : std::string();
  });
  connect(MGrid, &platform::GridView::KeyPress, this, &RosterPane::MGrid_KeyPress);
  connect(MGrid, &platform::GridView::KeyDown, this, &RosterPane::MGrid_KeyDown);
  // After a key the active cell returns to column 0 of its row, so the keyboard moves between
  // golfers, not between cells.
  connect(MGrid, &platform::GridView::KeyUp, this, [this](int, int) { mGrid_.SetActiveCell(0, mGrid_.ActiveRow()); });
  connect(MGrid, &platform::GridView::RightClick, this, &RosterPane::MGrid_RightClick);
  // A click toggles the mark just on the membership tab and when the view has a print column;
  // columns_.print is 0 or less otherwise.
  connect(MGrid, &platform::GridView::Click, this, [this](long col, long row) {
    if (tab_ == kMembershipTab && columns_.print > 0 && col == columns_.print && row >= 1) togglePrintMark(row);
  });
  // Goes through the button, so a double click does nothing while Edit is disabled.
  connect(MGrid, &platform::GridView::DblClick, this, [this](long, long row) {
    if (row >= 1) EditPlayer->click();
  });
  connect(MGrid, &platform::GridView::TopLeftChange, this, [this](long, long, long, long) { placeSearchBox(); });
  connect(MGrid, &platform::GridView::LayoutChange, this, &RosterPane::placeSearchBox);
  // A new width can change the height the header needs. Columns to the right of the name column do
  // not move it, so the search box is placed again just for the name column and those before it.
  connect(MGrid, &platform::GridView::ColWidthChange, this, [this](long col) {
    if (rosterView_) rosterView_->SetRowHeight(mGrid_, 0);
    if (col <= columns_.name) placeSearchBox();
  });

  MSearchText = new TypeAheadBox("MSearchText", client);
  // The box hands its keys to the grid's handlers, so keys act alike whichever of the two has the
  // focus.
  connect(MSearchText, &TypeAheadBox::keyDown, this,
          [this](int key, bool* swallow) { MGrid_KeyDown(key, 0, swallow); });
  connect(MSearchText, &TypeAheadBox::keyPress, this, &RosterPane::MGrid_KeyPress);

  AddPlayer = namedButton("AddPlayer", "&New", bottomBar);
  EditPlayer = namedButton("EditPlayer", "Ed&it", bottomBar);
  DeletePlayer = namedButton("DeletePlayer", "Delete", bottomBar);
  connect(AddPlayer, &QPushButton::clicked, this, &RosterPane::AddPlayer_Click);
  connect(EditPlayer, &QPushButton::clicked, this, &RosterPane::EditPlayer_Click);
  connect(DeletePlayer, &QPushButton::clicked, this, &RosterPane::DeletePlayer_Click);

  MenuMPopup = new QMenu(window_);
  MenuMPopup->setObjectName("MenuMPopup");
  // Must stay the first action: MGrid_RightClick finds it by position 0 to show or hide it.
  QAction* signUp = MenuMPopup->addAction("Sign Up");
  signUp->setObjectName("MPopupSignUp");
  connect(signUp, &QAction::triggered, this, &RosterPane::signUpAsked);
  QAction* edit = MenuMPopup->addAction("Edit");
  edit->setObjectName("MPopupEdit");
  connect(edit, &QAction::triggered, EditPlayer, &QPushButton::click);
  QAction* remove = MenuMPopup->addAction("Delete");
  remove->setObjectName("MPopupDelete");
  connect(remove, &QAction::triggered, DeletePlayer, &QPushButton::click);

  for (QWidget* control : std::initializer_list<QWidget*>{MGrid, MSearchText, AddPlayer, EditPlayer, DeletePlayer})
    control->hide();
}

RosterPane::~RosterPane() = default;

// The old view goes with its column definitions, so a view worth keeping has to be saved before
// this.
void RosterPane::resetView() { rosterView_ = std::make_unique<reports::GridClass>(program_.dataFolder, &values_); }

void RosterPane::load() {
  recordSearchHint_ = 1;
  model::ProgramClass& program = program_.data->program();
  resetView();
  if (rosterView_->LoadGridList(program.LastRosterViewLoaded(), kRosterExtension, &mGrid_, kFirstViewColumn) > 0) {
    FillMembershipGrid();
  } else {
    // Passing false matters here: the master record still names the view that did not load, and
    // saving now would write an empty or partial view under that name.
    LoadDefaultRosterView(false);
  }
}

void RosterPane::LoadDefaultRosterView(bool saveFirst) {
  model::ProgramClass& program = program_.data->program();
  // Has to run before the default view's name replaces the old one, because the old name says
  // where to save. The default view itself is not saved.
  if (saveFirst && rosterView_ && !isDefaultView(program.LastRosterViewLoaded()) && rosterView_->ColumnCount() > 0)
    rosterView_->SaveGridList(program.LastRosterViewLoaded(), kRosterExtension, &mGrid_, kFirstViewColumn);
  program.SetLastRosterViewLoaded(kDefaultView);
  resetView();
  rosterView_->SetListType("Players");
  rosterView_->LoadGridList(kDefaultView, kRosterExtension, nullptr, kFirstViewColumn);
  // Set again after the load, as are the values below, so that they hold whatever the load put
  // there.
  rosterView_->SetListType("Players");
  rosterView_->SetNumTimesListLoaded(2);
  rosterView_->SetListNumberofColsFrozen(4);
  // Column 1 is the drag column and has no data key; the view's own columns start at
  // kFirstViewColumn.
  rosterView_->SetColumnOrder(1, "");
  int col = kFirstViewColumn;
  for (const DefaultRosterColumn& column : kDefaultRosterColumns) rosterView_->SetColumnOrder(col++, column.key);
  rosterView_->FormatGridList(mGrid_, true, kFirstViewColumn);
  for (const DefaultRosterColumn& column : kDefaultRosterColumns) {
    // A key without a definition is passed over and keeps no default width or header.
    if (reports::GridColumnClass* definition = rosterView_->GridColProp().GridColumns.Find(column.key)) {
      definition->Width = column.width;
      definition->ColumnHeaderName = column.header;
    }
  }
  // Follows the loop because the widths and headers have just been put into the definitions.
  rosterView_->FormatColumnsList(mGrid_, kFirstViewColumn);
  FillMembershipGrid();
}

// Returns true if the view was written. isVisibleTo asks whether the grid would show if the window
// did, so a view is also saved while the window itself is hidden.
bool RosterPane::saveView() {
  const std::string view = program_.data->program().LastRosterViewLoaded();
  if (!MGrid->isVisibleTo(window_) || !rosterView_ || rosterView_->ColumnCount() == 0 || isDefaultView(view))
    return false;
  rosterView_->SaveGridList(view, kRosterExtension, &mGrid_, kFirstViewColumn);
  return true;
}

void RosterPane::FillMembershipGrid() {
  if (!rosterView_) return;
  model::PlayerClass& player = program_.data->player();
  const int tab = tab_;
  const int lastColumn = rosterView_->ColumnCount();
  // The view may have changed since the last fill, so the positions of the print and name columns
  // are looked up again before anything uses them.
  columns_ = findRosterColumns(*rosterView_, lastColumn);
  for (int col = kFirstViewColumn; col <= lastColumn; ++col) mGrid_.SetColHidden(col, false);
  if (columns_.print > 0 && tab != kMembershipTab) mGrid_.SetColHidden(columns_.print, true);

  shared::Working& progress = progress_;
  const int activeRoster = program_.data->program().ActiveRoster();
  const SexFilter sex = sex_;
  const long records = player.RosterFileLength();
  const long remembered = std::max(1L, mGrid_.ActiveRow());
  mGrid_.SetReDraw(false);
  mGrid_.clearSelection();
  // One row per record is the most the fill can need; the count is cut to the rows really used
  // after the loop.
  mGrid_.SetMaxRows(records);
  progress.WorkingTimer(-1, records, "Loading...", 3);
  model::IDNumbersInUse(0, static_cast<std::int32_t>(records));

  long row = 0;
  const bool allRecords = tab == kMembershipTab;
  for (long i = 1; i <= records; ++i) {
    progress.WorkingTimer(i, records, "", 3);
    player.GetRecord(i, false);
    // Done before the filters, so the ID numbers of golfers who are not listed are passed on too.
    model::IDNumbersInUse(1, player.idNumber());
    // Outside the membership tab, golfers already signed up are left out, but records 1 and 2 are
    // exempt. On the sign-up tab those two also get past the roster filter: record 2 is listed
    // even when signed up, while a signed-up record 3 is skipped.
    if (!allRecords && signUpMarks_.isSignedUp(i) && i > 2) continue;
    if (!passesRosterFilter(player, activeRoster, sex) && !(i <= 2 && tab == kSignUpTab)) continue;
    ++row;
    mGrid_.SetText(0, row, recordCode(i));
    // BuildRowList fills the row of the active cell from the player record read above.
    mGrid_.SetActiveCell(kFirstViewColumn, row);
    rosterView_->BuildRowList(mGrid_, kFirstViewColumn);
  }
  mGrid_.SetMaxRows(row);
  mGrid_.applyStyle(GridRange::cols(1, 1), [](platform::CellStyle& s) {
    s.type = platform::CellType::Button;
    s.buttonText = "::";
  });
  mGrid_.SetText(1, 0, " ");  // the drag column has no header (not its letter)

  // Without usable stored keys the user is asked for them once this fill and the window's
  // status line and tip are done, so that what shows behind the question is complete.
  if (!sortRoster() && row > 0 && !sortKeysAskPending_) {
    // Another fill may come before the timer fires; the flag keeps that from queuing a second
    // question.
    sortKeysAskPending_ = true;
    QTimer::singleShot(0, this, [this] {
      sortKeysAskPending_ = false;
      askRosterSortKeys();
    });
  }
  rosterView_->EndListBuild(mGrid_);
  // Width 0 takes the drag column out of sight on the other tabs. On the sign-up tab at least this
  // column is frozen, so the icon stays in view when the grid scrolls sideways.
  mGrid_.SetColWidth(1, tab == kSignUpTab ? kIconColumnWidthOnSignUp : 0);
  if (tab == kSignUpTab && mGrid_.ColsFrozen() == 0) mGrid_.SetColsFrozen(1);
  progress.WorkingTimer(0, 0, "", 0);

  // The old row number is kept if it still exists, otherwise row 1 is taken: with row 40
  // remembered and 25 rows filled, row 1 becomes active. With no rows nothing is selected. The
  // number is kept, not the golfer, who may have moved in the sort.
  const long active = row < remembered ? 1 : remembered;
  mGrid_.SetActiveCell(0, active);
  if (row >= 1) mGrid_.selectBlock(GridRange::rows(active, active));
  mGrid_.SetReDraw(true);
  placeSearchBox();  // once the view shows the new columns
  if (MGrid->isVisible()) MGrid->setFocus();
}

// Returns false when the stored keys could not be used. The sorter is shared through
// ProgramValues, so it is pointed at this grid before each sort. Colours are applied in either
// case.
bool RosterPane::sortRoster() {
  model::ProgramClass& program = program_.data->program();
  model::GridSort& sort = program_.gridSort;
  sort.SetGridToSort(&mGrid_);
  const bool sorted = sort.GridAutoSort(program.RosterColumnSorted(1), program.RosterColumnSortedHow(1),
                                        program.RosterColumnSorted(2), program.RosterColumnSortedHow(2),
                                        program.RosterColumnSorted(3), program.RosterColumnSortedHow(3));
  colourRosterRows();
  return sorted;
}

// Alternate rows light yellow and white, after the rows found their places.
void RosterPane::colourRosterRows() {
  // The colour belongs to the position, with rows 1 and 3 yellow and row 2 white, so this must run
  // again whenever rows move or go.
  for (long r = 1; r <= mGrid_.MaxRows(); ++r) {
    const platform::GridColour colour = (r % 2 == 1) ? kOddRowColour : platform::kGridWhite;
    mGrid_.applyStyle(GridRange::rows(r, r), [colour](platform::CellStyle& s) {
      s.backColour = colour;
      s.foreColour = platform::kGridBlack;
    });
  }
}

void RosterPane::MSortRoster_Click() {
  // Points the shared sorter at the roster and applies the stored keys before the window opens on
  // it; the result does not matter because the user is asked anyway.
  sortRoster();
  askRosterSortKeys();
  MGrid->setFocus();
}

// "Sort by..." over the roster; the keys chosen with OK become the master record's roster keys.
void RosterPane::askRosterSortKeys() {
  model::ProgramClass& program = program_.data->program();
  const model::GridSort& sort = program_.gridSort;
  // The window is made on first use and kept. It works on the same sorter that is read through the
  // reference here, so the answer is there once exec returns.
  if (!sortWindow_) sortWindow_ = std::make_unique<model::ui::GridSortWindow>(program_.gridSort, window_);
  sortWindow_->exec();
  // Any other ending leaves the stored keys as they were.
  if (sort.Action() != "OK") return;
  for (int i = 1; i <= model::GridSort::kKeys; ++i) {
    program.SetRosterColumnSorted(i, static_cast<int>(sort.ColumnSorted(i)));
    program.SetRosterColumnSortedHow(i, sort.ColumnSortedHow(i));
  }
  program.SaveMasterRecord();
  colourRosterRows();
}

void RosterPane::resetColumnWidths() {
  if (!MGrid->isVisible() || !rosterView_) return;
  // The former state is put back instead of plain true, so a caller that has redrawing off keeps
  // it off.
  const bool redraw = mGrid_.ReDraw();
  mGrid_.SetReDraw(false);
  for (long col = 1; col <= mGrid_.MaxCols(); ++col) {
    rosterView_->SetColWidth(mGrid_, col);
    rosterView_->SetRowHeight(mGrid_, 0);
  }
  mGrid_.SetReDraw(redraw);
  placeSearchBox();
}

// The box lies in the name column's header cell, at least 742 twips in and right of the
// caption (which is centred), so it never hides the caption; it moves with the column and
// is hidden while the column is out of sight.
void RosterPane::placeSearchBox() { MSearchText->place(*MGrid, columns_.name, *window_); }

void RosterPane::layOut(const PaneArea& area) {
  placeInTwips(MGrid, area.left, area.top, area.width, area.height);
  // Button positions count from the bottom bar, not from the area: 80 plus a width of 1100 plus a
  // gap of 50 gives 1230, and the same step gives 2380.
  placeInTwips(AddPlayer, 80, 30, 1100, 360);
  placeInTwips(EditPlayer, 1230, 30, 1100, 360);
  placeInTwips(DeletePlayer, 2380, 30, 1100, 360);
  placeSearchBox();
}

// Appends rows for golfers already in the file, sorts, and selects the last one added. Golfers
// with ID number -1 or outside the filter are passed over. Rows already listed are not looked for,
// so a golfer passed twice gets two rows.
void RosterPane::addGolferRows(const std::vector<long>& golfers) {
  if (!rosterView_) return;
  model::PlayerClass& player = program_.data->player();
  const int activeRoster = program_.data->program().ActiveRoster();
  std::string lastId;
  for (long golfer : golfers) {
    player.GetRecord(golfer, false);
    if (player.idNumber() == -1 || !passesRosterFilter(player, activeRoster, sex_)) continue;
    const long row = mGrid_.MaxRows() + 1;
    mGrid_.SetMaxRows(row);
    mGrid_.SetText(0, row, recordCode(golfer));
    mGrid_.SetActiveCell(kFirstViewColumn, row);
    rosterView_->BuildRowList(mGrid_, kFirstViewColumn);
    lastId = player.IDNum();
  }
  if (golfers.empty()) return;
  sortRoster();
  clearSearch();
  MGrid->setFocus();
  // The sort may have put the row anywhere, so it is found by feeding its ID to the search as if
  // typed. The cast keeps characters above 127 from becoming negative key codes. If no row was
  // added the ID is empty and nothing is searched.
  for (char c : lastId) searchRoster(static_cast<unsigned char>(c));
}

// ---- Keys, search, print mark, pop-up ---------------------------------------------------------------

void RosterPane::clearSearch() { MSearchText->clearSearch(); }

void RosterPane::MGrid_KeyDown(int key, int, bool* swallow) {
  // Movement keys end the search but are not swallowed, so the grid still moves. Enter and Space
  // are swallowed after doing their work.
  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down: clearSearch(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      EditPlayer->click();
      *swallow = true;
      break;
    case Qt::Key_Space:
      clearSearch();
      if (tab_ == kMembershipTab) togglePrintMark(mGrid_.ActiveRow());
      if (tab_ == kSignUpTab) emit signUpAsked();
      *swallow = true;
      break;
    default: break;
  }
}

void RosterPane::MGrid_KeyPress(int keyAscii, bool* swallow) {
  *swallow = true;
  // The key is withheld from the grid in every case and serves the search alone.
  searchRoster(keyAscii);
}

void RosterPane::searchRoster(int keyAscii) {
  if (keyAscii != 13) MGrid->setFocus();
  // If the box does not take the key, the active row stays as it is.
  if (!MSearchText->extend(keyAscii)) return;
  // A result of 0 means no match and leaves the selection alone. The scroll uses the view's model,
  // which counts rows from 0, so grid row 5 is index 4.
  if (const long row = findRosterMatch(mGrid_, columns_, MSearchText->searchText(), mGrid_.ActiveRow())) {
    mGrid_.SetActiveCell(0, row);
    mGrid_.selectBlock(GridRange::rows(row, row));
    MGrid->scrollTo(MGrid->model()->index(static_cast<int>(row - 1), 0));
  }
}

// The golfer of the row (the clicked one, which becomes the active row) gets the other mark;
// the row is built again from the saved record, so its box shows what the file holds.
void RosterPane::togglePrintMark(long row) {
  const long record = static_cast<long>(mGrid_.Value(0, row));
  // The header and rows without a record number are refused, and a mark that could not be changed
  // leaves the row as it is.
  if (row < 1 || record < 1 || !toggleMemberPrintMark(program_.data->player(), record)) return;
  mGrid_.SetActiveCell(kFirstViewColumn, row);
  if (rosterView_) rosterView_->BuildRowList(mGrid_, kFirstViewColumn);
  mGrid_.SetActiveCell(0, row);
  mGrid_.selectBlock(GridRange::rows(row, row));
}

void RosterPane::MGrid_RightClick(long col, long row) {
  if (row < 1) return;
  // A selection of several rows survives the click, so the menu acts on all of them: with three
  // rows selected, a right click on a fourth still offers the three. Otherwise the clicked row
  // becomes the selection.
  if (mGrid_.selectedRows().size() <= 1) {
    mGrid_.SetActiveCell(col, row);
    mGrid_.selectBlock(GridRange::rows(row, row));
  }
  MenuMPopup->actions().at(0)->setVisible(tab_ == kSignUpTab);
  MenuMPopup->popup(QCursor::pos());
}

// ---- Adding, editing and deleting members ------------------------------------------------------

std::vector<long> RosterPane::selectedRecords() const {
  // Turns the selected rows into record numbers through column 0. Without an active row the list
  // is empty, and rows without a positive number are left out.
  std::vector<long> records;
  if (mGrid_.ActiveRow() < 1) return records;
  for (long row : mGrid_.selectedRows())
    if (const long record = static_cast<long>(mGrid_.Value(0, row)); record > 0) records.push_back(record);
  return records;
}

// Runs the editor until it closes and returns the action it ended with; callers treat anything but
// the action they asked for as not done. The records are passed in and read back, since the editor
// may hold other numbers afterwards. Its positions count from 1, so records[0] is position 1.
std::string RosterPane::runMemberEditor(const char* action, std::vector<long>& records) {
  ui::MGolfer editor(
      *program_.data, [this](int selected) { emit emailAsked(selected); }, window_);
  editor.SetNumberofPlayersSelected(static_cast<long>(records.size()));
  for (std::size_t i = 0; i < records.size(); ++i)
    editor.SetGolferRecordPt(static_cast<long>(i + 1), static_cast<std::int16_t>(records[i]));
  editor.SetAction(action);
  editor.exec();
  for (std::size_t i = 0; i < records.size(); ++i) records[i] = editor.GolferRecordPt(static_cast<long>(i + 1));
  return editor.Action();
}

// Moves the active cell to the given row and leaves it there, so callers that need the old one
// restore it. The player object holds this record afterwards.
void RosterPane::buildRow(long row, long record) {
  program_.data->player().GetRecord(record, false);
  mGrid_.SetText(0, row, recordCode(record));
  mGrid_.SetActiveCell(kFirstViewColumn, row);
  if (rosterView_) rosterView_->BuildRowList(mGrid_, kFirstViewColumn);
}

void RosterPane::selectRow(long row) {
  // Also covers an emptied grid, where the delete handler asks for row 0.
  if (row < 1 || row > mGrid_.MaxRows()) return;
  mGrid_.SetActiveCell(0, row);
  mGrid_.selectBlock(GridRange::rows(row, row));
}

void RosterPane::AddPlayer_Click() {
  model::PlayerClass& player = program_.data->player();
  const long record = player.FindAvailableRecordInRosterFile(recordSearchHint_);
  // The next search for a free record starts here instead of at the beginning. If the user
  // cancels, the hint still points at the record that was found.
  recordSearchHint_ = record;
  emit tipOutdated();
  if (record > kLastGolferRecord) {
    platform::showMessage(kRosterFullNotice, "Roster is full", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    return;
  }
  std::vector<long> records{record};
  if (!platform::EqualsText(runMemberEditor("Add", records), "Add")) return;
  // The editor may have stored the golfer under another record than the one offered, so the number
  // read back is used from here on.
  recordSearchHint_ = records.front();
  const long row = mGrid_.MaxRows() + 1;
  mGrid_.SetMaxRows(row);
  buildRow(row, records.front());
  // The file may have grown by the new record, and the marks are asked about by record number in
  // the next fill.
  signUpMarks_.makeRoom(player.RosterFileLength());
  sortRoster();
  clearSearch();
  MGrid->setFocus();
  player.GetRecord(records.front(), false);
  // Finds the new row after the sort by entering its ID in the cleared search, as addGolferRows
  // does.
  for (char c : player.IDNum()) searchRoster(static_cast<unsigned char>(c));
  emit statusLineOutdated();
}

void RosterPane::EditPlayer_Click() {
  std::vector<long> records = selectedRecords();
  if (records.empty()) return;
  const long active = mGrid_.ActiveRow();
  if (!platform::EqualsText(runMemberEditor("Edit", records), "Edit")) return;
  // Rows are rebuilt in place without a new sort, so a golfer whose sort value changed stays put
  // until the roster is next sorted.
  for (long row : mGrid_.selectedRows())
    if (const long record = static_cast<long>(mGrid_.Value(0, row)); record > 0) buildRow(row, record);
  // buildRow left the active cell on the last rebuilt row.
  mGrid_.SetActiveCell(0, active);
}

void RosterPane::DeletePlayer_Click() {
  std::vector<long> records = selectedRecords();
  if (records.empty()) return;
  const long active = mGrid_.ActiveRow();
  if (platform::EqualsText(runMemberEditor("Delete", records), "Delete")) {
    // Freed records may lie before the hint, so the next search starts from the first one.
    recordSearchHint_ = 1;
    const std::vector<long> rows = mGrid_.selectedRows();
    // Goes from the bottom up because each removal shifts the rows below it: with rows 3 and 5
    // selected, removing 3 first would turn 5 into 4. This relies on selectedRows being in
    // ascending order. Blind draw rows stay.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
      const long record = static_cast<long>(mGrid_.Value(0, *row));
      if (record > 0 && !isBlindDraw(record)) mGrid_.DeleteRows(*row, 1);
    }
    mGrid_.clearSelection();
    // If the old row number is now past the end, the last row is selected.
    selectRow(std::min(active, mGrid_.MaxRows()));
    colourRosterRows();
    emit membersDeleted();
  }
  // Sent after a cancelled delete as well.
  emit statusLineOutdated();
}

}  // namespace kr::main
