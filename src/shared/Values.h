#pragma once
// Small value helpers: swapping, flag tests, random numbers and the index sort.
#include <cstdint>
#include <span>
#include <utility>

#include "platform/runtime/Basic.h"

namespace kr::shared {

template <typename T>
void SwapValues(T& a, T& b) {
  std::swap(a, b);
}

// 1 when value And mask is not 0; a mask of 0 or less tests the value itself.
int FlagIsSet(long value, long mask);

// A random signed 32-bit number, every value equally likely.
std::int32_t RandomLong();

// Sorts keys[0..count) and carries index[0..count) along: flag 4 first fills the index with
// 1..count, flag 1 sorts descending. Shell sort with a halving gap and repeated passes;
// equal keys are never exchanged (the order of equal keys is not kept). The count is cut
// to the shorter of the two spans.
void SortWithIndex(std::span<platform::Single> keys, std::span<std::int16_t> index, long count, int flags);
void SortWithIndex(std::span<platform::Single> keys, std::span<std::int32_t> index, long count, int flags);

}  // namespace kr::shared
