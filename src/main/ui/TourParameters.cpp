#include "main/ui/TourParameters.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "main/TourParametersRules.h"
#include "main/ui/CourseTable.h"
#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/ProgramClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/DateBox.h"
#include "shared/ui/LimitedSpinBox.h"

namespace kr::main::ui {
namespace {

using platform::twipsToPixels;

using platform::qs;

constexpr const char* kCourseTypeCaptions[2] = {"Playing 18 hole rounds", "Playing 9 hole rounds"};
constexpr const char* kTeamNamePatterns[] = {
    "Team #", "Group #", "Foursome #", "Threesome #", "Twosome #", "[Player's Last Names]", "(Type in any text here)"};
constexpr const char* kPointsLabels[9] = {
    "Triple Eagle or less", "Double Eagle",      "Eagle", "Birdie", "Par", "Bogey", "Double Bogey",
    "Triple Bogey",         "Quad Bogey or more"};
constexpr const char* kCarryDecimalsExplanation[] = {
    "Do not check this option if your group follows USGA (United States Golf Association) or RCGA (Royal Canadian "
    "Golf Association) rules.  Normally handicaps are calculated to a whole number.",
    "",
    "Example:",
    "Handicap = Index x (Slope / 113)",
    "Handicap = 12.6 x (120 / 113)",
    "Handicap = 13",
    "",
    "If option above is checked, calculation becomes...",
    "",
    "Handicap = 12.6 x (120 / 113)",
    "Handicap = 13.38"};

const QColor kMenColour(0, 0, 128);
const QColor kLadiesColour(128, 0, 0);
const QColor kLabelShades[2] = {QColor(211, 211, 211), QColor(192, 192, 192)};

QComboBox* numberList(QWidget* parent, const char* name, int first, int last) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  for (int i = first; i <= last; ++i) list->addItem(QString::number(i));
  return list;
}

QLineEdit* shortBox(QWidget* parent, const QString& name, int maxLength, int widthChars) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaxLength(maxLength);
  box->setFixedWidth(box->fontMetrics().horizontalAdvance('0') * widthChars + 16);
  return box;
}

QRadioButton* option(QWidget* parent, QButtonGroup* group, const QString& name, const QString& caption, int id) {
  auto* button = new QRadioButton(caption, parent);
  button->setObjectName(name);
  group->addButton(button, id);
  return button;
}

int intOf(const QLineEdit* box) { return static_cast<int>(platform::Val(box->text().toStdString())); }

}  // namespace

TourParameters::TourParameters(model::DataContext& context, QWidget* parent) : QDialog(parent), context_(context) {
  setObjectName("TourParameters");
  setWindowTitle("Tournament Parameters");
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("SSTab1");
  tabs_->addTab(buildMainPage(), "   Tournament Parameters   ");
  tabs_->addTab(buildAdvancedPage(), "   Advanced Options   ");
  tabs_->addTab(buildAdvancedPage2(), "   Advanced Options 2   ");
  layout->addWidget(tabs_, 1);

  auto* buttons = new QHBoxLayout;
  TournamentDefaultButton = new QPushButton("Make this setup the default for future tournaments", this);
  TournamentDefaultButton->setObjectName("TournamentDefaultButton");
  auto* help = new QPushButton("Help", this);
  help->setObjectName("Help");
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelButton");
  for (QPushButton* b : {TournamentDefaultButton, help, ok, cancel}) b->setAutoDefault(false);
  ok->setDefault(true);
  buttons->addWidget(TournamentDefaultButton);
  buttons->addWidget(help);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(TournamentDefaultButton, &QPushButton::clicked, this, &TourParameters::TournamentDefaultButton_Click);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
  connect(ok, &QPushButton::clicked, this, &TourParameters::OKButton_Click);
  connect(cancel, &QPushButton::clicked, this, &TourParameters::CancelButton_Click);

  for (QLineEdit* box : {NumTeams, PointQuotaFromHandicap, TeamHandicapPercent, MaxHandicap[0], MaxHandicap[1]})
    box->installEventFilter(this);
  for (QLineEdit* box : Points) box->installEventFilter(this);

  // As wide as the screen up to 12000 twips, centred.
  const QRect screen =
      (parent && parent->screen() ? parent->screen() : QApplication::primaryScreen())->availableGeometry();
  const int width = std::min(screen.width(), twipsToPixels(12000));
  resize(width, std::min(screen.height(), 700));
  move(screen.left() + (screen.width() - width) / 2, y());
  shared::ApplyFonts(this);
  load();
}

// ---- Pages --------------------------------------------------------------------------------------

QWidget* TourParameters::buildMainPage() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  auto* top = new QGridLayout;
  auto label = [page](const char* text) { return new QLabel(text, page); };

  TName = new QLineEdit(page);
  TName->setObjectName("TName");
  TName->setMaxLength(50);
  top->addWidget(label("Name / Description"), 0, 0);
  top->addWidget(TName, 0, 1, 1, 3);

  NumRounds = numberList(page, "NumRounds", 1, 5);
  NumTeams = shortBox(page, "NumTeams", 3, 4);
  NumPlayersPerTeam = numberList(page, "NumPlayersPerTeam", 1, 7);
  NumPlayersPerTeam->addItem("Any #");
  NumFlights = numberList(page, "NumFlights", 1, 26);
  TeesMenPlay = numberList(page, "TeesMenPlay", 0, 5);
  TeesLadiesPlay = numberList(page, "TeesLadiesPlay", 0, 5);
  const std::pair<const char*, QWidget*> left[] = {{"Number of rounds (1 to 5) ", NumRounds},
                                                   {"Number of teams (1 to 200)", NumTeams},
                                                   {"Players per team (1 to ??)", NumPlayersPerTeam},
                                                   {"Number of flights (1 to 26)", NumFlights}};
  for (int i = 0; i < 4; ++i) {
    top->addWidget(label(left[i].first), i + 1, 0);
    top->addWidget(left[i].second, i + 1, 1, Qt::AlignLeft);
  }
  top->addWidget(label("Number of tees men will play (Tee groups)"), 1, 2);
  top->addWidget(TeesMenPlay, 1, 3, Qt::AlignLeft);
  top->addWidget(label("Number of tees ladies will play (Tee groups)"), 2, 2);
  top->addWidget(TeesLadiesPlay, 2, 3, Qt::AlignLeft);
  auto* courseTypes = new QButtonGroup(page);
  for (int i = 0; i < 2; ++i) {
    CourseType[static_cast<std::size_t>(i)] =
        option(page, courseTypes, QString("CourseType%1").arg(i), kCourseTypeCaptions[i], i);
    top->addWidget(CourseType[static_cast<std::size_t>(i)], 3 + i, 2, 1, 2);
  }
  top->setColumnStretch(3, 1);
  layout->addLayout(top);

  auto* indexRow = new QHBoxLayout;
  ConvertIndex = new QCheckBox("Use player's INDEX to calculate his/her handicap", page);
  ConvertIndex->setObjectName("ConvertIndex");
  indexRow->addWidget(ConvertIndex);
  indexRow->addWidget(label("Gross Hcp = Index X (Slope / 113)"));
  indexRow->addStretch();
  CourseLibrary = new QPushButton("Course Library...", page);
  CourseLibrary->setObjectName("CourseLibrary");
  indexRow->addWidget(CourseLibrary);
  layout->addLayout(indexRow);

  auto* gridTitle = label("Course and Tees to Play");
  gridTitle->setObjectName("TeeGridTitle");
  QFont bold = gridTitle->font();
  bold.setBold(true);
  gridTitle->setFont(bold);
  layout->addWidget(gridTitle);
  buildTeeGrid();
  teeGrid_->setParent(page);
  layout->addWidget(teeGrid_, 1);

  connect(NumRounds, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) applyVisibility();
  });
  connect(TeesMenPlay, &QComboBox::currentIndexChanged, this, [this] { teeGroupsChanged(true); });
  connect(TeesLadiesPlay, &QComboBox::currentIndexChanged, this, [this] { teeGroupsChanged(false); });
  connect(courseTypes, &QButtonGroup::idClicked, this, &TourParameters::CourseType_Click);
  connect(NumTeams, &QLineEdit::editingFinished, this,
          [this] { NumTeams->setText(QString::number(teamCountFromText(NumTeams->text().toStdString()))); });
  connect(CourseLibrary, &QPushButton::clicked, this, [this] {
    save();
    openCourseLibrary();
    load();
  });
  return page;
}

void TourParameters::buildTeeGrid() {
  teeGrid_ = new QTableWidget(kTeeGridRows, 7, this);
  teeGrid_->setObjectName("TeeGrid");
  teeGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  teeGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  teeGrid_->verticalHeader()->setFixedWidth(twipsToPixels(3000));
  teeGrid_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  teeGrid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  teeGrid_->horizontalHeader()->setFixedHeight(twipsToPixels(300));
  for (int c = 0; c < 7; ++c) {
    teeGrid_->setHorizontalHeaderItem(c, new QTableWidgetItem("Round #" + QString::number(c + 1)));
    teeGrid_->setColumnWidth(c, twipsToPixels(2300));
  }
  for (int row = 1; row <= kTeeGridRows; ++row) {
    const TeeRowMeaning meaning = teeRowMeaning(row);
    auto* label = new QTableWidgetItem(qs(teeRowLabel(row)));
    if (meaning.group > 0) {
      label->setForeground(meaning.sex == 0 ? kMenColour : kLadiesColour);
      label->setBackground(kLabelShades[(meaning.group - 1) % 2]);
    }
    teeGrid_->setVerticalHeaderItem(row - 1, label);
  }
  teeGrid_->setRowHeight(0, std::max(twipsToPixels(275), 26));
  teeGrid_->setRowHeight(1, std::max(twipsToPixels(275), 26));

  for (int r = 1; r <= 7; ++r) {
    RoundCells& round = cells_[static_cast<std::size_t>(r - 1)];
    const int column = r - 1;
    round.date = new shared::DateBox(teeGrid_);
    round.date->setObjectName(QString("TeeDate%1").arg(r));
    teeGrid_->setCellWidget(teeRow(TeeRow::Date, 0, 0) - 1, column, round.date);
    round.course = new QComboBox(teeGrid_);
    round.course->setObjectName(QString("TeeCourse%1").arg(r));
    teeGrid_->setCellWidget(teeRow(TeeRow::Course, 0, 0) - 1, column, round.course);
    connect(round.course, &QComboBox::activated, this, [this, r] { loadTees(r); });
    for (int sex = 0; sex <= 1; ++sex) {
      const QString colour = sex == 0 ? kMenColour.name() : kLadiesColour.name();
      for (int g = 1; g <= kTeeGroups; ++g) {
        const std::size_t s = static_cast<std::size_t>(sex), gi = static_cast<std::size_t>(g - 1);
        auto* tee = new QComboBox(teeGrid_);
        auto* allowance = new shared::LimitedSpinBox(teeGrid_);
        allowance->setRange(10, 200);
        allowance->setSingleStep(5);
        auto* adjustment = new shared::LimitedSpinBox(teeGrid_);
        adjustment->setRange(-49, 49);
        for (QWidget* w : std::initializer_list<QWidget*>{tee, allowance, adjustment})
          w->setStyleSheet("color: " + colour + ";");
        teeGrid_->setCellWidget(teeRow(TeeRow::Tee, g, sex) - 1, column, tee);
        teeGrid_->setCellWidget(teeRow(TeeRow::Allowance, g, sex) - 1, column, allowance);
        teeGrid_->setCellWidget(teeRow(TeeRow::Adjustment, g, sex) - 1, column, adjustment);
        round.tee[s][gi] = tee;
        round.allowance[s][gi] = allowance;
        round.adjustment[s][gi] = adjustment;
      }
    }
  }
}

QWidget* TourParameters::buildAdvancedPage() {
  auto* page = new QWidget(this);
  auto* layout = new QGridLayout(page);
  HandicapDecimalPlaces = new QCheckBox(
      "Display handicaps and quota to 2 decimal places. (Example 12.83)   Net scores and quotas will also be "
      "displayed to 2 decimal places.",
      page);
  HandicapDecimalPlaces->setObjectName("HandicapDecimalPlaces");
  ScoreEntryTotal = new QCheckBox(
      "Only 'total' scores will be enter for results.  (If not checked scores will be posted hole-by-hole)", page);
  ScoreEntryTotal->setObjectName("ScoreEntryTotal");
  layout->addWidget(HandicapDecimalPlaces, 0, 0, 1, 2);
  layout->addWidget(ScoreEntryTotal, 1, 0, 1, 2);

  auto* maxFrame = new QGroupBox("Max allowed tournament handicap", page);
  auto* maxLayout = new QHBoxLayout(maxFrame);
  const char* sexes[2] = {"Men", "Ladies"};
  for (int i = 0; i < 2; ++i) {
    MaxHandicap[static_cast<std::size_t>(i)] = shortBox(maxFrame, QString("MaxHandicap%1").arg(i), 5, 6);
    maxLayout->addWidget(new QLabel(sexes[i], maxFrame));
    maxLayout->addWidget(MaxHandicap[static_cast<std::size_t>(i)]);
  }
  maxLayout->addStretch();
  layout->addWidget(maxFrame, 2, 0);

  auto* teamFrame = new QGroupBox("For Team handicap use...", page);
  auto* teamLayout = new QGridLayout(teamFrame);
  teamHandicapOption_ = new QButtonGroup(teamFrame);
  teamLayout->addWidget(
      option(teamFrame, teamHandicapOption_, "TeamHandicapOption1", "Average of all player's handicaps on the team", 1),
      0, 0, 1, 4);
  teamLayout->addWidget(
      option(teamFrame, teamHandicapOption_, "TeamHandicapOption2", "Total of all player's handicaps on the team", 2),
      1, 0, 1, 4);
  TeamHandicapPercent = shortBox(teamFrame, "TeamHandicapPercent", 3, 4);
  teamLayout->addWidget(new QLabel("x (times) ", teamFrame), 2, 1);
  teamLayout->addWidget(TeamHandicapPercent, 2, 2);
  teamLayout->addWidget(new QLabel("% (percent)", teamFrame), 2, 3);
  teamLayout->setColumnStretch(4, 1);
  option(teamFrame, teamHandicapOption_, "TeamHandicapOption3", "Value will be 'typed in'", 3)->hide();
  layout->addWidget(teamFrame, 3, 0);

  auto* quotaFrame = new QGroupBox("For Point Quota use...", page);
  auto* quotaLayout = new QGridLayout(quotaFrame);
  pointQuotaOption_ = new QButtonGroup(quotaFrame);
  PointQuotaFromHandicap = shortBox(quotaFrame, "PointQuotaFromHandicap", 3, 4);
  auto* firstQuota = new QHBoxLayout;
  firstQuota->addWidget(option(quotaFrame, pointQuotaOption_, "PointQuotaOption1", "Point Quota = ", 1));
  firstQuota->addWidget(PointQuotaFromHandicap);
  firstQuota->addWidget(new QLabel("- (minus) Player's Handicap", quotaFrame));
  firstQuota->addStretch();
  quotaLayout->addLayout(firstQuota, 0, 0);
  quotaLayout->addWidget(
      option(quotaFrame, pointQuotaOption_, "PointQuotaOption2", "Point Quota = Player's Handicap", 2), 1, 0);
  quotaLayout->addWidget(option(quotaFrame, pointQuotaOption_, "PointQuotaOption3", "Value will be 'typed in'", 3), 2,
                         0);
  layout->addWidget(quotaFrame, 4, 0);

  auto* pointsFrame = new QGroupBox("Points awared for...", page);
  auto* pointsLayout = new QGridLayout(pointsFrame);
  for (int j = 1; j <= 9; ++j) {
    Points[static_cast<std::size_t>(j - 1)] = shortBox(pointsFrame, QString("Points%1").arg(j), 2, 3);
    pointsLayout->addWidget(new QLabel(kPointsLabels[j - 1], pointsFrame), j - 1, 0);
    pointsLayout->addWidget(Points[static_cast<std::size_t>(j - 1)], j - 1, 1);
  }
  layout->addWidget(pointsFrame, 2, 1, 3, 1);

  auto* positionFrame = new QGroupBox("Show standing 'positions' on reports as...", page);
  auto* positionLayout = new QVBoxLayout(positionFrame);
  positionOption_ = new QButtonGroup(positionFrame);
  positionLayout->addWidget(
      option(positionFrame, positionOption_, "PositionOption1", "Show tied positions 1,1,2,3,3,3,4...", 1));
  positionLayout->addWidget(
      option(positionFrame, positionOption_, "PositionOption2", "Show tied positions 1,1,3,4,4,4,7...", 2));
  layout->addWidget(positionFrame, 5, 0);

  auto* namesFrame = new QGroupBox("Default \"team name\" when tournament is initially created", page);
  auto* namesLayout = new QHBoxLayout(namesFrame);
  TeamNamesMat = new QComboBox(namesFrame);
  TeamNamesMat->setObjectName("TeamNamesMat");
  TeamNamesMat->setEditable(true);
  for (const char* pattern : kTeamNamePatterns) TeamNamesMat->addItem(pattern);
  auto* reset = new QPushButton("Reset Team names now", namesFrame);
  reset->setObjectName("ResetTeamNames");
  reset->setAutoDefault(false);
  namesLayout->addWidget(TeamNamesMat, 1);
  namesLayout->addWidget(reset);
  layout->addWidget(namesFrame, 5, 1);
  connect(reset, &QPushButton::clicked, this, &TourParameters::ResetTeamNames_Click);
  layout->setRowStretch(6, 1);
  return page;
}

QWidget* TourParameters::buildAdvancedPage2() {
  auto* page = new QWidget(this);
  auto* layout = new QVBoxLayout(page);
  HandicapCarryDecimals = new QCheckBox("Calculate gross handicap to 2 decimal places.", page);
  HandicapCarryDecimals->setObjectName("HandicapCarryDecimals");
  layout->addWidget(HandicapCarryDecimals);
  QString explanation;
  for (const char* line : kCarryDecimalsExplanation) explanation += QString(line) + "\r\n";
  auto* label = new QLabel(explanation, page);
  label->setObjectName("CarryDecimalsExplanation");
  label->setWordWrap(true);
  layout->addWidget(label);
  layout->addStretch();
  return page;
}

// ---- Tee grid cells -----------------------------------------------------------------------------

shared::DateBox* TourParameters::dateCell(int round) const { return cells_[static_cast<std::size_t>(round - 1)].date; }
QComboBox* TourParameters::courseCell(int round) const { return cells_[static_cast<std::size_t>(round - 1)].course; }
QComboBox* TourParameters::teeCell(int sex, int group, int round) const {
  return cells_[static_cast<std::size_t>(round - 1)]
      .tee[static_cast<std::size_t>(sex)][static_cast<std::size_t>(group - 1)];
}
QSpinBox* TourParameters::allowanceCell(int sex, int group, int round) const {
  return cells_[static_cast<std::size_t>(round - 1)]
      .allowance[static_cast<std::size_t>(sex)][static_cast<std::size_t>(group - 1)];
}
QSpinBox* TourParameters::adjustmentCell(int sex, int group, int round) const {
  return cells_[static_cast<std::size_t>(round - 1)]
      .adjustment[static_cast<std::size_t>(sex)][static_cast<std::size_t>(group - 1)];
}

void TourParameters::fillCourseList(int round) {
  QComboBox* list = courseCell(round);
  list->clear();
  const model::CourseClass& course = context_.course();
  const bool nineHoles = roundType_ == 9;
  const long count = nineHoles ? course.Course9NumberofCourses() : course.Course18NumberofCourses();
  for (long i = 1; i <= count; ++i) {
    const std::string entry = nineHoles ? course.Course9Name(i) : course.Course18Name(i);
    list->addItem(qs(listEntryCaption(entry, kCourseNumberDigits)), listEntryNumber(entry, kCourseNumberDigits));
  }
}

namespace {

// Marks the entry of a stored course or tee that the list no longer offers.
constexpr int kMissingRole = Qt::UserRole + 1;

std::vector<int> entryNumbers(const QComboBox* list) {
  std::vector<int> numbers;
  for (int i = 0; i < list->count(); ++i) numbers.push_back(list->itemData(i).toInt());
  return numbers;
}

bool isMissing(const QComboBox* list) { return list->currentIndex() >= 0 && list->currentData(kMissingRole).toBool(); }

// Selects the entry of a stored number; a number the list lacks is added as missing, and kept.
void selectStored(QComboBox* list, int number, const std::string& missingCaption) {
  if (const std::optional<int> index = storedEntryIndex(entryNumbers(list), number)) {
    list->setCurrentIndex(*index);
    return;
  }
  list->addItem(qs(missingCaption), number);
  list->setItemData(list->count() - 1, true, kMissingRole);
  list->setCurrentIndex(list->count() - 1);
}

}  // namespace

// Both tee lists of every tee group of the round from the round's course, first tee selected;
// a missing course keeps the tees stored with it.
void TourParameters::loadTees(int round) {
  model::CourseClass& course = context_.course();
  const bool courseMissing = isMissing(courseCell(round));
  const int courseNumber = courseCell(round)->currentData().toInt();
  if (courseNumber > 0) course.GetRecord(courseNumber);
  const long tees = courseNumber > 0 && !courseMissing ? course.TeeNumberofTees() : 0;
  for (int sex = 0; sex <= 1; ++sex) {
    for (int g = 1; g <= kTeeGroups; ++g) {
      QComboBox* list = teeCell(sex, g, round);
      list->clear();
      for (long i = 1; i <= tees; ++i) {
        const std::string entry = sex == 0 ? course.TeeMensTees(i) : course.TeeLadiesTees(i);
        list->addItem(qs(listEntryCaption(entry, kTeeNumberDigits)), listEntryNumber(entry, kTeeNumberDigits));
      }
      if (!courseMissing) {
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
        continue;
      }
      const int stored = loaded_.rounds[static_cast<std::size_t>(round - 1)]
                             .groups[static_cast<std::size_t>(sex)][static_cast<std::size_t>(g - 1)]
                             .tee;
      selectStored(list, stored, missingTeeCaption(course.TeeName(stored)));
    }
  }
}

// ---- Load and save ------------------------------------------------------------------------------

void TourParameters::load(StoredChoices stored) {
  loading_ = true;
  loaded_ = readParameters(context_.tournament());
  const TourParameterValues& v = loaded_;
  roundType_ = v.roundType == 9 ? 9 : 18;
  TName->setText(qs(v.name));
  NumRounds->setCurrentIndex(std::clamp(v.numRounds, 1, 5) - 1);
  NumTeams->setText(QString::number(v.numTeams));
  NumPlayersPerTeam->setCurrentIndex(std::clamp(v.playersPerTeam, 1, kAnyPlayersPerTeam) - 1);
  NumFlights->setCurrentIndex(std::clamp(v.numFlights, 1, 26) - 1);
  TeesMenPlay->setCurrentIndex(std::clamp(v.menTeeGroups, 0, 5));
  TeesLadiesPlay->setCurrentIndex(std::clamp(v.ladiesTeeGroups, 0, 5));
  CourseType[roundType_ == 9 ? 1 : 0]->setChecked(true);
  ConvertIndex->setChecked(v.useIndex);
  HandicapDecimalPlaces->setChecked(v.twoDecimals);
  ScoreEntryTotal->setChecked(v.totalScoresOnly);
  HandicapCarryDecimals->setChecked(v.carryDecimals);
  for (int sex = 0; sex <= 1; ++sex)
    MaxHandicap[static_cast<std::size_t>(sex)]->setText(QString::number(v.handicapMax[static_cast<std::size_t>(sex)]));
  if (QAbstractButton* b = teamHandicapOption_->button(v.teamHandicapOption)) b->setChecked(true);
  TeamHandicapPercent->setText(QString::number(v.teamHandicapPercent));
  if (QAbstractButton* b = pointQuotaOption_->button(v.pointQuotaOption)) b->setChecked(true);
  PointQuotaFromHandicap->setText(QString::number(v.pointQuotaFromHandicap));
  for (int j = 0; j < 9; ++j)
    Points[static_cast<std::size_t>(j)]->setText(QString::number(v.points[static_cast<std::size_t>(j)]));
  if (QAbstractButton* b = positionOption_->button(v.positionOption)) b->setChecked(true);
  TeamNamesMat->setEditText(qs(v.teamNamesPattern));

  for (int r = 1; r <= 7; ++r) {
    const RoundChoice& round = v.rounds[static_cast<std::size_t>(r - 1)];
    dateCell(r)->SetDateValue(round.date);
    fillCourseList(r);
    const bool keepMissing = stored == StoredChoices::KeepMissing;
    if (keepMissing)
      selectStored(courseCell(r), round.course, missingCourseCaption(courseName(round.course)));
    else
      courseCell(r)->setCurrentIndex(entryIndexFor(entryNumbers(courseCell(r)), round.course));
    loadTees(r);
    model::CourseClass& course = context_.course();  // the round's course, as loadTees read it
    // On the course the round keeps, a stored tee that is no longer offered is shown as missing.
    const bool courseKept = round.course != 0 && courseCell(r)->currentData().toInt() == round.course;
    for (int sex = 0; sex <= 1; ++sex) {
      for (int g = 1; g <= kTeeGroups; ++g) {
        const TeeGroupChoice& choice = round.groups[static_cast<std::size_t>(sex)][static_cast<std::size_t>(g - 1)];
        QComboBox* tee = teeCell(sex, g, r);
        if (keepMissing && courseKept && !isMissing(courseCell(r)))
          selectStored(tee, choice.tee, missingTeeCaption(course.TeeName(choice.tee)));
        else if (!isMissing(courseCell(r)))
          tee->setCurrentIndex(entryIndexFor(entryNumbers(tee), choice.tee));
        allowanceCell(sex, g, r)->setValue(clampAllowance(choice.allowance));
        adjustmentCell(sex, g, r)->setValue(clampAdjustment(choice.adjustment));
      }
    }
  }
  fitRoundColumns();
  applyVisibility();
  loading_ = false;
}

// Round columns as wide as their widest course or tee name needs, 2300 twips at least.
void TourParameters::fitRoundColumns() {
  const auto widest = [](const QComboBox* list, int width) {
    const int arrow = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
    for (int i = 0; i < list->count(); ++i)
      width = std::max(width, list->fontMetrics().horizontalAdvance(list->itemText(i)) + arrow);
    return width;
  };
  for (int r = 1; r <= 7; ++r) {
    int width = widest(courseCell(r), twipsToPixels(2300));
    for (int sex = 0; sex <= 1; ++sex)
      for (int g = 1; g <= kTeeGroups; ++g) width = widest(teeCell(sex, g, r), width);
    teeGrid_->setColumnWidth(r - 1, width);
  }
}

void TourParameters::applyVisibility() {
  const int rounds = NumRounds->currentIndex() + 1;
  for (int c = 0; c < 7; ++c) teeGrid_->setColumnHidden(c, c >= rounds);
  teeGrid_->horizontalHeader()->setVisible(rounds > 1);
  const TeeGroupCounts counts{TeesMenPlay->currentIndex(), TeesLadiesPlay->currentIndex()};
  for (int row = 1; row <= kTeeGridRows; ++row) teeGrid_->setRowHidden(row - 1, !teeRowVisible(row, counts));
}

void TourParameters::teeGroupsChanged(bool menChanged) {
  if (loading_) return;
  const TeeGroupCounts counts =
      balanceTeeGroups({TeesMenPlay->currentIndex(), TeesLadiesPlay->currentIndex()}, menChanged);
  (menChanged ? TeesLadiesPlay : TeesMenPlay)->setCurrentIndex(menChanged ? counts.ladies : counts.men);
  applyVisibility();
}

TourParameterValues TourParameters::values() const {
  TourParameterValues v;
  v.name = TName->text().toStdString();
  v.numRounds = NumRounds->currentIndex() + 1;
  v.numTeams = teamCountFromText(NumTeams->text().toStdString());
  v.playersPerTeam = NumPlayersPerTeam->currentIndex() + 1;
  v.numFlights = NumFlights->currentIndex() + 1;
  v.menTeeGroups = TeesMenPlay->currentIndex();
  v.ladiesTeeGroups = TeesLadiesPlay->currentIndex();
  v.roundType = CourseType[1]->isChecked() ? 9 : 18;
  v.useIndex = ConvertIndex->isChecked();
  v.twoDecimals = HandicapDecimalPlaces->isChecked();
  v.carryDecimals = HandicapCarryDecimals->isChecked();
  v.totalScoresOnly = ScoreEntryTotal->isChecked();
  for (int sex = 0; sex <= 1; ++sex)
    v.handicapMax[static_cast<std::size_t>(sex)] =
        platform::Val(MaxHandicap[static_cast<std::size_t>(sex)]->text().toStdString());
  v.teamHandicapOption = std::max(1, teamHandicapOption_->checkedId());
  v.teamHandicapPercent = platform::Val(TeamHandicapPercent->text().toStdString());
  v.pointQuotaFromHandicap = platform::Val(PointQuotaFromHandicap->text().toStdString());
  v.pointQuotaOption = std::max(1, pointQuotaOption_->checkedId());
  for (int j = 0; j < 9; ++j) v.points[static_cast<std::size_t>(j)] = intOf(Points[static_cast<std::size_t>(j)]);
  v.positionOption = std::max(1, positionOption_->checkedId());
  v.teamNamesPattern = TeamNamesMat->currentText().toStdString();
  for (int r = 1; r <= 7; ++r) {
    RoundChoice& round = v.rounds[static_cast<std::size_t>(r - 1)];
    round.date = dateCell(r)->DateValue();
    round.course = courseCell(r)->currentData().toInt();
    for (int sex = 0; sex <= 1; ++sex) {
      for (int g = 1; g <= kTeeGroups; ++g) {
        TeeGroupChoice& choice = round.groups[static_cast<std::size_t>(sex)][static_cast<std::size_t>(g - 1)];
        choice.tee = teeCell(sex, g, r)->currentData().toInt();
        choice.allowance = allowanceCell(sex, g, r)->value();
        choice.adjustment = adjustmentCell(sex, g, r)->value();
      }
    }
  }
  return v;
}

bool TourParameters::save() {
  model::TournamentClass& tournament = context_.tournament();
  const int typedTeams = teamCountFromText(NumTeams->text().toStdString());
  const PlayerCheck check = checkPlayers(context_.player(), ConvertIndex->isChecked(), typedTeams);
  if (check.onTeamAbove &&
      platform::prompter().message({.text = decreaseTeamsQuestion(tournament.NumTeams(), typedTeams),
                                    .title = "Decrease number of teams",
                                    .buttons = platform::MessageButtons::YesNo,
                                    .defaultButton = platform::MessageResult::No}) != platform::MessageResult::Yes)
    NumTeams->setText(QString::number(tournament.NumTeams()));
  if (asksToDropIndex(check.examined, check.withoutIndex, ConvertIndex->isChecked()) &&
      platform::prompter().message({.text = dropIndexQuestion(check.withoutIndex),
                                    .title = "Do NOT use index?",
                                    .buttons = platform::MessageButtons::YesNo,
                                    .defaultButton = std::nullopt}) == platform::MessageResult::Yes)
    ConvertIndex->setChecked(false);
  storeParameters(tournament, values(), platform::Today());
  copyCoursesToTeams(context_.team(), tournament);
  return tournament.CourseNumberPlayed(1) != 0;
}

// ---- Buttons ------------------------------------------------------------------------------------

std::string TourParameters::courseName(int number) {
  if (number <= 0) return {};
  context_.course().GetRecord(number);
  return context_.course().Name();
}

MissingChoices TourParameters::missingChoices() const {
  MissingChoices missing;
  for (int r = 1; r <= 7; ++r) {
    const std::size_t round = static_cast<std::size_t>(r - 1);
    missing.course[round] = isMissing(courseCell(r));
    for (int sex = 0; sex <= 1; ++sex)
      for (int g = 1; g <= kTeeGroups; ++g)
        missing.tee[round][static_cast<std::size_t>(sex)][static_cast<std::size_t>(g - 1)] =
            isMissing(teeCell(sex, g, r));
  }
  return missing;
}

// A course or tee shown as missing in a round or tee group played must be chosen first.
bool TourParameters::missingChoiceShown() {
  const std::optional<MissingChoice> missing = firstMissingChoice(
      missingChoices(), NumRounds->currentIndex() + 1, {TeesMenPlay->currentIndex(), TeesLadiesPlay->currentIndex()});
  if (!missing) return false;
  platform::prompter().message({.text = missingChoiceMessage(*missing),
                                .title = missingChoiceTitle(*missing),
                                .icon = platform::MessageIcon::Information,
                                .defaultButton = std::nullopt});
  const int row =
      missing->group == 0 ? teeRow(TeeRow::Course, 0, 0) : teeRow(TeeRow::Tee, missing->group, missing->sex);
  tabs_->setCurrentIndex(0);
  teeGrid_->scrollTo(teeGrid_->model()->index(row - 1, missing->round - 1));
  teeGrid_->cellWidget(row - 1, missing->round - 1)->setFocus();
  return true;
}

void TourParameters::OKButton_Click() {
  if (missingChoiceShown()) return;
  if (save()) {
    accept();
    return;
  }
  platform::prompter().message({.text = noCourseMessage(context_.tournament().RoundType()),
                                .title = "No course entered to play on",
                                .icon = platform::MessageIcon::Information,
                                .defaultButton = std::nullopt});
  openCourseLibrary();
  load();
}

void TourParameters::openCourseLibrary() { ui::openCourseLibrary(context_.course(), this); }

void TourParameters::CancelButton_Click() {
  if (platform::prompter().message({.text = "Cancel any changes?",
                                    .title = "Cancel?",
                                    .buttons = platform::MessageButtons::YesNo,
                                    .defaultButton = std::nullopt}) != platform::MessageResult::Yes)
    return;
  if (context_.tournament().CourseNumberPlayed(1) == 0) context_.program().SetActiveTournament(0);
  QDialog::reject();
}

void TourParameters::reject() { CancelButton_Click(); }

void TourParameters::closeEvent(QCloseEvent* event) {
  event->ignore();
  CancelButton_Click();
}

void TourParameters::TournamentDefaultButton_Click() {
  save();
  saveAsTemplate(context_.tournament(), context_.program().ActiveTournament());
  TournamentDefaultButton->hide();
}

void TourParameters::ResetTeamNames_Click() {
  model::TournamentClass& tournament = context_.tournament();
  tournament.SetTeamNamesMat(TeamNamesMat->currentText().toStdString());
  const std::string pattern = tournament.TeamNamesMat();
  if (platform::prompter().message({.text = resetTeamNamesQuestion(pattern),
                                    .title = "Reset Team Names?",
                                    .buttons = platform::MessageButtons::YesNo,
                                    .defaultButton = std::nullopt}) != platform::MessageResult::Yes)
    return;
  resetTeamNames(context_.team(), pattern);
  platform::prompter().message({.text = "All team names set to " + pattern,
                                .title = "Reset Team Names",
                                .icon = platform::MessageIcon::Information,
                                .defaultButton = std::nullopt});
}

void TourParameters::CourseType_Click(int option) {
  if (loading_) return;
  const int roundType = option == 1 ? 9 : 18;
  if (roundType == roundType_) return;
  if (platform::prompter().message({.text = changeRoundTypeQuestion(kCourseTypeCaptions[option]),
                                    .title = "Change type of course to play?",
                                    .buttons = platform::MessageButtons::YesNo,
                                    .defaultButton = platform::MessageResult::No}) != platform::MessageResult::Yes) {
    CourseType[roundType_ == 9 ? 1 : 0]->setChecked(true);
    return;
  }
  save();
  load(StoredChoices::TakeListDefaults);
  save();
  load();
}

bool TourParameters::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
  return QDialog::eventFilter(watched, event);
}

}  // namespace kr::main::ui
