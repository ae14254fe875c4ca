/*
 * Supplies the report side of the print dialog: the shading, border and page-choice controls, and
 * the overrides that load, save, apply and print the setup. Settings move from the setup file into
 * the controls, and from the controls both back to the file and into the working grid. The page
 * count remembered in loadSetup is compared in CheckPageCountChanged and dropped in hideEvent.
 */
#include "reports/ui/GridPrintReport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/prompt/Prompter.h"
#include "reports/printing/GroupPageBreaks.h"
#include "reports/ui/PrintPages.h"
#include "shared/ui/FormControls.h"
#include "shared/ui/Working.h"

namespace kr::reports::ui {

GridPrintReport::GridPrintReport(std::filesystem::path dataFolder, QWidget* parent)
    : GridPrintDialog(std::move(dataFolder), parent) {
  setObjectName("GridPrintReport");
  auto* own = new QWidget(this);
  auto* ownLayout = new QVBoxLayout(own);
  ownLayout->setContentsMargins(0, 0, 0, 0);

  auto* display = new QGroupBox("Display", own);
  auto* displayLayout = new QVBoxLayout(display);
  shading_ = shared::namedControl<QCheckBox>("PrintShading", "Print Shading \\ Background Colors", display);
  border_ = shared::namedControl<QCheckBox>("PrintBorder", "Print Border around report", display);
  displayLayout->addWidget(shading_);
  displayLayout->addWidget(border_);
  ownLayout->addWidget(display);

  auto* range = new QGroupBox("Pages", own);
  auto* rangeLayout = new QVBoxLayout(range);
  allPages_ = shared::namedControl<QRadioButton>("AllPages", "All Pages", range);
  firstPage_ = shared::namedControl<QRadioButton>("FirstPageOnly", "Page 1 only", range);
  range_ = shared::namedControl<QPushButton>("RangeButton", "Print Range of pages...", range);
  rangeLayout->addWidget(allPages_);
  rangeLayout->addWidget(firstPage_);
  rangeLayout->addWidget(range_);
  // The page choice is not part of ReportPrintSetup: it starts at all pages and is neither loaded
  // nor saved.
  allPages_->setChecked(true);
  ownLayout->addWidget(range);
  connect(range_, &QPushButton::clicked, previewButton(), &QPushButton::click);

  progress_ = shared::namedControl<shared::Working>("Working1", own);
  progress_->setFixedHeight(24);
  progress_->hide();
  ownLayout->addWidget(progress_);

  finishLayout(own, "Export Report to --> Html File, Excel File, or Text File", "Close");
}

GridPrintReport::~GridPrintReport() = default;

ReportPrintSetup GridPrintReport::setup() const {
  ReportPrintSetup s;
  s.style = chosenStyle();
  s.margins = chosenMargins();
  s.shading = shading_->isChecked();
  s.border = border_->isChecked();
  return s;
}

void GridPrintReport::showSetup(const ReportPrintSetup& s) {
  showStyle(s.style);
  showMargins(s.margins);
  shading_->setChecked(s.shading);
  border_->setChecked(s.border);
}

void GridPrintReport::LoadReportSetup() {
  ReportPrintSetup s;
  loadReportSetup(reportSetupFile(dataFolder(), GridName(), FileExtension()), s);
  showSetup(s);
}

void GridPrintReport::SaveReportSetup() {
  ReportPrintSetup s = setup();
  saveReportSetup(reportSetupFile(dataFolder(), GridName(), FileExtension()), s);
  showMargins(s.margins);
}

// Reads the controls, not the setup file, so the file has to be loaded first if its values are
// wanted. A working grid must be set, because it is dereferenced at once.
void GridPrintReport::ApplyPrintSetupToGrid(bool pageBreaks) {
  platform::GridModel& grid = *workingGrid();
  applyReportSetup(setup(), grid.printSettings());
  if (!pageBreaks) return;
  bool shown = false;
  SetPageBreaks(grid, paper(), [&](long done, long total) {
    // The progress bar appears with the first progress call, so a run that makes none leaves it
    // hidden.
    if (!shown) {
      progress_->show();
      progress_->WorkingTimer(-1, static_cast<double>(total), "Formatting...", 0);
      shown = true;
    }
    progress_->WorkingTimer(static_cast<double>(done), 0, "", 0);
  });
  if (shown) {
    progress_->WorkingTimer(0, 0, "", 0);
    progress_->hide();
  }
}

long GridPrintReport::pageCount() const { return printedPageCount(*workingGrid()); }

void GridPrintReport::loadSetup() {
  LoadReportSetup();
  // The count is taken after the group breaks are placed, since they can change it. A count
  // already remembered is not replaced.
  if (notify_ && workingGrid() && rememberedPages_ == 0) {
    ApplyPrintSetupToGrid(true);
    rememberedPages_ = pageCount();
  }
}

void GridPrintReport::hideEvent(QHideEvent* event) {
  rememberedPages_ = 0;
  GridPrintDialog::hideEvent(event);
}

bool GridPrintReport::CheckPageCountChanged() {
  // Example: 3 pages remembered and 4 now sets REBUILD, closes the dialog and returns false. A
  // remembered 0 means there is nothing to compare.
  if (!notify_ || rememberedPages_ == 0 || pageCount() == rememberedPages_) return true;
  platform::showMessage("Page setup has changed.  This report will be rebuildt.");
  workingGrid()->SetTag("REBUILD");
  done(QDialog::Accepted);
  return false;
}

bool GridPrintReport::saveAndApply(bool checkPageCount) {
  SaveReportSetup();
  // The breaks are placed before the count is compared, so the comparison sees the new setup.
  ApplyPrintSetupToGrid(true);
  return !checkPageCount || CheckPageCountChanged();
}

bool GridPrintReport::printCopies(int copies) {
  const bool firstOnly = firstPage_->isChecked();
  const bool printed = printPagesOrSayWhy(*workingGrid(), 1, firstOnly ? 1 : pageCount(), copies);
  // The range goes back to all pages even when printing failed, so a page 1 print does not limit
  // later use of the grid.
  workingGrid()->printSettings().range = platform::GridPrintSettings::Range::All;
  return printed;
}

void GridPrintReport::closeClicked() {
  // The dialog can be closed without a grid; then nothing is saved or tagged. With one, the setup
  // is applied but no page breaks are placed.
  if (workingGrid()) {
    SaveReportSetup();
    ApplyPrintSetupToGrid(false);
    workingGrid()->SetTag("CLOSE");
  }
  accept();
}

void GridPrintReport::markPrinted() { workingGrid()->SetTag("PRINTED"); }

void GridPrintReport::markSaved() { workingGrid()->SetTag("SAVED"); }

}  // namespace kr::reports::ui
