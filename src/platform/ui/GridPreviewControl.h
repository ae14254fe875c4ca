#pragma once
// The print preview of a grid: its printed pages on screen, one or several at a time, at a
// zoom in percent or fitted to the page width, the page height or a number of pages across
// and down. It shows the same page layout the printer prints.
#include <QScrollArea>
#include <memory>

#include "platform/print/GridPageLayout.h"

namespace kr::platform {

class GridPreviewControl : public QScrollArea {
  Q_OBJECT

 public:
  explicit GridPreviewControl(QWidget* parent = nullptr);
  ~GridPreviewControl() override;

  // Lays out the grid's pages on the paper and shows page 1. The grid must outlive the
  // control or the next call.
  void setGrid(const GridModel& grid, const PaperSize& paper);
  long PageCount() const;
  // The first page on screen (1..PageCount).
  long PageCurrent() const { return page_; }
  void SetPageCurrent(long page);
  // How many pages are on screen at once.
  int pagesShown() const { return across_ * down_; }

  void setZoomPercent(int percent);
  void fitPageWidth();
  void fitPageHeight();
  // Whole pages, across x down of them.
  void fitPages(int across, int down);

  // Pixels on screen per twip of paper at the current zoom.
  double pixelsPerTwip() const;

 signals:
  void pageChanged(long page);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  enum class Fit { Percent, Width, Height, Pages };
  class Pages;
  void relayout();

  std::unique_ptr<GridPageLayout> layout_;
  Pages* pages_;
  Fit fit_ = Fit::Pages;
  int percent_ = 100;
  int across_ = 1, down_ = 1;
  long page_ = 1;
};

}  // namespace kr::platform
