#pragma once
// The membership roster pane of the main window: the roster grid MGrid with its type-ahead
// box MSearchText and pop-up menu MenuMPopup, the loaded roster view, the fill, the sort,
// the search and the print mark. Its controls sit on the frame's client area, where the
// frame lays them out.
#include <QObject>
#include <memory>
#include <string>

#include "main/RosterGrid.h"
#include "platform/grid/GridModel.h"
#include "reports/GridClass.h"

class QLineEdit;
class QMenu;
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

namespace kr::main {

class KRMain;
struct ProgramValues;

class RosterPane : public QObject {
  Q_OBJECT

 public:
  RosterPane(KRMain& frame, QWidget* client, ProgramValues& program, reports::DataColumnValues& values);
  ~RosterPane() override;

  platform::GridModel& grid() { return mGrid_; }
  platform::GridView& view() { return *MGrid; }
  QLineEdit& searchBox() { return *MSearchText; }
  const RosterColumns& columns() const { return columns_; }
  long recordSearchHint() const { return recordSearchHint_; }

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
  void editPlayerPressed();
  void deletePlayerPressed();
  void signUpPressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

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
  // Runs "Roster Info" with the action on the records; gives the action it ends with.
  std::string runMemberEditor(const char* action, const std::vector<long>& records);
  void buildRow(long row, long record);
  void selectRow(long row);

  KRMain& frame_;
  ProgramValues& program_;
  reports::DataColumnValues& values_;
  platform::GridModel mGrid_;
  std::unique_ptr<reports::GridClass> rosterView_;
  std::unique_ptr<model::ui::GridSortWindow> sortWindow_;  // "Sort by...", kept between uses
  platform::GridView* MGrid = nullptr;
  QLineEdit* MSearchText = nullptr;
  QMenu* MenuMPopup = nullptr;
  RosterColumns columns_;
  long recordSearchHint_ = 1;
  bool sortKeysAskPending_ = false;
  std::string searchText_;
};

}  // namespace kr::main
