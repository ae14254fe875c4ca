/*
 * Edits the line and wrap settings of a whole grid in a small OK/Cancel box. SetworkingGrid has to
 * come before each showing: it keeps a pointer to the grid and fills the controls from it. OK
 * writes all four settings back in one call, while Cancel leaves the grid as it was, and both set
 * action_ for the caller to read afterwards.
 */
#include "sheeteditor/ui/SpreadSheetEditorDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QVBoxLayout>

#include "platform/grid/GridModel.h"
#include "shared/ui/ApplyFonts.h"

namespace kr::sheeteditor::ui {

SpreadSheetEditorDialog::SpreadSheetEditorDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("SpreadSheetEditorDialog");
  setWindowTitle("Spreadsheet Style");
  CheckDisplayVert = new QCheckBox("Display vertical  |  grid lines.", this);
  CheckDisplayVert->setObjectName("CheckDisplayVert");
  CheckDisplayHoriz = new QCheckBox("Display horizontal ---  grid lines.", this);
  CheckDisplayHoriz->setObjectName("CheckDisplayHoriz");
  GridLineColor = new QComboBox(this);
  GridLineColor->setObjectName("GridLineColor");
  GridLineColor->addItems({kGrayGridLines, kBlackGridLines});
  CheckWrapText = new QCheckBox("Allow text too wide for a column to wrap.  (This is usually checked)", this);
  CheckWrapText->setObjectName("CheckWrapText");
  for (QCheckBox* box : {CheckDisplayVert, CheckDisplayHoriz})
    connect(box, &QCheckBox::toggled, this, [this] { linesTicked(); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { okClicked(); });
  connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(CheckDisplayVert);
  layout->addWidget(CheckDisplayHoriz);
  layout->addWidget(GridLineColor, 0, Qt::AlignLeft);
  layout->addSpacing(8);
  layout->addWidget(CheckWrapText);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  shared::ApplyFonts(this);
}

void SpreadSheetEditorDialog::SetworkingGrid(platform::GridModel& grid) {
  grid_ = &grid;
  const SheetGridStyle style = readGridStyle(grid);
  CheckDisplayVert->setChecked(style.vertical);
  CheckDisplayHoriz->setChecked(style.horizontal);
  GridLineColor->setCurrentIndex(style.blackLines ? 1 : 0);
  CheckWrapText->setChecked(style.wrap);
  // toggled fires just on a change of state, so for a grid without lines in a fresh dialog (both
  // boxes already unticked) the colour list would stay visible without this call.
  linesTicked();
}

void SpreadSheetEditorDialog::linesTicked() {
  // A hidden list keeps its index, so OK still passes the colour on when both boxes are unticked.
  GridLineColor->setVisible(CheckDisplayVert->isChecked() || CheckDisplayHoriz->isChecked());
}

void SpreadSheetEditorDialog::okClicked() {
  if (grid_)
    applyGridStyle(*grid_, {CheckDisplayVert->isChecked(), CheckDisplayHoriz->isChecked(),
                            GridLineColor->currentIndex() == 1, CheckWrapText->isChecked()});
  // Set before done, whose signals may lead a handler to read Action.
  action_ = 1;
  hide();
  done(QDialog::Accepted);
}

// Esc arrives here too, since QDialog routes it to this virtual method.
void SpreadSheetEditorDialog::reject() {
  action_ = 0;
  hide();
  done(QDialog::Rejected);
}

}  // namespace kr::sheeteditor::ui
