/*
 * Checks the status line joined from numbered sections, which StatusLevelText keeps between calls,
 * so each step builds on the one before.
 */
#include "shared/StatusLevelText.h"

#include <gtest/gtest.h>

namespace kr::shared {
namespace {

TEST(StatusLevelTextTest, SectionsJoinInLevelOrderAndLevelZeroEmptiesThem) {
  EXPECT_EQ(StatusLevelText(0, "ignored"), " ");
  StatusLevelText(7, "Viewing trial 1 of  3");
  // Level 2 is set after level 7 but stands before it.
  EXPECT_EQ(StatusLevelText(2, "12 players"), " 12 players    |    Viewing trial 1 of  3    |    ");
  EXPECT_EQ(StatusLevelText(7, ""), " 12 players    |    ");  // an empty text clears its section
  EXPECT_EQ(StatusLevelText(11, "out of range"), " 12 players    |    ");
  EXPECT_EQ(StatusLevelText(0, ""), " ");
}

}  // namespace
}  // namespace kr::shared
