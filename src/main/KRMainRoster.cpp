// The roster grid MGrid of the main window: loading the roster view, filling the rows,
// the roster filter, the type-ahead search and the print mark.
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QComboBox>
#include <QPushButton>
#include <cstdio>

#include "main/IDNumbersInUse.h"
#include "main/KRMain.h"
#include "main/Kestrun.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/ui/GridSortWindow.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Twips.h"
#include "shared/ui/Working.h"

namespace kr::main {

using platform::GridRange;

namespace {

constexpr const char* kRosterExtension = ".lm";
constexpr int kFirstViewColumn = 2;
constexpr platform::GridColour kOddRowColour = 0xC0FFFF;  // light yellow
constexpr long kIconColumnWidthOnSignUp = 200;
constexpr int kMaxSearchLength = 9;

struct DefaultColumn {
  const char* key;
  std::int16_t width;
  const char* header;
};
constexpr DefaultColumn kDefaultRosterColumns[] = {
    {"PrintFlag", 600, "Print?"},    {"IDNum", 500, "ID#"},          {"LFName", 1800, "Golfer"},
    {"RIndex", 625, "Index"},        {"RHandicap", 625, "Hcp"},      {"InRosters", 1625, "In Roster"},
    {"HomePhone", 1200, "Home Phone"}, {"WorkPhone", 1200, "Work Phone"}, {"Email", 2000, "Email"},
};

// The default name is 16 characters long, so a name that merely begins with it also counts as the
// default view.
bool isDefaultView(const std::string& name) {
  return name.substr(0, 16) == KRMain::kDefaultView;
}

// Five digits is a minimum width: record 12 gives "00012", while 123456 keeps all six digits.
std::string recordCode(long record) {
  char text[24];
  std::snprintf(text, sizeof text, "%05ld", record);
  return text;
}

bool startsWithText(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && platform::UCase(text.substr(0, prefix.size())) == platform::UCase(prefix);
}

}  // namespace

void KRMain::LoadMembershipRoster() {
  model::ProgramClass& program = program_.data->program();
  // Loading a roster view restarts the record search from the first record.
  recordSearchHint_ = 1;
  if (program.ActiveRoster() > 0) {
    // ClubName() reads the roster record buffer, so the active roster has to be fetched before the
    // caption is built.
    program.GetRosterRecord(program.ActiveRoster());
    ComboRosters->setItemText(0, QString::fromStdString("Roster - " + program.ClubName()));
  } else {
    ComboRosters->setItemText(0, "Show ALL Rosters");
  }
  rosterView_ = std::make_unique<reports::GridClass>(program_.dataFolder, &values_);
  // A result of 0 or less means there is no usable stored view; the default view is built instead
  // and fills the grid itself, so the fill runs once on either path.
  if (rosterView_->LoadGridList(program.LastRosterViewLoaded(), kRosterExtension, &mGrid_, kFirstViewColumn) > 0) {
    FillMembershipGrid();
  } else {
    LoadDefaultRosterView(false);
  }
  // The view name is read again after the load, because falling back to the default view changes
  // it.
  if (currentTab_ == kMembershipTab)
    ComboViews->setItemText(0, QString::fromStdString("View - " + program.LastRosterViewLoaded()));
  RefreshStatusLine();
}

void KRMain::LoadDefaultRosterView(bool saveFirst) {
  model::ProgramClass& program = program_.data->program();
  // The save must come before the name changes below, or the user's columns would be stored under
  // the default name.
  if (saveFirst && rosterView_ && !isDefaultView(program.LastRosterViewLoaded()) && rosterView_->ColumnCount() > 0)
    rosterView_->SaveGridList(program.LastRosterViewLoaded(), kRosterExtension, &mGrid_, kFirstViewColumn);
  program.SetLastRosterViewLoaded(kDefaultView);
  rosterView_ = std::make_unique<reports::GridClass>(program_.dataFolder, &values_);
  rosterView_->SetListType("Players");
  rosterView_->LoadGridList(kDefaultView, kRosterExtension, nullptr, kFirstViewColumn);
  rosterView_->SetListType("Players");
  rosterView_->SetNumTimesListLoaded(2);
  rosterView_->SetListNumberofColsFrozen(4);
  rosterView_->SetColumnOrder(1, "");
  int col = kFirstViewColumn;
  // The keys take columns 2 to 10 in table order, PrintFlag in 2 and Email in 10; column 1 keeps
  // an empty key for the drag icon.
  for (const DefaultColumn& column : kDefaultRosterColumns) rosterView_->SetColumnOrder(col++, column.key);
  rosterView_->FormatGridList(mGrid_, true, kFirstViewColumn);
  for (const DefaultColumn& column : kDefaultRosterColumns) {
    // Widths and headers go into the column definitions before FormatColumnsList puts them on the
    // grid; a key without a definition is passed over.
    if (reports::GridColumnClass* definition = rosterView_->GridColProp().GridColumns.Find(column.key)) {
      definition->Width = column.width;
      definition->ColumnHeaderName = column.header;
    }
  }
  rosterView_->FormatColumnsList(mGrid_, kFirstViewColumn);
  FillMembershipGrid();
}

void KRMain::SaveGridViews(bool reload) {
  model::ProgramClass& program = program_.data->program();
  // A copy, since the name has to stay the same while the view is saved and then loaded again.
  const std::string view = program.LastRosterViewLoaded();
  // A hidden grid, a view without columns and the default view are not written, and in those cases
  // no reload takes place either.
  if (MGrid->isVisibleTo(this) && rosterView_ && rosterView_->ColumnCount() > 0 && !isDefaultView(view)) {
    rosterView_->SaveGridList(view, kRosterExtension, &mGrid_, kFirstViewColumn);
    if (reload) LoadMembershipRoster();
  }
}

// Has to run after each change of view, because search, print mark and search box rely on these
// column numbers. The last name column wins but the first ID and print columns do: Lastname in 3
// and LFName in 5 give nameCol_ 5. A missing column stays 0.
void KRMain::findRosterColumns(int lastColumn) {
  nameCol_ = idCol_ = printCol_ = 0;
  for (int col = kFirstViewColumn; col <= lastColumn; ++col) {
    const std::string key = rosterView_->ColumnOrder(col);
    if (key == "LFName" || key == "FLName" || key == "Lastname") nameCol_ = col;
    if (key == "IDNum" && idCol_ == 0) idCol_ = col;
    if (key == "PrintFlag" && printCol_ == 0) printCol_ = col;
  }
}

// Judges the golfer now in the player buffer, so the caller fetches the record first. A golfer
// belongs to a roster when one of three roster slots holds its number.
bool KRMain::passesRosterFilter() {
  model::PlayerClass& player = program_.data->player();
  if (!player.PlayerExists()) return false;
  const int activeRoster = program_.data->program().ActiveRoster();
  if (activeRoster >= 0 && player.Rosters(1) != activeRoster && player.Rosters(2) != activeRoster &&
      player.Rosters(3) != activeRoster)
    return false;
  // Each choice shuts out only the opposite letter, so a golfer with no sex entered is listed
  // under both.
  const std::string sex = platform::UCase(player.Sex());
  if (ComboSex->currentIndex() == 1 && sex == "F") return false;
  if (ComboSex->currentIndex() == 2 && sex == "M") return false;
  return true;
}

// Reads the whole player file, writes a row for each golfer that passes, then sorts, colours and
// restores the active row. It leaves the last record read in the player buffer, so callers must
// fetch again before using a golfer.
void KRMain::FillMembershipGrid() {
  if (!rosterView_) return;
  model::PlayerClass& player = program_.data->player();
  const int lastColumn = rosterView_->ColumnCount();
  findRosterColumns(lastColumn);
  // An earlier fill on another tab may have hidden the print column, so the view's columns are
  // shown again before that choice is made anew.
  for (int col = kFirstViewColumn; col <= lastColumn; ++col) mGrid_.SetColHidden(col, false);
  if (printCol_ > 0 && currentTab_ != kMembershipTab) mGrid_.SetColHidden(printCol_, true);

  const long records = player.RosterFileLength();
  // Taken before the rows are rebuilt, since the loop below moves the active cell with each row.
  const long remembered = std::max(1L, mGrid_.ActiveRow());
  mGrid_.SetReDraw(false);
  mGrid_.clearSelection();
  // Room for every record at first; the surplus is cut after the loop, so 300 records with 120
  // listed end as 120 rows.
  mGrid_.SetMaxRows(records);
  Working1->WorkingTimer(-1, records, "Loading...", 3);
  IDNumbersInUse(0, static_cast<std::int32_t>(records));

  long row = 0;
  const bool allRecords = currentTab_ == kMembershipTab;
  for (long i = 1; i <= records; ++i) {
    Working1->WorkingTimer(i, records, "", 3);
    player.GetRecord(i, false);
    // Noted before the filters, so the numbers of golfers who are not listed still count as in
    // use.
    IDNumbersInUse(1, static_cast<std::int32_t>(platform::Val(player.IDNum())));
    // The marks are indexed by record number; a record beyond the end of the vector counts as not
    // signed up.
    const bool signedUp = i < static_cast<long>(signUpMarks_.size()) && signUpMarks_[i] != 0;
    // Away from the membership tab, golfers already signed up are left out, but records 1 and 2
    // are exempt and can be listed again.
    if (!allRecords && signedUp && i > 2) continue;
    // On the sign-up tab records 1 and 2 are listed even when the roster or sex filter would
    // reject them.
    if (!passesRosterFilter() && !(i <= 2 && currentTab_ == kSignUpTab)) continue;
    ++row;
    // Column 0 carries the record number through sorting; togglePrintMark relies on it, because a
    // row's position says nothing about its record.
    mGrid_.SetText(0, row, recordCode(i));
    // BuildRowList is given no row number, so the active cell is moved to the new row first.
    mGrid_.SetActiveCell(kFirstViewColumn, row);
    rosterView_->BuildRowList(mGrid_, kFirstViewColumn);
  }
  mGrid_.SetMaxRows(row);
  mGrid_.applyStyle(GridRange::cols(1, 1), [](platform::CellStyle& s) {
    s.type = platform::CellType::Button;
    s.buttonText = "::";
  });

  // When the stored keys give no sort, the user is asked for some, but not over an empty grid.
  if (!sortRoster() && row > 0) askRosterSortKeys();
  rosterView_->EndListBuild(mGrid_);
  // The drag column has a width only on the sign-up tab; elsewhere it is kept at 0 rather than
  // removed, so view columns still start at 2.
  mGrid_.SetColWidth(1, currentTab_ == kSignUpTab ? kIconColumnWidthOnSignUp : 0);
  if (currentTab_ == kSignUpTab && mGrid_.ColsFrozen() == 0) mGrid_.SetColsFrozen(1);
  Working1->WorkingTimer(0, 0, "", 0);

  // The row position is restored, not the golfer: row 40 stays row 40, but if only 25 rows are
  // left row 1 becomes active.
  const long active = row < remembered ? 1 : remembered;
  mGrid_.SetActiveCell(0, active);
  if (row >= 1) mGrid_.selectBlock(GridRange::rows(active, active));
  mGrid_.SetReDraw(true);
  placeSearchBox();  // once the view shows the new columns
  if (MGrid->isVisible()) MGrid->setFocus();
}

bool KRMain::sortRoster() {
  model::ProgramClass& program = program_.data->program();
  model::GridSort& sort = program_.gridSort;
  // The program shares one sort object between grids, so it must be pointed at this grid before
  // its keys are used.
  sort.SetGridToSort(&mGrid_);
  const bool sorted =
      sort.GridAutoSort(program.RosterColumnSorted(1), program.RosterColumnSortedHow(1), program.RosterColumnSorted(2),
                        program.RosterColumnSortedHow(2), program.RosterColumnSorted(3), program.RosterColumnSortedHow(3));
  // Colours go by row position and are therefore laid on again even when no sort was done.
  colourRosterRows();
  return sorted;
}

// Alternate rows light yellow and white, after the rows found their places.
void KRMain::colourRosterRows() {
  for (long r = 1; r <= mGrid_.MaxRows(); ++r) {
    const platform::GridColour colour = (r % 2 == 1) ? kOddRowColour : platform::kGridWhite;
    mGrid_.applyStyle(GridRange::rows(r, r), [colour](platform::CellStyle& s) {
      s.backColour = colour;
      s.foreColour = platform::kGridBlack;
    });
  }
}

void KRMain::MSortRoster_Click() {
  // Runs before the dialog so that the shared sort object works on the roster grid and not on the
  // one sorted last.
  sortRoster();
  askRosterSortKeys();
  MGrid->setFocus();
}

// "Sort by..." over the roster; the keys chosen with OK become the master record's roster keys.
void KRMain::askRosterSortKeys() {
  model::ProgramClass& program = program_.data->program();
  const model::GridSort& sort = program_.gridSort;
  // Created at first use and kept for later calls.
  if (!sortWindow_) sortWindow_ = std::make_unique<model::ui::GridSortWindow>(program_.gridSort, this);
  sortWindow_->exec();
  // The sort object's action decides, not the result of exec(); without "OK" the stored keys stay
  // as they were.
  if (sort.Action() != "OK") return;
  for (int i = 1; i <= model::GridSort::kKeys; ++i) {
    program.SetRosterColumnSorted(i, static_cast<int>(sort.ColumnSorted(i)));
    program.SetRosterColumnSortedHow(i, sort.ColumnSortedHow(i));
  }
  program.SaveMasterRecord();
  colourRosterRows();
}

// Lays the search box over the header of the name column. It has to be called again whenever that
// column may have moved, and it hides the box when there is no name column or the grid is not
// shown.
void KRMain::placeSearchBox() {
  const bool shown = MGrid->isVisibleTo(this) && nameCol_ > 0 && nameCol_ <= mGrid_.MaxCols();
  // Grid columns count from 1, the Qt view's from 0.
  const int column = static_cast<int>(nameCol_ - 1);
  // Frozen columns do not scroll, so only a column beyond them can have its left edge out of
  // sight.
  const bool scrolledAway =
      shown && nameCol_ > mGrid_.ColsFrozen() && MGrid->columnViewportPosition(column) < 0;
  if (!shown || scrolledAway) {
    MSearchText->hide();
    return;
  }
  const double gridLeft = platform::pixelsToTwips(MGrid->x() + MGrid->viewport()->x());
  const double cellLeft = gridLeft + platform::pixelsToTwips(MGrid->columnViewportPosition(column));
  const double cellWidth = platform::pixelsToTwips(MGrid->columnWidth(column));
  // About 740 twips at the left of the header stay free for its caption: a cell of 1800 leaves a
  // box of 1060, and one of 740 or less leaves 0.
  double width = cellWidth > 740 ? cellWidth - 740 : 0;
  const double left = cellLeft + 742;
  const double gridRight = platform::pixelsToTwips(MGrid->x() + MGrid->width());
  // Cut at the grid's right edge; the lower bound of 0 covers a column that starts beyond that
  // edge.
  width = std::max(0.0, std::min(width, gridRight - left));
  const double top = 995 + mGrid_.RowHeight(0) / 2.0;
  MSearchText->setGeometry(platform::twipsToPixels(left), platform::twipsToPixels(top),
                           platform::twipsToPixels(width), MSearchText->sizeHint().height());
  MSearchText->show();
  MSearchText->raise();
}

// ---- Keys, search, print mark, pop-up ---------------------------------------------------------------

bool KRMain::eventFilter(QObject* watched, QEvent* event) {
  // Keys typed in the search box take the same path as keys in the grid: key down first, then key
  // press if it was not swallowed and has text. Returning true keeps the line edit from adding the
  // character itself, as searchRoster sets the text.
  if (watched == MSearchText && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    bool swallow = false;
    MGrid_KeyDown(key->key(), 0, &swallow);
    if (!swallow && !key->text().isEmpty()) MGrid_KeyPress(key->text().at(0).unicode(), &swallow);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void KRMain::MGrid_KeyDown(int key, int, bool* swallow) {
  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
      // Moving by hand ends the search, so the next letter starts a new text; the key is not
      // swallowed and still moves the grid.
      searchText_.clear();
      MSearchText->clear();
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      EditPlayer->click();
      *swallow = true;
      break;
    case Qt::Key_Space:
      searchText_.clear();
      MSearchText->clear();
      // Space clears the search on every tab but marks for printing only on the membership tab.
      if (currentTab_ == kMembershipTab) togglePrintMark();
      *swallow = true;
      break;
    default:
      break;
  }
}

void KRMain::MGrid_KeyPress(int keyAscii, bool* swallow) {
  *swallow = true;
  searchRoster(keyAscii);
}

void KRMain::searchRoster(int keyAscii) {
  SearchKeyTimer.start();
  if (keyAscii != 13) MGrid->setFocus();
  // A key outside '0' to 'z', or a tenth character, empties the text and is itself dropped, so the
  // search starts afresh with the following key.
  if (keyAscii < '0' || keyAscii > 'z' || static_cast<int>(searchText_.size()) >= kMaxSearchLength) {
    searchText_.clear();
    MSearchText->clear();
    return;
  }
  searchText_ += static_cast<char>(keyAscii);
  MSearchText->setText(QString::fromStdString(searchText_));
  const long rows = mGrid_.MaxRows();
  if (rows < 1 || (nameCol_ == 0 && idCol_ == 0)) return;
  // A text that is no number gives 0, and the test for more than 0 below keeps it from matching
  // rows with no ID.
  const double number = platform::Val(searchText_);
  long row = mGrid_.ActiveRow();
  for (long tested = 0; tested < rows; ++tested) {
    // Steps before testing, so the active row comes last: with 5 rows and row 4 active the order
    // is 5, 1, 2, 3, 4.
    row = row >= rows ? 1 : row + 1;
    const bool nameMatch = nameCol_ > 0 && startsWithText(mGrid_.Text(nameCol_, row), searchText_);
    const bool idMatch = idCol_ > 0 && number > 0 && mGrid_.Value(idCol_, row) == number;
    if (nameMatch || idMatch) {
      mGrid_.SetActiveCell(0, row);
      mGrid_.selectBlock(GridRange::rows(row, row));
      MGrid->scrollTo(MGrid->model()->index(static_cast<int>(row - 1), 0));
      return;
    }
  }
}

void KRMain::togglePrintMark() {
  const long row = mGrid_.ActiveRow();
  const long record = static_cast<long>(mGrid_.Value(0, row));
  model::PlayerClass& player = program_.data->player();
  // The buffer may hold another golfer, so the row's record is fetched before it is changed;
  // saving without this could mark the wrong one.
  if (record < 1 || !player.GetRecord(record, false)) return;
  const bool printing = player.PrintPlayer();
  player.SetPrintPlayer(printing ? "N" : "Y");
  // The mark is saved in the record even when the view has no print column to show it.
  if (printCol_ > 0) mGrid_.SetText(printCol_, row, printing ? "" : "Y");
  player.SaveRecord();
}

void KRMain::MGrid_RightClick(long col, long row) {
  if (row < 1) return;
  // A selection of several rows is kept so that the menu can act on all of them; otherwise the
  // clicked row becomes the selection.
  if (mGrid_.selectedRows().size() <= 1) {
    mGrid_.SetActiveCell(col, row);
    mGrid_.selectBlock(GridRange::rows(row, row));
  }
  MenuMPopup->actions().at(0)->setVisible(currentTab_ == kSignUpTab);
  MenuMPopup->popup(QCursor::pos());
}

}  // namespace kr::main
