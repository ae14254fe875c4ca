/*
 * Shows the teams of all trials in one grid and lets the user hide columns, print the sheet or
 * pass it to other programs. The sheet is built by a timer shortly after construction, with a
 * progress bar, so the window can appear first. built_ is true only while a finished sheet is at
 * rest; it keeps width changes made by the code from being taken for the user's. The menu commands
 * both save the grid as a report named "working" before they turn to the other program.
 */
#include "pairings/ui/ViewTrials.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "pairings/teams/TrialsSheet.h"
#include "pairings/ui/PairingDialogParts.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/SingleInstance.h"
#include "platform/ui/Twips.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "reports/ui/GridPrintList.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/Working.h"

namespace kr::pairings::ui {

namespace {

constexpr int kPrintDisplayOptions = 31;
constexpr const char* kOnlineServicesTitle = "VelmoraToWeb";
constexpr long kTrialsBeforeRepaint = 4;
// The position of a caption is also the index of its check box and the TrialColumn value that
// HideCheck_Click casts it to, so the order must stay in step with that enum.
const char* const kHideCaptions[] = {"Hide ID Numbers", "Hide names", "Hide handicaps"};

}  // namespace

ViewTrials::ViewTrials(model::DataContext& data, std::filesystem::path programFolder, std::string customerNumber,
                       QWidget* parent)
    : QDialog(parent),
      data_(data),
      programFolder_(std::move(programFolder)),
      customerNumber_(std::move(customerNumber)) {
  setObjectName("ViewTrials");
  setWindowTitle("Xsomes for All Trials");
  setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  buildControls();
  shared::ApplyFonts(this);
  setMinimumSize(platform::twipsToPixels(4000), platform::twipsToPixels(2000));
  Timer1.setSingleShot(true);
  Timer1.setInterval(1);
  connect(&Timer1, &QTimer::timeout, this, &ViewTrials::Timer1_Timer);
  // Started here already, but it can fire only once an event loop runs.
  Timer1.start();
  // The owner's size where no window manager maximises the window.
  if (parent != nullptr) resize(parent->size());
  setWindowState(Qt::WindowMaximized);
}

// Hidden while the sheet its grid shows still lives.
ViewTrials::~ViewTrials() { hide(); }

void ViewTrials::buildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* menus = new QMenuBar(this);
  QMenu* internet = menus->addMenu("&Internet ");
  internet->addAction("&Save schedule for display on website...", this, &ViewTrials::SaveForWebsite_Click);
  QMenu* editor = menus->addMenu(" &Editor");
  editor->addAction("Send schedule to Editor...", this, &ViewTrials::SendToEditor_Click);
  layout->setMenuBar(menus);

  Grid1 = new platform::GridView(grid_, this);
  Grid1->setObjectName("Grid1");
  layout->addWidget(Grid1, 1);
  // A column resized by the user passes its width on through matchTrialColumnWidths. While built_
  // is false, as during the build, resize signals are ignored.
  connect(Grid1->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int) {
    if (!built_) return;
    built_ = false;  // the widths given below come back through this signal
    matchTrialColumnWidths(grid_, section);
    built_ = true;
  });

  auto* bar = new QHBoxLayout;
  QPushButton* help = dialogButton(this, "Help", "Help");
  QPushButton* print = dialogButton(this, "PrintButton", "Print...");
  QPushButton* exit = dialogButton(this, "ViewTrialsExit", "Exit");
  bar->addWidget(help);
  bar->addWidget(print);
  Working1 = new shared::Working(this);
  Working1->setObjectName("Working1");
  Working1->setMinimumSize(platform::twipsToPixels(5000), 24);
  bar->addWidget(Working1);
  CheckFrame = new QGroupBox(this);
  CheckFrame->setObjectName("CheckFrame");
  auto* checks = new QHBoxLayout(CheckFrame);
  for (int j = 0; j < 3; ++j) {
    HideCheck[j] = new QCheckBox(kHideCaptions[j], CheckFrame);
    HideCheck[j]->setObjectName(QString("HideCheck(%1)").arg(j));
    checks->addWidget(HideCheck[j]);
    // j is captured by value, so each box keeps its own index after the loop.
    connect(HideCheck[j], &QCheckBox::toggled, this, [this, j] { HideCheck_Click(j); });
  }
  // Shown only after a successful build, since the boxes act on columns of a finished sheet.
  CheckFrame->hide();
  bar->addWidget(CheckFrame);
  bar->addStretch();
  bar->addWidget(exit);
  layout->addLayout(bar);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
  connect(print, &QPushButton::clicked, this, &ViewTrials::PrintButton_Click);
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
}

void ViewTrials::Timer1_Timer() {
  Timer1.stop();
  // Override cursors stack, so this one needs the restore below on every path; it comes before the
  // message, which should not appear under a wait cursor.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Redrawing is off while the cells fill and is switched on again whatever the outcome.
  grid_.SetReDraw(false);
  const bool built = buildTrialsSheet(data_, grid_, [this](long position, long range) {
    // The first step sets up the bar with its range and caption; every step then moves it.
    if (position == 1) Working1->WorkingTimer(-1, static_cast<double>(range), "Building...", 0);
    Working1->WorkingTimer(static_cast<double>(position), static_cast<double>(range), "", 0);
    // Holds for a single position: with a range of 40 it is 20 + 4 + 1 = 25. With a range of 8 it
    // would be 9, past the end, so a short sheet appears only when complete.
    if (position == range / 2 + kTrialsBeforeRepaint + 1) {  // the first trials show while the rest fill
      grid_.SetReDraw(true);
      // repaint draws at once, whereas update would wait for the event loop, which is blocked
      // during the build.
      Grid1->repaint();
      grid_.SetReDraw(false);
    }
  });
  grid_.SetReDraw(true);
  Working1->WorkingTimer(0, 0, "", 0);
  Working1->hide();
  QApplication::restoreOverrideCursor();
  // Without trials the window stays open, with the check boxes hidden and built_ still false.
  if (!built) {
    platform::prompter().message({.text = "No Trials Calculated", .title = "", .defaultButton = std::nullopt});
    return;
  }
  CheckFrame->show();
  built_ = true;
}

void ViewTrials::HideCheck_Click(int index) {
  // Hiding or showing columns changes widths and so sends the resize signal; the flag stops the
  // handler from answering it.
  built_ = false;
  hideTrialColumns(grid_, static_cast<TrialColumn>(index), HideCheck[index]->isChecked(),
                   data_.tournament().NumPlayersPerTeam());
  // Box index 0 stands for grid column 1, so box 2 passes column 3 as the one whose width is
  // matched.
  matchTrialColumnWidths(grid_, index + 1);
  built_ = true;
}

void ViewTrials::PrintButton_Click() {
  reports::ui::GridPrintList dialog(programFolder_ / "krdata", this);
  dialog.SetGridName("All Trials");
  // The dialog gets a pointer to the live grid, which is sound because exec returns before grid_
  // can go.
  dialog.SetworkingGrid(&grid_);
  dialog.SetDisplayOptions(kPrintDisplayOptions);
  dialog.exec();
}

// Saves the grid as a report called "working" in the given folder. The store's own data path is
// VNData for both callers; only the target folder differs.
bool ViewTrials::saveWorking(const std::filesystem::path& folder) {
  reports::OpenSaveWebReports store;
  store.Initialize();
  store.SetDataPath(programFolder_ / "VNData");
  store.FileInitilize();
  store.SetReportFromProgram("KR");
  store.SetReportType("REPORT/VIEW");
  store.SetReportName("working");
  store.SetReportTypeDetail("Trials for Tournament: " + data_.tournament().Name());
  store.SetWorkingBodyGrid(grid_);
  const bool saved = store.FileSave(folder / "working", true, false);
  Grid1->setFocus();
  return saved;
}

void ViewTrials::SendToEditor_Click() {
  // The save comes first because the editor is told only the report's name. Customer number 123
  // gives the argument "KR:123:working".
  saveWorking(programFolder_ / "VNData");
  if (!platform::launchProgram({"EDITOR.EXE", "KR:" + customerNumber_ + ":working"}))
    platform::prompter().message({.text = "Editor is not available.", .title = "", .defaultButton = std::nullopt});
}

void ViewTrials::SaveForWebsite_Click() {
  saveWorking(programFolder_ / "XML");
  // A copy that is already running is brought forward instead of starting a second one. The save
  // has been attempted by then in either case.
  if (platform::SingleInstance(kOnlineServicesTitle).activateOtherCopy()) return;
  platform::launchProgram(
      {"VELMORATOWEB.EXE", "KR:" + customerNumber_ + ":tarvishupload:Report:Trials for Tournament"});
}

}  // namespace kr::pairings::ui
