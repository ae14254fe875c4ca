#include "main/TypeAheadLapse.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr::main {
namespace {

using namespace std::chrono_literals;

// Keys at the given times (ms); the text is still there just before 3 s after the last key and
// lapses at 3 s.
TEST(TypeAheadLapse, LapsesThreeSecondsAfterTheLastKey) {
  struct Case {
    std::vector<int> keys;
    int lastKey;
  };
  const Case cases[] = {{{0}, 0}, {{0, 1000, 2500}, 2500}, {{0, 2999}, 2999}};
  for (const Case& c : cases) {
    std::chrono::steady_clock::time_point now{};
    TypeAheadLapse lapse([&now] { return now; });
    for (int key : c.keys) {
      now = std::chrono::steady_clock::time_point{} + std::chrono::milliseconds(key);
      lapse.keyTyped();
    }
    now = std::chrono::steady_clock::time_point{} + std::chrono::milliseconds(c.lastKey + 2999);
    EXPECT_FALSE(lapse.lapsed()) << c.lastKey;
    EXPECT_EQ(lapse.remaining(), 1ms);
    now += 1ms;
    EXPECT_TRUE(lapse.lapsed()) << c.lastKey;
    EXPECT_EQ(lapse.remaining(), 0ms);
  }
}

}  // namespace
}  // namespace kr::main
