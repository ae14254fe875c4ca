/*
 * The sheet shows the players of the active round in tGrid_, under team headers or as a flat list,
 * and turns clicks, keys, menus and drags into changes of the tournament. rows().code tells what a
 * grid row stands for, and the handlers look there before they act. sheet_ or a dialog then
 * changes the data, and either the rows concerned are rewritten or FillTournamentSheet rebuilds
 * the whole grid. A view must be loaded into sheetView_ before a fill, since the fill takes its
 * columns from there. Sign-up and removal move golfers between this grid and the roster pane, and
 * signals tell the frame when its status line, layout or roster is out of date.
 */
#include "main/ui/SheetPane.h"

#include <QCheckBox>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QScrollBar>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>

#include "main/ProgramValues.h"
#include "main/RosterGrid.h"
#include "main/WorkTab.h"
#include "main/sheet/Trials.h"
#include "main/ui/TypeAheadBox.h"
#include "main/ui/CopyFromRoundToRoundOptions.h"
#include "main/ui/RosterPane.h"
#include "main/ui/ScoreCard.h"
#include "main/ui/SortWhat.h"
#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "model/MatchFiles.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/QtText.h"
#include "reports/DataColumnValues.h"
#include "platform/ui/RowDragPicture.h"
#include "shared/TipBox.h"
#include "shared/ui/Working.h"

namespace kr::main {

using platform::GridRange;

namespace {

// One column of the built-in default view. LoadDefaultSheetView puts the width and header over
// those of the column definition found under the key.
struct DefaultSheetColumn {
  const char* key;
  std::int16_t width;
  const char* header;
};
// The order here is the order on the sheet, counted from kFirstViewColumn. The table is used only
// when no default view can be loaded.
constexpr DefaultSheetColumn kDefaultSheetColumns[] = {
    {"TLockFlag0", 550, "Lock"},
    {"IDNum", 550, "ID#"},
    {"LFName", 1800, "Golfer"},
    {"TTeamNumber0", 600, "Team"},
    {"TFlight0", 575, "Flight"},
    {"TGrossHandicap0", 600, "Gross Hcp"},
    {"TTourHandicap0", 600, "Tour Hcp"},
    {"TGrossTotal0", 625, "Score"},
    {"TCart0", 450, "Cart"},
    {"TPreferredTime0", 600, "Pref Time"},
    {"TGroupNumber0", 525, "Tee Grp"},
    {"TTee0", 625, "Tee"},
    {"TTeeTime0", 825, "Time"},
    {"TStartHole0", 600, "Hole"},
    {"TReportFlags0", 800, "Report Flags"},
};

}  // namespace

SheetPane::SheetPane(QWidget* client, QWidget* bottomBar, RosterPane& roster, ProgramValues& program,
                     reports::DataColumnValues& values, shared::Working& progress, SignUpMarks& signUpMarks)
    : window_(client->window()),
      roster_(roster),
      program_(program),
      values_(values),
      progress_(progress),
      signUpMarks_(signUpMarks),
      sheet_(*program.data, tGrid_, program.gridSort) {
  // The order matters: createPopupMenus stores pointers to the buttons that createButtons makes,
  // and watchDrags connects to tgrid.
  createGrid(*client);
  createSearchBox(*client);
  createRoundTabs(*client);
  createButtons(*bottomBar);
  createPopupMenus();
  watchDrags();
  // The list type is spelled out because the controls have different pointer types, from which the
  // loop could not work out a common one.
  for (QWidget* control :
       std::initializer_list<QWidget*>{tgrid, TSearchText, RoundTab, ScoreCardButton, EditTPlayer, EditTeamButton,
                                       SelectTrialButton, AllTrialsButton, ShowTeams})
    control->hide();
}

SheetPane::~SheetPane() = default;

void SheetPane::createGrid(QWidget& client) {
  tgrid = new platform::GridView(tGrid_, &client);
  tgrid->setObjectName("tgrid");
  tgrid->setCellEditing(false);  // the editors and the score card change what the sheet shows
  // Column 1 holds the drag icon, and a code above 0 marks a player row, so headers show no tip.
  tgrid->setTextTipProvider([this](long col, long row) {
    return col == 1 && rows().code(row) > 0
               ? std::string("Drag and drop icon to reposition player on team, or move to another team")
               : std::string();
  });
  connect(tgrid, &platform::GridView::KeyDown, this, &SheetPane::tgrid_KeyDown);
  connect(tgrid, &platform::GridView::KeyPress, this, &SheetPane::tgrid_KeyPress);
  connect(tgrid, &platform::GridView::RightClick, this, &SheetPane::tgrid_RightClick);
  // The click may have changed the active row, so the buttons are matched to it first. A lock
  // column of 0 means that the view has none.
  connect(tgrid, &platform::GridView::Click, this, [this](long col, long row) {
    showRowButtons();
    if (columns().lock > 0 && col == columns().lock) toggleLock(row);
  });
  // The arrow keys move the active row; the buttons follow when the key is let go.
  connect(tgrid, &platform::GridView::KeyUp, this, [this](int, int) { showRowButtons(); });
  connect(tgrid, &platform::GridView::DblClick, this, [this](long, long row) { tgrid_DblClick(row); });
  connect(tgrid, &platform::GridView::TopLeftChange, this, [this](long, long, long, long) { placeSearchBox(); });
  connect(tgrid, &platform::GridView::LayoutChange, this, &SheetPane::placeSearchBox);
  // The search box lies over the name column, so a width change to the right of that column does
  // not move or resize it.
  connect(tgrid, &platform::GridView::ColWidthChange, this, [this](long col) {
    if (col <= columns().name) placeSearchBox();
  });
}

void SheetPane::createSearchBox(QWidget& client) {
  TSearchText = new TypeAheadBox("TSearchText", &client);
  // The box shares the grid's key handlers, so typing works the same with the focus in either. Its
  // signal carries no shift state, and the handler ignores that argument, hence the 0.
  connect(TSearchText, &TypeAheadBox::keyDown, this,
          [this](int key, bool* swallow) { tgrid_KeyDown(key, 0, swallow); });
  connect(TSearchText, &TypeAheadBox::keyPress, this, &SheetPane::tgrid_KeyPress);
}

void SheetPane::createRoundTabs(QWidget& client) {
  RoundTab = new QTabBar(&client);
  RoundTab->setObjectName("RoundTab");
  RoundTab->setToolTip("Click the event number to move to.");
  RoundTab->setExpanding(false);
  // currentChanged also comes when UpdateRoundTabs rebuilds the strip. Without the drawingTabs_
  // check a mere redraw would ask the user to change rounds.
  connect(RoundTab, &QTabBar::currentChanged, this, [this](int index) {
    if (drawingTabs_) return;
    RoundTab_Click(index);
    tgrid->setFocus();
  });
}

void SheetPane::createButtons(QWidget& bottomBar) {
  ScoreCardButton = namedButton("ScoreCardButton", "Score Card", &bottomBar);
  EditTPlayer = namedButton("EditTPlayer", "Edit Player", &bottomBar);
  EditTeamButton = namedButton("EditTeamButton", "Edit Team", &bottomBar);
  SelectTrialButton = namedButton("SelectTrialButton", "&Select Trial", &bottomBar);
  AllTrialsButton = namedButton("AllTrialsButton", "&View All Trials", &bottomBar);
  ShowTeams = new QCheckBox("Show Teams", &bottomBar);
  ShowTeams->setObjectName("ShowTeams");
  ShowTeams->setChecked(true);
  connect(ScoreCardButton, &QPushButton::clicked, this, &SheetPane::ScoreCardButton_Click);
  connect(EditTPlayer, &QPushButton::clicked, this, &SheetPane::EditTPlayer_Click);
  connect(EditTeamButton, &QPushButton::clicked, this, &SheetPane::EditTeamButton_Click);
  // clicked comes from the user's click and not from setChecked, so the connection below can set
  // the box to the current state without coming back here.
  connect(ShowTeams, &QCheckBox::clicked, this, &SheetPane::ShowTeams_Click);
  connect(SelectTrialButton, &QPushButton::clicked, this, &SheetPane::SelectTrialButton_Click);
  connect(AllTrialsButton, &QPushButton::clicked, this, &SheetPane::allTrialsAsked);
  connect(this, &SheetPane::showTeamsChanged, ShowTeams, &QCheckBox::setChecked);
}

// The pop-up menus of a player row and of a team header; their items press the bottom-bar
// buttons while those are enabled.
void SheetPane::createPopupMenus() {
  const auto clickWhenEnabled = [](QPushButton* target) {
    return [target] {
      if (target->isEnabled()) target->click();
    };
  };
  // tgrid_RightClick finds the items again by these object names and uses the result unchecked, so
  // a renamed item must be renamed there too.
  const auto addItem = [](QMenu* menu, const char* name, const char* caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    return item;
  };
  MenuTPopup = new QMenu(window_);
  MenuTPopup->setObjectName("MenuTPopup");
  connect(addItem(MenuTPopup, "MTPopupRemove", "Remove from tournament"), &QAction::triggered, this,
          &SheetPane::UNSignUpButton_Click);
  connect(addItem(MenuTPopup, "MTPopupEditPlayer", "Edit player's tournament info..."), &QAction::triggered, this,
          clickWhenEnabled(EditTPlayer));
  connect(addItem(MenuTPopup, "MTPopupScoreCard", "Edit player's score card..."), &QAction::triggered, this,
          clickWhenEnabled(ScoreCardButton));
  connect(addItem(MenuTPopup, "MEditRosterInfo", "Edit player's roster info..."), &QAction::triggered, this,
          &SheetPane::MEditRosterInfo_Click);
  MenuTPopup2 = new QMenu(window_);
  MenuTPopup2->setObjectName("MenuTPopup2");
  connect(addItem(MenuTPopup2, "MTPopupEditTeam", "Edit team info..."), &QAction::triggered, this,
          clickWhenEnabled(EditTeamButton));
}

void SheetPane::watchDrags() {
  // Sets the pace of the auto-scroll: one step in 130 ms, somewhat more than seven a second.
  DragTimer.setInterval(130);
  connect(&DragTimer, &QTimer::timeout, this, &SheetPane::DragTimer_Timer);
  // A drag carries the row where the button went down, however far the pointer has moved since.
  connect(tgrid, &platform::GridView::MouseMove, this, [this](int buttons, int, long, long) {
    // The timer runs while a drag is under way, so a move seen then, or with no button held, must
    // not start another drag.
    if (buttons == 0 || DragTimer.isActive()) {
      DragTimer.stop();
      return;
    }
    const auto [col, row] = tgrid->pressedCell();
    // A drag starts on the icon alone: in column 1, while that column has a width, and on a
    // player's row.
    if (col == 1 && tGrid_.ColWidth(1) > 0 && rows().code(row) > 0) startDrag(*tgrid, row, DragOrigin::Sheet);
  });
  connect(&roster_.view(), &platform::GridView::MouseMove, this, [this](int buttons, int, long, long) {
    if (buttons == 0 || DragTimer.isActive()) {
      DragTimer.stop();
      return;
    }
    const auto [col, row] = roster_.view().pressedCell();
    // Golfers can be dragged from the roster on the sign-up tab only.
    if (col == 1 && row >= 1 && tab_ == kSignUpTab) startDrag(roster_.view(), row, DragOrigin::Roster);
  });
  // Drops arrive at the cells of either grid, their frozen columns included.
  for (platform::GridView* target : {tgrid, &roster_.view()}) {
    target->setAcceptDrops(true);
    for (QWidget* surface : target->dropSurfaces()) {
      surface->setAcceptDrops(true);
      surface->installEventFilter(this);
    }
  }
}

// Takes this pane's filter off both grids. It reaches into the roster's view, so it has to be
// called while that view still exists.
void SheetPane::stopWatchingViews() {
  for (platform::GridView* target : {tgrid, &roster_.view()})
    for (QWidget* surface : target->dropSurfaces()) surface->removeEventFilter(this);
}

// Starts an empty view with no columns. FillTournamentSheet gives sheet_ a plain pointer to the
// view, so a fill should follow before sheet_ works on its columns again.
void SheetPane::resetView() { sheetView_ = std::make_unique<reports::GridClass>(program_.dataFolder, &values_); }

bool SheetPane::showTeams() { return sheet_.showTeams(); }

// ---- Loading and filling ------------------------------------------------------------------------

void SheetPane::LoadTournamentSheet() {
  model::DataContext& data = *program_.data;
  if (data.program().ActiveTournament() <= 0) return;
  resetView();
  data.player().IndexPlayersByTeam();
  // A result of 0 or less means that the last view gave no columns; the default view is used then.
  // Nothing is saved first, because resetView has just emptied the view.
  if (sheetView_->LoadGridList(data.program().LastTournamentViewLoaded(), kSheetExtension, &tGrid_, kFirstViewColumn) >
      0) {
    FillTournamentSheet(true);
  } else {
    LoadDefaultSheetView(false);
  }
  emit showTeamsChanged(showTeams());
}

void SheetPane::SelectTrialButton_Click() {
  model::TournamentClass& tournament = program_.data->tournament();
  const int trials = tournament.NumTrials();
  const std::optional<std::string> answer =
      platform::prompter().input({.prompt = selectTrialPrompt(trials),
                                  .title = "TRIAL #",
                                  .defaultText = std::to_string(tournament.ActiveTrial())});
  // A cancelled prompt and an answer that is not a valid trial end the same way, with nothing
  // changed.
  const std::optional<int> trial = answer ? trialFromAnswer(*answer, trials) : std::nullopt;
  if (!trial) return;
  // The order on the sheet belongs to the trial still active, so it is stored before another trial
  // is selected.
  RenumberTeamPositions(false);
  selectTrial(*program_.data, *trial);
  FillTournamentSheet(true);
  emit statusLineOutdated();
}

// The row codes and the grid rows are emptied together, because a code is looked up by its grid
// row number.
void SheetPane::empty() {
  sheet_.rows().clear();
  tGrid_.SetMaxRows(0);
}

void SheetPane::LoadDefaultSheetView(bool saveFirst) {
  model::ProgramClass& program = program_.data->program();
  // Must happen before the view name changes: saveView writes under the last view loaded and
  // refuses the default view, so later the user's layout would not be saved.
  if (saveFirst) {
    RenumberTeamPositions(false);
    saveView();
  }
  program.SetLastTournamentViewLoaded(kDefaultView);
  resetView();
  sheetView_->SetListType("Player");
  const bool loaded = sheetView_->LoadGridList(kDefaultView, kSheetExtension, nullptr, kFirstViewColumn) > 0;
  // Set once more after the load, so the list is a player list whatever the load left there.
  sheetView_->SetListType("Player");
  if (!loaded) {
    sheetView_->SetNumTimesListLoaded(2);
    sheetView_->SetListNumberofColsFrozen(4);
    sheetView_->SetColumnOrder(1, "");
    int col = kFirstViewColumn;
    for (const DefaultSheetColumn& column : kDefaultSheetColumns) sheetView_->SetColumnOrder(col++, column.key);
  }
  sheetView_->FormatGridList(tGrid_, true, kFirstViewColumn);
  // The definitions are looked up after FormatGridList has run. A key without a definition is
  // passed over, and FormatColumnsList then brings the new widths and headers to the grid.
  if (!loaded) {
    for (const DefaultSheetColumn& column : kDefaultSheetColumns) {
      if (reports::GridColumnClass* definition = sheetView_->GridColProp().GridColumns.Find(column.key)) {
        definition->Width = column.width;
        definition->ColumnHeaderName = column.header;
      }
    }
    sheetView_->FormatColumnsList(tGrid_, kFirstViewColumn);
  }
  FillTournamentSheet(true);
}

std::optional<std::vector<long>> SheetPane::playersSortedThroughView(const std::string& view, long column,
                                                                     bool ascending) {
  // Loaded into a view of its own, so sheetView_ keeps its present view when the load fails and
  // the caller gets no list.
  auto loaded = std::make_unique<reports::GridClass>(program_.dataFolder, &values_);
  if (loaded->LoadGridList(view, kSheetExtension, &tGrid_, kFirstViewColumn) <= 0) return std::nullopt;
  sheetView_ = std::move(loaded);
  // The sort is to run over players alone, so the team headers are switched off and the sheet is
  // filled as a flat, unsorted list first. The sheet stays in this state afterwards.
  program_.data->tournament().SetShowTeamsonSheet(0);
  emit showTeamsChanged(false);
  FillTournamentSheet(false);
  return sheet_.sortBy(column, ascending);
}

bool SheetPane::saveView() {
  const std::string view = program_.data->program().LastTournamentViewLoaded();
  // isVisibleTo asks whether the grid would show if its window did, so a layout can still be saved
  // while the window itself is hidden. The default view is refused and so stays as it is.
  if (!tgrid->isVisibleTo(window_) || !sheetView_ || sheetView_->ColumnCount() == 0 || isDefaultView(view))
    return false;
  sheetView_->SaveGridList(view, kSheetExtension, &tGrid_, kFirstViewColumn);
  return true;
}

// Rebuilds the sheet from the data. It ends in UpdateRoundTabs, which also reports the status line
// and the layout as outdated.
void SheetPane::FillTournamentSheet(bool sort) {
  if (!sheetView_) return;
  showSelectTrial();
  const long remembered = tGrid_.ActiveRow();
  tGrid_.SetReDraw(false);
  sheet_.setView(sheetView_.get());
  shared::Working& progress = progress_;
  sheet_.fill(sort, signUpMarks_, [&progress](long position, long range, const std::string& caption, int delay) {
    progress.WorkingTimer(position, range, caption, delay);
  });
  // The row number is kept, not the player on it. If row 40 was active and 25 rows are left, row 1
  // is selected; with no rows at all selectRow just clears the selection.
  selectRow(remembered < 1 || remembered > rows().rows() ? 1 : remembered);
  tGrid_.SetReDraw(true);
  placeSearchBox();
  if (tgrid->isVisible()) tgrid->setFocus();
  UpdateRoundTabs();
}

// Positions are normally taken from the sheet while teams are listed; true asks for it from the
// flat list too, as TSortSheet_Click does after sorting.
void SheetPane::RenumberTeamPositions(bool evenWhenHidden) { sheet_.RenumberTeamPositions(evenWhenHidden); }

void SheetPane::SignUpButton_Click() {
  platform::GridModel& roster = roster_.grid();
  const std::vector<long> selected = roster.selectedRows();
  if (selected.empty() || program_.data->program().ActiveTournament() <= 0) return;
  const long rosterActive = roster.ActiveRow();
  roster.SetReDraw(false);
  tGrid_.SetReDraw(false);
  std::vector<long> golfers;
  // Column 0 of the roster grid holds the golfer's record number; rows without one are passed
  // over.
  for (long row : selected)
    if (const long golfer = static_cast<long>(roster.Value(0, row)); golfer >= 1) golfers.push_back(golfer);
  // The active sheet row goes along with the golfers, which is why dropOnSheet selects the row
  // dropped on before it calls this method.
  selectRow(sheet_.signUp(golfers, tGrid_.ActiveRow(), signUpMarks_));
  // The blind draws (golfer records 1 and 2) stay listed for the next sign-up.
  for (auto row = selected.rbegin(); row != selected.rend(); ++row)
    if (static_cast<long>(roster.Value(0, *row)) > 2) roster.DeleteRows(*row, 1);
  roster.clearSelection();
  // If rows at the end went away, the former active row may no longer exist; the last row is taken
  // then, and none when the roster is empty.
  const long active = std::min(rosterActive, roster.MaxRows());
  if (active >= 1) {
    roster.SetActiveCell(0, active);
    roster.selectBlock(GridRange::rows(active, active));
  }
  roster.SetReDraw(true);
  tGrid_.SetReDraw(true);
  emit statusLineOutdated();
}

void SheetPane::ShowTeams_Click(bool shown) {
  model::TournamentClass& tournament = program_.data->tournament();
  // Callers may ask for the state already shown; nothing is refilled then.
  if (shown == showTeams() || program_.data->program().ActiveTournament() <= 0) return;
  // Players' places within their teams can be read off the sheet only while it lists teams, so
  // they are stored before the change to the flat list.
  if (showTeams()) RenumberTeamPositions(false);
  tournament.SetShowTeamsonSheet(shown ? 1 : 0);
  emit showTeamsChanged(shown);
  FillTournamentSheet(true);
}

void SheetPane::TSortSheet_Click() {
  model::TournamentClass& tournament = program_.data->tournament();
  if (!sortWhat_) sortWhat_ = std::make_unique<SortWhat>(tournament, program_.gridSort, window_);
  platform::GridModel teamGrid;
  sheet_.fillTeamGrid(teamGrid);
  // The team grid lives only as long as this call, while the sort window is kept, so both grids
  // are handed over anew each time.
  sortWhat_->SetTeamGrid(&teamGrid);
  sortWhat_->SetSheetGrid(&tGrid_);
  sortWhat_->exec();
  // The sort window works with the same gridSort and was given two grids, so the sort is pointed
  // at the sheet again before anything is filled.
  program_.gridSort.SetGridToSort(&tGrid_);
  const std::string action = sortWhat_->Action();
  if (action.empty()) return;
  if (action == "OKT") {
    ShowTeams_Click(true);
  } else if (action == "OKPT") {
    // The positions follow the sorted flat list, so each team lists its players in that order.
    window_->setEnabled(false);
    // The grid goes through a flat list, a sort and a second fill; hiding it and disabling the
    // window keeps the user from seeing or touching the steps in between.
    tgrid->hide();
    ShowTeams_Click(false);
    sheet_.sortByStoredKeys();
    // The teams are switched off at this point, so the renumbering has to be forced.
    RenumberTeamPositions(true);
    ShowTeams_Click(true);
    tgrid->show();
    window_->setEnabled(true);
  } else {
    ShowTeams_Click(false);
  }
  FillTournamentSheet(true);
}

void SheetPane::ScoreCardButton_Click() {
  const long row = tGrid_.ActiveRow();
  const long record = rows().code(row);
  if (row < 1 || record <= 0) return;
  ui::openScoreCard(*program_.data, record, window_);
  // The card has saved by the time it returns. The player's row and then the row of the team are
  // rewritten, which spares a whole fill.
  sheet_.WritePlayerRow(row, record);
  sheet_.writeTeamRows({program_.data->player().TourTeamOn()});
  // The selection moves on, so pressing the plus key again opens the next card and a stack of
  // cards can be entered without the mouse.
  MoveToNextPlayerRow();
}

// Stops at the first row below the active one whose code is not negative. With none left the
// selection stays where it is.
void SheetPane::MoveToNextPlayerRow() {
  for (long row = tGrid_.ActiveRow() + 1; row <= tGrid_.MaxRows(); ++row) {
    if (rows().code(row) >= 0) {
      selectRow(row);
      // Grid rows count from 1 and the rows of Qt's model from 0, so grid row 12 is index row 11.
      tgrid->scrollTo(tgrid->model()->index(static_cast<int>(row - 1), 0));
      return;
    }
  }
}

// A row outside the grid clears the selection and selects nothing. The buttons are matched to the
// active row in either case.
void SheetPane::selectRow(long row) {
  tGrid_.clearSelection();
  if (row >= 1 && row <= tGrid_.MaxRows()) {
    tGrid_.SetActiveCell(0, row);
    tGrid_.selectBlock(GridRange::rows(row, row));
  }
  showRowButtons();
}

void SheetPane::showRowButtons() {
  // On other tabs these buttons are left as they are.
  if (tab_ != kSignUpTab && tab_ != kSheetTab) return;
  const SheetRowKind kind = sheetRowKind(rows().code(tGrid_.ActiveRow()));
  for (QPushButton* button : {ScoreCardButton, EditTPlayer}) button->setVisible(kind == SheetRowKind::Player);
  EditTeamButton->setVisible(kind == SheetRowKind::TeamHeader);
}

void SheetPane::showSelectTrial() {
  SelectTrialButton->setVisible(tab_ == kSheetTab && program_.data->tournament().NumTrials() > 1);
}

// A key or double click must not do what the user could not do with the mouse, so a hidden or
// disabled button stays unpressed.
void SheetPane::pressButton(QPushButton* button) {
  if (button->isEnabled() && buttonShown(button)) button->click();
}

// A double click edits the row: a player's tournament info, or a team header's team.
void SheetPane::tgrid_DblClick(long row) {
  if (row < 1 || row > tGrid_.MaxRows()) return;
  // The row is selected first because the button handlers work on the active row, and because this
  // brings up the button that pressButton requires to be shown.
  selectRow(row);
  const SheetRowKind kind = sheetRowKind(rows().code(row));
  if (kind == SheetRowKind::Player) pressButton(EditTPlayer);
  if (kind == SheetRowKind::TeamHeader) pressButton(EditTeamButton);
}

// ---- Round tabs ---------------------------------------------------------------------------------

void SheetPane::RoundTab_Click(int index) {
  moveToRound(index + 1);
  // The tab bar has already switched to the clicked tab. If the user declines the move, this puts
  // it back on the active round.
  UpdateRoundTabs();
}

void SheetPane::UpdateRoundTabs() {
  model::TournamentClass& tournament = program_.data->tournament();
  const int rounds = tournament.NumRounds();
  const int active = tournament.ActiveRound();
  drawingTabs_ = true;
  while (RoundTab->count() > rounds) RoundTab->removeTab(RoundTab->count() - 1);
  while (RoundTab->count() < rounds) RoundTab->addTab(QString());
  // Texts and visibility are reset for all rounds first, since the last drawing may have hidden
  // tabs or given them range captions.
  for (int r = 1; r <= rounds; ++r) {
    RoundTab->setTabText(r - 1, platform::qs(" " + platform::Str(r)));
    RoundTab->setTabVisible(r - 1, true);
  }
  if (active >= 1 && active <= rounds) {
    RoundTab->setCurrentIndex(active - 1);
    RoundTab->setTabText(active - 1, platform::qs(" Viewing Round #" + std::to_string(active) + " on " +
                                                  tournament.DateofRound(active)));
  }
  // With very many rounds the strip shows a window round the active round.
  const int window = active == rounds ? 20 : active == rounds - 1 ? 19 : 18;
  // With 40 rounds and round 25 active the window is 18, so tabs 1 to 7 are hidden and tab 8 reads
  // "1-8". Up to round 18 of such a tournament the result is 0, meaning no tab stands for a range.
  // The wider windows for the last two rounds make up for tabs missing on the right.
  collapsedRound_ = active - window > 0 ? active - window + 1 : 0;
  if (collapsedRound_ > 0) {
    for (int r = 1; r < collapsedRound_; ++r) RoundTab->setTabVisible(r - 1, false);
    RoundTab->setTabText(collapsedRound_ - 1, platform::qs("1-" + std::to_string(collapsedRound_)));
  }
  // Two rounds after the active one stay visible, and at least 20 in all. In the example with
  // round 25 of 40, tab 27 reads "27--40" and tabs 28 to 40 are hidden, which leaves the 20 tabs
  // from 8 to 27.
  const int last = std::max(active + 2, 20);
  if (rounds > last) {
    for (int r = last + 1; r <= rounds; ++r) RoundTab->setTabVisible(r - 1, false);
    RoundTab->setTabText(last - 1, platform::qs(std::to_string(last) + "--" + std::to_string(rounds)));
  }
  drawingTabs_ = false;
  // layOut makes the strip as wide as its tabs, and their captions have just changed.
  emit layoutNeeded();
  emit statusLineOutdated();
}

void SheetPane::moveToRound(int clickedRound) {
  model::TournamentClass& tournament = program_.data->tournament();
  const int active = tournament.ActiveRound();
  if (clickedRound > active) {
    // Forward goes one round at a time, whichever later tab was clicked: from round 3 a click on
    // round 6 offers round 4.
    const int next = active + 1;
    if (platform::showMessage("Move forward to round " + std::to_string(next), "Move forward to round?",
                              platform::MessageButtons::YesNo,
                              platform::MessageIcon::Question) != platform::MessageResult::Yes ||
        next > tournament.NumRounds())
      return;
    sheet_.moveToRound(next);
    CopyFromRoundToRoundOptions copy(*program_.data, program_.dataFolder, window_);
    copy.exec();
    FillTournamentSheet(true);
  } else if (clickedRound < active) {
    platform::MessageRequest ask;
    ask.text = "Move to past round #" + std::to_string(clickedRound);
    ask.title = "Move to past round?";
    ask.buttons = platform::MessageButtons::YesNoCancel;
    ask.icon = platform::MessageIcon::Question;
    // No is the default, so Enter pressed by accident does not leave the round.
    ask.defaultButton = platform::MessageResult::No;
    if (platform::prompter().message(ask) != platform::MessageResult::Yes) return;
    int round = clickedRound;
    // The collapsed tab stands for several rounds, so the number is asked for. The first two
    // characters of the answer are read.
    if (clickedRound == collapsedRound_)
      round =
          static_cast<int>(platform::Val(platform::inputBox("Type ROUND number to move to.", "", "1").substr(0, 2)));
    // The typed number must still be an earlier round; anything else leaves the active round as it
    // is.
    if (round >= active || round < 1) return;
    sheet_.moveToRound(round);
    FillTournamentSheet(true);
  }
}

// ---- Sign-up and removal ------------------------------------------------------------------------

bool SheetPane::confirmMatchFilesRemoved() {
  const long tournament = program_.data->program().ActiveTournament();
  // Without match files there is nothing to lose, so the removal goes on with no question asked.
  if (!model::matchFilesExist(program_.dataFolder, tournament)) return true;
  const std::string answer = platform::inputBox(
      "if you remove this player from the tournament all i-Matches will be removed.  Type YES if you want to do "
      "this.",
      "Notice", "No");
  // An answer beginning with y or Y counts as consent, so anything else, including the preset
  // "No", stops the removal.
  if (platform::UCase(answer.substr(0, 1)) != "Y") return false;
  model::deleteMatchFiles(program_.dataFolder, tournament);
  return true;
}

// Asks about a player in the buffer with scores or in a later round; false when the answer is "NO".
bool SheetPane::confirmRemoval() {
  // The caller must have loaded the player into the buffer. A player without scores in the first
  // round is removed without a question; one with scores in a later round is asked about twice.
  model::PlayerClass& player = program_.data->player();
  const std::string name = player.NameFirst() + " " + player.NameLast();
  const auto ask = [](const std::string& text) {
    shared::TipBox& tip = shared::TipBox::instance();
    tip.SetMessageType(10);
    tip.SetMessageTitle("REMOVE player from tournament?");
    tip.SetMessageText(text);
    return tip.ResultReturned() != "NO";
  };
  const std::string lost =
      " Do you really want to remove the player?  If removed, all info for this tournament will be lost.";
  if (platform::Val(player.TourTotalGross()) > 0 && !ask(name + " has scores posted to this tournament." + lost))
    return false;
  if (program_.data->tournament().ActiveRound() > 1 &&
      !ask(name + " will be removed from ALL rounds in this tournament." + lost))
    return false;
  return true;
}

void SheetPane::UNSignUpButton_Click() {
  const std::vector<long> selected = tGrid_.selectedRows();
  if (selected.empty() || !confirmMatchFilesRemoved()) return;
  std::vector<long> backToRoster;
  tGrid_.SetReDraw(false);
  // The row numbers were collected before the removals, and a removal shortens the list. With rows
  // 5 and 8 selected, a first removal that drops one row makes the second one row 7. The
  // difference in length is counted, so a removal may drop more than one row.
  long shift = 0;
  for (long selectedRow : selected) {
    const long row = selectedRow - shift;
    const long record = rows().code(row);
    if (record <= 0) continue;
    program_.data->player().GetRecord(record, true);
    // The first refusal ends the whole run; players removed before it stay removed.
    if (!confirmRemoval()) break;
    const long before = rows().rows();
    const long golfer = sheet_.removePlayer(row, signUpMarks_);
    shift += before - rows().rows();
    // The blind draws, records 1 and 2, were never taken off the roster by the sign-up, so they
    // are not sent back.
    if (golfer >= 3) backToRoster.push_back(golfer);
  }
  // The selection goes to where the first removed row was, or to the last row if the sheet has
  // become shorter than that.
  selectRow(std::min(selected.front(), rows().rows()));
  tGrid_.SetReDraw(true);
  if (tgrid->isVisible()) tgrid->setFocus();
  emit golfersReturned(backToRoster);
  emit statusLineOutdated();
}

// ---- Drag and drop --------------------------------------------------------------------------------

void SheetPane::startDrag(platform::GridView& grid, long row, DragOrigin origin) {
  platform::GridModel& model = grid.grid();
  const std::vector<long> selected = model.selectedRows();
  std::string what;
  if (selected.size() > 1) {
    what = std::string(origin == DragOrigin::Sheet ? "Move -" : "Signup -") +
           platform::Str(static_cast<double>(selected.size())) + " players";
  } else {
    model::PlayerClass& player = program_.data->player();
    // This loads the record into the shared player buffer just to get the name for the status
    // line.
    player.GetRecord(static_cast<long>(model.Value(0, row)), origin == DragOrigin::Sheet);
    what = std::string(origin == DragOrigin::Sheet ? "Move - " : "Signup - ") + player.NameLast() + ", " +
           player.NameFirst();
  }
  emit statusSectionChanged(1, what);
  // The drag data names only the grid it came from; dropOnSheet takes the row from here.
  dragSourceRow_ = row;
  auto* data = new QMimeData;
  data->setData(kDragFormat, origin == DragOrigin::Sheet ? "sheet" : "roster");
  auto* drag = new QDrag(&grid);
  drag->setMimeData(data);
  platform::setRowDragPicture(*drag, grid, row);
  // exec does not return until the drop or the cancel, so the timer must be running before it.
  DragTimer.start();
  drag->exec(Qt::MoveAction);
  // The button was released during the drag, where the grid did not see it, so the press is ended
  // by hand.
  grid.endPress();
  DragTimer.stop();
  emit statusSectionChanged(1, "");
}

bool SheetPane::dragEvent(QWidget& surface, bool onSheet, QEvent* event) {
  // Where the pointer is over the sheet's cells, in its table's viewport.
  const auto onSheetCells = [this, &surface](const QDropEvent& drag) {
    // A frozen column is a surface with coordinates of its own. Going through tgrid to the
    // viewport makes the row lookup and the auto-scroll work alike from any surface.
    return tgrid->viewport()->mapFrom(tgrid, surface.mapTo(tgrid, drag.position().toPoint()));
  };
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* move = static_cast<QDragMoveEvent*>(event);
      // Drags of another kind are not taken; the event goes on to its usual handling.
      if (!move->mimeData()->hasFormat(kDragFormat)) return false;
      // Kept for DragTimer_Timer, which scrolls on even while the pointer rests and no further
      // move arrives.
      if (onSheet) dragPosition_ = onSheetCells(*move);
      move->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      if (!drop->mimeData()->hasFormat(kDragFormat)) return false;
      const DragOrigin origin = drop->mimeData()->data(kDragFormat) == "sheet" ? DragOrigin::Sheet : DragOrigin::Roster;
      DragTimer.stop();
      if (onSheet) {
        // rowAt counts from 0 and gives -1 below the last row, so adding 1 gives the grid row, or
        // 0 for no row, which dropOnSheet checks for.
        dropOnSheet(tgrid->rowAt(onSheetCells(*drop).y()) + 1, origin);
      } else {
        dropOnRoster(origin);
      }
      drop->acceptProposedAction();
      return true;
    }
    default: return false;
  }
}

// Auto-scroll while a drag is over the sheet: up over the top edge, down below the last row shown.
void SheetPane::DragTimer_Timer() {
  QScrollBar* bar = tgrid->verticalScrollBar();
  if (dragPosition_.y() < tGrid_.RowHeight(1) / 15) {
    // The scroll bar keeps its value within its range, so no check for the first or last row is
    // needed.
    bar->setValue(bar->value() - 1);
  } else if (dragPosition_.y() > tgrid->viewport()->height() - 5) {
    bar->setValue(bar->value() + 1);
  }
}

void SheetPane::dropOnSheet(long row, DragOrigin origin) {
  if (origin == DragOrigin::Roster) {
    // Sign-up starts from the active row, so the row dropped on is made active first. A drop
    // beside the rows keeps the former one.
    if (row >= 1 && row <= rows().rows()) selectRow(row);
    SignUpButton_Click();
    return;
  }
  const long source = dragSourceRow_;
  // The target has to be an existing row, and the source row must still be a player's.
  if (row < 1 || row > rows().rows() || rows().code(source) <= 0) return;
  // Read before dragOnSheet, since the move may put another row in the source's place.
  const long record = rows().code(source);
  tGrid_.SetReDraw(false);
  const Moved moved = dragOnSheet(
      rows(), source, row, [this](long r) { return sheet_.playerTeam(r); },
      program_.data->tournament().NumPlayersPerTeam());
  const int oldTeam = moved.changedTeam ? sheet_.movePlayerToTeam(record, moved.newTeam) : 0;
  // The grid is brought in line with the moved rows first; then both teams concerned, the old and
  // the new, have their rows rewritten.
  sheet_.syncGrid();
  if (moved.changedTeam) sheet_.writeTeamRows({oldTeam, moved.newTeam});
  selectRow(moved.row);
  tGrid_.SetReDraw(true);
}

void SheetPane::dropOnRoster(DragOrigin origin) {
  // Golfers dragged within the roster stay where they are. From the sheet, the selected players
  // are removed.
  if (origin != DragOrigin::Sheet) return;
  UNSignUpButton_Click();
}

// ---- Search box, keys, lock, pop-up ---------------------------------------------------------------

void SheetPane::placeSearchBox() { TSearchText->place(*tgrid, columns().name, *window_); }

// Places the controls in twips, with the round tabs just above the grid, and returns the right
// edge of the tabs so that the caller knows where free space begins.
double SheetPane::layOut(const PaneArea& area) {
  constexpr double kRoundTabsHeight = 300;
  placeInTwips(tgrid, area.left, area.top, area.width, area.height);
  // The strip is as wide as its tabs need.
  const double tabsWidth =
      std::min(std::max(4000.0, platform::pixelsToTwips(RoundTab->sizeHint().width())), area.width - 100);
  // The strip gets at least 4000 but never runs past the area: tabs needing 2500 get 4000, and in
  // an area 3000 wide they get 2900.
  placeInTwips(RoundTab, area.left + 100, area.top - kRoundTabsHeight, tabsWidth, kRoundTabsHeight);
  placeInTwips(ScoreCardButton, area.left + 80, 30, 1500, 360);
  placeInTwips(EditTPlayer, area.left + 80 + 1650, 30, 1450, 360);
  placeInTwips(EditTeamButton, area.left + 80 + 1650 + 1550, 30, 1500, 360);
  placeInTwips(ShowTeams, area.left + 80 + 1650 + 1550 + 1600, 60, 1400, 300);
  const double right = area.left + area.width;
  placeInTwips(SelectTrialButton, right - 2750, 30, 1050, 360);
  placeInTwips(AllTrialsButton, right - 1650, 30, 1600, 360);
  placeSearchBox();
  return area.left + 100 + tabsWidth;
}

bool SheetPane::eventFilter(QObject* watched, QEvent* event) {
  // The surface under the event decides which grid it is for. What dragEvent does not take goes on
  // to QObject.
  for (platform::GridView* target : {tgrid, &roster_.view()}) {
    for (QWidget* surface : target->dropSurfaces())
      if (watched == surface)
        return dragEvent(*surface, target == tgrid, event) || QObject::eventFilter(watched, event);
  }
  return QObject::eventFilter(watched, event);
}

void SheetPane::clearSearch() { TSearchText->clearSearch(); }

void SheetPane::tgrid_KeyDown(int key, int, bool* swallow) {
  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    // Moving by hand ends a search in progress, so the next letter starts a new one.
    case Qt::Key_Down: clearSearch(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // showRowButtons shows one of the two editors at most, so the visible button tells whether
      // the row is a player or a team.
      pressButton(buttonShown(EditTPlayer) ? EditTPlayer : EditTeamButton);
      *swallow = true;
      break;
    case Qt::Key_Space:
      toggleLock(tGrid_.ActiveRow());
      *swallow = true;
      break;
    default: break;
  }
}

void SheetPane::tgrid_KeyPress(int keyAscii, bool* swallow) {
  *swallow = true;
  const long row = tGrid_.ActiveRow();
  if (keyAscii == '-' || keyAscii == '*') {
    // Minus goes one row down and the asterisk one up, held within the grid: the asterisk on row 1
    // stays on row 1. The inner max keeps the upper bound from falling below the lower one when
    // the grid is empty.
    selectRow(std::clamp(row + (keyAscii == '-' ? 1 : -1), 1L, std::max(1L, tGrid_.MaxRows())));
    return;
  }
  if (keyAscii == '=' || keyAscii == '+') {
    // A click from code works on a hidden button too; ScoreCardButton_Click itself turns away rows
    // that are not a player's.
    if (ScoreCardButton->isEnabled()) ScoreCardButton->click();
    return;
  }
  // Space already serves as the lock key in tgrid_KeyDown, so it must not get into the search
  // text.
  if (keyAscii == ' ' || !TSearchText->extend(keyAscii)) return;
  // The roster's search is used for the sheet, so the sheet's name and ID columns are put into the
  // roster's column type.
  const RosterColumns searched{columns().name, columns().id, 0};
  // The result 0 means no match, and the selection stays where it is.
  if (const long found = findRosterMatch(tGrid_, searched, TSearchText->searchText(), row)) {
    selectRow(found);
    tgrid->scrollTo(tgrid->model()->index(static_cast<int>(found - 1), 0));
  }
}

void SheetPane::toggleLock(long row) {
  const long record = rows().code(row);
  // Without a lock column in the view the lock cannot be changed, as the user would not see it.
  // The row is rewritten only if the toggle took effect.
  if (columns().lock == 0 || record <= 0 || !sheet_.toggleLock(record)) return;
  sheet_.WritePlayerRow(row, record);
}

void SheetPane::tgrid_RightClick(long col, long row) {
  const SheetRowKind kind = sheetRowKind(rows().code(row));
  if (row < 1 || (kind != SheetRowKind::Player && kind != SheetRowKind::TeamHeader)) return;
  const bool single = tGrid_.selectedRows().size() <= 1;
  // A selection of several rows is left alone, so that the menu's removal covers all of them.
  if (single) {
    tGrid_.SetActiveCell(col, row);
    tGrid_.selectBlock(GridRange::rows(row, row));
  }
  showRowButtons();
  if (kind == SheetRowKind::TeamHeader) {
    // The menu items press the bottom-bar buttons, so they are shown enabled or disabled as the
    // buttons are at this moment.
    MenuTPopup2->findChild<QAction*>("MTPopupEditTeam")->setEnabled(EditTeamButton->isEnabled());
    MenuTPopup2->popup(QCursor::pos());
    return;
  }
  MenuTPopup->findChild<QAction*>("MTPopupRemove")->setVisible(tab_ == kSignUpTab);
  MenuTPopup->findChild<QAction*>("MTPopupEditPlayer")->setEnabled(EditTPlayer->isEnabled());
  // The score card and the roster info deal with one player, so they are disabled while several
  // rows are selected.
  MenuTPopup->findChild<QAction*>("MTPopupScoreCard")->setEnabled(single && ScoreCardButton->isEnabled());
  MenuTPopup->findChild<QAction*>("MEditRosterInfo")->setEnabled(single);
  MenuTPopup->popup(QCursor::pos());
}

}  // namespace kr::main
