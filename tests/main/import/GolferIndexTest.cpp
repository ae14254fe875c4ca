/*
 * Checks the ID set and the name key that an import looks golfers up with; the model's own ID
 * list, which keeps state between calls, serves as the yardstick.
 */
#include "main/import/GolferIndex.h"

#include <gtest/gtest.h>

#include <random>

#include "model/IDNumbersInUse.h"

namespace kr::main::import {
namespace {

// The kept set hands out the numbers the program's ID list gives after sorting it anew.
TEST(FreeIdNumbers, GivesWhatTheIdListGives) {
  std::mt19937 random(7);
  for (int trial = 0; trial < 50; ++trial) {
    FreeIdNumbers kept;
    model::IDNumbersInUse(0, 0);
    std::uniform_int_distribution<std::int32_t> some(-2, 40);
    for (int i = 0; i < 30; ++i) {
      // Each third number is the set's own answer, so used runs grow; the random ones bring
      // duplicates, zero, negatives and numbers above 35.
      const std::int32_t id = i % 3 == 2 ? kept.first(35) : some(random);
      kept.add(id);
      model::IDNumbersInUse(1, id);
      ASSERT_EQ(kept.first(35), model::IDNumbersInUse(11, 35)) << "trial " << trial << " step " << i;
    }
  }
  model::IDNumbersInUse(0, 0);
}

TEST(FreeIdNumbers, OneWhenNoneIsInUseOrTheNextIsTooHigh) {
  FreeIdNumbers ids;
  EXPECT_EQ(ids.first(99999), 1);
  ids.add(99999);
  EXPECT_EQ(ids.first(99999), 1);
  ids.add(5);
  EXPECT_EQ(ids.first(99999), 6);
}

TEST(NameKey, CutsFirstAndLastName) {
  // The first name is cut to 11 characters and the last to 16.
  EXPECT_EQ(nameKey("Maximilianos", "Featherstonehaugh-Smith"), "MaximilianoFeatherstonehaug");
  EXPECT_EQ(nameKey("Al", "Li "), "AlLi");
}

}  // namespace
}  // namespace kr::main::import
