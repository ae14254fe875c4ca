/*
 * Shows a page setup as text in inches and reads it back as twips. The array boxes_ holds width,
 * height, left, top, right and bottom, and setPage(), page() and the name tables rely on that
 * order. The paper list and the first two boxes follow each other through paperChosen() and
 * sizeLeft(), with filling_ marking changes made by code. A text change in a box ends in
 * refreshOk(), which reads all six boxes again.
 */
#include "designer/ui/frmPageDlg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "designer/document/PageSetupRules.h"
#include "platform/ui/QtText.h"

namespace kr::designer::ui {

namespace {
constexpr const char* kBoxNames[] = {"PaperWidth", "PaperHeight", "MarginLeft",
                                     "MarginTop",  "MarginRight", "MarginBottom"};
constexpr const char* kBoxLabels[] = {"Width:", "Height:", "Left:", "Top:", "Right:", "Bottom:"};
}  // namespace

frmPageDlg::frmPageDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("frmPageDlg");
  setWindowTitle("Page Setup");
  auto* layout = new QVBoxLayout(this);
  auto* paper = new QGroupBox("Paper", this);
  auto* paperGrid = new QGridLayout(paper);
  PaperList = new QComboBox(paper);
  PaperList->setObjectName("PaperList");
  for (const PaperSize& size : paperSizes()) PaperList->addItem(size.name);
  PaperList->addItem(kUserDefined);
  paperGrid->addWidget(new QLabel("Size:", paper), 0, 0);
  paperGrid->addWidget(PaperList, 0, 1, 1, 2);
  auto* margins = new QGroupBox("Margins", this);
  auto* marginGrid = new QGridLayout(margins);
  for (int i = 0; i < 6; ++i) {
    QGridLayout* grid = i < 2 ? paperGrid : marginGrid;
    QWidget* owner = i < 2 ? static_cast<QWidget*>(paper) : margins;
    // The size boxes sit below the paper list, so index 0 goes to row 1; the margins have their
    // own grid, so index 2 goes to row 0.
    const int row = i < 2 ? i + 1 : i - 2;
    boxes_[i] = new QLineEdit(owner);
    boxes_[i]->setObjectName(kBoxNames[i]);
    boxes_[i]->setMaximumWidth(80);
    grid->addWidget(new QLabel(kBoxLabels[i], owner), row, 0);
    grid->addWidget(boxes_[i], row, 1);
    grid->addWidget(new QLabel("inch", owner), row, 2);
    connect(boxes_[i], &QLineEdit::textChanged, this, [this] { refreshOk(); });
  }
  for (int i = 0; i < 2; ++i) connect(boxes_[i], &QLineEdit::editingFinished, this, [this] { sizeLeft(); });
  // Connected after the list is filled: adding the first item makes it current, and that signal
  // would call paperChosen() while boxes_ still holds null pointers.
  connect(PaperList, &QComboBox::currentIndexChanged, this, [this](int index) { paperChosen(index); });
  layout->addWidget(paper);
  layout->addWidget(margins);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  Ok = new QPushButton("Ok", this);
  Ok->setObjectName("Ok");
  Ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("Cancel");
  buttons->addWidget(Ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(Ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPageDlg::setPage(const PageSetup& page) {
  filling_ = true;
  const long values[] = {page.width, page.height, page.left, page.top, page.right, page.bottom};
  for (int i = 0; i < 6; ++i) boxes_[i]->setText(platform::qs(twipsToInches(values[i])));
  // filling_ is still set here, so selecting the name does not run paperChosen(), which would
  // replace the width and height just shown with the listed size.
  PaperList->setCurrentText(platform::qs(paperName(page.width, page.height)));
  filling_ = false;
  refreshOk();
}

PageSetup frmPageDlg::page() const {
  long values[6];
  for (int i = 0; i < 6; ++i) values[i] = inchesToTwips(boxes_[i]->text().toStdString());
  return {values[0], values[1], values[2], values[3], values[4], values[5]};
}

void frmPageDlg::paperChosen(int index) {
  // The user-defined entry comes after the last paper size, so its index equals the count and the
  // boxes keep their values. Index -1 means that nothing is selected.
  if (filling_ || index < 0 || index >= static_cast<int>(paperSizes().size())) return;
  const PaperSize& size = paperSizes()[static_cast<std::size_t>(index)];
  filling_ = true;
  boxes_[0]->setText(platform::qs(twipsToInches(size.width)));
  boxes_[1]->setText(platform::qs(twipsToInches(size.height)));
  filling_ = false;
  refreshOk();
}

// Runs when editing of the width or height ends, not at each key, so the list does not change
// while a number is half typed.
void frmPageDlg::sizeLeft() {
  const PageSetup current = page();
  filling_ = true;
  PaperList->setCurrentText(platform::qs(paperName(current.width, current.height)));
  filling_ = false;
}

void frmPageDlg::refreshOk() { Ok->setEnabled(pageSetupAcceptable(page())); }

}  // namespace kr::designer::ui
