#pragma once
// The uniform random numbers the pairing engines draw: values in [0, 1), and a draw of 1..m as
// Int(m x r + 1). Engines take the source from their caller, so a test can hand them a seeded one.
#include <cstdint>
#include <random>

namespace kr::pairings {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed) : engine_(seed) {}
  // A value in [0, 1).
  double next() { return std::generate_canonical<double, 53>(engine_); }
  // 1..m.
  int draw(int m) { return static_cast<int>(m * next()) + 1; }
  // Mixes a value (a clock reading) into the running state; the sequence stays determined by the
  // first seed and the values mixed in.
  void mix(std::uint64_t value) {
    std::seed_seq seq{static_cast<std::uint32_t>(engine_()), static_cast<std::uint32_t>(engine_()),
                      static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    engine_.seed(seq);
  }

 private:
  std::mt19937_64 engine_;
};

// The program's source, seeded once from the clock on first use. One run at a time draws from it.
RandomSource& programRandom();

}  // namespace kr::pairings
