/*
 * Shows a grid's printed pages in a maximised modal window and reports afterwards whether they
 * were printed from there. The caller sets the grid, runs exec and then reads ReturnResult. The
 * preview control holds the page position: the buttons and the zoom list change it, and showPaging
 * reads it back into the label and the button states. Printing goes through GridPreviewPrint,
 * which sends the pages itself, so a "PRINT" result means the work is already done.
 */
#include "reports/ui/GridPreview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/GridPreviewControl.h"
#include "platform/ui/GridPrinter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "reports/printing/PreviewPaging.h"
#include "reports/ui/GridPreviewPrint.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/FormControls.h"

namespace kr::reports::ui {

namespace {
// A twip is 1/1440 inch, so the strip is about 0.35 inch high, near 33 pixels at 96 dpi.
constexpr double kButtonStrip = 500;  // twips
}

GridPreview::GridPreview(QWidget* parent) : QDialog(parent) {
  setObjectName("GridPreview");
  setWindowTitle("Print Preview");
  setModal(true);
  print_ = shared::namedControl<QPushButton>("PrintButton", "Print...", this);
  previous_ = shared::namedControl<QPushButton>("PreviousButton", "<-- Previous", this);
  next_ = shared::namedControl<QPushButton>("NextButton", "Next -->", this);
  label_ = shared::namedControl<QLabel>("PageLabel", this);
  zoom_ = shared::namedControl<QComboBox>("ZoomList", this);
  // Items go in table order, because chooseZoom uses the list index directly as an index into
  // kPreviewZooms.
  for (const PreviewZoom& zoom : kPreviewZooms) zoom_->addItem(zoom.caption);
  close_ = shared::namedControl<QPushButton>("CloseButton", "Close", this);
  control_ = new platform::GridPreviewControl(this);

  auto* strip = new QWidget(this);
  strip->setFixedHeight(platform::twipsToPixels(kButtonStrip));
  auto* buttons = new QHBoxLayout(strip);
  buttons->setContentsMargins(6, 2, 6, 2);
  // The explicit element type is needed: the pointers are of different widget classes and would
  // not deduce to one list type.
  for (QWidget* w : std::initializer_list<QWidget*>{print_, previous_, next_, label_, zoom_}) buttons->addWidget(w);
  buttons->addStretch();
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(strip);
  layout->addWidget(control_, 1);

  // Steps by the number of pages on show, not by one: with two shown, page 5 goes back to 3 or on
  // to 7.
  connect(previous_, &QPushButton::clicked, this,
          [this] { control_->SetPageCurrent(control_->PageCurrent() - control_->pagesShown()); });
  connect(next_, &QPushButton::clicked, this,
          [this] { control_->SetPageCurrent(control_->PageCurrent() + control_->pagesShown()); });
  // activated fires only when the user picks an entry, not on setCurrentIndex, which is why exec
  // calls chooseZoom itself.
  connect(zoom_, &QComboBox::activated, this, &GridPreview::chooseZoom);
  connect(control_, &platform::GridPreviewControl::pageChanged, this, &GridPreview::showPaging);
  connect(print_, &QPushButton::clicked, this, &GridPreview::printClicked);
  // Close ends with accept, just as printing does, so the dialog code cannot tell the two apart;
  // ReturnResult does.
  connect(close_, &QPushButton::clicked, this, [this] {
    returnResult_ = "CLOSE";
    accept();
  });
  shared::ApplyFonts(this);
}

// The result is reset first, so a second run, or leaving with Escape, does not report an earlier
// "PRINT". The grid is handed over before the zoom is chosen, so that the paging shown at the end
// of chooseZoom is that of the new grid. Without a grid the window still opens.
int GridPreview::exec() {
  returnResult_ = "CLOSE";
  if (grid_) control_->setGrid(*grid_, platform::paperFor(platform::sharedPrinter(), grid_->printSettings()));
  zoom_->setCurrentIndex(kPreviewOpeningZoom);
  chooseZoom(kPreviewOpeningZoom);
  setWindowState(windowState() | Qt::WindowMaximized);
  return QDialog::exec();
}

// An index outside the table, such as -1 for no selection, leaves the zoom as it was.
void GridPreview::chooseZoom(int index) {
  if (index < 0 || index >= static_cast<int>(kPreviewZooms.size())) return;
  const PreviewZoom& zoom = kPreviewZooms[static_cast<std::size_t>(index)];
  switch (zoom.kind) {
    case PreviewZoom::Percent: control_->setZoomPercent(zoom.percent); break;
    case PreviewZoom::PageWidth: control_->fitPageWidth(); break;
    case PreviewZoom::PageHeight: control_->fitPageHeight(); break;
    case PreviewZoom::Pages: control_->fitPages(zoom.across, zoom.down); break;
  }
  // A new zoom can change how many pages are on show while the current page stays the same, so the
  // paging is refreshed here as well as on pageChanged.
  showPaging();
}

void GridPreview::showPaging() {
  const long page = control_->PageCurrent(), count = control_->PageCount();
  label_->setText(platform::qs(previewPageLabel(page, count)));
  previous_->setEnabled(canPreviewPrevious(page));
  next_->setEnabled(canPreviewNext(page, control_->pagesShown(), count));
}

// The current page is passed before exec because the print dialog writes it into its caption when
// shown. If that dialog is cancelled, the preview stays open and its result remains "CLOSE".
void GridPreview::printClicked() {
  GridPreviewPrint range(this);
  range.SetworkingGrid(grid_);
  range.SetCurrentPage(control_->PageCurrent());
  range.SetCanidateForNoHeaderOnLastPage(noHeaderOnLastPage_);
  range.SetStartRowForLastPage(startRowForLastPage_);
  range.exec();
  if (range.ReturnResult() != "PRINT") return;
  returnResult_ = "PRINT";
  accept();
}

}  // namespace kr::reports::ui
