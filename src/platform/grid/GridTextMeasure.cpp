/*
 * Keeps the shared measure in a function-local static, which starts as the estimate on first use
 * and returns to it when null is installed, so current() has an object to hand out at any time.
 */
#include "platform/grid/GridTextMeasure.h"

#include <algorithm>
#include <cmath>

namespace kr::platform {

namespace {
std::shared_ptr<const GridTextMeasure>& installed() {
  static std::shared_ptr<const GridTextMeasure> measure = std::make_shared<EstimatedTextMeasure>();
  return measure;
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
long characters(std::string_view text) {
  return static_cast<long>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

const GridTextMeasure& GridTextMeasure::current() { return *installed(); }

void GridTextMeasure::install(std::shared_ptr<const GridTextMeasure> measure) {
  installed() = measure ? std::move(measure) : std::make_shared<EstimatedTextMeasure>();
}

TextExtent EstimatedTextMeasure::measure(std::string_view text, const GridFont& font, long wrapWidth) const {
  const double charWidth = font.size * 20 * 0.5;
  const long lineHeight = std::lround(font.size * 20 * 1.2);
  long widest = 0, lines = 0;
  std::size_t start = 0;
  // The <= gives an empty text one line and a closing line feed one more.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    long width = std::lround(characters(line) * charWidth);
    long count = 1;
    if (wrapWidth > 0 && width > wrapWidth) {
      // Rounds up: 20 characters at size 8 take 1600 twips, which a wrap width of 1000 turns into
      // 2 lines.
      count = (width + wrapWidth - 1) / wrapWidth;
      width = wrapWidth;
    }
    widest = std::max(widest, width);
    lines += count;
    start = end + 1;
  }
  return {widest, lines * lineHeight};
}

}  // namespace kr::platform
