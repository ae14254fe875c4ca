#pragma once
// Two nine-hole scores joined into one 18-hole score: the slope of the pair is their mean,
// a half rounded up (120 and 123 give 122).
namespace kr::transfer {

constexpr int joinedNineSlope(int first, int second) { return (first + second + 1) / 2; }

}  // namespace kr::transfer
