/*
 * Holds the one generator the program shares, seeded from two clocks when first asked for.
 */
#include "pairings/teams/RandomSource.h"

#include <chrono>

namespace kr::pairings {

RandomSource& programRandom() {
  static RandomSource source(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                             static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
  return source;
}

}  // namespace kr::pairings
