#pragma once
// How much room a cell text needs, in twips. Without a display the grid uses an estimate
// from the font size; the Qt layer installs a measure with real font metrics.
#include <memory>
#include <string_view>

#include "platform/grid/GridTypes.h"

namespace kr::platform {

struct TextExtent {
  long width = 0;   // twips
  long height = 0;  // twips
};

class GridTextMeasure {
 public:
  virtual ~GridTextMeasure() = default;
  // Extent of the text in the font; wrapWidth > 0 wraps it to lines of at most that width.
  virtual TextExtent measure(std::string_view text, const GridFont& font, long wrapWidth) const = 0;

  // The measure every grid uses; the estimate until another one is installed.
  static const GridTextMeasure& current();
  static void install(std::shared_ptr<const GridTextMeasure> measure);
};

// Estimate: average character width of half the font size, lines 1.2 times the size.
class EstimatedTextMeasure : public GridTextMeasure {
 public:
  TextExtent measure(std::string_view text, const GridFont& font, long wrapWidth) const override;
};

}  // namespace kr::platform
