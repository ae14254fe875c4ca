/*
 * Shows the course library as a list and carries out adding, editing and deleting. The vector
 * rows_ mirrors the grid row by row, so the current row's index finds its course, and fillList()
 * renews both after each change. Adding and editing first prepare the shared course buffer, then
 * run one reused CourseForm on it and save only when its tag is "OK". Closing goes through
 * reject(), which passes rows_ to the index rebuild before the window hides.
 */
#include "main/ui/CourseTable.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "main/RosterListRules.h"
#include "main/courses/CourseFormRules.h"
#include "main/courses/CourseUse.h"
#include "main/ui/CourseForm.h"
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

constexpr int kCourseRole = Qt::UserRole;
constexpr int kHeaderRowTwips = 500;
constexpr int kColumnTwips[3] = {3000, 700, 950};

}  // namespace

// handicapProduct_ is set before build(), which hides the third column by it, and fillList() comes
// last because it needs the grid and buttons that build() makes.
CourseTable::CourseTable(model::CourseClass& course, const std::filesystem::path& executableFolder, QWidget* parent)
    : QDialog(parent),
      course_(course),
      handicapProduct_(handicapProductInstalled(executableFolder, course.ActiveProgram())) {
  setObjectName("CourseTable");
  setWindowTitle("Golf Course Library");
  build();
  shared::ApplyFonts(this);
  fillList();
}

// Defined here because deleting courseForm_ needs the complete CourseForm, which the header only
// declares.
CourseTable::~CourseTable() = default;

void CourseTable::build() {
  auto* layout = new QHBoxLayout(this);
  CourseGrid = new QTableWidget(0, 3, this);
  CourseGrid->setObjectName("CourseGrid");
  CourseGrid->setHorizontalHeaderLabels({"Course Name", "# of\nholes", "AV\nCourse"});
  CourseGrid->verticalHeader()->hide();
  CourseGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
  CourseGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  CourseGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  CourseGrid->horizontalHeader()->setFixedHeight(
      std::max(platform::twipsToPixels(kHeaderRowTwips), 2 * fontMetrics().height() + 8));
  for (int c = 0; c < 3; ++c) CourseGrid->setColumnWidth(c, platform::twipsToPixels(kColumnTwips[c]));
  // The longest heading word plus 16 pixels is the floor for the narrow columns, in case the font
  // needs more than their twips give.
  CourseGrid->setColumnWidth(1, std::max(CourseGrid->columnWidth(1), fontMetrics().horizontalAdvance("# of") + 16));
  CourseGrid->setColumnWidth(2, std::max(CourseGrid->columnWidth(2), fontMetrics().horizontalAdvance("Course") + 16));
  CourseGrid->setColumnHidden(2, !handicapProduct_);
  CourseGrid->horizontalHeader()->setStretchLastSection(true);
  // The scroll bar is counted in, so its appearance does not cover a column; a hidden column adds
  // 0.
  int width = 2 * CourseGrid->frameWidth() + CourseGrid->verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < 3; ++c) width += CourseGrid->isColumnHidden(c) ? 0 : CourseGrid->columnWidth(c);
  CourseGrid->setMinimumSize(width, 300);
  // The grid holds the focus while the list is used, so the Insert and Delete keys have to be
  // caught on their way to it.
  CourseGrid->installEventFilter(this);
  connect(CourseGrid, &QTableWidget::cellDoubleClicked, this, [this] { EditButton_Click(); });
  layout->addWidget(CourseGrid, 1);

  auto* buttons = new QVBoxLayout;
  const auto button = [this, buttons](const char* name, const char* caption) {
    return dialogButton(this, name, caption, buttons);
  };
  QPushButton* add = button("AddButton", "Add &New");
  EditButton = button("EditButton", "Ed&it");
  DeleteButton = button("DeleteButton", "Delete");
  buttons->addStretch();
  QPushButton* close = button("CloseButton", "Close");
  QPushButton* help = button("Help", "Help");
  EditButton->setDefault(true);
  connect(add, &QPushButton::clicked, this, &CourseTable::AddButton_Click);
  connect(EditButton, &QPushButton::clicked, this, &CourseTable::EditButton_Click);
  connect(DeleteButton, &QPushButton::clicked, this, &CourseTable::DeleteButton_Click);
  connect(close, &QPushButton::clicked, this, &CourseTable::reject);
  connect(help, &QPushButton::clicked, this, [] { platform::showHelpTopic(kHelpTopic); });
  layout->addLayout(buttons);
}

// One form serves both adding and editing, so one of its fill methods must run before each exec().
CourseForm& CourseTable::courseForm() {
  if (!courseForm_) courseForm_ = std::make_unique<CourseForm>(course_, this);
  return *courseForm_;
}

// Refills the list and selects selectCourse; 0 means the course selected until now. If no row has
// that number, the first row is selected.
void CourseTable::fillList(long selectCourse) {
  const model::CourseListRow* active = activeRow();
  // The number has to be taken now: active points into rows_, which the next line replaces.
  if (selectCourse == 0 && active) selectCourse = active->course;
  rows_ = model::courseListRows(course_);
  // Going down to no rows first throws away the old items and the old current cell.
  CourseGrid->setRowCount(0);
  CourseGrid->setRowCount(static_cast<int>(rows_.size()));
  int selected = 0;
  for (int r = 0; r < CourseGrid->rowCount(); ++r) {
    const model::CourseListRow& row = rows_[static_cast<std::size_t>(r)];
    const std::string cells[3] = {row.name, row.holes, row.avCourse};
    for (int c = 0; c < 3; ++c) {
      auto* item = new QTableWidgetItem(qs(cells[c]));
      if (c > 0) item->setTextAlignment(Qt::AlignCenter);
      CourseGrid->setItem(r, c, item);
    }
    CourseGrid->item(r, 0)->setData(kCourseRole, static_cast<qlonglong>(row.course));
    if (row.course == selectCourse) selected = r;
  }
  const bool any = !rows_.empty();
  // An empty library leaves nothing to edit or delete, so both buttons disappear and adding
  // remains.
  EditButton->setVisible(any);
  DeleteButton->setVisible(any);
  if (any) CourseGrid->setCurrentCell(selected, 0);
  CourseGrid->setFocus();
}

// Null when no row is current. The pointer leads into rows_, so it must not be used after
// fillList() has replaced the vector.
const model::CourseListRow* CourseTable::activeRow() const {
  const int row = CourseGrid->currentRow();
  return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

bool CourseTable::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CourseGrid && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Insert) {
      AddButton_Click();
      // Returning true ends the key press here, before the grid can act on it.
      return true;
    }
    if (key == Qt::Key_Delete) {
      DeleteButton_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void CourseTable::AddButton_Click() {
  course_.BuildBlankRecord();
  CourseForm& form = courseForm();
  form.fillForAdd();
  form.exec();
  if (form.Tag() != "OK") return;
  // addCourse() yields the number of the new course, which the refilled list then selects.
  fillList(addCourse(course_, form.texts(), form.holesOption()));
}

namespace {

// Cancel is the default button, so pressing Enter at once leaves the transferred course as it is.
bool continueWithTransferredCourse(std::string_view action) {
  return platform::prompter().message({.text = transferredCourseNotice(action),
                                       .title = "Notice",
                                       .buttons = platform::MessageButtons::OkCancel,
                                       .icon = platform::MessageIcon::Question,
                                       .defaultButton = platform::MessageResult::Cancel}) ==
         platform::MessageResult::Ok;
}

}  // namespace

void CourseTable::EditButton_Click() {
  const model::CourseListRow* row = activeRow();
  if (!row) return;
  const long record = row->course;
  // Loads the chosen course into the buffer, which both the test for a transferred course and
  // fillForEdit() read.
  course_.GetRecord(record);
  if (handicapProduct_ && course_.AVCourseNum() > 0 && !continueWithTransferredCourse("edit")) return;
  CourseForm& form = courseForm();
  form.fillForEdit();
  form.exec();
  if (form.Tag() != "OK") return;
  saveCourse(course_, record, form.texts(), form.holesOption());
  fillList(record);
}

void CourseTable::DeleteButton_Click() {
  const model::CourseListRow* row = activeRow();
  if (!row) return;
  // A copy does not depend on rows_ while the questions below are open.
  const model::CourseListRow course = *row;
  // The listed "Yes" is tested here because, unlike in editing, the course has not been loaded
  // into the buffer.
  if (handicapProduct_ && course.avCourse == "Yes" && !continueWithTransferredCourse("delete")) return;
  if (!mayDeleteCourse(course_.dataFolder(), course.course, course.name)) return;
  // The answer starts as "NO", so Enter alone deletes nothing, and neither does closing the
  // prompt, which gives no answer.
  const std::optional<std::string> answer = platform::prompter().input(
      {.prompt = deleteCoursePrompt(course.name), .title = "DELETE COURSE?", .defaultText = "NO"});
  if (!answer || !confirmsByTypedYes(*answer)) return;
  deleteCourse(course_, course.course);
  fillList();
}

// Escape and the title bar's close button arrive here too, so the indexes are rebuilt whichever
// way the window is closed. rows_ is current at this point because each change has refilled it.
void CourseTable::reject() {
  model::rebuildCourseIndexes(course_, rows_);
  QDialog::reject();
}

// Returns when the window closes; the window and the forms it made are destroyed with it.
void openCourseLibrary(model::CourseClass& course, QWidget* parent) {
  CourseTable library(course, QCoreApplication::applicationDirPath().toStdString(), parent);
  library.exec();
}

}  // namespace kr::main::ui
