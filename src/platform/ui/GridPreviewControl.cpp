/*
 * Shows pages of a grid's layout on grey, in a scroll area whose inner widget paints them. setGrid
 * builds the layout; it, the zoom setters and resizes go through relayout, which sizes the inner
 * widget by pixelsPerTwip. The widget's paintEvent reads the same scale, page number and page
 * counts from the control, so both must place pages by the same arithmetic.
 */
#include "platform/ui/GridPreviewControl.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/GridPagePainter.h"

namespace kr::platform {

namespace {
constexpr int kGap = 12;  // pixels around and between the pages
}

// The pages on screen, drawn from the layout at the control's zoom.
class GridPreviewControl::Pages : public QWidget {
 public:
  explicit Pages(GridPreviewControl& owner) : QWidget(&owner), owner_(owner) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    if (!owner_.layout_) return;
    const GridPageLayout& layout = *owner_.layout_;
    const double scale = owner_.pixelsPerTwip();
    const double pageWidth = layout.paper().width * scale, pageHeight = layout.paper().height * scale;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int d = 0; d < owner_.down_; ++d)
      for (int a = 0; a < owner_.across_; ++a) {
        // Pages run left to right, then down: from page 3 with 2 across and 2 down, the top row
        // shows 3 and 4, the next 5 and 6. Places past the last page stay grey.
        const long number = owner_.page_ + d * owner_.across_ + a;
        if (number > layout.PageCount()) return;
        const QRectF sheet(kGap + a * (pageWidth + kGap), kGap + d * (pageHeight + kGap), pageWidth, pageHeight);
        painter.fillRect(sheet.translated(3, 3), QColor(0x40, 0x40, 0x40));
        painter.fillRect(sheet, Qt::white);
        // Clip, shift and scale belong to one sheet and are undone before the next, whose place is
        // again in widget pixels.
        painter.save();
        painter.setClipRect(sheet);
        painter.translate(sheet.topLeft());
        painter.scale(scale, scale);
        paintGridPage(painter, layout, number);
        painter.restore();
      }
  }

 private:
  GridPreviewControl& owner_;
};

GridPreviewControl::GridPreviewControl(QWidget* parent) : QScrollArea(parent), pages_(new Pages(*this)) {
  setObjectName("GridPreviewControl");
  setWidget(pages_);
  setWidgetResizable(false);
  setAlignment(Qt::AlignCenter);
  setBackgroundRole(QPalette::Dark);
}

GridPreviewControl::~GridPreviewControl() = default;

void GridPreviewControl::setGrid(const GridModel& grid, const PaperSize& paper) {
  layout_ = std::make_unique<GridPageLayout>(grid, paper);
  page_ = 1;
  relayout();
  emit pageChanged(page_);
}

long GridPreviewControl::PageCount() const { return layout_ ? layout_->PageCount() : 0; }

void GridPreviewControl::SetPageCurrent(long page) {
  // Without a layout PageCount is 0, and the upper bound of 1 keeps the clamp's range valid.
  page = std::clamp(page, 1L, std::max(1L, PageCount()));
  if (page == page_) return;
  page_ = page;
  pages_->update();
  emit pageChanged(page_);
}

void GridPreviewControl::setZoomPercent(int percent) {
  fit_ = Fit::Percent;
  percent_ = percent;
  across_ = down_ = 1;
  relayout();
}

void GridPreviewControl::fitPageWidth() {
  fit_ = Fit::Width;
  across_ = down_ = 1;
  relayout();
}

void GridPreviewControl::fitPageHeight() {
  fit_ = Fit::Height;
  across_ = down_ = 1;
  relayout();
}

void GridPreviewControl::fitPages(int across, int down) {
  fit_ = Fit::Pages;
  across_ = std::max(1, across);
  down_ = std::max(1, down);
  relayout();
}

double GridPreviewControl::pixelsPerTwip() const {
  if (!layout_) return 0;
  const double paperWidth = std::max(1L, layout_->paper().width), paperHeight = std::max(1L, layout_->paper().height);
  // The vertical scroll bar's width is set aside whether or not it shows, so its coming and going
  // does not change the fitted zoom.
  const QSize room = maximumViewportSize() - QSize(verticalScrollBar()->sizeHint().width(), 0);
  const double width = room.width() - kGap * (across_ + 1.0), height = room.height() - kGap * (down_ + 1.0);
  switch (fit_) {
    // At 96 dpi and 100 percent this is 96 / 1440 pixels per twip, so paper 12240 twips wide takes
    // 816 pixels.
    case Fit::Percent: return percent_ / 100.0 * logicalDpiX() / 1440.0;
    case Fit::Width: return std::max(0.01, width / paperWidth);
    case Fit::Height: return std::max(0.01, (maximumViewportSize().height() - 2.0 * kGap) / paperHeight);
    case Fit::Pages: return std::max(0.01, std::min(width / (across_ * paperWidth), height / (down_ * paperHeight)));
  }
  return 1;
}

void GridPreviewControl::relayout() {
  if (!layout_) return;
  const double scale = pixelsPerTwip();
  // One gap follows each page and one more leads, as paintEvent places the sheets.
  const int width = static_cast<int>(std::ceil(across_ * (layout_->paper().width * scale + kGap) + kGap));
  const int height = static_cast<int>(std::ceil(down_ * (layout_->paper().height * scale + kGap) + kGap));
  pages_->resize(width, height);
  // A resize to the same size repaints nothing, so a new page or layout needs this.
  pages_->update();
}

void GridPreviewControl::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  relayout();
}

}  // namespace kr::platform
