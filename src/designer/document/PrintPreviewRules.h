#pragma once
// What the print preview offers: pages from 1, zoom levels 0 (the page, or two side by side,
// fitted into the window), 1 (75 %) and 2 (100 %).
namespace kr::designer {

struct PreviewState {
  int page = 1;
  int pageCount = 1;
  int zoomLevel = 0;
  bool twoPages = false;

  bool twoPagesEnabled() const { return zoomLevel == 0 && pageCount > 1; }
  bool nextEnabled() const { return page + (twoPages ? 1 : 0) < pageCount; }
  bool previousEnabled() const { return page > 1; }
  bool zoomInEnabled() const { return zoomLevel < 2; }
  bool zoomOutEnabled() const { return zoomLevel > 0; }
  // The scale of a zoomed page; 0 for the fitted view.
  double zoomScale() const { return zoomLevel == 1 ? 0.75 : zoomLevel == 2 ? 1.0 : 0.0; }
  void zoomIn() {
    if (zoomLevel < 2) ++zoomLevel;
    if (zoomLevel) twoPages = false;
  }
  void zoomOut() {
    if (zoomLevel > 0) --zoomLevel;
  }
  void next() {
    if (nextEnabled()) ++page;
  }
  void previous() {
    if (previousEnabled()) --page;
  }
};

}  // namespace kr::designer
