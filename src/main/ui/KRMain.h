#pragma once
// The main window "Kestrun 2012", a frame around its panes: the five work tabs, the tool bar,
// the menu tree, the keys, the layout on resize, the status line, the deferred opening of
// the data files and the orderly close. The roster grid MGrid is the roster pane's; the
// window keeps the members other windows call on it and forwards them to the pane.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/TypeAheadLapse.h"
#include "main/WorkTab.h"
#include "main/sheet/SignUpMarks.h"
#include "platform/grid/GridModel.h"
#include "reports/DataColumnValues.h"
#include "reports/GridClass.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTabBar;

namespace kr::platform {
class GridView;
struct ProgramStart;
}  // namespace kr::platform
namespace kr::pairings {
enum class FlightKind;
}
namespace kr::reports::ui {
class ReportCustViewer;
}
namespace kr::shared {
class Working;
}

namespace kr::main {

namespace ui {
class Navigator;
}
struct CompanionCommand;
enum class HandOverTarget;
struct ProgramValues;
class RosterPane;
class SheetPane;
class ToolBar;
class TypeAheadBox;

class KRMain : public QMainWindow {
  Q_OBJECT

 public:
  using enum WorkTab;
  static constexpr const char* kCaption = "Kestrun 2012";
  static constexpr int kManualTopic = 1000;

  explicit KRMain(ProgramValues& program, QWidget* parent = nullptr);
  ~KRMain() override;

  void Form_Load();
  // Closes everything the program holds open and clears both unclean-exit markers.
  void CloseAllFilesReadyToExit();
  // False when a data file cannot be written: the program has then said so and closes.
  bool OpenDataFiles(bool generalFilesOpen);
  void RefreshStatusLine();
  void SaveGridViews(bool reload);
  void LoadDefaultRosterView(bool saveFirst);
  void LoadDefaultSheetView(bool saveFirst);
  void LoadMembershipRoster();
  void FillMembershipGrid();
  // Hands e-mail to the online services program: to the golfer in memory (0) or to the
  // selected players of the roster (not 0). A running copy is raised instead.
  void EmailPlayers(int selectedPlayers);
  // The start page beside the window; forced, it shows even when it is not to open at
  // start-up. The start page's command words come to NavigatorObj_LinkClicked.
  void showNavigator(bool force);
  ui::Navigator* navigator() const;
  void NavigatorObj_LinkClicked(const QString& word);

  bool isLoading() const { return LoadTimer.isActive(); }
  int currentTab() const { return currentTab_; }
  platform::GridModel& rosterGrid();
  platform::GridView& rosterGridView();
  // The report viewer while it is open.
  reports::ui::ReportCustViewer* reportViewer() const;
  QAction* menuItem(const QString& name) const;
  // Whether a command (a menu item, a control, or "Name(index)" of a control array or tab
  // strip) is enabled; empty when the window has no such command.
  std::optional<bool> commandEnabled(std::string_view command) const;
  // The first golfer record from which a free record is sought.
  long recordSearchHint() const;
  // Roster grid columns found at the last fill (0 when the view has none).
  long nameColumn() const;
  long idColumn() const;
  long printColumn() const;

  // SearchKeyTimer has run out: empties both search boxes once the text has lapsed, else waits
  // for the rest of the time.
  void SearchKeyTimer_Timer();
  // The clock the type-ahead text lapses by (tests move a clock of their own).
  void setSearchClock(TypeAheadLapse::Clock clock) { searchLapse_ = TypeAheadLapse(std::move(clock)); }
  SheetPane& sheetPane() { return *sheetPane_; }
  // Places the controls for the window's size and the shown tab.
  void layOut();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // A click into the locked lists: ComboTournaments opens the tournament list, ComboRosters the
  // roster list.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // ---- frame
  void createControls();
  // The controls by group, in the order they stack on the client area.
  struct SignUpButtons {
    QPushButton* signUp;
    QPushButton* remove;
  };
  void createToolBar(QWidget& central);
  void createWorkTabs(QWidget& central);
  void createRosterLists(QWidget& central);
  SignUpButtons createSignUpFrame(QWidget& central);
  void createStatusBar(QWidget& central);
  void createPanes(QWidget& central);
  void createRosterKeys();
  void connectSignUpButtons(const SignUpButtons& buttons);
  void connectRosterPane();
  void connectSheetPane();
  void createMenus();
  void deferredLoad();
  bool stopForUnwritableDataFiles();
  void selectTab(int tab);
  // The frame's mode, which the panes follow.
  void setCurrentTab(int tab);
  // A key typed into a grid's type-ahead search: its text lapses 3 seconds after the last one.
  void searchKeyTyped();
  void hideTip();
  void TabforActiveSheet_Click(int previousTab);
  void applyTabVisibility();
  void MenuIconBar_ToolBarButtonClick(int index);
  void MenuEdit_Click();
  void focusVisibleGrid();
  void showHelpForCurrentTab();
  void showTournamentTabs(bool shown);
  bool dragDivider(QEvent& event);
  void changeActiveTournament(int previousTab);
  void setUpTournament(int previousTab);
  // Saves and closes the data files, leaving the settings and the unclean-exit markers.
  void closeDataFiles();
  void showEmptyRosterTip();
  // ---- menu commands
  void MRefresh_Click();
  void ResetColumnWidths_Click();
  void MSelectAll_Click();
  void MAboutKestrun_Click();
  void MSortRoster_Click();
  // Create, open and delete roster: the roster list window, then the roster grid anew.
  void MCreateNewRoster_Click();
  void MImportData_Click();
  void MImportDataToTournament_Click();
  void MPrintorExportView_Click();
  // Custom views of the roster grid and the sheet: the "Views" window, then the chosen view
  // (or, after Cancel, the last one) in the grid.
  void MCustomViews_Click();
  void TCustomViews_Click();
  void MDefaultViews_Click();
  void ComboViews_GotFocus();
  // "Views" for the extension and list type; the chosen view's name or "CANCEL".
  std::string chooseView(const std::string& extension, const std::string& listType, const std::string& caption);
  bool viewLoads(const std::string& name, const std::string& extension) const;
  void MFontSetup_Click();
  // The course library; the sheet then shows the handicaps of the courses as they now are.
  void MCourseLibrary_Click();
  // The team places renumbered, then the report viewer, not modal (raised when it is open).
  void MenuReports_Click();
  // ---- companion programs (KRMainCompanions.cpp)
  void BackupData_Click();
  void MImportSignups_Click();
  // Raises a running online services program (telling the user the request stayed here), or
  // starts it; a start that closes the main window does so once it is under way.
  void startOnlineServices(const platform::ProgramStart& start, bool closesMainWindow);
  void startCompanion(const CompanionCommand& command);
  void OpenCustomerPanel();
  void MSaveViewToWebsite_Click();
  void mSendtoEditor_Click();
  // Saves the roster or sheet on screen as the hand-over item; the view's name, or none when
  // nothing was saved (the user has been told why).
  std::optional<std::string> saveHandOver(HandOverTarget target);
  // ---- pairing tools (KRMainPairingTools.cpp)
  void MFlightPlayers_Click();
  void MFlightTeams_Click();
  void openFlights(pairings::FlightKind kind);
  void MSetTeetimesHoleCourse_Click();
  void MHandicapPeroria_Click();
  void MiMatchIndividals_Click();
  void MiMatchTeams_Click();
  void MSystem36_Click();
  void MHandicapScheid_Click();
  void MUpdateHandicapFromMembershipRoster_Click();
  // ---- team tools (KRMainTeamTools.cpp)
  void openXsomes(char tag);
  void buildTeamsInOrder(int mode);
  void MPlayWithAll_Click();
  void MSwapTeams_Click();
  void MRemoveVacantTeams_Click();
  void AllTrialsButton_Click();
  // After a pairing dialog: the tournament record saved (a dialog may have changed it in
  // memory, even when cancelled), the team places renumbered and the sheet refilled.
  void saveTournamentAndRefillSheet();
  void refillSheet();
  void applySheetFontToGridHeaders(platform::GridModel& grid);
  void openWebPage(const std::string& path);

  ProgramValues& program_;
  reports::DataColumnValues values_;
  std::unique_ptr<RosterPane> rosterPane_;
  std::unique_ptr<SheetPane> sheetPane_;
  QPointer<ui::Navigator> NavigatorObj;                   // gone once it unloads itself
  QPointer<reports::ui::ReportCustViewer> reportViewer_;  // gone once it is closed

  // Controls, named as the window's design names them.
  ToolBar* MenuIconBar = nullptr;
  QComboBox* ComboTournaments = nullptr;
  QTabBar* TabforActiveSheet = nullptr;
  QComboBox* ComboRosters = nullptr;
  QComboBox* ComboSex = nullptr;
  QComboBox* ComboViews = nullptr;
  platform::GridView* MGrid = nullptr;  // the roster pane's
  TypeAheadBox* MSearchText = nullptr;  // the roster pane's
  platform::GridView* tgrid = nullptr;  // the sheet pane's
  TypeAheadBox* TSearchText = nullptr;  // the sheet pane's
  QTabBar* RoundTab = nullptr;          // the sheet pane's
  QFrame* SignUpFrame = nullptr;
  QFrame* BottomBar = nullptr;
  QPushButton* AddPlayer = nullptr;          // the roster pane's
  QPushButton* EditPlayer = nullptr;         // the roster pane's
  QPushButton* DeletePlayer = nullptr;       // the roster pane's
  QPushButton* ScoreCardButton = nullptr;    // the sheet pane's
  QPushButton* EditTPlayer = nullptr;        // the sheet pane's
  QPushButton* EditTeamButton = nullptr;     // the sheet pane's
  QCheckBox* ShowTeams = nullptr;            // the sheet pane's
  QPushButton* SelectTrialButton = nullptr;  // the sheet pane's
  QPushButton* AllTrialsButton = nullptr;    // the sheet pane's
  QFrame* StatusFrame = nullptr;
  shared::Working* Working1 = nullptr;
  QLabel* StatusBar = nullptr;
  QTimer LoadTimer;
  QTimer UnloadTimer;
  QTimer ResizeTimer;
  QTimer SearchKeyTimer;
  TypeAheadLapse searchLapse_;

  std::map<QString, QAction*> menuItems_;
  std::vector<std::pair<QAction*, unsigned>> tabSwitchedItems_;  // item, mask of its tabs
  int currentTab_ = kMembershipTab;
  bool switchingTab_ = false;
  bool closed_ = false;
  SignUpMarks signUpMarks_;
  long signUpDividerLeft_ = 5000;      // twips
  std::optional<double> dividerGrab_;  // where the divider was grabbed, while it is dragged
};

}  // namespace kr::main
