/*
 * Keeps one process-wide width in an atomic; zero or negative widths leave it unchanged.
 */
#include "reports/ScreenWidth.h"

#include <atomic>

namespace kr::reports {
namespace {
std::atomic<long> screenWidth{1920 * 15};
}

long screenWidthTwips() { return screenWidth.load(); }
void setScreenWidthTwips(long twips) {
  if (twips > 0) screenWidth.store(twips);
}

}  // namespace kr::reports
