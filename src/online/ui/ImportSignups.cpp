/*
 * Runs the signup wizard as a small state machine over step_: step 0 lists the sheets in sheets_,
 * step 1 shows the chosen sheet's players in players_. Form_Load fills the list through
 * SignupService and has to come first, since the later steps read their choice from that grid.
 * Next_Click downloads the chosen sheet into table_ and, at step 1, writes it out for the import.
 * Tab clicks are turned back and sent through the same moves as the buttons, so a tab cannot skip
 * the download. Cancelling, failing and importing end in finish, which acts once.
 */
#include "online/ui/ImportSignups.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/QtText.h"
#include "services/HTTPServices.h"
#include "online/signups/SignupService.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/GridView.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/Twips.h"
#include "reports/ui/GridPreview.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::online {

namespace {

constexpr int kProgressTickMs = 999;
constexpr int kProgressWrap = 120;
// Grid columns count from 1. The value column is hidden and carries the sheet's key, which
// downloadSheet reads back from the active row.
constexpr long kSheetValueCol = 1, kSheetTextCol = 2, kSheetDateCol = 3;

void openInBrowser(const std::string& address) { QDesktopServices::openUrl(QUrl(platform::qs(address))); }

// The help topic of the calling product; none for another product code.
int helpTopicFor(const std::string& cat) {
  if (platform::EqualsText(cat, "AV")) return 10055;
  if (platform::EqualsText(cat, "KR")) return 1089;
  if (platform::EqualsText(cat, "PN")) return 1197;
  // Zero stands for no topic; the Help button's handler tests for it and then shows nothing.
  return 0;
}

void centre(platform::GridModel& grid, long col) {
  grid.applyStyle(platform::GridRange::cols(col, col),
                  [](platform::CellStyle& s) { s.hAlign = platform::HAlign::Centre; });
}

}  // namespace

ImportSignups::ImportSignups(const ProgramValues& values, std::function<void(const std::string&)> restart,
                             std::function<void()> end, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      values_(values),
      restart_(std::move(restart)),
      end_(std::move(end)),
      http_(std::make_unique<services::HTTPServices>(values.programFolder)),
      sheets_(3, 0),
      players_(2, 0) {
  setObjectName("ImportSignups");
  setWindowTitle("Import Signups");
  setAttribute(Qt::WA_DeleteOnClose);
  service_ = std::make_unique<SignupService>(*http_, values_.programFolder, values_.customerNumber, openInBrowser);

  tabs_ = new QTabWidget(this);
  auto* first = new QWidget(tabs_);
  auto* sheetView = new platform::GridView(sheets_, first);
  sheetView->setObjectName("SheetGrid");
  auto* firstLayout = new QVBoxLayout(first);
  firstLayout->addWidget(new QLabel("Select the Signup Sheet to import players from...", first));
  firstLayout->addWidget(sheetView, 1);
  tabs_->addTab(first, "Step 1");

  auto* second = new QWidget(tabs_);
  auto* playersView = new platform::GridView(players_, second);
  playersView->setObjectName("PlayersGrid");
  signupsLabel_ = new QLabel("0 Signups", second);
  QFont bold = signupsLabel_->font();
  bold.setBold(true);
  signupsLabel_->setFont(bold);
  auto* print = new QPushButton("Print", second);
  auto* secondTop = new QHBoxLayout;
  secondTop->addWidget(signupsLabel_);
  secondTop->addStretch(1);
  secondTop->addWidget(print);
  auto* secondLayout = new QVBoxLayout(second);
  secondLayout->addLayout(secondTop);
  secondLayout->addWidget(playersView, 1);
  tabs_->addTab(second, "Step 2");
  auto* third = new QWidget(tabs_);
  auto* thirdLayout = new QVBoxLayout(third);
  thirdLayout->addWidget(new QLabel("Importing the players into the roster of the sheet's name...", third));
  thirdLayout->addStretch(1);
  tabs_->addTab(third, "Step 3");

  back_ = new QPushButton("< &Back", this);
  next_ = new QPushButton("&Next >", this);
  cancel_ = new QPushButton("Cancel", this);
  auto* help = new QPushButton("Help", this);
  // An auto-default button in a QDialog can be pressed by Enter while the focus is elsewhere,
  // which would move or cancel the wizard unasked.
  for (auto* b : {back_, next_, cancel_, help}) b->setAutoDefault(false);
  progress_ = new QProgressBar(this);
  progress_->setTextVisible(true);
  progress_->hide();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(help);
  buttons->addWidget(progress_, 1);
  buttons->addStretch(1);
  for (auto* b : {back_, next_, cancel_}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addLayout(buttons);

  progressTimer_ = new QTimer(this);
  connect(progressTimer_, &QTimer::timeout, this, [this] {
    // The count runs on past the bar's end and is clamped: with a range of 60 the bar fills in 60
    // ticks, stays full for counts 61 to 120, then starts again at 1.
    if (++progressCount_ > kProgressWrap) progressCount_ = 1;
    progress_->setValue(std::min(progressCount_, progress_->maximum()));
  });
  connect(back_, &QPushButton::clicked, this, &ImportSignups::Back_Click);
  connect(next_, &QPushButton::clicked, this, &ImportSignups::Next_Click);
  connect(cancel_, &QPushButton::clicked, this, &ImportSignups::Cancel_Click);
  connect(print, &QPushButton::clicked, this, &ImportSignups::Print_Click);
  connect(help, &QPushButton::clicked, this, [this] {
    if (const int topic = helpTopicFor(values_.cat)) platform::showHelpTopic(topic);
  });
  connect(tabs_, &QTabWidget::currentChanged, this, &ImportSignups::tabChosen);
  // Row 0 is the heading row, so a double click there is ignored. Next_Click takes the sheet from
  // the grid's active row, not from the row given here.
  connect(sheetView, &platform::GridView::DblClick, this, [this](long, long row) {
    if (row >= 1 && row <= sheets_.MaxRows()) Next_Click();
  });

  back_->hide();
  shared::ApplyFonts(this);
  resize(platform::twipsToPixels(8400), platform::twipsToPixels(5600));
}

// Defined here because the header only forward-declares HTTPServices and SignupService, and a
// unique_ptr needs the complete type to delete its object.
ImportSignups::~ImportSignups() = default;

// The service was constructed on the old client, which the first assignment destroys, so it has to
// be built again on the new one before any further use.
void ImportSignups::setClient(std::unique_ptr<services::HTTPServices> http) {
  http_ = std::move(http);
  service_ = std::make_unique<SignupService>(*http_, values_.programFolder, values_.customerNumber, openInBrowser);
}

bool ImportSignups::Form_Load() {
  auto sheets = service_->LoadSheets(platform::Today());
  if (!sheets) return false;
  sheetList_ = std::move(*sheets);
  fillSheets();
  return true;
}

void ImportSignups::fillSheets() {
  sheets_.SetReDraw(false);
  sheets_.SetMaxRows(static_cast<long>(sheetList_.size()));
  sheets_.SetDisplayRowHeaders(false);
  // Hidden but still filled, because the text column is for reading and the download needs the
  // value.
  sheets_.SetColHidden(kSheetValueCol, true);
  sheets_.SetColWidth(kSheetTextCol, 4000);
  sheets_.SetColWidth(kSheetDateCol, 1500);
  sheets_.SetText(kSheetTextCol, 0, "Signup Sheet");
  sheets_.SetText(kSheetDateCol, 0, "Date Created");
  sheets_.applyStyle(platform::GridRange::cols(1, 3),
                     [](platform::CellStyle& s) { s.type = platform::CellType::Static; });
  centre(sheets_, kSheetDateCol);
  for (std::size_t i = 0; i < sheetList_.size(); ++i) {
    const long row = static_cast<long>(i) + 1;
    sheets_.SetRowHeight(row, 270);
    sheets_.SetText(kSheetValueCol, row, sheetList_[i].value);
    sheets_.SetText(kSheetTextCol, row, sheetList_[i].text);
    sheets_.SetText(kSheetDateCol, row, signupDateText(sheetList_[i].created));
  }
  sheets_.SetReDraw(true);
  // An empty list gets no active cell; Next_Click checks the active row against the grid's range
  // and then does nothing.
  if (sheets_.MaxRows() > 0) sheets_.SetActiveCell(kSheetTextCol, 1);
}

// Rebuilds the players grid from table_, whose columns vary with the sheet. Table indexes count
// from 0 and grid cells from 1, with row 0 for the headings, so rows[0][0] lands in column 1, row
// 1. Widths have a floor of 1300 for the first column and 1600 for the others: a second column
// needing 1450 gets 1600, one needing 2400 keeps 2400.
void ImportSignups::fillPlayers() {
  players_.SetReDraw(false);
  players_.SetMaxCols(static_cast<long>(table_.columns.size()));
  players_.SetMaxRows(static_cast<long>(table_.rows.size()));
  players_.SetDisplayRowHeaders(false);
  for (std::size_t c = 0; c < table_.columns.size(); ++c) {
    const long col = static_cast<long>(c) + 1;
    players_.SetText(col, 0, table_.columns[c].heading);
  }
  players_.applyStyle(platform::GridRange::cols(1, players_.MaxCols()),
                      [](platform::CellStyle& s) { s.type = platform::CellType::Static; });
  centre(players_, 1);
  for (std::size_t r = 0; r < table_.rows.size(); ++r)
    for (std::size_t c = 0; c < table_.rows[r].size(); ++c)
      players_.SetText(static_cast<long>(c) + 1, static_cast<long>(r) + 1, table_.rows[r][c]);
  // Each column as wide as its widest heading or value, so that no name or address is cut.
  for (long col = 1; col <= players_.MaxCols(); ++col)
    players_.SetColWidth(
        col, std::max(col == 1 ? 1300L : 1600L, players_.widestText(col) + 2 * platform::kCellPaddingTwips));
  players_.SetReDraw(true);
  // This figure is the table's own signups count, not the number of grid rows.
  signupsLabel_->setText(QString::number(table_.signups) + " Signups");
}

// Qt has already switched the tab when this runs, so the switch is undone first and the move made
// only if it is allowed. From step 0, a click on the second tab downloads and moves on success,
// while a click on the third just falls back. moving_ keeps the setCurrentIndex calls made here
// and in moveTo from being taken for clicks.
void ImportSignups::tabChosen(int index) {
  if (moving_ || index == step_) return;
  moving_ = true;
  tabs_->setCurrentIndex(step_);
  moving_ = false;
  if (index == step_ + 1)
    Next_Click();
  else if (index < step_)
    moveTo(index);
}

void ImportSignups::moveTo(int step) {
  step_ = step;
  moving_ = true;
  tabs_->setCurrentIndex(step);
  moving_ = false;
  back_->setVisible(step > 0);
  next_->setVisible(true);
}

void ImportSignups::Back_Click() {
  if (step_ > 0) moveTo(step_ - 1);
}

void ImportSignups::Next_Click() {
  if (step_ == 0) {
    // Covers an empty list as well as a grid with no active row.
    if (sheets_.ActiveRow() < 1 || sheets_.ActiveRow() > sheets_.MaxRows()) return;
    if (downloadSheet()) moveTo(1);
    return;
  }
  if (step_ == 1) importSheet();
}

// Returns true only with table_ and the players grid filled. The failing paths call finish and
// leave the controls disabled, because the wizard is over by then.
bool ImportSignups::downloadSheet() {
  // Must precede startProgress, which processes pending events: a waiting click on Next would
  // otherwise start a second download. Cancel stays enabled.
  enableControls(false);
  // Cleared before the attempt, so that a failure cannot leave the previous sheet's players under
  // the new sheet's name.
  table_ = {};
  players_.SetMaxRows(0);
  sheet_ = sheets_.Text(kSheetValueCol, sheets_.ActiveRow());
  startProgress("Downloading signups...", 60);
  const bool downloaded = service_->DownloadSheet(sheet_);
  stopProgress();
  if (!downloaded) {
    finish("");
    return false;
  }
  auto table = ReadSignupSheet(service_->xmlFolder() / kSheetFile, platform::Today());
  if (!table) {
    service_->askToCreateSheet();
    // No argument means end without a restart, unlike the empty string above, which restarts the
    // product with nothing to import.
    finish(std::nullopt);
    return false;
  }
  table_ = std::move(*table);
  fillPlayers();
  enableControls(true);
  return true;
}

// Any result other than Imported leaves the wizard open at its present step. For a sheet "Spring"
// the restart argument is "ImportSheet:Spring".
void ImportSignups::importSheet() {
  std::vector<std::string> listed;
  for (const SignupSheetEntry& sheet : sheetList_) listed.push_back(sheet.value);
  if (WriteSignupImport(values_.programFolder, sheet_, table_, listed) == SignupImportResult::Imported)
    finish("ImportSheet:" + sheet_);
}

void ImportSignups::Cancel_Click() { finish(""); }

// The base reject is not called, so the dialog does not hide itself; what happens to it is left to
// the callback.
void ImportSignups::reject() {
  if (!finished_) Cancel_Click();
}

void ImportSignups::finish(const std::optional<std::string>& restartArgument) {
  if (finished_) return;
  // Set before the callback, since a callback that closes windows can come back through reject and
  // would otherwise cancel on top of it.
  finished_ = true;
  if (restartArgument)
    restart_(*restartArgument);
  else
    end_();
}

void ImportSignups::Print_Click() {
  reports::ui::GridPreview preview(this);
  // The preview gets a pointer to the live grid; exec blocks until it is closed, so players_
  // outlives that use.
  preview.SetworkingGrid(&players_);
  preview.exec();
}

void ImportSignups::enableControls(bool on) {
  tabs_->setEnabled(on);
  back_->setEnabled(on);
  next_->setEnabled(on);
}

void ImportSignups::startProgress(const std::string& caption, int range) {
  progressCount_ = 0;
  progress_->setFormat(platform::qs(caption));
  progress_->setRange(0, range);
  progress_->setValue(0);
  progress_->show();
  progressTimer_->start(kProgressTickMs);
  // Lets the bar paint before the caller goes into the download; without it the bar might not
  // appear until the work is over.
  QApplication::processEvents();
}

void ImportSignups::stopProgress() {
  progressTimer_->stop();
  progress_->hide();
}

}  // namespace kr::online
