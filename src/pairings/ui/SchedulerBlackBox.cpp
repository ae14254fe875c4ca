/*
 * Runs the rotation search on a worker thread and shows each schedule it keeps in a set of number
 * grids. Showing the window starts two timers: one launches the search, the other animates the
 * progress bar and then writes the grid titles. The worker does not touch widgets itself; it
 * queues iteration counts and kept schedules to the window's thread, where publish redraws the
 * grids and copies the schedule into setup_. The worker uses search_ and random_, so it has to be
 * finished and joined before either goes away.
 */
#include "pairings/ui/SchedulerBlackBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

#include "pairings/ui/PairingDialogParts.h"
#include "platform/ui/GridView.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/Working.h"

namespace kr::pairings::ui {

namespace {

// Twips, like the height and width below; they become pixels where the window is resized.
constexpr int kShortHeight = 2000;
constexpr int kDetailsHeight = 7320;
constexpr int kWidth = 12000;
// A long like the arguments of shape, because std::max needs both values to have one type.
constexpr long kLeastCells = 10;
constexpr platform::GridColour kDiagonal = 0x000000;

const char* const kScheduleFound =
    "The Scheduler has found a good solution for your schedule.  However, it will continue to look indefinitely for "
    "a better solution. If you let Scheduler continue to look, it may be able to find a better schedule. Click "
    "'Finished' at anytime to use the current solution. For details about the type of schedule it has built, click "
    "the \"Show Details\" button.";

using platform::qs;

QLabel* label(QWidget* parent, const char* name, const QString& text = {}) {
  auto* l = new platform::TextLabel(text, parent);
  l->setObjectName(name);
  return l;
}

// A grid of at least ten rows and columns, headed by numbers, emptied.
void shape(platform::GridModel& grid, long cols, long rows) {
  // Dropping to zero first is what empties the grid. Cells that publish leaves unset, such as
  // pairs that have not met, would otherwise keep the counts of the schedule before. The headings
  // go too, so publish calls setTitles again afterwards.
  grid.SetMaxRows(0);
  grid.SetMaxCols(0);
  grid.SetMaxCols(std::max(cols, kLeastCells));
  grid.SetMaxRows(std::max(rows, kLeastCells));
  for (long c = 1; c <= grid.MaxCols(); ++c) {
    grid.SetText(c, 0, std::to_string(c));
    grid.SetColWidth(c, 450);
  }
  for (long r = 1; r <= grid.MaxRows(); ++r) grid.SetText(0, r, std::to_string(r));
}

// Puts the title and grid pairs side by side, each column with the same stretch. The labels and
// views are made with another parent and move to the page here, so that they show and hide with
// their tab.
QWidget* gridPage(QWidget* parent, std::initializer_list<std::pair<QLabel*, platform::GridView*>> parts) {
  auto* page = new QWidget(parent);
  auto* layout = new QHBoxLayout(page);
  for (const auto& [title, view] : parts) {
    auto* column = new QVBoxLayout;
    title->setParent(page);
    view->setParent(page);
    column->addWidget(title);
    column->addWidget(view, 1);
    layout->addLayout(column, 1);
  }
  return page;
}

}  // namespace

SchedulerBlackBox::SchedulerBlackBox(RandomSource& random, QWidget* parent) : QDialog(parent), random_(random) {
  setObjectName("SchedulerBlackBox");
  setWindowTitle("Optimizing Teetime rotation");
  // Customising the hints and asking for the title alone leaves out the close button, so the ways
  // out are Finished and Escape.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  buildControls();
  shared::ApplyFonts(this);
  // Fires once, after control has returned to the event loop, so the window can come up before the
  // search starts.
  CalculateTimer.setSingleShot(true);
  CalculateTimer.setInterval(1);
  connect(&CalculateTimer, &QTimer::timeout, this, &SchedulerBlackBox::startSearch);
  GridSetupTimer.setInterval(1000);
  connect(&GridSetupTimer, &QTimer::timeout, this, &SchedulerBlackBox::GridSetupTimer_Timer);
  resize(platform::twipsToPixels(kWidth), platform::twipsToPixels(kShortHeight));
}

// Hidden while the grids its views show still live.
SchedulerBlackBox::~SchedulerBlackBox() {
  // The worker must be joined before the members go: it uses search_, and destroying a thread that
  // is still joinable ends the program.
  stopSearch();
  hide();
}

void SchedulerBlackBox::buildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* counting = new QHBoxLayout;
  counting->addWidget(label(this, "CountCaption", "Calculating Iteration #"));
  CountLabel = label(this, "CountLabel");
  counting->addWidget(CountLabel);
  counting->addStretch();
  Summary = label(this, "Summary");
  counting->addWidget(Summary);
  layout->addLayout(counting);
  Working1 = new shared::Working(this);
  Working1->setObjectName("Working1");
  Working1->setMinimumHeight(24);
  layout->addWidget(Working1);
  ScheduleFound = label(this, "ScheduleFound", kScheduleFound);
  ScheduleFound->setWordWrap(true);
  ScheduleFound->hide();
  layout->addWidget(ScheduleFound);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("TabStrip");
  PlayerPlaysTitle = label(this, "PlayerPlaysTitle");
  auto* playerPlays = new platform::GridView(playerPlays_, this);
  playerPlays->setObjectName("PlayerPlays");
  PlayerPlaysLabel = label(this, "PlayerPlaysLabel");
  PlayerPlaysLabel->setWordWrap(true);
  QWidget* pairingPage = gridPage(tabs_, {{PlayerPlaysTitle, playerPlays}});
  // The cast holds because gridPage gives its page a QHBoxLayout; the summary text lands to the
  // right of the grid.
  static_cast<QHBoxLayout*>(pairingPage->layout())->addWidget(PlayerPlaysLabel);
  tabs_->addTab(pairingPage, "Pairing Optimization");
  TeetimeGridTitle = label(this, "TeetimeGridTitle");
  TeeTimeRepeatGridTitle = label(this, "TeeTimeRepeatGridTitle");
  auto* teeTimes = new platform::GridView(teeTimes_, this);
  teeTimes->setObjectName("TeeTimeGrid");
  auto* teeRepeats = new platform::GridView(teeTimeRepeats_, this);
  teeRepeats->setObjectName("TeeTimeRepeatGrid");
  tabs_->addTab(gridPage(tabs_, {{TeetimeGridTitle, teeTimes}, {TeeTimeRepeatGridTitle, teeRepeats}}),
                "Time Slot Optimization");
  CourseGridTitle = label(this, "CourseGridTitle");
  CourseRepeatGridTitle = label(this, "CourseRepeatGridTitle");
  auto* courses = new platform::GridView(courses_, this);
  courses->setObjectName("CourseGrid");
  auto* courseRepeats = new platform::GridView(courseRepeats_, this);
  courseRepeats->setObjectName("CourseRepeatGrid");
  tabs_->addTab(gridPage(tabs_, {{CourseGridTitle, courses}, {CourseRepeatGridTitle, courseRepeats}}),
                "Course Rotation Optimization");
  PairingGrid = new platform::GridView(pairingGrid_, this);
  PairingGrid->setObjectName("PairingGrid");
  auto* details = new QHBoxLayout;
  PairingGrid->setMinimumWidth(platform::twipsToPixels(3500));
  details->addWidget(tabs_, 3);
  details->addWidget(PairingGrid, 2);
  layout->addLayout(details, 1);
  tabs_->hide();
  PairingGrid->hide();

  auto* buttons = new QHBoxLayout;
  DetailsButton = dialogButton(this, "DetailsButton", "Show Details...");
  FinishedButton = dialogButton(this, "FinishedButton", "Finished");
  // Both buttons stay hidden until publish has a schedule to offer. reject tests whether Finished
  // is visible, so this also keeps Escape from closing the window early.
  DetailsButton->hide();
  FinishedButton->hide();
  buttons->addStretch();
  buttons->addWidget(DetailsButton);
  buttons->addWidget(FinishedButton);
  layout->addLayout(buttons);
  connect(DetailsButton, &QPushButton::clicked, this, &SchedulerBlackBox::DetailsButton_Click);
  connect(FinishedButton, &QPushButton::clicked, this, &SchedulerBlackBox::FinishedButton_Click);
}

void SchedulerBlackBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Once the search exists, showing the window again must not restart the timers.
  if (!search_) {
    CalculateTimer.start();
    GridSetupTimer.start();
  }
}

void SchedulerBlackBox::GridSetupTimer_Timer() {
  // The first tick sets up the progress bar with its caption; the second stops the timer and
  // writes the titles, about two seconds after the window is shown.
  if (++gridSetupTicks_ == 1) Working1->WorkingTimer(-1, 30, "Working...", 0);
  Working1->WorkingTimer(gridSetupTicks_, 30, "", 0);
  if (gridSetupTicks_ < 2) return;
  GridSetupTimer.stop();
  setTitles();
}

void SchedulerBlackBox::setTitles() {
  const std::string what = setup_.pPairingWhat();
  std::string w = what;
  // tolower is undefined for negative values, so a char above 127 has to pass through unsigned
  // char.
  for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  PlayerPlaysTitle->setText(qs(" Number of times one " + w + " plays another " + w));
  TeetimeGridTitle->setText(qs(" Number of times " + w + " plays the time slot"));
  TeeTimeRepeatGridTitle->setText(qs("Number of times " + w + " repeats play in same time slot"));
  CourseGridTitle->setText(qs(" Number of times " + w + " plays the course"));
  CourseRepeatGridTitle->setText(qs("Number of times " + w + " repeats play on same course"));
  for (platform::GridModel* grid : {&playerPlays_, &teeTimes_, &teeTimeRepeats_, &courses_, &courseRepeats_})
    grid->SetText(0, 0, what);
  // Replaces the plain corner text the loop has just given these two grids.
  teeTimes_.SetText(0, 0, what + " \\ TIME SLOT");
  courses_.SetText(0, 0, what + " \\ COURSE");
  teeTimeRepeats_.SetText(1, 0, "TIME SLOT repeats");
  courseRepeats_.SetText(1, 0, "COURSE repeats");
}

void SchedulerBlackBox::startSearch() {
  // Keeps a direct call and the timer from starting two workers.
  if (search_) return;
  // Tab 2 is the course rotation page, third in the order buildControls adds them. publish fills
  // its grids only for two courses.
  if (setup_.input().courses != 2) tabs_->setTabVisible(2, false);
  // Must be set before the thread starts, since the worker dereferences it at once.
  search_ = std::make_unique<RotationSearch>(setup_.input(), random_);
  worker_ = std::thread([this] {
    search_->run(
        kMostIterations,
        [this](long k) {
          // This callback runs on the worker. The queued call moves the label update to the
          // window's thread, and Qt drops it if the window is gone by then.
          QMetaObject::invokeMethod(
              this, [this, k] { CountLabel->setText(QString::number(k)); }, Qt::QueuedConnection);
        },
        [this](const KeptSchedule& kept) {
          // The schedule is captured by value because the call runs later, when the worker's
          // reference may no longer hold the same schedule.
          QMetaObject::invokeMethod(
              this, [this, kept] { publish(kept); }, Qt::QueuedConnection);
        });
  });
}

void SchedulerBlackBox::publish(const KeptSchedule& kept) {
  // A queued call can still arrive after the search was told to finish; it is dropped so that it
  // does not overwrite the result FinishedButton_Click has published.
  if (!search_ || search_->finished()) return;
  const SchedulerInput& in = setup_.input();
  const Schedule& s = kept.schedule;
  const int n = in.entities, events = in.events;

  shape(pairingGrid_, s.groups(), events);
  // Rows are events and columns are groups. Entities 4, 7 and 9 in one group give the cell
  // "4-7-9". The second bound keeps the reading inside a schedule that holds fewer events than the
  // setup asks for.
  for (int e = 1; e <= events && e <= s.events(); ++e)
    for (int g = 1; g <= s.groups(); ++g) {
      std::string cell;
      for (int p = 1; p <= s.perGroup(); ++p) cell += (p > 1 ? "-" : "") + std::to_string(s.at(e, g, p));
      pairingGrid_.SetText(g, e, cell);
    }
  // Has to follow the filling, as it measures the texts; it replaces the fixed widths set by
  // shape.
  for (long c = 1; c <= pairingGrid_.MaxCols(); ++c) pairingGrid_.SetColWidth(c, pairingGrid_.widestText(c) + 120);

  const Meetings met = meetings(s, n, events);
  shape(playerPlays_, n, n);
  for (int x = 1; x <= n; ++x)
    for (int y = 1; y <= n; ++y) {
      // The diagonal would pair an entity with itself, so it is blacked out. Pairs that never meet
      // stay blank instead of showing 0.
      if (x == y) {
        playerPlays_.SetText(y, x, "X");
        playerPlays_.applyStyle(platform::GridRange::cell(y, x), [](platform::CellStyle& st) {
          st.backColour = kDiagonal;
          st.foreColour = platform::kGridWhite;
        });
      } else if (met[x][y] > 0) {
        playerPlays_.SetText(y, x, std::to_string(met[x][y]));
      }
    }
  const PairingMetrics pairing = pairingMetrics(met);

  const SlotCounts counts = slotCounts(s, n, events);
  shape(teeTimes_, s.groups(), n);
  for (int x = 1; x <= n; ++x)
    for (int g = 1; g <= s.groups(); ++g) teeTimes_.SetText(g, x, std::to_string(counts[g][x]));
  shape(teeTimeRepeats_, 1, n);
  const auto groupOf = groupsOfEntities(s, n);
  for (int x = 1; x <= n; ++x) {
    int repeats = 0;
    // Counts neighbouring events in the same group, so a return after a gap does not count. Groups
    // 3, 3, 1, 1, 1 over five events give 3 repeats. The loop ends one event early because it
    // reads e + 1.
    for (int e = 1; e < events; ++e) repeats += groupOf[e][x] == groupOf[e + 1][x];
    teeTimeRepeats_.SetText(1, x, std::to_string(repeats));
  }
  if (in.courses == 2) {
    const CourseCounts onCourse = courseCounts(s, n, events);
    const std::vector<int> runs = endedCourseRuns(s, n, events);
    shape(courses_, 2, n);
    shape(courseRepeats_, 1, n);
    for (int x = 1; x <= n; ++x) {
      courses_.SetText(1, x, std::to_string(onCourse[1][x]));
      courses_.SetText(2, x, std::to_string(onCourse[2][x]));
      courseRepeats_.SetText(1, x, std::to_string(runs[x]));
    }
  }
  // shape has wiped the headings, so they are written again. Before the second tick this is left
  // to the timer.
  if (gridSetupTicks_ >= 2) setTitles();

  Summary->setText(qs(" Iteration " + std::to_string(kept.iteration) + " produced the last best solution"));
  PlayerPlaysLabel->setText(qs(pairingSummary(pairing.maxRepeat, events, pairing.neverMet, setup_.pPairingWhat())));
  // Makes this schedule the one that results() returns.
  setup_.publish(kept);

  // The first kept schedule swaps the progress bar for the message and buttons; for later ones
  // these calls change nothing and the beep alone announces them.
  Working1->WorkingTimer(0, 0, "", 0);
  Working1->hide();
  ScheduleFound->show();
  DetailsButton->show();
  FinishedButton->show();
  QApplication::beep();
}

// isHidden looks at the tabs' own state, so the answer does not depend on whether the window
// itself is on screen.
bool SchedulerBlackBox::detailsShown() const { return !tabs_->isHidden(); }

void SchedulerBlackBox::DetailsButton_Click() {
  const bool show = tabs_->isHidden();
  tabs_->setVisible(show);
  PairingGrid->setVisible(show);
  DetailsButton->setText(show ? "Hide Details..." : "Show Details...");
  // Only the height changes; a width the user has set is kept.
  resize(width(), platform::twipsToPixels(show ? kDetailsHeight : kShortHeight));
  if (show) {
    if (const QScreen* screen = this->screen()) {
      const QRect area = screen->availableGeometry();
      // Centres the window but never past the left or top edge. On an area 700 pixels high
      // starting at 0, a window of 900 would get 349 - 450 = -101 and is put at 0, which keeps its
      // top in view.
      move(std::max(area.left(), area.center().x() - width() / 2),
           std::max(area.top(), area.center().y() - height() / 2));
    }
  }
}

void SchedulerBlackBox::stopSearch() {
  // finish comes before join, or the wait would last until the search ran out of iterations. The
  // join cannot deadlock on the callbacks, because they are queued and do not wait for this
  // thread. A second call, as from the destructor after Finished, finds nothing to join.
  if (search_) search_->finish();
  if (worker_.joinable()) worker_.join();
}

void SchedulerBlackBox::FinishedButton_Click() {
  stopSearch();
  if (search_)
    if (const std::optional<KeptSchedule> best = search_->best()) setup_.publish(*best);
  accept();
}

// Escape: Finished once a schedule is kept; before that the window cannot be closed.
void SchedulerBlackBox::reject() {
  if (FinishedButton->isVisible()) FinishedButton_Click();
}

}  // namespace kr::pairings::ui
