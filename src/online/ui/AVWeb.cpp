/*
 * Builds and runs the window that chooses rosters, courses and posting options for the web and
 * starts the synchronisation. The constructor makes the widgets and the hooks for the run;
 * Form_Load must follow to fill them from settings, roster data and the course library. A roster
 * or course edit takes effect at once and its grid is read again, while the check boxes, radio
 * buttons and default courses reach the settings through SaveWebOptions. Synch_Click saves those,
 * hides the tabs and hands over to WebSynchronization. Whether the tabs are still hidden later
 * tells CloseButton_Click if the handicap product must be started again.
 */
#include "online/ui/AVWeb.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "online/OnlineSettings.h"
#include "services/ui/InternetSetup.h"
#include "online/ui/RosterOption.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/BasicText.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "shared/FileRoutines.h"
#include "shared/Settings.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/Working.h"

namespace kr::online {

namespace {

constexpr int kHelpContext = 10044;
// Position of the Internet Connection tab, counted from 0 in the order of the addTab calls in the
// constructor. tabClicked compares against it, so a tab inserted before it must change this number
// as well.
constexpr int kInternetTab = 3;
constexpr const char* kWebsiteCaption = "Go to Website Entry  ";
constexpr int kCourseNameTwips = 2800;
// The least width of the default-course lists, in characters. UpdateCourses raises it when a
// longer name turns up.
constexpr int kComboCharacters = 34;

using platform::qs;

// The table as wide as its columns, with room for the row numbers and the scroll bar.
void fitTableWidth(QTableWidget* table) {
  int width = 0;
  for (int c = 0; c < table->columnCount(); ++c) width += table->columnWidth(c);
  // The 60 pixels come on top of the columns: widths of 100, 200 and 50 give a minimum of 410.
  table->setMinimumWidth(width + 60);
}

// Makes an empty, read-only table in which whole single rows are selected. The column widths are
// given in twips. The parent must already hang below the AVWeb window, because the key filter is
// looked up through it.
QTableWidget* grid(const char* name, const std::vector<std::pair<const char*, int>>& columns, QWidget* parent) {
  auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
  table->setObjectName(name);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (std::size_t c = 0; c < columns.size(); ++c) {
    table->setHorizontalHeaderItem(static_cast<int>(c), new QTableWidgetItem(columns[c].first));
    table->setColumnWidth(static_cast<int>(c), platform::twipsToPixels(columns[c].second));
  }
  fitTableWidth(table);
  // Sends the table's events through AVWeb::eventFilter first, which turns Return, Enter and Space
  // into the action of a double-click. The window flag set early in the constructor makes window()
  // find AVWeb here.
  table->installEventFilter(parent->window());
  return table;
}

QLabel* wrapped(const QString& text, QWidget* parent) {
  auto* label = new platform::TextLabel(text, parent);
  label->setWordWrap(true);
  return label;
}

// The wait between two reads of the exporter's status: until the clock's seconds differ by 4,
// letting the window's events run.
void waitFourSeconds() {
  // A nested event loop keeps the window painting and the progress moving during the pause; a
  // plain sleep would freeze both. Other handlers can therefore run before this returns.
  QEventLoop loop;
  QTimer::singleShot(4000, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

// Creates the widgets and wires them up, but loads nothing. The settings, grids and course lists
// stay empty until Form_Load.
AVWeb::AVWeb(const ProgramValues& values, std::function<void(bool)> close, QWidget* parent)
    : QWidget(parent), values_(values), close_(std::move(close)), files_(values.dataFolder) {
  setObjectName("AVWeb");
  setWindowTitle("Website Entry  (Synchronize 'Web' data with 'Local' data)");
  // Only a title is asked for, without the usual close button, so that leaving goes through the
  // window's own buttons and the saving in CloseButton_Click.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setAttribute(Qt::WA_DeleteOnClose);

  http_ = std::make_unique<services::HTTPServices>(values_.programFolder);
  // The hooks through which the run reaches the outside: starting programs, waiting, testing for
  // locked files, ending the program and showing progress. They are a member so that a caller can
  // replace them before Synch_Click hands them to the run.
  seams_.start = platform::launchProgram;
  seams_.waitBetweenReads = waitFourSeconds;
  seams_.isLocked = shared::FileIsLocked;
  seams_.endProgram = [this] { close_(false); };
  // This hook and the one for response times read working_ when they are called, not when they are
  // made. The bar is created further down, so neither may be called before the constructor has
  // finished.
  seams_.progress = [this](double flag, double range, const std::string& title) {
    working_->WorkingTimer(flag, range, title, 0);
  };
  http_->ResponseTime = [this](std::int32_t seconds) { working_->WorkingTimer(seconds, 0, "", 0); };

  auto* layout = new QVBoxLayout(this);
  // The window follows the size its layout asks for and can't be resized by the user. showTabs has
  // to make up for this when it hides the tabs, or the window would shrink.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  tabs_->addTab(makeSynchronizeTab(), "Synchronize");
  tabs_->addTab(makeRostersTab(), "Rosters && Courses");
  tabs_->addTab(makeOptionsTab(), "Options");
  tabs_->addTab(wrapped("How this computer reaches the internet.", this), "Internet Connection");
  // This signal comes from a mouse click and not from setCurrentIndex, so the program can switch
  // tabs without opening the internet setup.
  connect(tabs_, &QTabWidget::tabBarClicked, this, &AVWeb::tabClicked);
  layout->addWidget(tabs_);

  working_ = new shared::Working(this);
  working_->setObjectName("Working1");
  working_->setFixedHeight(platform::twipsToPixels(375));
  layout->addWidget(working_);
  results_ = new QPlainTextEdit(this);
  results_->setObjectName("SynchResults");
  results_->setReadOnly(true);
  results_->setFixedHeight(platform::twipsToPixels(1900));
  layout->addWidget(results_);

  auto* buttons = new QHBoxLayout;
  auto* help = new QPushButton("Help", this);
  help->setObjectName("HelpButton");
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpContext); });
  websiteEntry_ = new QPushButton(kWebsiteCaption, this);
  websiteEntry_->setObjectName("WebsiteEntry");
  connect(websiteEntry_, &QPushButton::clicked, this, &AVWeb::WebsiteEntry_Click);
  closeButton_ = new QPushButton("Close", this);
  closeButton_->setObjectName("CloseButton");
  connect(closeButton_, &QPushButton::clicked, this, &AVWeb::CloseButton_Click);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(websiteEntry_);
  buttons->addWidget(closeButton_);
  layout->addLayout(buttons);
  shared::ApplyFonts(this);
  // The default-course lists line their entries up in columns.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  // Set after ApplyFonts so that the fixed-width font is the one that stays on these two lists.
  courseCombo18_->setFont(fixed);
  courseCombo9_->setFont(fixed);
}

AVWeb::~AVWeb() = default;

QWidget* AVWeb::makeSynchronizeTab() {
  auto* tab = new QWidget(this);
  auto* layout = new QVBoxLayout(tab);
  synch_ = new QPushButton("Click me to Synchronize 'Web' data with 'Local' data", tab);
  synch_->setObjectName("Synch");
  synch_->setMinimumHeight(platform::twipsToPixels(600));
  connect(synch_, &QPushButton::clicked, this, &AVWeb::Synch_Click);
  layout->addWidget(synch_);
  calculateHandicaps_ = new QCheckBox("Calculate New handicaps when you synchronize", tab);
  calculateHandicaps_->setObjectName("CalculateHandicaps");
  layout->addWidget(calculateHandicaps_);
  auto* dateRow = new QHBoxLayout;
  revisionDate_ = new QDateEdit(tab);
  revisionDate_->setObjectName("RevisionDate");
  revisionDate_->setDisplayFormat("MM/dd/yyyy");
  revisionDate_->setCalendarPopup(true);
  dateRow->addWidget(revisionDate_);
  dateRow->addWidget(new platform::TextLabel("Revision date for calculation", tab));
  dateRow->addStretch();
  layout->addLayout(dateRow);
  lastSynch_ = new platform::TextLabel("Last synchronize: ", tab);
  lastSynch_->setObjectName("lastSynch");
  layout->addWidget(lastSynch_);
  // Left empty here; showWebsite writes the text, which depends on the website's name.
  instructions_ = wrapped("", tab);
  instructions_->setObjectName("Instructions");
  layout->addWidget(instructions_);
  layout->addStretch();
  return tab;
}

// Builds the two grids and the default-course lists. The order of the columns given here must
// match the order in which LoadRosterGrid and UpdateCourses fill the cells.
QWidget* AVWeb::makeRostersTab() {
  auto* tab = new QWidget(this);
  auto* layout = new QVBoxLayout(tab);
  auto* rosters = new QGroupBox("Rosters to Include on the web", tab);
  auto* rosterLayout = new QVBoxLayout(rosters);
  rosterGrid_ = grid("RosterGrid",
                     {{"On Web", 1000},
                      {"Roster Name", 2000},
                      {"Organization Name", 2500},
                      {"Phone", 1500},
                      {"Email", 2500},
                      {"Password", 1500}},
                     rosters);
  rosterGrid_->verticalHeader()->hide();
  rosterGrid_->setFixedHeight(platform::twipsToPixels(1600));
  connect(rosterGrid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { editRoster(row); });
  rosterLayout->addWidget(rosterGrid_);
  auto* edit = new QPushButton("Edit Roster Setup", rosters);
  edit->setObjectName("EditRoster");
  connect(edit, &QPushButton::clicked, this, [this] { editRoster(rosterGrid_->currentRow()); });
  rosterLayout->addWidget(edit, 0, Qt::AlignLeft);
  layout->addWidget(rosters);

  auto* courses = new QGroupBox("Courses to Include on Website", tab);
  auto* courseLayout = new QHBoxLayout(courses);
  auto* left = new QVBoxLayout;
  courseGrid_ = grid("CourseGrid", {{"On Web", 950}, {"Course Name", kCourseNameTwips}, {"Holes", 600}}, courses);
  courseGrid_->setFixedHeight(platform::twipsToPixels(2000));
  connect(courseGrid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { switchCourse(row); });
  left->addWidget(courseGrid_);
  left->addWidget(new platform::TextLabel("Double-click to select / unselect course", courses));
  courseLayout->addLayout(left);
  auto* right = new QVBoxLayout;
  right->addWidget(new platform::TextLabel("When a new score is posted....", courses));
  // Each tuple holds the address of a member pointer, so the loop body creates the combo box and
  // stores it in courseCombo18_ or courseCombo9_ itself.
  for (auto [combo, caption, name] :
       {std::tuple{&courseCombo18_, "Default 18 hole course selected...", "CourseCombo18"},
        std::tuple{&courseCombo9_, "Default 9 hole course selected...", "CourseCombo9"}}) {
    right->addWidget(new platform::TextLabel(caption, courses));
    *combo = new QComboBox(courses);
    (*combo)->setObjectName(name);
    (*combo)->setMinimumWidth(platform::twipsToPixels(4200));
    (*combo)->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    (*combo)->setMinimumContentsLength(kComboCharacters);
    // Only a choice by the user raises this signal. Filling the list or setting its index in
    // UpdateCourses and HighlightCourse does not, so a refresh doesn't change the library's
    // current course through this handler. The combo pointer is captured by value because the loop
    // variable is gone when the handler runs.
    connect(*combo, &QComboBox::activated, this, [this, combo = *combo](int index) {
      if (index >= 0)
        files_.courseLibrary().SetCurrentCourse(
            static_cast<int>(services::OX5DataFileFormat::entryCourse(combo->itemText(index).toStdString())));
    });
    right->addWidget(*combo);
  }
  right->addStretch();
  courseLayout->addLayout(right);
  layout->addWidget(courses);
  return tab;
}

QWidget* AVWeb::makeOptionsTab() {
  auto* tab = new QWidget(this);
  auto* layout = new QVBoxLayout(tab);
  viewScores_ = new QCheckBox(
      "Only let golfers VIEW scores and info. Golfers will NOT be ablle to add info on the web. They can ONLY VIEW "
      "info.",
      tab);
  viewScores_->setObjectName("CViewScores");
  // Also fires when Form_Load changes the box, so the dependent options follow a loaded setting as
  // well as a click.
  connect(viewScores_, &QCheckBox::toggled, this, &AVWeb::showViewOnly);
  layout->addWidget(viewScores_);
  allow9to18_ = new QCheckBox(
      "Allow 9 hole scores to be posted to 18 hole rosters.  A golfer can combine two 9s to form an 18 hole score.",
      tab);
  allow9to18_->setObjectName("CAllow9to18");
  layout->addWidget(allow9to18_);
  auto* postHow = new QGroupBox("Golfers will post score how?", tab);
  // The whole group is kept, so that showViewOnly can hide both radio buttons along with their
  // frame. Sharing this parent also makes the two buttons exclude each other, which is why
  // SaveWebOptions needs to read only holeByHole_.
  postHow_ = postHow;
  auto* postLayout = new QVBoxLayout(postHow);
  holeByHole_ =
      new QRadioButton("Golfers will post HOLE by HOLE scores.  Program automatically calculates totals.", postHow);
  holeByHole_->setObjectName("PostHowOption0");
  totals_ = new QRadioButton("Golfers will post TOTAL scores.  Golfer is responsible for calculating totals.", postHow);
  totals_->setObjectName("PostHowOption1");
  postLayout->addWidget(holeByHole_);
  postLayout->addWidget(totals_);
  layout->addWidget(postHow);
  noIFlag_ = new QCheckBox("Do NOT flag scores posted on the Internet with an I.", tab);
  noIFlag_->setObjectName("CNoIFlag");
  layout->addWidget(noIFlag_);
  noIFlagNote_ = wrapped(
      "Note:  If your organization follows its golf association's exact rules, do NOT check this option.  Those rules "
      "require that all scores posted on the internet be marked with an I.  (Example: Score of 90 posted on the "
      "internet will appear as an 90I)",
      tab);
  noIFlagNote_->setObjectName("NoIFlagNote");
  layout->addWidget(noIFlagNote_);
  layout->addStretch();
  return tab;
}

// Fills the window from the stored state and returns true in every case. The course library is
// opened before UpdateCourses, which reads its lists from it.
bool AVWeb::Form_Load() {
  http_->InitializeHTTP();
  files_.courseLibrary().SetCurrentCourse(0);
  website_ = shared::readSetting(settings::website);
  showWebsite();
  revisionDate_->setDate(QDate::currentDate());
  LoadRosterGrid();
  tabs_->setCurrentIndex(0);
  const WebOptions options = WebOptions::load();
  calculateHandicaps_->setChecked(options.calculateHandicaps);
  viewScores_->setChecked(options.viewOnly);
  allow9to18_->setChecked(options.allow9to18);
  noIFlag_->setChecked(options.noIFlag);
  (options.holeByHole ? holeByHole_ : totals_)->setChecked(true);
  // Called directly as well, because the check box sends no toggled signal when the loaded value
  // equals the one it already had.
  showViewOnly(options.viewOnly);
  lastSynch_->setText(qs("Last synchronize: " + shared::readSetting(settings::lastsynch)));
  files_.courseLibrary().OpenCourseFile();
  UpdateCourses();
  return true;
}

// Brings the three places that depend on website_ into line: the button's caption, its visibility
// and the instructions. It must be called again whenever website_ changes; an empty name hides the
// button.
void AVWeb::showWebsite() {
  websiteEntry_->setText(platform::captionText(kWebsiteCaption + website_));
  websiteEntry_->setVisible(!website_.empty());
  instructions_->setText(qs(synchronizeInstructions(website_)));
}

void AVWeb::showViewOnly(bool viewOnly) {
  // The casts give the list one element type, since the members are pointers to different widget
  // classes.
  for (QWidget* option : {static_cast<QWidget*>(allow9to18_), postHow_, static_cast<QWidget*>(noIFlag_),
                          static_cast<QWidget*>(noIFlagNote_)})
    option->setVisible(!viewOnly);
}

// Reads the rosters again and rebuilds the grid. Row r shows rosters_[r], and editRoster and the
// web check in SaveWebOptions rely on rosters_ being as fresh as the grid.
void AVWeb::LoadRosterGrid() {
  rosters_ = loadRosterRows(values_.dataFolder);
  rosterGrid_->setRowCount(static_cast<int>(rosters_.size()));
  for (int r = 0; r < static_cast<int>(rosters_.size()); ++r) {
    const RosterRow& roster = rosters_[static_cast<std::size_t>(r)];
    int c = 0;
    for (const std::string& text : {std::string(roster.onWeb ? "YES" : "no"), roster.name, roster.organisation,
                                    roster.phone, roster.email, roster.masterPassword})
      rosterGrid_->setItem(r, c++, new QTableWidgetItem(qs(text)));
  }
}

// Reads the course lists again from the library and rebuilds both combo boxes and the grid.
// Clearing a combo box loses its selection, so HighlightCourse has to run at the end to set it
// again from the settings.
void AVWeb::UpdateCourses() {
  courses_ = loadCourseLists(files_.courseLibrary());
  for (auto [combo, list] : {std::pair{courseCombo18_, &courses_.list18}, std::pair{courseCombo9_, &courses_.list9}}) {
    combo->clear();
    // Wide enough for the longest name shown (the away course's entry is longer than a course's name).
    int longest = kComboCharacters;
    for (const std::string& entry : *list) {
      combo->addItem(qs(entry));
      // The name is taken from the first 75 characters of an entry, without its padding. A name of
      // 40 characters raises the width from 34 to 40, while one of 20 leaves it at 34. An entry
      // shorter than 75 is simply taken whole.
      longest = std::max(longest, static_cast<int>(platform::Trim(entry.substr(0, 75)).size()));
    }
    combo->setMinimumContentsLength(longest);
  }
  courseGrid_->setRowCount(static_cast<int>(courses_.rows.size()));
  for (int r = 0; r < static_cast<int>(courses_.rows.size()); ++r) {
    const CourseRow& course = courses_.rows[static_cast<std::size_t>(r)];
    courseGrid_->setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(course.course)));
    courseGrid_->setItem(r, 0, new QTableWidgetItem(course.onWeb ? "YES" : "no"));
    courseGrid_->setItem(r, 1, new QTableWidgetItem(qs(platform::Trim(course.entry.substr(0, 75)))));
    courseGrid_->setItem(r, 2, new QTableWidgetItem(QString::number(course.holes)));
  }
  // The names set the width of their column, so that a long course name is not cut.
  courseGrid_->resizeColumnToContents(1);
  // Fitting to the contents may also narrow the column, so the width from kCourseNameTwips is kept
  // as the lower limit. The table's own width is then worked out again from the new columns.
  courseGrid_->setColumnWidth(1, std::max(courseGrid_->columnWidth(1), platform::twipsToPixels(kCourseNameTwips)));
  fitTableWidth(courseGrid_);
  HighlightCourse();
}

// Selects the stored default courses in the two lists. When either of them lands on the first
// entry, index 0, the library's current course is set back to 0 as well.
void AVWeb::HighlightCourse() {
  const long stored18 = static_cast<long>(shared::readSetting(shared::settings::course18));
  const long stored9 = static_cast<long>(shared::readSetting(shared::settings::course9));
  const int entry18 = defaultCourseEntry(courses_.list18, stored18);
  const int entry9 = defaultCourseEntry(courses_.list9, stored9);
  courseCombo18_->setCurrentIndex(entry18);
  courseCombo9_->setCurrentIndex(entry9);
  if (entry18 == 0 || entry9 == 0) files_.courseLibrary().SetCurrentCourse(0);
}

void AVWeb::switchCourse(int row) {
  // Without a current row the grid reports -1, which arrives here through the keyboard path; it is
  // ignored like a row past the end.
  if (row < 0 || row >= static_cast<int>(courses_.rows.size())) return;
  switchCourseOnWeb(files_.courseLibrary(), courses_.rows[static_cast<std::size_t>(row)].course);
  UpdateCourses();
  // The grid has been filled again by now, so the row is selected anew to let the user go on from
  // the same course.
  courseGrid_->selectRow(row);
}

// Opens the roster's files, lets the dialog work on their header and writes it back only when the
// dialog is accepted. Once opened, the files are closed on both paths, and this happens before the
// grid reads the rosters again. A bad row or files that don't open leave everything as it was.
void AVWeb::editRoster(int row) {
  if (row < 0 || row >= static_cast<int>(rosters_.size())) return;
  if (!files_.OpenRosterFiles(rosters_[static_cast<std::size_t>(row)].name)) return;
  files_.GetHeader();
  RosterOption dialog(files_.header(), files_.courseLibrary(), this);
  dialog.showOnlyWebTab();
  if (dialog.exec() == QDialog::Accepted) files_.SaveHeader();
  files_.CloseRosterFiles();
  LoadRosterGrid();
  rosterGrid_->selectRow(row);
}

bool AVWeb::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && (watched == rosterGrid_ || watched == courseGrid_)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
      if (watched == rosterGrid_)
        editRoster(rosterGrid_->currentRow());
      else
        switchCourse(courseGrid_->currentRow());
      // Returning true keeps the key from the table itself. The row may be -1 here, since both
      // methods check it.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Stores the options and default courses. With validate set, a problem is shown first, the Rosters
// tab comes to the front with the focus on the control concerned, and false is returned with
// nothing saved. Without it the values are stored as they stand, so that closing is never held up
// by an incomplete choice.
bool AVWeb::SaveWebOptions(bool validate) {
  files_.CloseRosterFiles();
  if (validate) {
    const bool rosterOnWeb = std::any_of(rosters_.begin(), rosters_.end(), [](const RosterRow& r) { return r.onWeb; });
    const auto problem = webOptionsProblem(rosterOnWeb, anyCourseOnWeb(files_.courseLibrary()),
                                           courseCombo18_->currentIndex(), courseCombo9_->currentIndex());
    if (problem) {
      platform::showMessage(problem->text, "Message", platform::MessageButtons::Ok, problem->icon);
      tabs_->setCurrentIndex(1);
      using Focus = WebOptionsProblem::Focus;
      QWidget* focus = problem->focus == Focus::RosterGrid   ? static_cast<QWidget*>(rosterGrid_)
                       : problem->focus == Focus::CourseGrid ? static_cast<QWidget*>(courseGrid_)
                       : problem->focus == Focus::Course18   ? static_cast<QWidget*>(courseCombo18_)
                                                             : static_cast<QWidget*>(courseCombo9_);
      focus->setFocus();
      return false;
    }
  }
  saveDefaultCourses(courseCombo18_->currentText().toStdString(), courseCombo9_->currentText().toStdString());
  WebOptions options;
  options.calculateHandicaps = calculateHandicaps_->isChecked();
  options.viewOnly = viewScores_->isChecked();
  options.allow9to18 = allow9to18_->isChecked();
  options.noIFlag = noIFlag_->isChecked();
  options.holeByHole = holeByHole_->isChecked();
  options.save();
  return true;
}

// Hides or shows the tabs while keeping the outer size. With tabs 400 pixels high, a spacing of 6
// and a results box of 126, hiding makes the box 532 high and showing brings it back to 126.
void AVWeb::showTabs(bool shown) {
  // The window keeps its size (a fixed border): the results box takes the tab control's place.
  if (shown == tabs_->isVisible()) return;
  const int tabsSpace = tabs_->height() + layout()->spacing();
  results_->setFixedHeight(results_->height() + (shown ? -tabsSpace : tabsSpace));
  if (shown) {
    // Undoes the fixed width that was set while the tabs were hidden.
    results_->setMinimumWidth(0);
    results_->setMaximumWidth(QWIDGETSIZE_MAX);
  } else {
    // The tabs set the window's width; once they are gone the box must hold it, or the fixed-size
    // layout would shrink to the remaining widgets.
    results_->setFixedWidth(tabs_->width());
  }
  tabs_->setVisible(shown);
}

// Runs one synchronisation from start to end. Nothing starts until the options pass validation and
// are saved. The Close and website buttons are hidden meanwhile, since events can still be handled
// during the run's waits and closing then would pull the window from under it.
void AVWeb::Synch_Click() {
  if (!SaveWebOptions(true)) return;
  showTabs(false);
  closeButton_->hide();
  websiteEntry_->hide();
  results_->setPlainText("Connecting to the Internet...");
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The window gives up its own hold on the course file for the length of the run;
  // reopenCourseLibrary takes it up again afterwards.
  files_.courseLibrary().CloseCourseFile();

  const QDate revision = revisionDate_->date();
  WebSynchronization run(*http_, values_, seams_);
  const WebSynchronization::Outcome outcome = run.Synchronize(
      calculateHandicaps_->isChecked(), platform::DateSerial(revision.year(), revision.month(), revision.day()));
  // Done before the outcome is looked at, so that each way out of this method gives the normal
  // cursor back.
  QApplication::restoreOverrideCursor();
  // The program is ending, so the library isn't opened again and the buttons stay hidden.
  if (outcome == WebSynchronization::Outcome::Ended) {
    close();
    return;
  }
  working_->WorkingTimer(0, 0, "", 0);
  if (outcome == WebSynchronization::Outcome::Complete) {
    // The run may have learned the website's name, so website_ is taken from it before showWebsite
    // uses it. The tabs stay hidden after a completed run: the results keep their place, and
    // CloseButton_Click reads that as no restart.
    website_ = run.website();
    results_->setPlainText(qs(run.results()));
    lastSynch_->setText(qs("Last synchronize: " + shared::readSetting(settings::lastsynch)));
    showWebsite();
    raise();
    activateWindow();
  } else {
    // With the tabs back the user can change the settings and start again, and closing will start
    // the handicap product.
    showTabs(true);
  }
  reopenCourseLibrary();
  closeButton_->show();
  websiteEntry_->setVisible(!website_.empty());
}

// On the way from Synch_Click the library is already closed, so the close here also has to cope
// with a library that isn't open.
void AVWeb::reopenCourseLibrary() {
  files_.courseLibrary().CloseCourseFile();
  files_.courseLibrary().OpenCourseFile();
}

// Saves without validation, releases the files and ends the program. The files are closed before
// close_ is called, because that may start the handicap product, which works with the same data.
void AVWeb::CloseButton_Click() {
  SaveWebOptions(false);
  // The handicap product was started again during a completed synchronisation.
  const bool restart = !tabs_->isHidden();
  files_.CloseRosterFiles();
  files_.courseLibrary().CloseCourseFile();
  close_(restart);
  close();
}

void AVWeb::WebsiteEntry_Click() {
  // Only an address of the website itself is handed to the desktop.
  const QUrl address(qs("http://" + website_), QUrl::StrictMode);
  if (address.isValid() && address.scheme() == "http" && !address.host().isEmpty()) QDesktopServices::openUrl(address);
  // The window closes whether or not the address could be opened, with the same saving and restart
  // as the Close button.
  CloseButton_Click();
}

// The internet tab serves as a button: it opens the setup dialog and the window then returns to
// the first tab. A click beside the tabs arrives as -1 and is ignored too.
void AVWeb::tabClicked(int index) {
  if (index != kInternetTab) return;
  services::InternetSetup dialog(this);
  dialog.exec();
  // Set up again so that a later synchronisation uses the connection settings just edited.
  http_->InitializeHTTP();
  // Put off until the click has been dealt with, because the tab bar still moves to the clicked
  // tab after this handler and would undo an immediate change.
  QTimer::singleShot(0, this, [this] { tabs_->setCurrentIndex(0); });
}

}  // namespace kr::online
