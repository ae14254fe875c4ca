#include "model/IDNumbersInUse.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr::model {
namespace {

void fill(const std::vector<std::int32_t>& ids) {
  IDNumbersInUse(0, static_cast<std::int32_t>(ids.size()));
  for (std::int32_t id : ids) IDNumbersInUse(1, id);
}

struct FreeCase {
  std::vector<std::int32_t> ids;
  std::int32_t limit;
  std::int32_t expected;
};

TEST(IDNumbersInUseTest, FirstFreeNumberAboveTheLowestUsedOne) {
  const FreeCase cases[] = {
      {{5, 6, 8}, 99999, 7},
      {{5, 6, 7}, 99999, 8},
      {{2, 1}, 99999, 3},
      {{8, 6, 5}, 99999, 7},             // order does not matter
      {{}, 99999, 1},                    // nothing in use
      {{0, -1, 0}, 99999, 1},            // blank and deleted records only
      {{0, -1, 40, 41, 43}, 99999, 42},  // blanks before the lowest used number are skipped
      {{99998, 99999}, 99999, 1},        // a free number above the limit gives 1
      {{5, 5, 7}, 99999, 6},             // a number used twice leaves no gap of its own
      {{5, 6, 6, 7}, 99999, 8},
  };
  for (const FreeCase& c : cases) {
    fill(c.ids);
    EXPECT_EQ(IDNumbersInUse(11, c.limit), c.expected) << "first id " << (c.ids.empty() ? 0 : c.ids.front());
  }
}

TEST(IDNumbersInUseTest, AppendOnceRemoveAndLookUp) {
  fill({10, 11});
  IDNumbersInUse(2, 11);  // already there: not added again
  IDNumbersInUse(2, 12);
  EXPECT_EQ(IDNumbersInUse(10, 12), -1);
  IDNumbersInUse(3, 11);  // removed entries stay as 0
  EXPECT_EQ(IDNumbersInUse(10, 11), 0);
  EXPECT_EQ(IDNumbersInUse(11, 99999), 11);
}

}  // namespace
}  // namespace kr::model
