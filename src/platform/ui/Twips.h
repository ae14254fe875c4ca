#pragma once
// Sizes and positions of the forms are given in twips: 1440 to the inch, so 15 twips to a
// pixel at 96 dots per inch.
#include <cmath>

namespace kr::platform {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kStandardDpi = 96.0;

inline int twipsToPixels(double twips, double dpi = kStandardDpi) {
  return static_cast<int>(std::lround(twips * dpi / kTwipsPerInch));
}

inline double pixelsToTwips(int pixels, double dpi = kStandardDpi) { return pixels * kTwipsPerInch / dpi; }

}  // namespace kr::platform
