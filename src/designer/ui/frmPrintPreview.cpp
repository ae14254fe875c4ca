/*
 * Lets the user page and zoom through a document before printing it. The buttons and mouse clicks
 * change state_, and refresh() then brings the buttons, the page label and the view into line with
 * it. The view keeps its own copy of the state from lay(), works out scale and page size there,
 * and uses pageRect() both for painting and for finding the page under a click. The dialog and the
 * view hold the document's pages by reference, so the pages must outlive the dialog.
 */
#include "designer/ui/frmPrintPreview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "designer/ui/DocumentPages.h"
#include "designer/ui/DocumentPrinting.h"
#include "designer/ui/TextDocumentBridge.h"
#include "platform/ui/TextLabel.h"

namespace kr::designer::ui {

// The pages of the preview, drawn by the document's page painter.
class PreviewPageView : public QWidget {
 public:
  PreviewPageView(const DocumentPages& pages, frmPrintPreview& owner) : pages_(pages), owner_(owner) {}

  void lay(const PreviewState& state, QSize viewport) {
    state_ = state;
    const PageSetup& page = pages_.page();
    const double pageWidth = page.width / kTwipsPerPixel;
    const double pageHeight = page.height / kTwipsPerPixel;
    const int shown = state.twoPages ? 2 : 1;
    if (state.zoomLevel == 0) {
      // Level 0 fits the pages into the window: the tighter of the two directions wins. One page
      // of 800 by 1000 in a viewport of 824 by 524 gives 800/800 = 1 across and 500/1000 = 0.5
      // down, so the scale is 0.5.
      const double fit = std::min((viewport.width() - kGap * (shown + 1)) / (pageWidth * shown),
                                  (viewport.height() - 2.0 * kGap) / pageHeight);
      // A viewport smaller than the gaps makes the fit zero or negative; the floor keeps the page
      // size positive.
      scale_ = std::max(0.01, fit);
    } else {
      scale_ = state.zoomScale();
    }
    pageSize_ = QSizeF(pageWidth * scale_, pageHeight * scale_);
    const QSize needed(static_cast<int>(pageSize_.width() * shown + kGap * (shown + 1)),
                       static_cast<int>(pageSize_.height() + 2 * kGap));
    // When fitted, the view is exactly as large as the viewport, so nothing scrolls. When zoomed
    // it grows to hold the pages but never gets smaller than the viewport, which leaves pageRect()
    // room to centre them.
    resize(state.zoomLevel == 0 ? viewport : needed.expandedTo(viewport));
    update();
  }

  // Centres the shown pages and keeps at least one gap at the left. In a view 1000 wide, two pages
  // of 400 take 812 with the gap between them, so slot 0 starts at 94 and slot 1 at 506.
  QRectF pageRect(int slot) const {
    const double shownWidth = pageSize_.width() * (state_.twoPages ? 2 : 1) + kGap * (state_.twoPages ? 1 : 0);
    const double left = std::max<double>(kGap, (width() - shownWidth) / 2);
    return {left + slot * (pageSize_.width() + kGap), static_cast<double>(kGap), pageSize_.width(), pageSize_.height()};
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(128, 128, 128));
    const int shown = state_.twoPages ? 2 : 1;
    for (int slot = 0; slot < shown; ++slot) {
      const int page = state_.page + slot;
      // Page numbers start at 1. With two pages shown and the last page on the left, the right
      // slot stays empty.
      if (page > pages_.pageCount()) break;
      const QRectF target = pageRect(slot);
      if (scale_ < 0.10) {  // too small to draw the text
        painter.fillRect(target, Qt::white);
        continue;
      }
      painter.setPen(Qt::black);
      // The rectangle starts one pixel further left and up, so these two border lines lie outside
      // the area that paintPage() fills.
      painter.drawRect(target.adjusted(-1, -1, 0, 0));
      pages_.paintPage(painter, page, target);
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton)
      owner_.pageClicked(event->position(), event->modifiers() & Qt::ShiftModifier);
  }

 private:
  static constexpr int kGap = 12;
  const DocumentPages& pages_;
  frmPrintPreview& owner_;
  PreviewState state_;
  double scale_ = 1;
  QSizeF pageSize_;
};

frmPrintPreview::frmPrintPreview(const DocumentPages& pages, const std::string& jobName, QWidget* parent)
    : QDialog(parent), pages_(pages), jobName_(jobName) {
  setObjectName("frmPrintPreview");
  setWindowTitle("Print Preview");
  state_.pageCount = pages.pageCount();
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  const std::pair<const char*, const char*> buttons[] = {
      {"Print", "&Print"},    {"Next", "&Next"},        {"Previous", "&Previous"}, {"TwoPages", "&Two Pages"},
      {"ZoomIn", "Zoom &In"}, {"ZoomOut", "Zoom &Out"}, {"Close", "&Close"}};
  for (const auto& [name, caption] : buttons) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    button->setAutoDefault(false);
    bar->addWidget(button);
  }
  PageLabel = new platform::TextLabel(this);
  PageLabel->setObjectName("PageLabel");
  bar->addWidget(PageLabel);
  bar->addStretch();
  layout->addLayout(bar);
  scroll_ = new QScrollArea(this);
  view_ = new PreviewPageView(pages, *this);
  // The scroll area is not set to resize its widget, so the view keeps the size that lay() gives
  // it.
  scroll_->setWidget(view_);
  scroll_->setAlignment(Qt::AlignCenter);
  layout->addWidget(scroll_, 1);
  // Installed once view_ exists, because eventFilter() uses it without a check.
  scroll_->viewport()->installEventFilter(this);

  connect(button("Print"), &QPushButton::clicked, this, [this] { printDocumentWithDialog(pages_, jobName_); });
  connect(button("Next"), &QPushButton::clicked, this, [this] {
    state_.next();
    refresh();
  });
  connect(button("Previous"), &QPushButton::clicked, this, [this] {
    state_.previous();
    refresh();
  });
  connect(button("TwoPages"), &QPushButton::clicked, this, [this] {
    if (state_.twoPagesEnabled()) state_.twoPages = !state_.twoPages;
    refresh();
  });
  connect(button("ZoomIn"), &QPushButton::clicked, this, [this] {
    state_.zoomIn();
    refresh();
  });
  connect(button("ZoomOut"), &QPushButton::clicked, this, [this] {
    state_.zoomOut();
    refresh();
  });
  connect(button("Close"), &QPushButton::clicked, this, &QDialog::accept);
  resize(900, 700);
  refresh();
}

// Finds a button by the object name set in the constructor, so a name that is not in that table
// gives null.
QPushButton* frmPrintPreview::button(const char* name) const { return findChild<QPushButton*>(name); }

// Must run after each change of state_. The layout comes last and uses the current viewport size,
// so callers can read the new page rectangles as soon as this returns.
void frmPrintPreview::refresh() {
  button("TwoPages")->setEnabled(state_.twoPagesEnabled());
  button("TwoPages")->setText(state_.twoPages ? "One Page" : "&Two Pages");
  button("Next")->setEnabled(state_.nextEnabled());
  button("Previous")->setEnabled(state_.previousEnabled());
  button("ZoomIn")->setEnabled(state_.zoomInEnabled());
  button("ZoomOut")->setEnabled(state_.zoomOutEnabled());
  PageLabel->setText(QString("Page %1 of %2").arg(state_.page).arg(state_.pageCount));
  view_->lay(state_, scroll_->viewport()->size());
}

void frmPrintPreview::pageClicked(QPointF point, bool shift) {
  const bool onSecond = state_.twoPages && view_->pageRect(1).contains(point);
  const QRectF first = view_->pageRect(0);
  // The click is kept as a fraction of the first page, taken before refresh() changes the scale.
  // The lower bound of 1 avoids dividing by zero. A click beside the pages, or a Shift click on
  // the second one, leaves the state alone.
  const double fractionX = (point.x() - first.left()) / std::max(1.0, first.width());
  const double fractionY = (point.y() - first.top()) / std::max(1.0, first.height());
  if (onSecond && !shift) {
    state_.next();
    state_.zoomIn();
  } else if (first.contains(point)) {
    if (shift)
      state_.zoomOut();
    else
      state_.zoomIn();
  } else {
    return;
  }
  refresh();
  if (state_.zoomLevel > 0) {
    const QRectF page = view_->pageRect(0);
    // Brings the clicked spot to the middle of the viewport. With the page at 12 and 800 wide, a
    // click halfway across and a viewport of 600 give 12 + 400 - 300 = 112. The scroll bar limits
    // values outside its range.
    scroll_->horizontalScrollBar()->setValue(
        static_cast<int>(page.left() + fractionX * page.width() - scroll_->viewport()->width() / 2));
    scroll_->verticalScrollBar()->setValue(
        static_cast<int>(page.top() + fractionY * page.height() - scroll_->viewport()->height() / 2));
  }
}

bool frmPrintPreview::eventFilter(QObject* watched, QEvent* event) {
  // A new viewport size changes the fitted scale and the centring, so the pages are laid out
  // again. The event still goes on to the base class.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
    view_->lay(state_, scroll_->viewport()->size());
  return QDialog::eventFilter(watched, event);
}

}  // namespace kr::designer::ui
