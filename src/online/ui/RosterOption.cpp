/*
 * Edits the options held in a roster's header record. The constructor loads them into values_,
 * builds five tabs of empty widgets and then calls load to fill them; OK checks the master
 * password, gathers the widgets into a copy of values_ and saves that to header_. The course boxes
 * depend on the course library: choosing a course makes the library read that course's record and
 * rebuilds the two tee lists beside it. Cancel drops the edits, since nothing is written to the
 * header before OK.
 */
#include "online/ui/RosterOption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "services/handicap/HandicapRecords.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicDate.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextLabel.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::online {

namespace {

constexpr int kHelpContext = 10010;
// Position of the Web tab in the constructor's addTab order, counted from 0. Moving or inserting a
// tab before it means changing this, as showOnlyWebTab and the password check rely on it.
constexpr int kWebTab = 4;

using platform::qs;

// The option boxes by bit, under their group.
struct OptionCaption {
  const char* group;
  const char* caption;
};
// The index here is the index into values_.options, so reordering the captions would attach them
// to other settings. Captions of one group must also stay together, because makeOptionsTab starts
// a new box when the group changes: 0 to 2 are Appearance, 3 to 6 Operation, 7 to 9 Validation.
constexpr OptionCaption kOptionCaptions[RosterOptionValues::kOptions] = {
    {"Appearance", "Use alternating colors on the main list.  "},
    {"Appearance", "Highlight scores used for handicaps in color. (On View Scores form)"},
    {"Appearance", "Use colors on the scorecard to indicate par, birdie, etc."},
    {"Operation",
     "Display 9 hole handicaps with an 'N'.  If you follow your golf association's rules this option should be "
     "marked.  Those rules require that 9 hole handicaps be posted with an 'N'."},
    {"Operation",
     "Last course/tee used is the default for the next score entry.  If this option is not marked, the Home Course is "
     "always the default when entering a new score.  "},
    {"Operation",
     "When ADDING scores, display all the golfer's scores before showing the add score form.  (If your computer runs "
     "too slow, do NOT mark this option.)"},
    {"Operation", "Notify if handicaps are NOT up-to-date."},
    {"Validation", "Allow any score entry. Don't check to see if score is valid."},
    {"Validation", "Allow scores to be posted with a course rating of 0 on the '(Rating\\Slope) away course'."},
    {"Validation",
     "Do NOT allow 9 hole scores to be posted with a 'T'.  If you follow your golf association's rules this option "
     "should be marked.  Those rules do not allow 9 hole scores to be posted with a 'T'."},
};

QLineEdit* textBox(int maxLength, QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaxLength(maxLength);
  return box;
}

// Drops the first entry, which the library's lists reserve for the away course. A list of three
// gives the last two; a list of one or none gives an empty list, and the size test keeps begin() +
// 1 from passing the end.
std::vector<std::string> withoutAwayCourse(const std::vector<std::string>& list) {
  return list.size() > 1 ? std::vector<std::string>(list.begin() + 1, list.end()) : std::vector<std::string>{};
}

// Adding to an empty combo box makes Qt select the first entry by itself, so callers have to set
// the index they want afterwards, including -1 for none.
void fill(QComboBox* combo, const std::vector<std::string>& entries) {
  combo->clear();
  for (const std::string& entry : entries) combo->addItem(qs(entry));
}

std::vector<std::string> entriesOf(const QComboBox* combo) {
  std::vector<std::string> entries;
  for (int i = 0; i < combo->count(); ++i) entries.push_back(combo->itemText(i).toStdString());
  return entries;
}

}  // namespace

// values_ has to be loaded before the tabs are made, because the Web tab prints the roster's GUID
// while it is being built. load comes last, as it writes into widgets from all five tabs.
RosterOption::RosterOption(platform::RecordBuffer& header, services::OX5DataFileFormat& library, QWidget* parent)
    : QDialog(parent), header_(header), library_(library), values_(RosterOptionValues::load(header)) {
  setObjectName("RosterOption");
  setWindowTitle("Roster Options");
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->addTab(makeOptionsTab(), "Options");
  tabs_->addTab(makeOrganisationTab(), "Organization");
  tabs_->addTab(makeCoursesTab(), "Course Handicaps");
  tabs_->addTab(makeMiscTab(), "Miscellaneous Fields");
  tabs_->addTab(makeWebTab(), "Web");
  layout->addWidget(tabs_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("OKButton");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelButton");
  connect(buttons, &QDialogButtonBox::accepted, this, &RosterOption::OKButton_Click);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(buttons, &QDialogButtonBox::helpRequested, this, [] { platform::showHelpTopic(kHelpContext); });
  layout->addWidget(buttons);
  shared::ApplyFonts(this);
  load();
}

RosterOption::~RosterOption() = default;

QWidget* RosterOption::makeOptionsTab() {
  auto* tab = new QWidget(this);
  auto* layout = new QVBoxLayout(tab);
  QGroupBox* group = nullptr;
  QVBoxLayout* groupLayout = nullptr;
  for (int i = 0; i < RosterOptionValues::kOptions; ++i) {
    // Compares the group's text with the title of the box in hand, so the first option and each
    // change of group open a new box.
    if (!group || group->title() != kOptionCaptions[i].group) {
      group = new QGroupBox(kOptionCaptions[i].group, tab);
      groupLayout = new QVBoxLayout(group);
      layout->addWidget(group);
    }
    // A box with a wrapped caption beside it: the long captions would not fit one line.
    options_[i] = new QCheckBox(group);
    options_[i]->setObjectName(QString("OptionCheck%1").arg(i));
    auto* label = new platform::TextLabel(kOptionCaptions[i].caption, group);
    label->setWordWrap(true);
    label->setBuddy(options_[i]);
    auto* row = new QHBoxLayout;
    row->addWidget(options_[i], 0, Qt::AlignTop);
    row->addWidget(label, 1);
    groupLayout->addLayout(row);
  }
  auto* note = new platform::TextLabel(
      "If you track points and need to enter 0,1,2 etc..as a score, on a course with a 0 rating, you should mark the "
      "above validation options.",
      tab);
  note->setWordWrap(true);
  layout->addWidget(note);
  return tab;
}

QWidget* RosterOption::makeOrganisationTab() {
  auto* tab = new QWidget(this);
  auto* layout = new QGridLayout(tab);
  layout->addWidget(new platform::TextLabel("Season Start Date:", tab), 0, 0);
  seasonStart_ = new QDateEdit(tab);
  seasonStart_->setObjectName("SeasonStart");
  seasonStart_->setDisplayFormat("MM/dd/yyyy");
  layout->addWidget(seasonStart_, 0, 1, Qt::AlignLeft);
  layout->addWidget(new platform::TextLabel("Name:", tab), 1, 0);
  orgName_ = textBox(40, tab, "OrgName");
  layout->addWidget(orgName_, 1, 1);
  layout->addWidget(new platform::TextLabel("Address:", tab), 2, 0);
  // The three address lines take grid rows 2 to 4, which is why the phone sits in row 5. The row
  // numbers are written out, so another line would shift all that follow.
  for (int i = 0; i < 3; ++i) {
    orgAddress_[i] = textBox(30, tab, "OrgAddress");
    layout->addWidget(orgAddress_[i], 2 + i, 1);
  }
  layout->addWidget(new platform::TextLabel("Phone:", tab), 5, 0);
  orgPhone_ = textBox(20, tab, "OrgPhone");
  layout->addWidget(orgPhone_, 5, 1);
  layout->addWidget(new platform::TextLabel("Home Course:", tab), 6, 0);
  home_ = makeCourseRow(tab);
  layout->addWidget(home_.course, 6, 1);
  layout->addWidget(new platform::TextLabel("Men's Tee:", tab), 7, 0);
  layout->addWidget(home_.mens, 7, 1);
  layout->addWidget(new platform::TextLabel("Ladies' Tee:", tab), 8, 0);
  layout->addWidget(home_.ladies, 8, 1);
  // An empty last row takes up the spare height and keeps the fields together at the top.
  layout->setRowStretch(9, 1);
  return tab;
}

QWidget* RosterOption::makeCoursesTab() {
  auto* tab = new QWidget(this);
  auto* layout = new QVBoxLayout(tab);
  auto* explanation = new platform::TextLabel(
      "A golfer's Handicap (converted from the his\\her index) can be displayed for up to five different "
      "courses\\tees.  These handicaps can be displayed on any custom list or custom report.  Note: These values are "
      "only valid if you are calculating a handicap under your golf association's rules.  The formula for "
      "calculating a Handicap is as follows...",
      tab);
  explanation->setWordWrap(true);
  layout->addWidget(explanation);
  // The formula shown depends on the calculation mode in the header and is read once, while the
  // tab is built.
  auto* formula = new platform::TextLabel(
      qs(handicapFormulaCaption(header_.byte(services::AVRosterHeaderRecord::CalculationMode))), tab);
  formula->setObjectName("Formula");
  layout->addWidget(formula);
  auto* group = new QGroupBox("Additional Course Handicaps", tab);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new platform::TextLabel("Course", group), 0, 1);
  grid->addWidget(new platform::TextLabel("Men's Tee", group), 0, 2);
  grid->addWidget(new platform::TextLabel("Ladies' Tee", group), 0, 3);
  // Grid row 0 holds the column titles, so course i goes to row i + 1: index 0 appears in row 1 as
  // "Handicap 1 on".
  for (int i = 0; i < RosterOptionValues::kAdditionalCourses; ++i) {
    additional_[i] = makeCourseRow(group);
    grid->addWidget(new platform::TextLabel(QString("Handicap %1 on").arg(i + 1), group), i + 1, 0);
    grid->addWidget(additional_[i].course, i + 1, 1);
    grid->addWidget(additional_[i].mens, i + 1, 2);
    grid->addWidget(additional_[i].ladies, i + 1, 3);
  }
  layout->addWidget(new platform::TextLabel("Primary Course Handicap: the home course on the Organization tab.", tab));
  layout->addWidget(group);
  layout->addStretch();
  return tab;
}

QWidget* RosterOption::makeMiscTab() {
  auto* tab = new QWidget(this);
  auto* layout = new QVBoxLayout(tab);
  misc_ = new QTableWidget(RosterOptionValues::kMiscCaptions, 2, tab);
  misc_->setObjectName("MiscGrid");
  misc_->setHorizontalHeaderLabels({"Miscellaneous field type", "Field Name"});
  misc_->verticalHeader()->hide();
  misc_->setColumnWidth(0, 220);
  misc_->setColumnWidth(1, 160);
  misc_->setMinimumWidth(400);
  for (int row = 0; row < RosterOptionValues::kMiscCaptions; ++row) {
    auto* type = new QTableWidgetItem(qs(kMiscFieldTypes[row]));
    // The type names are fixed; only the second column can be edited. Its items are put in by
    // load.
    type->setFlags(type->flags() & ~Qt::ItemIsEditable);
    misc_->setItem(row, 0, type);
  }
  layout->addWidget(misc_);
  auto* note = new platform::TextLabel(
      "Miscellaneous fields let you track any information.  Name each field anything you like.  Lists and custom "
      "reports can include any miscellaneous field.",
      tab);
  note->setWordWrap(true);
  layout->addWidget(note);
  return tab;
}

QWidget* RosterOption::makeWebTab() {
  auto* tab = new QWidget(this);
  auto* layout = new QGridLayout(tab);
  onWeb_ = new QCheckBox(tab);
  onWeb_->setObjectName("OnWeb");
  auto* onWebCaption = new platform::TextLabel(
      "Put roster on web for internet access. Any golfers you mark for internet access can view scores and other "
      "information online.",
      tab);
  onWebCaption->setWordWrap(true);
  layout->addWidget(onWeb_, 0, 0, Qt::AlignTop | Qt::AlignRight);
  layout->addWidget(onWebCaption, 0, 1, 1, 2);
  webOrgName_ = textBox(40, tab, "WebOrgName");
  webOrgPhone_ = textBox(40, tab, "WebOrgPhone");
  webOrgEmail_ = textBox(60, tab, "WebOrgEmail");
  // Counts the grid rows from here on: the three boxes take 1 to 3, the note 4, the master
  // password 5, its note 6 and the GUID 7, which leaves 8 as the stretching row.
  int row = 1;
  for (auto [caption, box] :
       {std::pair{"Organization Name:", webOrgName_}, std::pair{"Organization Phone:", webOrgPhone_},
        std::pair{"Organization Email:", webOrgEmail_}}) {
    layout->addWidget(new platform::TextLabel(caption, tab), row, 0, 1, 1, Qt::AlignRight);
    layout->addWidget(box, row++, 1, 1, 2);
  }
  layout->addWidget(new platform::TextLabel("Info appears on web pages.", tab), row++, 1, 1, 2);
  // row is not advanced here, because the password box added further down shares this row in
  // column 2.
  layout->addWidget(new platform::TextLabel("Master Password to access ANY internet account", tab), row, 0, 1, 2,
                    Qt::AlignRight);
  masterPassword_ = textBox(12, tab, "MasterPassword");
  // Only letters and digits get in, also by a paste.
  connect(masterPassword_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // textEdited fires for the user's edits and not for setText, so this correction does not call
    // itself. A pasted "ab-12" becomes "ab12". The comparison spares clean input a setText, which
    // would send the cursor to the end.
    const QString kept = qs(masterPasswordKept(text.toStdString()));
    if (kept != text) masterPassword_->setText(kept);
  });
  layout->addWidget(masterPassword_, row++, 2);
  auto* passwordNote = new platform::TextLabel(
      "3 to 12 alphanumeric characters.  If no password is entered then only an individual golfer's password can be "
      "used to access his/her online account.",
      tab);
  passwordNote->setWordWrap(true);
  layout->addWidget(passwordNote, row++, 1, 1, 2);
  // Shown for copying only; no widget edits the GUID, and it reaches OK through the copy of
  // values_.
  auto* guid = new platform::TextLabel(qs("Global Unique ID: " + values_.guid), tab);
  guid->setObjectName("GuidLabel");
  guid->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(guid, row++, 0, 1, 3);
  layout->setColumnStretch(2, 1);
  layout->setRowStretch(row, 1);
  tab->setMinimumWidth(560);
  return tab;
}

RosterOption::CourseRow RosterOption::makeCourseRow(QWidget* parent) {
  CourseRow row{new QComboBox(parent), new QComboBox(parent), new QComboBox(parent)};
  row.course->setMinimumContentsLength(30);
  // Fixes the width at about 30 characters whatever the entries, so a long course name does not
  // stretch the tab.
  row.course->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return row;
}

// Fills the widgets from values_. It is meant to run once, from the constructor: another run would
// connect the course boxes again and handle each choice twice.
void RosterOption::load() {
  seasonStart_->setDate(QDate(platform::Year(values_.seasonStart), platform::Month(values_.seasonStart),
                              platform::Day(values_.seasonStart)));
  orgName_->setText(qs(values_.orgName));
  for (int i = 0; i < 3; ++i) orgAddress_[i]->setText(qs(values_.orgAddress[i]));
  orgPhone_->setText(qs(values_.orgPhone));

  // A header byte of 9 selects the 9-hole courses and any other value the 18-hole ones. The list
  // read below must be chosen by the same test, or it would not be the one just loaded.
  library_.LoadCourseList(header_.byte(services::AVRosterHeaderRecord::Holes) == 9 ? 9 : 18);
  courseEntries_ = withoutAwayCourse(
      header_.byte(services::AVRosterHeaderRecord::Holes) == 9 ? library_.CourseList9() : library_.CourseList18());
  selectCourse(home_, values_.home);
  for (int i = 0; i < RosterOptionValues::kAdditionalCourses; ++i) selectCourse(additional_[i], values_.additional[i]);
  // The rows are members, so their addresses stay valid as long as the connections. The list names
  // five additional rows one by one and has to grow with kAdditionalCourses.
  for (CourseRow* row : {&home_, &additional_[0], &additional_[1], &additional_[2], &additional_[3], &additional_[4]}) {
    // activated reports choices by the user, not the index changes made in selectCourse, so
    // loading keeps the stored tees. A choice by hand starts both lists at tee 1, as the old tee
    // numbers belong to another course.
    connect(row->course, &QComboBox::activated, this, [this, row] { courseSelected(*row, 1, 1); });
  }

  for (int row = 0; row < RosterOptionValues::kMiscCaptions; ++row)
    misc_->setItem(row, 1, new QTableWidgetItem(qs(values_.miscCaptions[row])));
  for (int i = 0; i < RosterOptionValues::kOptions; ++i) options_[i]->setChecked(values_.options[i]);
  onWeb_->setChecked(values_.onWeb);
  masterPassword_->setText(qs(values_.masterPassword));
  webOrgName_->setText(qs(values_.webOrgName));
  webOrgPhone_->setText(qs(values_.webOrgPhone));
  webOrgEmail_->setText(qs(values_.webOrgEmail));
}

// When the stored course is not in the list, the course box is left at -1 and the tee boxes stay
// empty. OKButton_Click skips such a row, which is how the stored course and tees survive.
void RosterOption::selectCourse(CourseRow& row, const RosterOptionValues::CourseTees& stored) {
  fill(row.course, courseEntries_);
  const int entry = courseEntryFor(courseEntries_, stored.course);
  // A stored course the list does not hold stays as it is unless another is chosen.
  row.course->setCurrentIndex(entry >= 0 ? entry : -1);
  if (entry >= 0) courseSelected(row, stored.mensTee, stored.ladiesTee);
}

// Rebuilds the row's two tee lists for its selected course and picks the given tees. The library
// works on one current course, so this also changes that shared state: after load it is the course
// of the last row that had a match.
void RosterOption::courseSelected(CourseRow& row, int mensTee, int ladiesTee) {
  const int index = row.course->currentIndex();
  if (index < 0) return;
  // Order matters: the record is read for the current course, and the tee lists are built from the
  // record.
  library_.SetCurrentCourse(
      static_cast<int>(services::OX5DataFileFormat::entryCourse(row.course->itemText(index).toStdString())));
  library_.ReadCourseRecord();
  library_.BuildTeeLists();
  fill(row.mens, library_.TeeLists().mens);
  fill(row.ladies, library_.TeeLists().ladies);
  for (auto [list, tee] : {std::pair{row.mens, mensTee}, std::pair{row.ladies, ladiesTee}}) {
    const int entry = teeEntryFor(entriesOf(list), tee);
    // A tee found at entry 2 is selected there. One that is missing falls back to entry 0, and
    // with an empty list nothing is selected.
    list->setCurrentIndex(entry >= 0 ? entry : (list->count() > 0 ? 0 : -1));
  }
}

// Turns the chosen texts back into course and tee numbers. A tee box without a selection counts as
// tee 1, and a row without a course gives a default CourseTees; OKButton_Click tests the course
// first, so that default does not overwrite a stored course.
RosterOptionValues::CourseTees RosterOption::selected(const CourseRow& row) const {
  const auto tee = [](const QComboBox* list) {
    return list->currentIndex() < 0 ? 1 : services::OX5DataFileFormat::entryTee(list->currentText().toStdString());
  };
  if (row.course->currentIndex() < 0) return {};
  return {services::OX5DataFileFormat::entryCourse(row.course->currentText().toStdString()), tee(row.mens),
          tee(row.ladies)};
}

// The other tabs are hidden, not removed. Their widgets stay loaded, so OK still gathers their
// values and writes them back.
void RosterOption::showOnlyWebTab() {
  for (int i = 0; i < kWebTab; ++i) tabs_->setTabVisible(i, false);
  tabs_->setCurrentIndex(kWebTab);
}

void RosterOption::OKButton_Click() {
  // An empty text means the password is acceptable. Otherwise the message is shown and the dialog
  // stays open with nothing gathered or saved.
  const std::string problem = masterPasswordProblem(masterPassword_->text().toStdString());
  if (!problem.empty()) {
    platform::showMessage(problem, "Roster Options", platform::MessageButtons::Ok, platform::MessageIcon::Information);
    // Switched before the focus is set, because the box may lie on a tab that is not showing.
    tabs_->setCurrentIndex(kWebTab);
    masterPassword_->setFocus();
    return;
  }
  // Starting from a copy keeps what the widgets do not cover, such as the GUID and courses missing
  // from the list. values_ itself stays as loaded.
  RosterOptionValues values = values_;
  const QDate season = seasonStart_->date();
  values.seasonStart = platform::DateSerial(season.year(), season.month(), season.day());
  values.orgName = orgName_->text().toStdString();
  for (int i = 0; i < 3; ++i) values.orgAddress[i] = orgAddress_[i]->text().toStdString();
  values.orgPhone = orgPhone_->text().toStdString();
  // An index of -1 means the stored course was not in the list and no other was chosen, so the
  // copied value stands.
  if (home_.course->currentIndex() >= 0) values.home = selected(home_);
  for (int i = 0; i < RosterOptionValues::kAdditionalCourses; ++i)
    if (additional_[i].course->currentIndex() >= 0) values.additional[i] = selected(additional_[i]);
  // A QTableWidget returns null for a cell without an item, and that is stored as an empty
  // caption.
  for (int row = 0; row < RosterOptionValues::kMiscCaptions; ++row)
    values.miscCaptions[row] = misc_->item(row, 1) ? misc_->item(row, 1)->text().toStdString() : "";
  for (int i = 0; i < RosterOptionValues::kOptions; ++i) values.options[i] = options_[i]->isChecked();
  values.onWeb = onWeb_->isChecked();
  values.masterPassword = masterPassword_->text().toStdString();
  values.webOrgName = webOrgName_->text().toStdString();
  values.webOrgPhone = webOrgPhone_->text().toStdString();
  values.webOrgEmail = webOrgEmail_->text().toStdString();
  // The first and only write to the header in this dialog, made once all the fields are gathered,
  // so the record is not left half changed by an early return.
  values.save(header_);
  accept();
}

}  // namespace kr::online
