/*
 * Shows a report in a window with a title band, a header grid, a body grid and a bottom bar, and
 * prints, exports or hands over what is on screen. The core holds the report's state and grids;
 * the window passes user actions to it, and the core calls back into applyControls when enabled
 * state, caption, status or pointer change. The first show starts a timer that opens the report
 * choice. Printing and handing over need a report on screen, and without one they show a notice
 * and queue that choice again.
 */
#include "reports/ui/ReportCustViewer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/GridPrinter.h"
#include "platform/ui/GridView.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "reports/standard/viewer/ReportHandOver.h"
#include "reports/standard/ReportMenu.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/cards/ScoreCards.h"
#include "reports/ui/GridPrintReport.h"
#include "reports/ui/ReportFinder.h"
#include "reports/ui/ReportViewerDialogs.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::reports::ui {

namespace {

// These sizes are in twips and go through twipsToPixels before they reach a widget. Three header
// lines of 285 give the header grid its least height of 855.
constexpr long kTitleBandHeight = 225;
constexpr long kBottomBarHeight = 450;
constexpr long kHeaderLineHeight = 285;
constexpr long kHeaderGridHeight = 3 * kHeaderLineHeight;
constexpr long kWorkingWidth = 2400, kWorkingHeight = 900;
constexpr long kCountsBetweenRepaints = 100;

using platform::qs;

}  // namespace

// The working frame: what is being done and how far it is.
class ReportCustViewer::Progress : public ReportProgress {
 public:
  Progress(QFrame& frame, QLabel& text, QLabel& count) : frame_(frame), text_(text), count_(count) {}
  void showWorking(std::string_view description) override {
    text_.setText(qs(std::string(description)));
    count_.clear();
    // The frame is centred again for each task, since the window may have been resized. For a
    // parent 1000 pixels wide and a frame of 160, the left edge is at 420.
    const QWidget* window = frame_.parentWidget();
    frame_.move((window->width() - frame_.width()) / 2, (window->height() - frame_.height()) / 2);
    frame_.show();
    frame_.raise();
    // Paints at once, because a long task may not return to the event loop, where an ordinary
    // update would be drawn.
    frame_.repaint();
  }
  void showCount(long count) override {
    count_.setNum(static_cast<int>(count));
    // Counts such as 0, 100 and 200 are painted immediately; the ones between just set the text,
    // so that painting does not slow the work.
    if (count % kCountsBetweenRepaints == 0) count_.repaint();
  }
  void hideWorking() override { frame_.hide(); }

 private:
  QFrame& frame_;
  QLabel& text_;
  QLabel& count_;
};

ReportCustViewer::ReportCustViewer(model::DataContext& context, model::GridSort& sorter,
                                   std::filesystem::path programFolder, ViewerCompanions companions, QWidget* parent,
                                   ReportDialogs* dialogs)
    : QMainWindow(parent),
      context_(context),
      sorter_(sorter),
      programFolder_(std::move(programFolder)),
      companions_(std::move(companions)) {
  setObjectName("ReportCustViewer");
  // Closing deletes the window, so it must be created with new, and a plain pointer to it is
  // invalid after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  // Progress keeps references to the working widgets, so they must exist before it is made.
  buildControls();
  progress_ = std::make_unique<Progress>(*WorkingFrame, *WorkingLabel, *WorkingCount);
  ReportViewerDialogs* windows = nullptr;
  if (dialogs == nullptr) {
    auto own = std::make_unique<ReportViewerDialogs>(context_, sorter_, this);
    windows = own.get();
    ownDialogs_ = std::move(own);
    dialogs = windows;
  }
  core_ = std::make_unique<ReportViewerCore>(context_, sorter_, *dialogs, *progress_);
  // The core needs the dialogs to be constructed and the dialogs need the core's sort grid, so the
  // grid is handed over afterwards. Dialogs passed in by the caller are not given it here.
  if (windows != nullptr) windows->setSortGrid(core_->SortGrid());
  core_->setPaperFor(
      [](const platform::GridPrintSettings& print) { return platform::paperFor(platform::sharedPrinter(), print); });
  core_->setControlsChanged([this] { applyControls(); });
  core_->fields().layoutName.clear();
  core_->fields().includeAllTeams = false;

  auto* central = centralWidget();
  auto* layout = qobject_cast<QVBoxLayout*>(central->layout());
  ReportHeader = new platform::GridView(core_->HeaderGrid(), central);
  ReportHeader->setObjectName("ReportHeader");
  ReportHeader->setFixedHeight(platform::twipsToPixels(kHeaderGridHeight));
  Grid1 = new platform::GridView(core_->BodyGrid(), central);
  Grid1->setObjectName("Grid1");
  // The layout already holds the title band and the bottom bar. Inserting at 1 and then 2 gives
  // title, header, body, bar, and the stretch of 1 lets the body take the spare height.
  layout->insertWidget(1, ReportHeader);
  layout->insertWidget(2, Grid1, 1);
  connect(Grid1, &platform::GridView::ColWidthChange, this, [this](long col) { core_->BodyColumnWidthChanged(col); });
  connect(Grid1, &platform::GridView::RowHeightChange, this, [this](long row) { core_->BodyRowHeightChanged(row); });

  buildMenus();
  shared::ApplyFonts(this);
  applyControls();
  OpenTimer.setSingleShot(true);
  OpenTimer.setInterval(kOpeningDelayMs);
  connect(&OpenTimer, &QTimer::timeout, this, [this] {
    activateWindow();
    ReportsMenu_Click();
  });
}

// Qt deletes child widgets in the base class destructor, which runs after the members, core_ among
// them, are destroyed. Hence the views are deleted by hand here.
ReportCustViewer::~ReportCustViewer() {
  // The override cursor belongs to the whole application, so a viewer destroyed while busy must
  // take back the one it set, or the wait cursor would stay.
  if (busyCursor_) QApplication::restoreOverrideCursor();
  // The views go before the grids they show.
  delete ReportHeader;
  delete Grid1;
}

void ReportCustViewer::buildControls() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(platform::twipsToPixels(25), 0, 0, 0);
  layout->setSpacing(0);
  ReportName = new platform::TextLabel(central);
  ReportName->setObjectName("ReportName");
  ReportName->setFixedHeight(platform::twipsToPixels(kTitleBandHeight));
  ReportName->setAutoFillBackground(true);
  ReportName->setStyleSheet("background-color: #008000; color: white; font-weight: bold;");
  layout->addWidget(ReportName);

  BottomBar = new QFrame(central);
  BottomBar->setObjectName("BottomBar");
  BottomBar->setMinimumHeight(platform::twipsToPixels(kBottomBarHeight));
  auto* bar = new QHBoxLayout(BottomBar);
  bar->setContentsMargins(4, 2, 4, 2);
  PrintButton = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView), "&Print", BottomBar);
  PrintButton->setObjectName("PrintButton");
  PrintButton->setIcon(QIcon::fromTheme("document-print", PrintButton->icon()));
  connect(PrintButton, &QPushButton::clicked, this, [this] { PrintReport(1); });
  MessageText = new platform::TextLabel(BottomBar);
  MessageText->setObjectName("MessageText");
  MessageText->setFrameShape(QFrame::Panel);
  MessageText->setFrameShadow(QFrame::Sunken);
  ExitButton = new QPushButton("E&xit", BottomBar);
  ExitButton->setObjectName("ExitButton");
  QFont bold = ExitButton->font();
  bold.setBold(true);
  ExitButton->setFont(bold);
  connect(ExitButton, &QPushButton::clicked, this, &QWidget::close);
  // Escape goes through the button's click, which does nothing while the button is disabled, so it
  // cannot close the window while commands are off.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, ExitButton, &QPushButton::click);
  bar->addWidget(PrintButton);
  bar->addWidget(MessageText, 1);
  bar->addWidget(ExitButton);
  layout->addWidget(BottomBar);
  setCentralWidget(central);

  // The working frame is a child of the central widget but not part of its layout, so it can float
  // over the grids and be moved freely.
  WorkingFrame = new QFrame(central);
  WorkingFrame->setObjectName("WorkingFrame");
  WorkingFrame->setFrameShape(QFrame::Box);
  WorkingFrame->setAutoFillBackground(true);
  WorkingFrame->resize(platform::twipsToPixels(kWorkingWidth), platform::twipsToPixels(kWorkingHeight));
  auto* working = new QVBoxLayout(WorkingFrame);
  WorkingLabel = new platform::TextLabel(WorkingFrame);
  WorkingLabel->setAlignment(Qt::AlignCenter);
  WorkingCount = new platform::TextLabel(WorkingFrame);
  WorkingCount->setAlignment(Qt::AlignCenter);
  working->addWidget(WorkingLabel);
  working->addWidget(WorkingCount);
  WorkingFrame->hide();
}

void ReportCustViewer::buildMenus() {
  QMenuBar* bar = menuBar();
  // Each action is also recorded under its object name, which is the key that menuAction and the
  // editor menu look up later.
  auto add = [this](QMenu* menu, const char* name, const char* caption, std::function<void()> run) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, std::move(run));
    actions_[name] = action;
    return action;
  };
  QMenu* file = bar->addMenu("&File ");
  file->menuAction()->setObjectName("FileMenu");
  add(file, "PrintMenu", "&Print...", [this] { PrintReport(1); });
  add(file, "PreviewMenu", "P&rint Preview...", [this] { PrintReport(2); });
  file->addSeparator();
  add(file, "ExportMenu", "&Export to...", [this] { PrintReport(4); });
  file->addSeparator();
  add(file, "CloseMenu", "&Close", [this] { ExitButton->click(); });

  QAction* reports = bar->addAction("&Reports  ");
  reports->setObjectName("ReportsMenu");
  connect(reports, &QAction::triggered, this, &ReportCustViewer::ReportsMenu_Click);
  actions_["ReportsMenu"] = reports;

  QMenu* tools = bar->addMenu("&Tools ");
  tools->menuAction()->setObjectName("ToolsMenu");
  add(tools, "ResetColumnWidths", "Reset Column Widths", [this] { ResetColumnWidths_Click(); });

  QMenu* internet = bar->addMenu("&Internet ");
  internet->menuAction()->setObjectName("InternetMenu");
  add(internet, "SaveForWebsite", "&Save current Report for display on website...", [this] { SaveForWebsite_Click(); });
  internet->addSeparator();
  add(internet, "Tarvish", "&Tarvish", [this] { Tarvish_Click(); })->setShortcut(QKeySequence("Ctrl+W"));

  EditorMenu = bar->addMenu(" &Editor ");
  EditorMenu->menuAction()->setObjectName("EditorMenu");
  add(EditorMenu, "SendToEditor", "Send current 'report' to Editor...", [this] { SendToEditor_Click(); });
  EditorMenu->addSeparator();
  // The doubled ampersand is displayed as a single one; one alone would mark a shortcut letter.
  add(EditorMenu, "RunEditor", "Run Editor - (Edit reports, views, && sheets previously saved)",
      [this] { RunEditor_Click(); });
  // Checked each time the menu opens, so the entry follows the report on screen without being
  // updated elsewhere.
  connect(EditorMenu, &QMenu::aboutToShow, this,
          [this] { actions_["SendToEditor"]->setEnabled(reportOnScreen(core_->fields())); });
  // The menus are recorded too, since applyControls enables and disables them by these names; a
  // name missing from the map is skipped there.
  for (QMenu* menu : {file, tools, internet, EditorMenu})
    actions_[menu->menuAction()->objectName()] = menu->menuAction();
}

QAction* ReportCustViewer::menuAction(const QString& name) const {
  const auto it = actions_.find(name);
  return it == actions_.end() ? nullptr : it->second;
}

void ReportCustViewer::applyControls() {
  const ViewerControls& controls = core_->controls();
  for (const char* menu : {"FileMenu", "ReportsMenu", "ToolsMenu", "InternetMenu", "EditorMenu"})
    if (QAction* action = menuAction(menu)) action->setEnabled(controls.commandsEnabled);
  PrintButton->setEnabled(controls.commandsEnabled);
  ExitButton->setEnabled(controls.commandsEnabled);
  ReportHeader->setEnabled(controls.commandsEnabled);
  Grid1->setEnabled(controls.bodyEnabled);
  // Override cursors stack, so one is set or removed only when the busy state changes. Two busy
  // updates followed by an idle one make one set and one restore; setting it twice would leave the
  // wait cursor behind.
  if (controls.busyPointer != busyCursor_) {
    busyCursor_ = controls.busyPointer;
    if (busyCursor_)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  }
  fitHeaderRows();
  setWindowTitle(qs(controls.caption));
  MessageText->setText(qs(controls.status));
}

// The header's three lines take the height of their title font, so a large title is not cut.
void ReportCustViewer::fitHeaderRows() {
  platform::GridModel& header = core_->HeaderGrid();
  header.SetDisplayColHeaders(false);
  header.SetDisplayRowHeaders(false);
  // Heights are summed in twips. Lines needing 285, 400 and 285 give 970, while short lines give
  // 855, the least height. The frame's top and bottom borders are added after the conversion
  // because they are already in pixels.
  long height = 0;
  for (long row = 1; row <= header.MaxRows(); ++row) {
    header.SetRowHeight(row, std::max(header.tallestText(row), kHeaderLineHeight));
    height += header.RowHeight(row);
  }
  ReportHeader->setFixedHeight(platform::twipsToPixels(std::max(height, kHeaderGridHeight)) +
                               2 * ReportHeader->frameWidth());
}

void ReportCustViewer::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // A window can be shown more than once, for example after being hidden, but the report choice
  // opens by itself the first time only.
  if (opened_) return;
  opened_ = true;
  OpenTimer.start();
}

void ReportCustViewer::closeEvent(QCloseEvent* event) {
  // Stopping the timer keeps the report choice from opening on a window that is closing. The state
  // is saved before the event is accepted, while the core still exists.
  OpenTimer.stop();
  core_->SaveReportState(true);
  event->accept();
}

// The zero delay lets the current handler return to the event loop first, so repeated refusals do
// not nest calls inside each other. The call is dropped if the viewer is destroyed before then.
void ReportCustViewer::reopenReportsMenu() { QTimer::singleShot(0, this, &ReportCustViewer::ReportsMenu_Click); }

std::string ReportCustViewer::runFinder() {
  // A finder_ that has been set takes the place of the dialog and supplies the choice directly.
  if (finder_) return finder_();
  ReportFinder finder(context_, sorter_, this);
  finder.exec();
  return finder.ReturnResult();
}

void ReportCustViewer::ReportsMenu_Click() {
  // The state of the current report is saved before the choice, because running the choice may
  // replace that report.
  core_->SaveReportState(true);
  ReportRun run{*core_, context_};
  const ReportMenuOutcome outcome = runReportChoice(run, runFinder());
  if (outcome == ReportMenuOutcome::Refused) reopenReportsMenu();
}

// Index 4 exports straight away; other values open the print dialog, so 1 and 2 from the menus
// take the same path here.
void ReportCustViewer::PrintReport(int index) {
  ReportViewerFields& fields = core_->fields();
  const bool scoreCards = isScoreCardReport(fields.reportTitle);
  // Score cards are rebuilt before an export, ahead of the check for a report on screen, and a
  // failed rebuild ends the request.
  if (scoreCards && index == 4 && !rebuildScoreCards()) return;
  if (!reportOnScreen(fields)) {
    platform::showMessage(kViewBeforePrinting, "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    reopenReportsMenu();
    return;
  }
  platform::GridModel& body = core_->BodyGrid();
  if (fields.rebuildBeforePrint) {
    // The body is saved to its layout and loaded back before the report is displayed again, so the
    // rebuild starts from the grid as it stands. Without a layout this step is skipped and the
    // display still runs.
    if (GridClass* layout = core_->layout()) {
      layout->SaveGridReport(fields.layoutName, fields.layoutExtension, &body);
      layout->LoadGridReport(fields.layoutName, fields.layoutExtension, &body);
    }
    // Copies are passed because fields refers to the core's own state, which could change during
    // the call that is reading the names.
    const std::string name = fields.layoutName, extension = fields.layoutExtension;
    core_->DisplayCustomReport(name, extension, true);
    core_->FinishReportView(true);
  }
  // The layout is fetched again since the rebuild may have changed it. With one golfer a row, or
  // no layout, the rebuild flag is cleared; with two a row it keeps its value, so a set flag makes
  // the next print rebuild again.
  const GridClass* layout = core_->layout();
  const bool oneGolferARow = layout == nullptr || layout->ReportGolferPerRow() <= 1;
  if (oneGolferARow) fields.rebuildBeforePrint = false;

  // Row and column headers are turned off and the grid is cut to its data rows while the dialog
  // works on it; the headers come back at the end.
  body.SetDisplayColHeaders(false);
  body.SetDisplayRowHeaders(false);
  body.SetMaxRows(body.dataRowCount());
  GridPrintReport dialog(context_.dataFolder(), this);
  dialog.SetNotifyIfReformatChangesPageCount(!oneGolferARow);
  dialog.SetGridName(fields.layoutName);
  dialog.SetFileExtension(fields.layoutExtension);
  dialog.SetworkingGrid(&body);
  dialog.SetCanidateForNoHeaderOnLastPage(fields.noHeaderOnLastPage);
  dialog.SetStartRowForLastPage(fields.startRowOfLastPage);
  if (scoreCards) {
    // The cards print as built; the landscape card keeps the style its build stored.
    dialog.exportButton()->hide();
    dialog.styleOption(PrintStyle::Smart)->hide();
    dialog.styleOption(PrintStyle::Landscape)->hide();
  }
  // The tag is how the dialog reports back. Clearing it first keeps a "PRINTED" or "SAVED" from an
  // earlier run from being taken as the result of this one.
  body.SetTag("");
  if (index == 4)
    dialog.exportButton()->click();
  else
    dialog.exec();
  if (body.Tag() == "PRINTED" || body.Tag() == "SAVED") MessageText->setText(kPrintingFinished);
  body.SetDisplayColHeaders(true);
  body.SetDisplayRowHeaders(true);
}

bool ReportCustViewer::rebuildScoreCards() {
  ReportRun run{*core_, context_};
  return RebuildScoreCardsForExport(run);
}

bool ReportCustViewer::handOver(bool forEditor) {
  // Score cards are rebuilt before the check for a report on screen. A false result from any of
  // these steps tells the caller not to start the companion program.
  if (isScoreCardReport(core_->fields().reportTitle) && !rebuildScoreCards()) return false;
  if (!reportOnScreen(core_->fields())) {
    platform::showMessage(kViewBeforeSending, "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    reopenReportsMenu();
    return false;
  }
  if (!saveReportHandOver(*core_, programFolder_, forEditor, context_.tournament().Name())) {
    platform::showMessage(kHandOverNotSaved, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return false;
  }
  return true;
}

void ReportCustViewer::SaveForWebsite_Click() {
  // The hand-over comes first in the condition, so the report is saved even when no upload
  // callback is set, and the upload starts only after a successful save.
  if (handOver(false) && companions_.startUpload) companions_.startUpload(core_->fields().reportTitle);
}

void ReportCustViewer::SendToEditor_Click() {
  // The editor is started with true once a report has been saved for it, and with false when it is
  // run on its own.
  if (handOver(true) && companions_.startEditor) companions_.startEditor(true);
}

void ReportCustViewer::RunEditor_Click() {
  if (companions_.startEditor) companions_.startEditor(false);
}

void ReportCustViewer::Tarvish_Click() {
  if (companions_.openWebServices) companions_.openWebServices();
}

void ReportCustViewer::ResetColumnWidths_Click() { core_->ResetColumnWidths(); }

}  // namespace kr::reports::ui
