/*
 * Works out the time left from the injected clock, held at zero so that lapsed() can test for
 * equality: 1200 ms waited leaves 1800.
 */
#include "main/TypeAheadLapse.h"

#include <algorithm>

namespace kr::main {

std::chrono::milliseconds TypeAheadLapse::remaining() const {
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(clock_() - lastKey_);
  return std::max(std::chrono::milliseconds::zero(), kWait - waited);
}

}  // namespace kr::main
