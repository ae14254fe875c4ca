/*
 * Runs the main window, in which a roster pane and a sheet pane share one client area and the tabs
 * show either or both. The constructor builds the controls and starts a timer; its handler opens
 * the data files, picks the first tab and fills the panes. Later tab changes go through
 * TabforActiveSheet_Click, which passes the tab to both panes, then either runs a dialog or shows
 * and lays out the tab's controls. The panes report back through signals that refresh the status
 * line, the tip and the layout. Closing saves views and records while the files are still open.
 */
#include "main/ui/KRMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTabBar>
#include <functional>

#include "main/BlindDraws.h"
#include "main/ProgramValues.h"
#include "main/RosterGrid.h"
#include "shared/StatusLevelText.h"
#include "main/TournamentList.h"
#include "main/ui/LoadTournament.h"
#include "main/ui/TourParameters.h"
#include "main/ui/RosterPane.h"
#include "main/ui/SheetPane.h"
#include "main/ui/ToolBar.h"
#include "main/ui/TypeAheadBox.h"
#include "model/CourseClass.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/GridView.h"
#include "platform/ui/QtPrompter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TipWindow.h"
#include "platform/ui/Twips.h"
#include "reports/ui/ReportCustViewer.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/RepairFiles.h"
#include "shared/TipBox.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/FormRoutines.h"
#include "shared/ui/Working.h"

namespace kr::main {

using platform::twipsToPixels;

namespace {

// A locked list: a click or an opening key runs `open` instead of dropping the list down.
class LockedList : public QObject {
 public:
  // The filter is a child of its list, so Qt deletes it together with the list and the caller need
  // not keep the pointer.
  LockedList(QComboBox* list, std::function<void()> open) : QObject(list), open_(std::move(open)) {
    list->setFocusPolicy(Qt::NoFocus);
    list->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool opening = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick ||
                         (event->type() == QEvent::KeyPress && isOpeningKey(static_cast<QKeyEvent*>(event)->key()));
    if (!opening) return QObject::eventFilter(watched, event);
    if (static_cast<QWidget*>(watched)->isEnabled()) open_();
    // The event is swallowed for a disabled list too, so the list does not drop down in either
    // case.
    return true;
  }

 private:
  static bool isOpeningKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Down || key == Qt::Key_F4; }
  std::function<void()> open_;
};

// Layout of the window in twips.
constexpr int kMinInnerWidth = 6000;
constexpr int kMinInnerHeight = 3000;
constexpr int kToolBarHeight = 480;
// The rows stack without gaps: 480 + 360 = 840 is the top of the lists and 840 + 300 = 1140 the
// top of the grids. A change to one height means moving the tops below it.
constexpr int kTabTop = 480;
constexpr int kTabHeight = 360;
constexpr int kListTop = 840;
constexpr int kListHeight = 300;
constexpr int kGridTop = 1140;
constexpr int kBottomBarHeight = 720;
constexpr int kSignUpFrameWidth = 900;
// The divider may stand from 2000 twips to the width less 3000; at the smallest inner width of
// 6000 that is 2000 to 3000.
constexpr int kDividerMin = 2000;
constexpr int kDividerRightMargin = 3000;

using platform::qs;

}  // namespace

KRMain::KRMain(ProgramValues& program, QWidget* parent)
    : QMainWindow(parent), program_(program), values_(*program.data, &program.gridSort) {
  setObjectName("KRMain");
  createControls();
  createMenus();
  LoadTimer.setSingleShot(true);
  connect(&LoadTimer, &QTimer::timeout, this, &KRMain::deferredLoad);
  UnloadTimer.setSingleShot(true);
  connect(&UnloadTimer, &QTimer::timeout, this, &QWidget::close);
  ResizeTimer.setSingleShot(true);
  connect(&ResizeTimer, &QTimer::timeout, this, [this] {
    // Sets the heights once more from the pixel position the bottom bar really got. A bar at 6000
    // twips gives 6000 - 1175 = 4825, the same sum as in layOut; a negative height becomes 0.
    const double gridHeight = platform::pixelsToTwips(BottomBar->y()) - 1175;
    for (QWidget* grid : {static_cast<QWidget*>(MGrid), static_cast<QWidget*>(tgrid)})
      grid->resize(grid->width(), std::max(0, twipsToPixels(gridHeight)));
    SignUpFrame->resize(SignUpFrame->width(), std::max(0, twipsToPixels(gridHeight)));
  });
  SearchKeyTimer.setSingleShot(true);
  connect(&SearchKeyTimer, &QTimer::timeout, this, &KRMain::SearchKeyTimer_Timer);
  // Maximised by the window manager; without one the window still covers the screen.
  if (const QScreen* screen = QApplication::primaryScreen()) resize(screen->availableGeometry().size());
  centralWidget()->setMinimumSize(twipsToPixels(kMinInnerWidth), twipsToPixels(kMinInnerHeight));
  // Comes last, because it needs the controls and menu items and starts LoadTimer, whose handler
  // is connected above.
  Form_Load();
}

// The grid views go before the grid models they show, which are members of this window and its
// panes; the sheet pane's event filters go before the views.
KRMain::~KRMain() {
  sheetPane_->stopWatchingViews();
  // takeCentralWidget gives up the window's ownership, so this delete destroys the whole client
  // area while the panes and their models still exist.
  delete takeCentralWidget();
}

void KRMain::createControls() {
  auto* central = new QWidget(this);
  central->setObjectName("KRMainClient");
  setCentralWidget(central);
  // The order of these calls matters. The panes are given BottomBar and Working1, which
  // createStatusBar makes; the roster keys need the buttons that createPanes fetches, and the
  // connections need the panes themselves.
  createToolBar(*central);
  createWorkTabs(*central);
  createRosterLists(*central);
  const SignUpButtons signUpButtons = createSignUpFrame(*central);
  createStatusBar(*central);
  createPanes(*central);
  createRosterKeys();
  connectSignUpButtons(signUpButtons);
  connectRosterPane();
  connectSheetPane();
  for (QWidget* w : std::initializer_list<QWidget*>{SignUpFrame, ComboRosters, ComboViews, ComboSex}) w->hide();
}

void KRMain::createToolBar(QWidget& central) {
  MenuIconBar = new ToolBar(&central);
  MenuIconBar->setObjectName("MenuIconBar");
  connect(MenuIconBar, &ToolBar::ToolBarButtonClick, this, &KRMain::MenuIconBar_ToolBarButtonClick);

  ComboTournaments = new QComboBox(&central);
  ComboTournaments->setObjectName("ComboTournaments");
  ComboTournaments->setStyleSheet("QComboBox { background: green; color: white; font-weight: bold; }");
  ComboTournaments->installEventFilter(this);
}

void KRMain::createWorkTabs(QWidget& central) {
  TabforActiveSheet = new QTabBar(&central);
  TabforActiveSheet->setObjectName("TabforActiveSheet");
  for (const char* caption : {"Membership Roster", "Change Active Tournament", "Tournament Parameters",
                              "Sign Up Players", "Tournament Sheet"})
    TabforActiveSheet->addTab(caption);
  // Connected after the tabs are added, since adding the first tab selects it and emits
  // currentChanged, at a time when the panes do not exist yet.
  connect(TabforActiveSheet, &QTabBar::currentChanged, this, [this](int) {
    // Tab changes made by the program set switchingTab_ and call the handler themselves where it
    // is wanted. For a click, currentTab_ still names the tab being left.
    if (switchingTab_) return;
    TabforActiveSheet_Click(currentTab_);
  });
}

void KRMain::createRosterLists(QWidget& central) {
  ComboRosters = new QComboBox(&central);
  ComboRosters->setObjectName("ComboRosters");
  ComboRosters->installEventFilter(this);
  ComboViews = new QComboBox(&central);
  ComboViews->setObjectName("ComboViews");
  new LockedList(ComboViews, [this] { ComboViews_GotFocus(); });
  ComboSex = new QComboBox(&central);
  ComboSex->setObjectName("ComboSex");
  ComboSex->addItems({"Both", "Men only", "Ladies only"});
  // No choice at first: deferredLoad takes an index below 0 as the sign that the filter has yet to
  // be set.
  ComboSex->setCurrentIndex(-1);
  connect(ComboSex, &QComboBox::currentIndexChanged, this, [this](int sex) {
    // The index is cast straight to SexFilter, so the order of the items must follow the order of
    // the enum's values.
    rosterPane_->setSexFilter(static_cast<SexFilter>(sex));
    if (!isLoading()) LoadMembershipRoster();
  });
}

KRMain::SignUpButtons KRMain::createSignUpFrame(QWidget& central) {
  SignUpFrame = new QFrame(&central);
  SignUpFrame->setObjectName("SignUpFrame");
  SignUpFrame->setFrameShape(QFrame::StyledPanel);
  SignUpFrame->setCursor(Qt::SizeHorCursor);
  SignUpFrame->installEventFilter(this);
  auto* signUpLabel = new platform::TextLabel("Sign Up", SignUpFrame);
  auto* signUpButton = new QPushButton("--->>", SignUpFrame);
  signUpButton->setObjectName("SignUpButton");
  auto* spaceLabel = new platform::TextLabel("Spacebar", SignUpFrame);
  auto* removeLabel = new platform::TextLabel("Remove", SignUpFrame);
  auto* unSignUpButton = new QPushButton("<<---", SignUpFrame);
  unSignUpButton->setObjectName("UNSignUpButton");
  placeInTwips(signUpLabel, 60, 600, 780, 240);
  placeInTwips(signUpButton, 60, 840, 780, 360);
  placeInTwips(spaceLabel, 60, 1200, 780, 240);
  placeInTwips(removeLabel, 60, 1800, 780, 240);
  placeInTwips(unSignUpButton, 60, 2040, 780, 360);
  return {signUpButton, unSignUpButton};
}

void KRMain::createStatusBar(QWidget& central) {
  BottomBar = new QFrame(&central);
  BottomBar->setObjectName("BottomBar");
  StatusFrame = new QFrame(BottomBar);
  StatusFrame->setObjectName("StatusFrame");
  Working1 = new shared::Working(StatusFrame);
  Working1->setObjectName("Working1");
  StatusBar = new platform::TextLabel(BottomBar);
  StatusBar->setObjectName("StatusBar");
}

// The panes put their controls on the client area and the bottom bar; the frame keeps its
// handles on them.
void KRMain::createPanes(QWidget& central) {
  rosterPane_ = std::make_unique<RosterPane>(&central, BottomBar, program_, values_, *Working1, signUpMarks_);
  MGrid = &rosterPane_->view();
  MSearchText = &rosterPane_->searchBox();
  AddPlayer = &rosterPane_->addButton();
  EditPlayer = &rosterPane_->editButton();
  DeletePlayer = &rosterPane_->deleteButton();

  // Made after the roster pane, to which it takes a reference. Both panes work on the same
  // values_, signUpMarks_ and progress display.
  sheetPane_ =
      std::make_unique<SheetPane>(&central, BottomBar, *rosterPane_, program_, values_, *Working1, signUpMarks_);
  tgrid = &sheetPane_->view();
  TSearchText = &sheetPane_->searchBox();
  RoundTab = &sheetPane_->roundTabs();
  ScoreCardButton = &sheetPane_->scoreCardButton();
  EditTPlayer = &sheetPane_->editPlayerButton();
  EditTeamButton = &sheetPane_->editTeamButton();
  ShowTeams = &sheetPane_->showTeamsBox();
  SelectTrialButton = &sheetPane_->selectTrialButton();
  AllTrialsButton = &sheetPane_->allTrialsButton();
}

// The roster keys; Alt+N and Alt+I are the buttons' own access keys.
void KRMain::createRosterKeys() {
  const auto rosterKey = [this](QKeySequence key, QPushButton* target) {
    auto* shortcut = new QShortcut(key, this);
    connect(shortcut, &QShortcut::activated, this, [this, target] {
      // The check keeps the keys silent on tabs without the roster grid. Going through click()
      // also means that a disabled button ignores its key.
      if (MGrid->isEnabled() && MGrid->isVisible()) target->click();
    });
  };
  rosterKey(Qt::Key_F10, EditPlayer);
  rosterKey(Qt::Key_Insert, AddPlayer);
  rosterKey(Qt::Key_Delete, DeletePlayer);
}

void KRMain::connectSignUpButtons(const SignUpButtons& buttons) {
  connect(buttons.signUp, &QPushButton::clicked, sheetPane_.get(), &SheetPane::SignUpButton_Click);
  connect(buttons.remove, &QPushButton::clicked, sheetPane_.get(), &SheetPane::UNSignUpButton_Click);
  // Clicks the button instead of calling the sheet pane, so a request from the roster takes the
  // same path as the mouse.
  connect(rosterPane_.get(), &RosterPane::signUpAsked, buttons.signUp, &QPushButton::click);
}

void KRMain::connectRosterPane() {
  connect(MSearchText, &TypeAheadBox::keyTyped, this, &KRMain::searchKeyTyped);
  connect(rosterPane_.get(), &RosterPane::statusLineOutdated, this, &KRMain::RefreshStatusLine);
  connect(rosterPane_.get(), &RosterPane::tipOutdated, this, &KRMain::hideTip);
  connect(rosterPane_.get(), &RosterPane::emailAsked, this, &KRMain::EmailPlayers);
  connect(rosterPane_.get(), &RosterPane::membersDeleted, this, [this] {
    // Without an open tournament there is no sheet to bring up to date. Otherwise the team index
    // is rebuilt first and the sheet filled after it.
    if (program_.data->program().ActiveTournament() <= 0) return;
    program_.data->player().IndexPlayersByTeam();
    sheetPane_->FillTournamentSheet(false);
  });
}

void KRMain::connectSheetPane() {
  connect(TSearchText, &TypeAheadBox::keyTyped, this, &KRMain::searchKeyTyped);
  connect(sheetPane_.get(), &SheetPane::statusLineOutdated, this, &KRMain::RefreshStatusLine);
  connect(sheetPane_.get(), &SheetPane::statusSectionChanged, this,
          [this](int level, const std::string& text) { StatusBar->setText(qs(shared::StatusLevelText(level, text))); });
  connect(sheetPane_.get(), &SheetPane::golfersReturned, rosterPane_.get(), &RosterPane::addGolferRows);
  connect(sheetPane_.get(), &SheetPane::layoutNeeded, this, &KRMain::layOut);
  connect(sheetPane_.get(), &SheetPane::emailAsked, this, &KRMain::EmailPlayers);
  connect(sheetPane_.get(), &SheetPane::allTrialsAsked, this, &KRMain::AllTrialsButton_Click);
  connect(sheetPane_.get(), &SheetPane::showTeamsChanged, this,
          [this](bool shown) { menuItem("MShowTeams")->setChecked(shown); });
}

// ---- Load, deferred load and close ------------------------------------------------------------

void KRMain::Form_Load() {
  // Form_Load runs from the constructor and again from setUpTournament after the data files were
  // closed. Clearing the flag lets closeEvent do its saving for the files opened next.
  closed_ = false;
  shared::ApplyFonts(this);
  setWindowTitle(kCaption);
  // Each list holds a single item that serves as a caption; later code replaces its text with
  // setItemText(0, ...), which needs the item to be there.
  for (QComboBox* list : {ComboRosters, ComboViews, ComboTournaments}) {
    list->clear();
    list->addItem(QString());
    list->setCurrentIndex(0);
  }
  for (const char* name : {"w2", "MEnlistra", "MImportSignups"}) menuItem(name)->setVisible(true);
  // The files are opened from the event loop, so the constructor returns before any of the loading
  // starts.
  LoadTimer.start(1);
}

void KRMain::deferredLoad() {
  // On false the window is already closing, so nothing more may be loaded.
  if (!OpenDataFiles(false)) return;
  if (ComboSex->currentIndex() < 0) {
    // Without the blocker, setting the index would run the change handler, which could load the
    // roster ahead of the load below. The filter is therefore handed to the pane directly.
    const QSignalBlocker quiet(ComboSex);
    ComboSex->setCurrentIndex(0);
    rosterPane_->setSexFilter(SexFilter::Both);
  }
  rosterPane_->resetView();
  LoadMembershipRoster();
  sheetPane_->LoadTournamentSheet();
  RefreshStatusLine();
  LoadTimer.stop();
  QApplication::restoreOverrideCursor();
}

// Everything entered into a data file that cannot be written would be lost, and an empty
// roster would stand where the data are: the program names the files and why, and closes.
bool KRMain::stopForUnwritableDataFiles() {
  const std::string notice = program_.data->unwritableFilesNotice();
  if (notice.empty()) return false;
  LoadTimer.stop();
  QApplication::restoreOverrideCursor();
  platform::showMessage(notice, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Critical);
  // close() runs closeEvent, so a caller that gets true must return without touching the files
  // again.
  close();
  return true;
}

bool KRMain::OpenDataFiles(bool generalFilesOpen) {
  model::DataContext& data = *program_.data;
  // changeActiveTournament passes true, as the general files stay open while the tournament
  // changes; only the tournament's own files are then opened.
  if (!generalFilesOpen) {
    data.program().OpenMasterFile();
    data.program().GetMasterRecord();
    data.program().OpenRosterListFile();
    data.player().OpenRosterFile();
    data.course().OpenCourseFile();
  }
  // Needs the roster file, which is open by now in either case.
  addMissingBlindDraws(data.player());
  // Read after the master record; zero or less means that no tournament is active.
  const long tournament = data.program().ActiveTournament();
  if (tournament > 0) {
    data.tournament().OpenTournamentControlFile(tournament);
    data.tournament().GetRecord();
    data.player().TourOpenTournamentFile(tournament);
    data.team().OpenTeamFile(tournament);
    data.team2().OpenTeamFile(tournament);
  }
  if (stopForUnwritableDataFiles()) return false;
  // The reset takes the length of the roster file, so it has to follow the opening of that file.
  signUpMarks_.reset(data.player().RosterFileLength());
  if (tournament > 0) {
    // The tournament's tabs are made visible before one of them is selected.
    showTournamentTabs(true);
    selectTab(kSheetTab);
  } else {
    showTournamentTabs(false);
    setCurrentTab(kChangeTournamentTab);  // set the membership state up even when tab 0 was selected
    selectTab(kMembershipTab);
  }
  return true;
}

// Hiding the current tab moves the strip to another tab; that is no click of the user's.
void KRMain::showTournamentTabs(bool shown) {
  switchingTab_ = true;
  for (int tab : {kParametersTab, kSignUpTab, kSheetTab}) TabforActiveSheet->setTabVisible(tab, shown);
  switchingTab_ = false;
}

void KRMain::closeDataFiles() {
  model::DataContext& data = *program_.data;
  // Views and team positions are saved while the files are still open, without reloading the
  // grids. The master record is saved just before its file closes.
  SaveGridViews(false);
  sheetPane_->RenumberTeamPositions(false);
  data.program().SaveMasterRecord();
  data.program().CloseMasterFile();
  data.program().CloseRosterListFile();
  data.player().CloseRosterFile();
  data.course().CloseCourseFile();
  closeTournamentFiles(data);
}

void KRMain::CloseAllFilesReadyToExit() {
  closeDataFiles();
  // Reached only after the data files were closed, so a run that breaks off earlier does not
  // report either folder as needing no repair.
  shared::RepairFiles::RepairNOTNeeded(program_.programCode, program_.dataFolder);
  shared::RepairFiles::RepairNOTNeeded(program_.programCode, program_.programFolder);
  shared::CloseConfigFiles();
}

void KRMain::closeEvent(QCloseEvent* event) {
  event->accept();
  // A second close event must not save into files that the first one has closed.
  if (closed_) return;
  closed_ = true;
  // A load still waiting would open the files again after they are closed below.
  LoadTimer.stop();
  // The report viewer saves the report on screen into its layout before the files close.
  if (reportViewer_) reportViewer_->close();
  hideTip();
  CloseAllFilesReadyToExit();
  // Queued, so that the program ends from the event loop once this handler has returned.
  QMetaObject::invokeMethod(qApp, &shared::EndProgram, Qt::QueuedConnection);
}

// ---- Tabs ---------------------------------------------------------------------------------------

void KRMain::selectTab(int tab) {
  // The strip's own signal is held back and the handler called directly, because the strip may
  // already stand on the wanted tab and then emits nothing. If hiding tab 4 moved the strip to tab
  // 0, selectTab(0) still finds currentTab_ at 4 and runs the handler with 4 as the previous tab.
  switchingTab_ = true;
  TabforActiveSheet->setCurrentIndex(tab);
  switchingTab_ = false;
  if (tab != currentTab_) TabforActiveSheet_Click(currentTab_);
}

void KRMain::TabforActiveSheet_Click(int previousTab) {
  const int tab = TabforActiveSheet->currentIndex();
  if (tab == previousTab) return;
  // Done before setCurrentTab, while the panes are still in the state of the tab being left.
  sheetPane_->RenumberTeamPositions(false);
  setCurrentTab(tab);
  // These two tabs have no page of their own: each runs a modal dialog and then selects another
  // tab, which enters this handler again. As currentTab_ already names the dialog's tab, even a
  // return to previousTab counts as a change.
  if (tab == kChangeTournamentTab) return changeActiveTournament(previousTab);
  if (tab == kParametersTab) return setUpTournament(previousTab);
  applyTabVisibility();
  const auto setShown = [](std::initializer_list<QWidget*> widgets, bool shown) {
    for (QWidget* w : widgets) w->setVisible(shown);
  };
  // Everything is hidden first and each branch shows its own set. A control added to a branch must
  // be listed here too, or it stays visible on the other tabs.
  setShown({MGrid, tgrid, MSearchText, TSearchText, RoundTab, AddPlayer, EditPlayer, DeletePlayer, ScoreCardButton,
            EditTPlayer, EditTeamButton, SelectTrialButton, AllTrialsButton, SignUpFrame, ComboRosters, ComboViews,
            ComboSex, ShowTeams},
           false);
  model::DataContext& data = *program_.data;
  const auto viewItem = [this](const std::string& view) { ComboViews->setItemText(0, qs("View - " + view)); };
  if (tab == kMembershipTab) {
    setShown({MGrid, MSearchText, AddPlayer, EditPlayer, DeletePlayer, ComboRosters, ComboViews, ComboSex}, true);
    viewItem(data.program().LastRosterViewLoaded());
    layOut();
    // During the load this is left out, since deferredLoad fills the roster itself.
    if (!isLoading()) FillMembershipGrid();
  } else if (tab == kSignUpTab) {
    setShown({MGrid, MSearchText, tgrid, SignUpFrame, AddPlayer, EditPlayer, DeletePlayer, ScoreCardButton, EditTPlayer,
              EditTeamButton, ComboRosters, ComboSex, ShowTeams},
             true);
    // Follows setShown, so the pane's own decision about its row buttons has the last word.
    sheetPane_->showRowButtons();
    RoundTab->setVisible(data.tournament().NumRounds() > 1);
    layOut();
    if (!isLoading()) FillMembershipGrid();
    if (data.tournament().ActiveRound() > 1)
      platform::showMessage(
          "It is recommended that you view Round #1 when signing up players.  Click the Round #1 Tab to move to "
          "round #1.",
          "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Information);
  } else {
    setShown({tgrid, RoundTab, ScoreCardButton, EditTPlayer, EditTeamButton, AllTrialsButton, ComboViews, ShowTeams},
             true);
    sheetPane_->showSelectTrial();
    sheetPane_->showRowButtons();
    viewItem(data.program().LastTournamentViewLoaded());
    layOut();
    tgrid->setFocus();
  }
  RefreshStatusLine();
}

// Tab 1: the tournament list, then the tournament chosen (through its parameters) or the
// previous tab again after Cancel.
void KRMain::changeActiveTournament(int previousTab) {
  model::DataContext& data = *program_.data;
  ui::LoadTournament dialog(data, this);
  dialog.move(geometry().left() + twipsToPixels(1750), geometry().top() + twipsToPixels(1350));
  dialog.exec();
  const bool cancelled = dialog.Action() == "Cancel";
  // The sheet's rows belong to the tournament open before: emptied first, no renumbering
  // on the way writes them into the tournament opened now.
  if (!cancelled) sheetPane_->empty();
  // Runs after Cancel too, because the active tournament may have been deleted in the dialog. With
  // none left, this call hides the tournament's tabs and goes to the membership tab.
  if (!OpenDataFiles(true)) return;
  if (cancelled) {
    // A tournament deleted meanwhile takes its tabs with it.
    selectTab(TabforActiveSheet->isTabVisible(previousTab) ? previousTab : kMembershipTab);
    return;
  }
  if (data.program().ActiveTournament() > 0) {
    // OpenDataFiles has just selected the sheet tab. Hiding the sheet here makes setUpTournament
    // see that no sheet was on screen, so a newly chosen tournament ends on the sign-up tab.
    RoundTab->hide();
    tgrid->hide();
    selectTab(kParametersTab);
  } else {
    selectTab(kMembershipTab);
  }
}

// Tab 2: the tournament parameters, then the sheet anew, or everything anew when the tournament
// was given up.
void KRMain::setUpTournament(int previousTab) {
  model::DataContext& data = *program_.data;
  SaveGridViews(false);
  // Noted before the dialog runs, as it decides which tab follows.
  const bool sheetShown = tgrid->isVisibleTo(this);
  ui::TourParameters dialog(data, this);
  dialog.move(dialog.x(), geometry().top() + twipsToPixels(1300));
  dialog.exec();
  if (data.program().ActiveTournament() > 0) {
    sheetPane_->LoadTournamentSheet();
    // Returns to the sheet only if the user came from a visible sheet; from the roster, or after
    // choosing another tournament, the sign-up tab follows.
    selectTab(sheetShown && previousTab == kSheetTab ? kSheetTab : kSignUpTab);
    return;
  }
  // The tab is changed while the files are open, because the tab handler renumbers the teams and
  // fills the roster grid. Form_Load then has everything opened again through its timer.
  selectTab(kMembershipTab);
  closeDataFiles();
  Form_Load();
}

void KRMain::setCurrentTab(int tab) {
  // The window and both panes each hold the current tab; setting it only here keeps the three
  // alike.
  currentTab_ = tab;
  rosterPane_->setTab(tab);
  sheetPane_->setTab(tab);
}

void KRMain::applyTabVisibility() {
  // Each item carries a mask with one bit per tab. Tab 4 gives 1 << 4 = 16, so an item with mask
  // 17 is shown on tabs 0 and 4.
  const unsigned bit = 1u << currentTab_;
  for (const auto& [item, shownOn] : tabSwitchedItems_) item->setVisible((shownOn & bit) != 0);
}

void KRMain::searchKeyTyped() {
  searchLapse_.keyTyped();
  SearchKeyTimer.start(TypeAheadLapse::kWait);
}

void KRMain::SearchKeyTimer_Timer() {
  // The timer alone does not end a search: while the lapse still has time left, the timer is
  // started again for just that remainder.
  if (!searchLapse_.lapsed()) {
    SearchKeyTimer.start(searchLapse_.remaining());
    return;
  }
  rosterPane_->clearSearch();
  sheetPane_->clearSearch();
}

void KRMain::RefreshStatusLine() {
  model::DataContext& data = *program_.data;
  model::TournamentClass& tournament = data.tournament();
  std::string line = "Active Tournament: NONE";
  if (data.program().ActiveTournament() > 0) {
    line = "Active Tournament: " + tournament.Name();
    const int round = tournament.ActiveRound();
    // The round number appears only with several rounds: round 2 of 3 adds " - Round #2" before
    // the date, while a single round adds the date alone.
    if (tournament.NumRounds() > 1) line += " - Round #" + std::to_string(round);
    line += " - " + tournament.DateofRound(round);
  }
  ComboTournaments->setItemText(0, qs(line));

  if (currentTab_ == kMembershipTab) {
    // A statement of its own, because C++ does not fix the order in which the operands of + are
    // evaluated, and the call for level 0 must come before the one for level 2.
    const std::string cleared = shared::StatusLevelText(0, "");
    StatusBar->setText(qs(cleared + shared::StatusLevelText(2, std::to_string(rosterGrid().MaxRows()) + " players")));
  } else if (currentTab_ == kSignUpTab || currentTab_ == kSheetTab) {
    // The texts returned for levels 2 to 6 are dropped; the line shown is what the call for level
    // 7 returns, so that call comes last.
    shared::StatusLevelText(2, std::to_string(tournament.NumPlayersInTournament()) + " players in tournament");
    shared::StatusLevelText(3, "Build " + std::to_string(tournament.NumTeams()) + " " +
                                   std::to_string(tournament.NumPlayersPerTeam()) + "-somes");
    shared::StatusLevelText(4, std::to_string(tournament.NumFlights()) + " flights");
    shared::StatusLevelText(5, std::to_string(tournament.NumTeeGroups()) + " tee groups");
    shared::StatusLevelText(6, std::to_string(tournament.RoundType()) + " holes");
    StatusBar->setText(qs(shared::StatusLevelText(7, "Viewing trial " + std::to_string(tournament.ActiveTrial()) +
                                                         " of  " + std::to_string(tournament.NumTrials()))));
  }

  // The tip is hidden only when it is no longer wanted: hiding it and showing it again at once,
  // as every refresh of a start did, can leave it hidden under a window manager that handles
  // the unmapping after the new mapping.
  const bool rosterShown = MGrid->isVisibleTo(this);
  // isVisibleTo leaves aside whether the window itself is on screen yet, so the check also holds
  // during the start. Loading all rosters and finding nobody counts as empty as well.
  const bool emptyRoster = rosterShown && rosterGrid().MaxRows() < 1;
  if (!emptyRoster) hideTip();
  if (rosterShown) {
    EditPlayer->setVisible(!emptyRoster);
    DeletePlayer->setVisible(!emptyRoster);
    menuItem("MEditPlayer")->setVisible(true);
    menuItem("MDeletePlayer")->setVisible(!emptyRoster);
  }
  if (emptyRoster) showEmptyRosterTip();
}

void KRMain::showEmptyRosterTip() {
  shared::TipBox& tip = shared::TipBox::instance();
  tip.SetMessageType(-1);
  tip.SetMessageTitle("No players are in roster- " + ComboRosters->itemText(0).toStdString());
  tip.SetMessageText(
      "1. To add a new player click the 'New' button.\n\n"
      "2. To see another roster, pull down the ROSTER menu and select 'Open Existing Roster'\n\n"
      "3. To see all rosters, pull down the ROSTER menu, select 'Open Existing Roster', and load '(Show All "
      "Rosters)'");
  // The tip window is reached only through the Qt prompter; with another prompter the cast gives
  // null and the placing is skipped.
  if (auto* qt = dynamic_cast<platform::QtPrompter*>(&platform::prompter())) {
    platform::TipWindow& window = qt->modelessTipWindow();
    const QRect screen = (this->screen() ? this->screen() : QApplication::primaryScreen())->availableGeometry();
    // Puts the tip in the top right corner, counting its frame: with a right edge of 1919 and a
    // width of 400 it starts at 1519.
    window.move(screen.right() - window.frameGeometry().width(), screen.top());
  }
}

void KRMain::hideTip() {
  if (auto* qt = dynamic_cast<platform::QtPrompter*>(&platform::prompter())) qt->modelessTipWindow().hide();
}

// ---- The roster pane ------------------------------------------------------------------------------

platform::GridModel& KRMain::rosterGrid() { return rosterPane_->grid(); }
platform::GridView& KRMain::rosterGridView() { return rosterPane_->view(); }
long KRMain::recordSearchHint() const { return rosterPane_->recordSearchHint(); }
long KRMain::nameColumn() const { return rosterPane_->columns().name; }
long KRMain::idColumn() const { return rosterPane_->columns().id; }
long KRMain::printColumn() const { return rosterPane_->columns().print; }

void KRMain::LoadMembershipRoster() {
  model::ProgramClass& program = program_.data->program();
  if (program.ActiveRoster() > 0) {
    // ClubName() below gives the name from this record, so the record is read first.
    program.GetRosterRecord(program.ActiveRoster());
    ComboRosters->setItemText(0, qs("Roster - " + program.ClubName()));
  } else {
    ComboRosters->setItemText(0, "Show ALL Rosters");
  }
  rosterPane_->load();
  // The list is shared with the sheet tab, where it names the sheet's view; a roster load on
  // another tab must leave that text alone.
  if (currentTab_ == kMembershipTab) ComboViews->setItemText(0, qs("View - " + program.LastRosterViewLoaded()));
  RefreshStatusLine();
}

void KRMain::LoadDefaultRosterView(bool saveFirst) { rosterPane_->LoadDefaultRosterView(saveFirst); }

void KRMain::LoadDefaultSheetView(bool saveFirst) { sheetPane_->LoadDefaultSheetView(saveFirst); }

void KRMain::FillMembershipGrid() { rosterPane_->FillMembershipGrid(); }

void KRMain::SaveGridViews(bool reload) {
  // saveView() stands first in the condition so that it runs even when no reload is wanted.
  if (rosterPane_->saveView() && reload) LoadMembershipRoster();
  if (sheetPane_->saveView() && reload) sheetPane_->LoadTournamentSheet();
}

void KRMain::MSortRoster_Click() { rosterPane_->MSortRoster_Click(); }

bool KRMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SignUpFrame) return dragDivider(*event) || QMainWindow::eventFilter(watched, event);
  const bool opens = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress;
  if (!opens || (watched != ComboTournaments && watched != ComboRosters))
    return QMainWindow::eventFilter(watched, event);
  // While loading, the press does nothing, but it is still swallowed below, so the one-item list
  // does not drop down.
  if (!isLoading()) {
    if (watched == ComboTournaments)
      selectTab(kChangeTournamentTab);
    else
      MCreateNewRoster_Click();
  }
  return true;
}

// The sign-up frame is the divider between the two grids: grabbed with the mouse, it follows
// the pointer, keeping the offset at which it was grabbed.
bool KRMain::dragDivider(QEvent& event) {
  const auto type = event.type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) return false;
  const auto& mouse = static_cast<QMouseEvent&>(event);
  if (type == QEvent::MouseButtonPress && mouse.button() == Qt::LeftButton) {
    dividerGrab_ = mouse.position().x();
    return true;
  }
  // Moves and releases without a grab are left to the default handling.
  if (!dividerGrab_) return false;
  // Mouse positions are relative to the frame, which moves during the drag, so the frame's own x
  // is added. Grabbed at 10 with the frame at 300, a pointer at 60 gives 300 + 60 - 10 = 350.
  const double pointer = SignUpFrame->x() + mouse.position().x();
  signUpDividerLeft_ = static_cast<long>(platform::pixelsToTwips(static_cast<int>(pointer - *dividerGrab_)));
  // The grab ends after its offset was used, so the place of the release counts as well. layOut
  // then keeps the divider within its limits.
  if (type == QEvent::MouseButtonRelease) dividerGrab_.reset();
  layOut();
  return true;
}

// ---- Layout -------------------------------------------------------------------------------------

void KRMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!isMinimized()) layOut();
}

void KRMain::layOut() {
  QWidget* client = centralWidget();
  // A smaller client area is laid out as if it had the minimum size, which keeps the differences
  // below positive.
  const double width = std::max<double>(kMinInnerWidth, platform::pixelsToTwips(client->width()));
  const double height = std::max<double>(kMinInnerHeight, platform::pixelsToTwips(client->height()));
  placeInTwips(MenuIconBar, 0, 0, width, kToolBarHeight);
  placeInTwips(ComboTournaments, 4100, 75, width - 4100, kListHeight);
  placeInTwips(TabforActiveSheet, 0, kTabTop, width, kTabHeight);
  placeInTwips(ComboRosters, 25, kListTop, 3500, kListHeight);
  placeInTwips(ComboViews, 3600, kListTop, 3500, kListHeight);
  placeInTwips(ComboSex, 7200, kListTop, 1500, kListHeight);

  const double barTop = height - kBottomBarHeight;
  placeInTwips(BottomBar, 0, barTop, width, kBottomBarHeight);
  placeInTwips(StatusFrame, width - 2000, 390, 2000, 300);
  Working1->setGeometry(StatusFrame->rect());
  placeInTwips(StatusBar, 0, 420, width - 2000 - 50, 270);

  // The 1175 is kGridTop plus a gap of 35. With a height of 8000 the bar starts at 7280 and the
  // grid is 6105 high, ending at 7245.
  const double gridHeight = barTop - 1175;
  if (currentTab_ == kMembershipTab) {
    rosterPane_->layOut({25, kGridTop, width - 25, gridHeight});
  } else if (currentTab_ == kSignUpTab) {
    // The limited value is stored back, so a drag past the edge leaves nothing to undo. A width of
    // 10000 allows 2000 to 7000, and a divider at 8000 becomes 7000. The inner max ensures that
    // the upper limit is not under the lower one, as std::clamp requires.
    signUpDividerLeft_ = static_cast<long>(std::clamp<double>(
        signUpDividerLeft_, kDividerMin, std::max<double>(kDividerMin, width - kDividerRightMargin)));
    rosterPane_->layOut({0, kGridTop, double(signUpDividerLeft_), gridHeight});
    placeInTwips(SignUpFrame, signUpDividerLeft_, kGridTop, kSignUpFrameWidth, gridHeight);
    // The sheet overlaps the frame by 5 twips: a divider at 4000 puts the frame's right edge at
    // 4900 and the sheet at 4895.
    const double sheetLeft = signUpDividerLeft_ + kSignUpFrameWidth - 5;
    sheetPane_->layOut({sheetLeft, kGridTop, width - sheetLeft, gridHeight});
  } else if (currentTab_ == kSheetTab) {
    // The view list moves right of the round tabs.
    const double roundTabsRight = sheetPane_->layOut({0, kGridTop, width, gridHeight});
    // Round tabs that end at 4000 move the list to 4100; if they end at 3000 it stays at 3600.
    placeInTwips(ComboViews, std::max(3600.0, roundTabsRight + 100), kListTop, 3500, kListHeight);
  }
  // A pane that this tab does not show was not laid out above, so its search box is placed
  // separately.
  if (currentTab_ != kMembershipTab && currentTab_ != kSignUpTab) rosterPane_->placeSearchBox();
  if (currentTab_ != kSignUpTab && currentTab_ != kSheetTab) sheetPane_->placeSearchBox();
  // Starting a running timer sets it back, so a quick run of resizes leads to one final height
  // correction.
  ResizeTimer.start(1);
}

}  // namespace kr::main
