#pragma once
// The tournament sheet pane of the main window: the sheet tgrid with its type-ahead box
// TSearchText, round tabs RoundTab, pop-up menus and bottom-bar controls (ScoreCardButton,
// EditTPlayer, EditTeamButton, ShowTeams, SelectTrialButton, AllTrialsButton); the loaded sheet
// view, the fill in team mode and as a flat list, sign-up from the roster grid and removal
// back into it. The rows follow the rules of SheetRows; the grid only shows them. It places
// its controls in the area the frame gives it and tells the frame by signals what changed.
#include <QObject>
#include <QPoint>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "main/sheet/TournamentSheet.h"
#include "main/ui/PaneArea.h"
#include "platform/grid/GridModel.h"
#include "reports/GridClass.h"

class QCheckBox;
class QMenu;
class QPushButton;
class QTabBar;
class QWidget;

namespace kr::platform {
class GridView;
}
namespace kr::reports {
class DataColumnValues;
}
namespace kr::shared {
class Working;
}

namespace kr::main {

class RosterPane;
class SortWhat;
class TypeAheadBox;
struct ProgramValues;

class SheetPane : public QObject {
  Q_OBJECT

 public:
  // The grid, its box and the round tabs go on the client area, the buttons on the bottom bar;
  // the roster pane is where sign-up takes golfers from and removal returns them to.
  SheetPane(QWidget* client, QWidget* bottomBar, RosterPane& roster, ProgramValues& program,
            reports::DataColumnValues& values, shared::Working& progress, SignUpMarks& signUpMarks);
  ~SheetPane() override;
  // Removes the pane's event filters from the grids' drop surfaces; called before the
  // window deletes them, as a half-deleted widget must not reach the filter.
  void stopWatchingViews();

  platform::GridModel& grid() { return tGrid_; }
  platform::GridView& view() { return *tgrid; }
  TypeAheadBox& searchBox() { return *TSearchText; }
  QTabBar& roundTabs() { return *RoundTab; }
  QPushButton& scoreCardButton() { return *ScoreCardButton; }
  QPushButton& editPlayerButton() { return *EditTPlayer; }
  QPushButton& editTeamButton() { return *EditTeamButton; }
  QCheckBox& showTeamsBox() { return *ShowTeams; }
  QPushButton& selectTrialButton() { return *SelectTrialButton; }
  QPushButton& allTrialsButton() { return *AllTrialsButton; }
  TournamentSheet& sheet() { return sheet_; }
  SheetRows& rows() { return sheet_.rows(); }
  const SheetColumns& columns() const { return sheet_.columns(); }

  // The work tab shown (WorkTab): the row buttons follow the active row on the sign-up and
  // sheet tabs; drags from the roster and removal from the pop-up menu belong to the sign-up tab.
  void setTab(int tab) { tab_ = tab; }
  // The grid in the area, the round tabs in the row above it, the type-ahead box over it and
  // the buttons on the bottom bar; gives the right edge of the round tabs, in twips.
  double layOut(const PaneArea& area);
  // "&Select Trial" shows on the sheet tab while the tournament has more than one trial.
  void showSelectTrial();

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
  void statusLineOutdated();
  // A section of the status line (StatusLevelText's level) has a new text.
  void statusSectionChanged(int level, const std::string& text);
  // Golfers taken off the tournament, to be listed in the roster again.
  void golfersReturned(const std::vector<long>& golfers);
  // The round tabs changed, and with them the room they take.
  void layoutNeeded();
  // "Roster Info" asked for e-mail to the golfer in memory (0) or the selected players.
  void emailAsked(int selectedPlayers);
  void allTrialsAsked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls by group; the drags watch both grids.
  void createGrid(QWidget& client);
  void createSearchBox(QWidget& client);
  void createRoundTabs(QWidget& client);
  void createButtons(QWidget& bottomBar);
  void createPopupMenus();
  void watchDrags();
  void resetView();
  bool showTeams();
  void selectRow(long row);
  // The next row below `row` that is no header or vacant place; the row stays when there is none.
  void MoveToNextPlayerRow(long row);
  void editRosterInfo(long row, long record);
  bool buttonShown(const QPushButton* button) const;
  // Clicks the bottom-bar button when it is shown and enabled.
  void pressButton(QPushButton* button);
  void tgrid_DblClick(long row);
  bool confirmMatchFilesRemoved();
  bool confirmRemoval();
  void tgrid_KeyDown(int key, int shift, bool* swallow);
  void tgrid_KeyPress(int keyAscii, bool* swallow);
  void tgrid_RightClick(long col, long row);
  void toggleLock(long row);
  void moveToRound(int clickedRound);
  void startDrag(platform::GridView& grid, long row, DragOrigin origin);
  // A drag event on one of the grids' drop surfaces.
  bool dragEvent(QWidget& surface, bool onSheet, QEvent* event);
  void DragTimer_Timer();

  QWidget* window_;  // the frame: parent of the dialogs and the pop-up menus
  RosterPane& roster_;
  ProgramValues& program_;
  reports::DataColumnValues& values_;
  shared::Working& progress_;
  SignUpMarks& signUpMarks_;
  platform::GridModel tGrid_;
  std::unique_ptr<reports::GridClass> sheetView_;
  std::unique_ptr<SortWhat> sortWhat_;  // keeps its choice between uses
  platform::GridView* tgrid = nullptr;
  TypeAheadBox* TSearchText = nullptr;
  QTabBar* RoundTab = nullptr;
  QPushButton* ScoreCardButton = nullptr;
  QPushButton* EditTPlayer = nullptr;
  QPushButton* EditTeamButton = nullptr;
  QCheckBox* ShowTeams = nullptr;
  QPushButton* SelectTrialButton = nullptr;
  QPushButton* AllTrialsButton = nullptr;
  int tab_ = 0;
  bool drawingTabs_ = false;
  int collapsedRound_ = 0;  // the round of the first tab shown when earlier tabs are hidden
  QTimer DragTimer;
  QPoint dragPosition_;  // the last position of a drag over the sheet, in its viewport
  long dragSourceRow_ = 0;
  QMenu* MenuTPopup = nullptr;
  QMenu* MenuTPopup2 = nullptr;
  TournamentSheet sheet_;
};

}  // namespace kr::main
