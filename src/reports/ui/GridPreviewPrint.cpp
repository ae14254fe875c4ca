/*
 * Asks which pages and how many copies to print, prints them and closes only if that succeeded.
 * Each show resets the range from the grid's page count; the focus events of the number boxes then
 * keep the option and the page numbers in step. On Print the chosen option, the two boxes, the
 * current page and the page count are resolved into one span of pages. A failed print leaves the
 * dialog open for another try.
 */
#include "reports/ui/GridPreviewPrint.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/runtime/Basic.h"
#include "platform/ui/TextLabel.h"
#include "reports/printing/PrintRange.h"
#include "reports/ui/PrintPages.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/FormControls.h"
#include "shared/ui/FormRoutines.h"

namespace kr::reports::ui {

namespace {
// The pattern follows the digit count: 5 gives [0-9]{0,5}, so 99999 is the highest entry. An empty
// box is accepted too, and code that reads it must cope with blank text. The validator is a child
// of the box and is deleted with it.
QLineEdit* numberBox(const char* name, int digits, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setMaxLength(digits);
  box->setValidator(new QRegularExpressionValidator(QRegularExpression(QString("[0-9]{0,%1}").arg(digits)), box));
  box->setMaximumWidth(60);
  return box;
}

long boxNumber(const QLineEdit* box) { return static_cast<long>(platform::Val(box->text().toStdString())); }
}  // namespace

GridPreviewPrint::GridPreviewPrint(QWidget* parent) : QDialog(parent) {
  setObjectName("GridPreviewPrint");
  setWindowTitle("Print");
  setModal(true);
  auto* range = new QGroupBox("Print Range", this);
  auto* rangeLayout = new QGridLayout(range);
  // The three options share one parent, which makes Qt treat them as exclusive: checking one
  // clears the others.
  all_ = shared::namedControl<QRadioButton>("AllPages", "All Pages", range);
  from_ = shared::namedControl<QRadioButton>("PagesFrom", "Pages from", range);
  current_ = shared::namedControl<QRadioButton>("CurrentPage", "Current Page", range);
  start_ = numberBox("StartPage", 5, range);
  end_ = numberBox("EndPage", 5, range);
  rangeLayout->addWidget(all_, 0, 0, 1, 4);
  rangeLayout->addWidget(from_, 1, 0);
  rangeLayout->addWidget(start_, 1, 1);
  rangeLayout->addWidget(new platform::TextLabel("to", range), 1, 2);
  rangeLayout->addWidget(end_, 1, 3);
  rangeLayout->addWidget(current_, 2, 0, 1, 4);

  auto* copiesRow = new QHBoxLayout;
  copies_ = numberBox("NumberCopies", 2, this);
  copies_->setText("1");
  copiesRow->addWidget(new platform::TextLabel("Number of Copies", this));
  copiesRow->addWidget(copies_);
  copiesRow->addStretch();

  print_ = shared::namedControl<QPushButton>("PrintButton", "Print", this);
  // Enter in a number box therefore prints without moving the focus, in which case the FocusOut
  // adjustments in eventFilter have not run.
  print_->setDefault(true);
  cancel_ = shared::namedControl<QPushButton>("CancelButton", "Cancel", this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(print_);
  buttons->addWidget(cancel_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(range);
  layout->addLayout(copiesRow);
  layout->addLayout(buttons);

  for (QLineEdit* box : {start_, end_, copies_}) box->installEventFilter(this);
  connect(print_, &QPushButton::clicked, this, &GridPreviewPrint::printClicked);
  connect(cancel_, &QPushButton::clicked, this, [this] {
    returnResult_ = "CANCEL";
    reject();
  });
  shared::ApplyFonts(this);
}

long GridPreviewPrint::pageCount() const { return grid_ ? printedPageCount(*grid_) : 0; }

// Runs on each show, so the range goes back to all pages, 1 to the page count. The number of
// copies is set only in the constructor and keeps its last value.
void GridPreviewPrint::showEvent(QShowEvent* event) {
  returnResult_ = "CANCEL";
  start_->setText("1");
  end_->setText(QString::number(pageCount()));
  all_->setChecked(true);
  current_->setText(QString("Current Page (Page %1)").arg(currentPage_));
  QDialog::showEvent(event);
}

bool GridPreviewPrint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Entering either page box means a range is wanted, so its option is chosen for the user.
    if (watched == start_ || watched == end_) from_->setChecked(true);
    // Selecting waits for the event loop, because the mouse press that gave the focus is still to
    // be handled and would clear the selection.
    QTimer::singleShot(0, this, [] { shared::SelectAllText(); });
  } else if (event->type() == QEvent::FocusOut) {
    // The start page is adjusted against the end page, but the end page on its own, so leaving the
    // end box does not alter the start.
    if (watched == start_) start_->setText(QString::number(startPageOnLeave(boxNumber(start_), boxNumber(end_))));
    if (watched == end_) end_->setText(QString::number(endPageOnLeave(boxNumber(end_))));
  }
  // The event is passed on, so the boxes still do their own focus handling.
  return QDialog::eventFilter(watched, event);
}

void GridPreviewPrint::printClicked() {
  if (!grid_) return;
  // Neither of the other two options being checked counts as all pages.
  const RangeOption option = current_->isChecked() ? RangeOption::CurrentPage
                             : from_->isChecked()  ? RangeOption::PagesFrom
                                                   : RangeOption::AllPages;
  const PageSpan span = resolvePrintRange(option, boxNumber(start_), boxNumber(end_), currentPage_, pageCount());
  // On failure the result stays "CANCEL" and the dialog stays open with the entries kept.
  if (!printPagesOrSayWhy(*grid_, span.first, span.last, copiesToPrint(copies_->text().toStdString()))) return;
  returnResult_ = "PRINT";
  accept();
}

}  // namespace kr::reports::ui
