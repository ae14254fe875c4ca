/*
 * Implements the flag test, the random number and the index sort; both SortWithIndex overloads run
 * the same template and differ only in the index type.
 */
#include "shared/Values.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace kr::shared {

namespace {

template <typename Index>
void sortWithIndex(std::span<platform::Single> keys, std::span<Index> index, long count, int flags) {
  // A negative count becomes 0, and nothing is sorted.
  const long n = std::clamp<long>(count, 0, static_cast<long>(std::min(keys.size(), index.size())));
  if (flags & 4)
    for (long i = 0; i < n; ++i) index[static_cast<std::size_t>(i)] = static_cast<Index>(i + 1);
  const bool descending = flags & 1;
  for (long gap = n / 2; gap >= 1; gap /= 2) {
    // Passes repeat at one gap until none exchanges anything; 5 keys use gaps 2 and 1, and the
    // last gap of 1 leaves neighbours in order.
    for (bool exchanged = true; exchanged;) {
      exchanged = false;
      for (long i = 0; i + gap < n; ++i) {
        const auto a = static_cast<std::size_t>(i);
        const auto b = static_cast<std::size_t>(i + gap);
        if (descending ? keys[b] > keys[a] : keys[b] < keys[a]) {
          std::swap(keys[a], keys[b]);
          std::swap(index[a], index[b]);
          exchanged = true;
        }
      }
    }
  }
}

}  // namespace

int FlagIsSet(long value, long mask) {
  if (mask <= 0) return value != 0 ? 1 : 0;
  return (value & mask) != 0 ? 1 : 0;
}

std::int32_t RandomLong() {
  thread_local std::mt19937 engine{std::random_device{}()};
  const double unit = std::uniform_real_distribution<double>(0.0, 1.0)(engine);
  // Maps 0 to -2147483648 and 0.5 to 0; a unit just below 1 gives 2147483647.
  return static_cast<std::int32_t>(std::floor(4294967296.0 * unit) - 2147483648.0);
}

void SortWithIndex(std::span<platform::Single> keys, std::span<std::int16_t> index, long count, int flags) {
  sortWithIndex(keys, index, count, flags);
}

void SortWithIndex(std::span<platform::Single> keys, std::span<std::int32_t> index, long count, int flags) {
  sortWithIndex(keys, index, count, flags);
}

}  // namespace kr::shared
