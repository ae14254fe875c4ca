#pragma once
// The tournament sheet pane of the main window: the sheet tgrid with its type-ahead box
// TSearchText and pop-up menus, the loaded sheet view, the fill in team mode and as a flat
// list, sign-up from the roster grid and removal back into it. The rows follow the rules of
// SheetRows; the grid only shows them. Its controls sit on the frame's client area.
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/sheet/TournamentSheet.h"
#include "platform/grid/GridModel.h"
#include "reports/GridClass.h"

class QLineEdit;
class QMenu;
class QTabBar;
class QWidget;

namespace kr::platform {
class GridView;
}
namespace kr::reports {
class DataColumnValues;
}

namespace kr::main {

class KRMain;
class SortWhat;
struct ProgramValues;

class SheetPane : public QObject {
  Q_OBJECT

 public:
  SheetPane(KRMain& frame, QWidget* client, ProgramValues& program, reports::DataColumnValues& values);
  ~SheetPane() override;
  // Removes the pane's event filters from the grids and the search box; called before the
  // window deletes them, as a half-deleted widget must not reach the filter.
  void stopWatchingViews();

  platform::GridModel& grid() { return tGrid_; }
  platform::GridView& view() { return *tgrid; }
  QLineEdit& searchBox() { return *TSearchText; }
  QTabBar& roundTabs() { return *RoundTab; }
  TournamentSheet& sheet() { return sheet_; }
  SheetRows& rows() { return sheet_.rows(); }
  const SheetColumns& columns() const { return sheet_.columns(); }

  void LoadTournamentSheet();
  // No rows at all, so that nothing of a tournament no longer open is written back.
  void empty();
  void LoadDefaultSheetView(bool saveFirst);
  // Shows the sheet as a flat list through the named view and sorts it by one column; its player
  // records in that order, or nothing when the view cannot be loaded.
  std::optional<std::vector<long>> playersSortedThroughView(const std::string& view, long column, bool ascending);
  void FillTournamentSheet(bool sort);
  // The bottom-bar buttons follow the active row: a player row shows Score Card and Edit
  // Player, a team header Edit Team.
  void showRowButtons();
  void RenumberTeamPositions(bool evenWhenHidden);
  // Redraws the round tabs: one per round, the active one selected and captioned with its date.
  void UpdateRoundTabs();
  // A click on a round tab: forward one round (with the round copy) or back to a past round.
  void RoundTab_Click(int index);
  // Saves the column layout into the loaded view; false when there is nothing to save.
  bool saveView();
  void SignUpButton_Click();
  void UNSignUpButton_Click();
  // "Show Teams" ticked or cleared: stores the choice in the tournament and refills the sheet.
  void ShowTeams_Click(bool shown);
  // "Select Trial": asks for the trial to show, puts the players on their teams of that trial.
  void SelectTrialButton_Click();
  // "Sort Tournament Sheet": asks what to sort through "Sort what?" and arranges the sheet.
  void TSortSheet_Click();
  // The editors of the sheet: the selected players' tournament info, the active player's
  // roster info, the active team's information.
  void EditTPlayer_Click();
  void MEditRosterInfo_Click();
  void EditTeamButton_Click();
  // The score card of the active player row; then its row is rewritten and the next player
  // row becomes the active one, so that cards are entered one after the other.
  void ScoreCardButton_Click();
  // The next row below with a player (or a non-negative header); the row stays when none.
  void MoveToNextPlayerRow();

  void clearSearch();
  void placeSearchBox();

  // Drag and drop between and within the grids; the origin is carried by the drag's data.
  enum class DragOrigin { Roster, Sheet };
  static constexpr const char* kDragFormat = "application/x-kestrun-drag";
  void dropOnSheet(long row, DragOrigin origin);
  void setDragSourceRow(long row) { dragSourceRow_ = row; }
  void dropOnRoster(DragOrigin origin);

 signals:
  void showTeamsChanged(bool shown);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void resetView();
  bool showTeams();
  void selectRow(long row);
  // The next row below `row` that is no header or vacant place; the row stays when there is none.
  void MoveToNextPlayerRow(long row);
  void editRosterInfo(long row, long record);
  bool buttonShown(const char* name) const;
  // Clicks the bottom-bar button of that name when it is shown and enabled.
  void pressButton(const char* name);
  void tgrid_DblClick(long row);
  bool confirmMatchFilesRemoved();
  bool confirmRemoval();
  void tgrid_KeyDown(int key, int shift, bool* swallow);
  void tgrid_KeyPress(int keyAscii, bool* swallow);
  void tgrid_RightClick(long col, long row);
  void toggleLock(long row);
  void moveToRound(int clickedRound);
  void startDrag(platform::GridView& grid, long row, DragOrigin origin);
  bool dragEvent(QWidget* target, QEvent* event);
  void DragTimer_Timer();

  KRMain& frame_;
  ProgramValues& program_;
  reports::DataColumnValues& values_;
  platform::GridModel tGrid_;
  std::unique_ptr<reports::GridClass> sheetView_;
  std::unique_ptr<SortWhat> sortWhat_;  // keeps its choice between uses
  platform::GridView* tgrid = nullptr;
  QLineEdit* TSearchText = nullptr;
  QTabBar* RoundTab = nullptr;
  bool drawingTabs_ = false;
  int collapsedRound_ = 0;
  QTimer DragTimer;
  QPoint dragPosition_;   // the last position of a drag over the sheet, in its viewport
  long dragSourceRow_ = 0;  // the round of the first tab shown when earlier tabs are hidden
  QMenu* MenuTPopup = nullptr;
  QMenu* MenuTPopup2 = nullptr;
  TournamentSheet sheet_;
  std::string searchText_;
};

}  // namespace kr::main
