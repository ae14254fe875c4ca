/*
 * Edits one course's texts and number of holes and lists its tees, working on a course buffer
 * shared with the caller. The caller first runs fillForAdd() or fillForEdit(), then shows the
 * dialog and reads the tag, which stays empty until OK or Cancel goes through. Texts and the holes
 * option live in the widgets until the caller collects them, whereas an accepted tee is handed to
 * SaveTeeData() at once. After each visit to the tee window refresh() rebuilds the list and locks
 * or frees the number of holes.
 */
#include "main/ui/CourseForm.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "main/ui/CourseTee.h"
#include "main/ui/DialogButton.h"
#include "model/CourseClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::main::ui {

namespace {

using platform::qs;

// Under this role column 0 keeps the tee number and column 1 the tee name, apart from the text
// shown in the cells.
constexpr int kTeeRole = Qt::UserRole;
constexpr int kHeaderRowTwips = 500;

struct TextBox {
  const char* name;
  const char* caption;
  int maxLength;
};
// The order must match the pointer list in setTexts() and the indexes in texts(), since a box's
// position is its only tie to a field of CourseTexts.
constexpr TextBox kTextBoxes[] = {
    {"FCourseName", "Course Name", 30},
    {"FAddress1", "Address1", 30},
    {"FAddress2", "Address2", 30},
    {"FCity", "City", 17},
    {"FState", "State", 3},
    {"FZipcode", "Zipcode", 10},
    {"FPhone", "Phone", 15},
    {"FGolfPro", "Golf Pro", 30},
};

struct TeeColumn {
  const char* header;
  int twips;
};
constexpr TeeColumn kTeeColumns[] = {{"Active", 750},          {"Tee", 1300},
                                     {"Men's\nRating", 850},   {"Men's\nSlope", 850},
                                     {"Ladies'\nRating", 850}, {"Ladies'\nSlope", 850}};

}  // namespace

CourseForm::CourseForm(model::CourseClass& course, QWidget* parent) : QDialog(parent), course_(course) {
  setObjectName("CourseForm");
  build();
  shared::ApplyFonts(this);
}

// Defined here, where CourseTee is a complete type, because unique_ptr needs that to delete the
// tee window.
CourseForm::~CourseForm() = default;

void CourseForm::build() {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* form = new QGridLayout;
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    texts_[i] = new QLineEdit(this);
    texts_[i]->setObjectName(kTextBoxes[i].name);
    texts_[i]->setMaxLength(kTextBoxes[i].maxLength);
    // The minimum width fits at most 24 letters: a 30-character name box starts at 24, the
    // 3-character state box at 3.
    texts_[i]->setMinimumWidth(
        texts_[i]->fontMetrics().horizontalAdvance(QString(std::min(kTextBoxes[i].maxLength, 24), 'n')));
    form->addWidget(new QLabel(kTextBoxes[i].caption, this), static_cast<int>(i), 0);
    form->addWidget(texts_[i], static_cast<int>(i), 1);
  }
  top->addLayout(form, 1);

  holesFrame_ = new QGroupBox("Number of Holes", this);
  holesFrame_->setObjectName("HolesFrame");
  auto* holes = new QVBoxLayout(holesFrame_);
  const char* options[3] = {"Eighteen Holes (1-18)", "Nine Holes (1-9)", "Nine Holes (10-18)"};
  for (int i = 0; i < 3; ++i) {
    FHoleNum[static_cast<std::size_t>(i)] = new QRadioButton(options[i], holesFrame_);
    FHoleNum[static_cast<std::size_t>(i)]->setObjectName(QString("FHoleNum%1").arg(i));
    holes->addWidget(FHoleNum[static_cast<std::size_t>(i)]);
  }
  holes->addStretch();
  top->addWidget(holesFrame_, 0, Qt::AlignTop);
  layout->addLayout(top);

  Grid1 = new QTableWidget(kCourseTees, 6, this);
  Grid1->setObjectName("Grid1");
  QStringList headers;
  for (const TeeColumn& c : kTeeColumns) headers << c.header;
  Grid1->setHorizontalHeaderLabels(headers);
  Grid1->verticalHeader()->hide();
  Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Two text lines plus 8 pixels win over the 500 twips when the font is tall, so that a heading
  // such as "Men's" over "Rating" is not cut.
  Grid1->horizontalHeader()->setFixedHeight(
      std::max(platform::twipsToPixels(kHeaderRowTwips), 2 * fontMetrics().height() + 8));
  Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  connect(Grid1, &QTableWidget::currentCellChanged, this, [this] { followActiveRow(); });
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this] { EditTeeButton_Click(); });
  layout->addWidget(Grid1);

  auto* buttons = new QHBoxLayout;
  const auto button = [this, buttons](const char* name, const char* caption) {
    return dialogButton(this, name, caption, buttons);
  };
  EditTeeButton = button("EditTeeButton", "Edit tee");
  buttons->addStretch();
  QPushButton* ok = button("OKButton", "OK");
  QPushButton* cancel = button("CancelButton", "Cancel");
  QPushButton* help = button("Help", "Help");
  ok->setDefault(true);
  connect(EditTeeButton, &QPushButton::clicked, this, &CourseForm::EditTeeButton_Click);
  connect(ok, &QPushButton::clicked, this, &CourseForm::OKButton_Click);
  connect(cancel, &QPushButton::clicked, this, &CourseForm::CancelButton_Click);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
  layout->addLayout(buttons);
}

// The window is made once and reused, so fill() has to run before each exec() to replace the
// values of the tee edited last.
CourseTee& CourseForm::teeWindow() {
  if (!teeWindow_) teeWindow_ = std::make_unique<CourseTee>(course_, this);
  return *teeWindow_;
}

// The caller must have put a blank record into the buffer, because refresh() lists the tees from
// there and nothing here clears them.
void CourseForm::fillForAdd() {
  setWindowTitle("Add Course");
  record_ = 0;
  setTexts({});
  setHolesOption(newCourseOption(course_.Allow18HoleCourses()));
  refresh();
}

// The wanted course must already be in the buffer: its record number, texts, holes and tees are
// all read from it.
void CourseForm::fillForEdit() {
  setWindowTitle("Edit Course");
  record_ = course_.currentRecord();
  setTexts(readCourseTexts(course_));
  setHolesOption(holesOptionOf(course_.HoleNumFlag()));
  refresh();
}

void CourseForm::setTexts(const CourseTexts& texts) {
  const std::string* values[8] = {&texts.name,  &texts.address1, &texts.address2, &texts.city,
                                  &texts.state, &texts.zipcode,  &texts.phone,    &texts.golfPro};
  for (std::size_t i = 0; i < texts_.size(); ++i) texts_[i]->setText(qs(*values[i]));
  // An "OK" left from an earlier showing would otherwise be taken for the answer to this one.
  tag_.clear();
  texts_[0]->setFocus();
}

CourseTexts CourseForm::texts() const {
  const auto text = [this](std::size_t i) { return texts_[i]->text().toStdString(); };
  return {text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7)};
}

void CourseForm::setHolesOption(int option) {
  // Clamping keeps an option outside 0 to 2 from indexing past the three buttons; 5 would check
  // the last one.
  FHoleNum[static_cast<std::size_t>(std::clamp(option, 0, 2))]->setChecked(true);
}

int CourseForm::holesOption() const {
  for (int i = 0; i < 3; ++i)
    if (FHoleNum[static_cast<std::size_t>(i)]->isChecked()) return i;
  // With no button checked the answer falls back to 0, eighteen holes.
  return 0;
}

void CourseForm::refresh() {
  const std::vector<TeeListRow> rows = teeListRows(course_);
  // currentRow() is -1 while no row has been chosen; the first tee is then selected below.
  const int current = std::max(0, Grid1->currentRow());
  for (int r = 0; r < kCourseTees; ++r) {
    const TeeListRow& row = rows[static_cast<std::size_t>(r)];
    const std::string cells[6] = {row.active ? "Yes" : "No", row.name,       row.mensRating, row.mensSlope,
                                  row.ladiesRating,          row.ladiesSlope};
    for (int c = 0; c < 6; ++c) {
      auto* item = new QTableWidgetItem(qs(cells[c]));
      item->setTextAlignment(Qt::AlignCenter);
      if (c == 0 && !row.active) item->setForeground(QColor(0x80, 0x80, 0x80));
      // The table owns its items and deletes the one being replaced, so repeated refreshes do not
      // pile them up.
      Grid1->setItem(r, c, item);
    }
    Grid1->item(r, 0)->setData(kTeeRole, row.tee);
    Grid1->item(r, 1)->setData(kTeeRole, platform::qs(row.teeName));
  }
  for (int c = 0; c < 6; ++c) {
    Grid1->resizeColumnToContents(c);
    // The width in twips is a floor; a column grows beyond it when its contents need more.
    Grid1->setColumnWidth(c, std::max(Grid1->columnWidth(c), platform::twipsToPixels(kTeeColumns[c].twips)));
  }
  // Width and height are summed from the table's parts so that the columns and all tee rows fit
  // without scrolling.
  int width = 2 * Grid1->frameWidth();
  for (int c = 0; c < 6; ++c) width += Grid1->columnWidth(c);
  Grid1->setMinimumWidth(width);
  int height = Grid1->horizontalHeader()->height() + 2 * Grid1->frameWidth();
  for (int r = 0; r < kCourseTees; ++r) height += Grid1->rowHeight(r);
  Grid1->setFixedHeight(height);

  // An active tee locks the number of holes. All three options then stay visible, so the checked
  // one can be seen even where that length is not otherwise allowed.
  const bool anyActive = std::ranges::any_of(rows, [](const TeeListRow& row) { return row.active; });
  holesFrame_->setEnabled(!anyActive);
  FHoleNum[0]->setVisible(anyActive || course_.Allow18HoleCourses());
  FHoleNum[1]->setVisible(anyActive || course_.Allow9HoleCourses());
  FHoleNum[2]->setVisible(anyActive || course_.Allow9HoleCourses());
  Grid1->setCurrentCell(current, 0);
  // Called directly because setCurrentCell() emits nothing when the cell stays the same, although
  // the tee's name may have changed.
  followActiveRow();
}

int CourseForm::activeTee() const {
  const QTableWidgetItem* item = Grid1->item(std::max(0, Grid1->currentRow()), 0);
  return item ? item->data(kTeeRole).toInt() : 1;
}

void CourseForm::followActiveRow() {
  const QTableWidgetItem* item = Grid1->item(std::max(0, Grid1->currentRow()), 1);
  if (item) EditTeeButton->setText("Edit " + item->data(kTeeRole).toString() + " tee");
}

void CourseForm::EditTeeButton_Click() {
  const int tee = activeTee();
  CourseTee& window = teeWindow();
  // Name and holes come from the widgets, so the tee window follows what is chosen here even
  // before the course is saved.
  window.fill(tee, courseHolesOf(holesOption()), texts_[0]->text().toStdString(), record_);
  window.exec();
  if (window.Tag() == "OK") SaveTeeData(course_, tee, window.accepted());
  refresh();
}

void CourseForm::OKButton_Click() {
  if (texts_[0]->text().trimmed().isEmpty()) {
    platform::showMessage("Course name required!", "Need more info.");
    return;
  }
  // A refusal leaves the window open and the tag empty, so the user can go on to activate a tee.
  if (!acceptCourse(course_, courseHolesOf(holesOption()))) {
    platform::showMessage(kNoActiveTee, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Information);
    return;
  }
  tag_ = "OK";
  accept();
}

void CourseForm::CancelButton_Click() {
  // A blank name closes without a question; otherwise an answer other than Yes keeps the window
  // open. Escape and the title bar's close button also come here, through the overridden reject().
  if (!texts_[0]->text().trimmed().isEmpty() &&
      platform::showMessage("Cancel changes?", "CANCEL", platform::MessageButtons::YesNo) !=
          platform::MessageResult::Yes)
    return;
  tag_ = "CANCEL";
  // The base version is named outright because the overridden reject() calls this method and would
  // recurse without end.
  QDialog::reject();
}

}  // namespace kr::main::ui
