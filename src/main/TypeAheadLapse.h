#pragma once
// When the type-ahead text of the grids lapses: 3 seconds after the last key, each key starting
// the wait again (the window's SearchKeyTimer asks here when it runs out). The time comes from
// a clock given at construction, so a test can move it on.
#include <chrono>
#include <functional>

namespace kr::main {

class TypeAheadLapse {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kWait{3000};

  explicit TypeAheadLapse(Clock clock = &std::chrono::steady_clock::now) : clock_(std::move(clock)) {}

  void keyTyped() { lastKey_ = clock_(); }
  // Time left until the text lapses; zero once it has.
  std::chrono::milliseconds remaining() const;
  bool lapsed() const { return remaining() == std::chrono::milliseconds::zero(); }

 private:
  Clock clock_;
  std::chrono::steady_clock::time_point lastKey_{};
};

}  // namespace kr::main
