#pragma once
// The membership roster pane of the main window: the roster grid MGrid with its type-ahead
// box MSearchText, pop-up menu MenuMPopup and the bottom-bar buttons AddPlayer, EditPlayer and
// DeletePlayer; the loaded roster view, the fill, the sort, the search and the print mark. It
// places its controls in the area the frame gives it and tells the frame by signals what the
// frame shows of it.
#include <QObject>
#include <memory>
#include <string>

#include "main/RosterGrid.h"
#include "main/ui/PaneArea.h"
#include "platform/grid/GridModel.h"
#include "reports/GridClass.h"

class QMenu;
class QPushButton;
class QWidget;

namespace kr::platform {
class GridView;
}
namespace kr::model::ui {
class GridSortWindow;
}
namespace kr::reports {
class DataColumnValues;
}
namespace kr::shared {
class Working;
}

namespace kr::main {

class SignUpMarks;
class TypeAheadBox;
struct ProgramValues;

class RosterPane : public QObject {
  Q_OBJECT

 public:
  // The grid and its box go on the client area, the buttons on the bottom bar; progress shows
  // the fill, and golfers marked as signed up are left out on the sign-up tab.
  RosterPane(QWidget* client, QWidget* bottomBar, ProgramValues& program, reports::DataColumnValues& values,
             shared::Working& progress, SignUpMarks& signUpMarks);
  ~RosterPane() override;

  platform::GridModel& grid() { return mGrid_; }
  platform::GridView& view() { return *MGrid; }
  TypeAheadBox& searchBox() { return *MSearchText; }
  QPushButton& addButton() { return *AddPlayer; }
  QPushButton& editButton() { return *EditPlayer; }
  QPushButton& deleteButton() { return *DeletePlayer; }
  const RosterColumns& columns() const { return columns_; }
  long recordSearchHint() const { return recordSearchHint_; }
  // The work tab shown (WorkTab): the membership tab lists every golfer with the print mark, the
  // sign-up tab leaves out those signed up and offers the drag icon.
  void setTab(int tab) { tab_ = tab; }
  void setSexFilter(SexFilter sex) { sex_ = sex; }
  // The grid in the area, the type-ahead box over it and the buttons on the bottom bar.
  void layOut(const PaneArea& area);

  // Loads the last roster view (the default view when it has no columns) and fills the grid.
  void load();
  void LoadDefaultRosterView(bool saveFirst);
  void FillMembershipGrid();
  // Saves the column layout into the loaded view; false when there is nothing to save.
  bool saveView();
  void resetView();
  void resetColumnWidths();
  void MSortRoster_Click();
  void clearSearch();
  void placeSearchBox();
  // Lists golfers taken off the tournament again, at the end, when the filters shown let them
  // through; sorts the grid and types the last one's ID number into it.
  void addGolferRows(const std::vector<long>& golfers);
  // New, Edit and Delete of roster members through "Roster Info"; the grid follows what the
  // editor saved.
  void AddPlayer_Click();
  void EditPlayer_Click();
  void DeletePlayer_Click();

 signals:
  // Space or "Sign Up" of the pop-up menu on the sign-up tab.
  void signUpAsked();
  void statusLineOutdated();
  // Members were deleted: what shows them elsewhere is out of date.
  void membersDeleted();
  // The empty roster's tip is no longer wanted.
  void tipOutdated();
  // "Roster Info" asked for e-mail to the golfer in memory (0) or the selected players.
  void emailAsked(int selectedPlayers);

 private:
  bool sortRoster();  // false when the stored keys sort nothing
  void askRosterSortKeys();
  void colourRosterRows();
  void MGrid_KeyPress(int keyAscii, bool* swallow);
  void MGrid_KeyDown(int key, int shift, bool* swallow);
  void MGrid_RightClick(long col, long row);
  void togglePrintMark(long row);
  void searchRoster(int keyAscii);
  // The records of the selected rows, in grid order; empty when no row is active.
  std::vector<long> selectedRecords() const;
  // Runs "Roster Info" with the action on the records; gives the action it ends with. The
  // records become those saved (a new member may land past the record chosen).
  std::string runMemberEditor(const char* action, std::vector<long>& records);
  void buildRow(long row, long record);
  void selectRow(long row);

  QWidget* window_;  // the frame: parent of the dialogs and the pop-up menu
  ProgramValues& program_;
  reports::DataColumnValues& values_;
  shared::Working& progress_;
  SignUpMarks& signUpMarks_;  // room made for golfers added
  platform::GridModel mGrid_;
  std::unique_ptr<reports::GridClass> rosterView_;
  std::unique_ptr<model::ui::GridSortWindow> sortWindow_;  // "Sort by...", kept between uses
  platform::GridView* MGrid = nullptr;
  TypeAheadBox* MSearchText = nullptr;
  QMenu* MenuMPopup = nullptr;
  QPushButton* AddPlayer = nullptr;
  QPushButton* EditPlayer = nullptr;
  QPushButton* DeletePlayer = nullptr;
  RosterColumns columns_;
  int tab_ = 0;
  SexFilter sex_ = SexFilter::Both;
  long recordSearchHint_ = 1;
  bool sortKeysAskPending_ = false;
};

}  // namespace kr::main
