/*
 * Adds the page header and display choices for printing a list to the shared printing dialog. A
 * ListPrintSetup carries all choices between the controls, the setup file and the grid's print
 * settings: loadSetup fills the controls from it, and saveAndApply gathers it again, stores it and
 * applies it. The file depends on the data folder, grid name and extension, so these must be set
 * before the dialog is shown. Printing covers the whole list.
 */
#include "reports/ui/GridPrintList.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/runtime/BasicDate.h"
#include "platform/runtime/Format.h"
#include "platform/ui/QtText.h"
#include "reports/ui/PrintPages.h"
#include "shared/DateStamps.h"
#include "shared/ui/FormControls.h"

namespace kr::reports::ui {

namespace {
// Worked out at each call, so a dialog left open past midnight applies the new date.
std::string today() { return platform::FormatDate(platform::Today(), shared::LocalDateFormat2()); }
}  // namespace

GridPrintList::GridPrintList(std::filesystem::path dataFolder, QWidget* parent)
    : GridPrintDialog(std::move(dataFolder), parent) {
  setObjectName("GridPrintList");
  auto* own = new QWidget(this);
  auto* ownLayout = new QVBoxLayout(own);
  ownLayout->setContentsMargins(0, 0, 0, 0);

  auto* header = new QGroupBox("Page Header", own);
  auto* headerLayout = new QGridLayout(header);
  titleBox_ = shared::namedControl<QCheckBox>("TitleCheck", "Title:", header);
  headerLayout->addWidget(titleBox_, 0, 0);
  // Both title lines are governed by the single Title check box beside the first.
  for (int i = 0; i < 2; ++i) {
    titles_[i] = new QLineEdit(header);
    titles_[i]->setObjectName(QString("TitleLine%1").arg(i + 1));
    headerLayout->addWidget(titles_[i], i, 1, 1, 2);
  }
  pageNumbers_ = shared::namedControl<QCheckBox>("PageNumbers", "Page Numbers", header);
  reportDate_ = shared::namedControl<QCheckBox>("ReportDate", "Report Date", header);
  headerLayout->addWidget(pageNumbers_, 2, 1);
  headerLayout->addWidget(reportDate_, 2, 2);
  ownLayout->addWidget(header);

  auto* display = new QGroupBox("Display", own);
  auto* displayLayout = new QGridLayout(display);
  colHeaders_ = shared::namedControl<QCheckBox>("ColumnHeaders", "Column Headers", display);
  rowHeaders_ = shared::namedControl<QCheckBox>("RowHeaders", "Row Headers", display);
  shadows_ = shared::namedControl<QCheckBox>("ShadowHeaders", "Shadow Headers", display);
  gridLines_ = shared::namedControl<QCheckBox>("GridLines", "Grid Lines", display);
  colour_ =
      shared::namedControl<QCheckBox>("PrintColor", "Print in Color (Gray scale if NOT a color printer)", display);
  displayLayout->addWidget(colHeaders_, 0, 0);
  displayLayout->addWidget(rowHeaders_, 0, 1);
  displayLayout->addWidget(shadows_, 1, 0);
  displayLayout->addWidget(gridLines_, 1, 1);
  displayLayout->addWidget(colour_, 2, 0, 1, 2);
  ownLayout->addWidget(display);

  // Comes last, when the list's own boxes exist, so that the shared layout and fonts take them in.
  finishLayout(own, "Export to --> Excel File, Html File, or Text File", "Cancel");
}

QCheckBox* GridPrintList::displayBox(DisplayOption option) const {
  switch (option) {
    case kShowColumnHeaders: return colHeaders_;
    case kShowGridLines: return gridLines_;
    case kShowPrintInColor: return colour_;
    case kShowRowHeaders: return rowHeaders_;
    case kShowShadowHeaders: return shadows_;
  }
  // Reached only by a value outside the five options. SetDisplayOptions passes just those five and
  // so uses the result without a null check.
  return nullptr;
}

// Hides the boxes that the mask leaves out but does not uncheck them. setup still reads a hidden
// box, so its loaded value goes on being saved and applied.
void GridPrintList::SetDisplayOptions(int mask) {
  displayOptions_ = mask;
  for (DisplayOption option :
       {kShowColumnHeaders, kShowGridLines, kShowPrintInColor, kShowRowHeaders, kShowShadowHeaders})
    displayBox(option)->setVisible(displayOptionShown(mask, option));
}

// The counterpart of showSetup: a new choice must be added to both, or it is lost between loading
// and saving.
ListPrintSetup GridPrintList::setup() const {
  ListPrintSetup s;
  s.titleOn = titleBox_->isChecked();
  s.title1 = titles_[0]->text().toStdString();
  s.title2 = titles_[1]->text().toStdString();
  s.pageNumbers = pageNumbers_->isChecked();
  s.reportDate = reportDate_->isChecked();
  s.colHeaders = colHeaders_->isChecked();
  s.rowHeaders = rowHeaders_->isChecked();
  s.shadows = shadows_->isChecked();
  s.gridLines = gridLines_->isChecked();
  s.colour = colour_->isChecked();
  s.style = chosenStyle();
  s.margins = chosenMargins();
  return s;
}

void GridPrintList::showSetup(const ListPrintSetup& s) {
  titleBox_->setChecked(s.titleOn);
  titles_[0]->setText(platform::qs(s.title1));
  titles_[1]->setText(platform::qs(s.title2));
  pageNumbers_->setChecked(s.pageNumbers);
  reportDate_->setChecked(s.reportDate);
  colHeaders_->setChecked(s.colHeaders);
  rowHeaders_->setChecked(s.rowHeaders);
  shadows_->setChecked(s.shadows);
  gridLines_->setChecked(s.gridLines);
  colour_->setChecked(s.colour);
  showStyle(s.style);
  showMargins(s.margins);
}

void GridPrintList::loadSetup() {
  // The defaults for this grid are filled in first, so every field has a value before the file is
  // read over them.
  ListPrintSetup s = ListPrintSetup::defaults(GridName());
  loadListSetup(listSetupFile(dataFolder(), GridName(), FileExtension()), s);
  showSetup(s);
}

// The flag is ignored, as a list needs no check of its page count, and the result is always true,
// so the base class always goes on with its action.
bool GridPrintList::saveAndApply(bool) {
  ListPrintSetup s = setup();
  saveListSetup(listSetupFile(dataFolder(), GridName(), FileExtension()), s);
  showMargins(s.margins);
  // Changes the grid's own print settings, which the page count, preview and printing then work
  // from.
  applyListSetup(s, today(), workingGrid()->printSettings());
  return true;
}

// The page count is taken here, after the setup is applied, because margins and style can change
// it. A list of 3 pages prints 1 to 3 for the given copies.
bool GridPrintList::printCopies(int copies) {
  return printPagesOrSayWhy(*workingGrid(), 1, printedPageCount(*workingGrid()), copies);
}

// Leaves without saving, so edits made since the last print, preview or export do not reach the
// setup file.
void GridPrintList::closeClicked() { reject(); }

}  // namespace kr::reports::ui
