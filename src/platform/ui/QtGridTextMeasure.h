#pragma once
// Text extents for grids measured with the screen's font metrics.
#include "platform/grid/GridTextMeasure.h"

namespace kr::platform {

class QtGridTextMeasure : public GridTextMeasure {
 public:
  TextExtent measure(std::string_view text, const GridFont& font, long wrapWidth) const override;
  // Makes every grid measure with this (call once a QApplication exists).
  static void installForAllGrids();
};

}  // namespace kr::platform
