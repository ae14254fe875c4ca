/*
 * Pins how a sheet column's behaviour follows from its key: a digit at the end names a round, with
 * 0 standing for the active one. Tables of keys are run through the functions that hide columns,
 * split keys and limit columns to team rows.
 */
#include "main/sheet/SheetColumns.h"

#include <gtest/gtest.h>

namespace kr::main {
namespace {

TEST(SheetColumns, LaterRoundColumnsAreHidden) {
  struct Case {
    const char* key;
    int activeRound;
    bool hidden;
  } const cases[] = {
      {"TGrossTotal3", 2, true}, {"TGrossTotal2", 2, false}, {"TGrossTotal0", 1, false},
      {"TFlight1", 1, false},    {"IDNum", 1, false},        {"LFName", 1, false},
      {"XTotalGross", 1, false}, {"TTeeTime5", 4, true},     {"", 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(isLaterRoundColumn(c.key, c.activeRound), c.hidden) << c.key;
}

TEST(SheetColumns, TeamKeysLoseTheirRoundDigit) {
  struct Case {
    const char* key;
    const char* base;
    int round;
  } const cases[] = {
      {"TFlight0", "TFlight", 3},
      {"TPointsTotalNet2", "TPointsTotalNet", 2},
      {"XTotalNet", "XTotalNet", 3},
      {"TTeeTime7", "TTeeTime", 7},
  };
  for (const Case& c : cases) {
    // With round 3 active, TFlight0 and the digitless XTotalNet both give round 3, while TTeeTime7
    // keeps its own 7.
    const TeamColumnKey key = teamColumnKey(c.key, 3);
    EXPECT_EQ(key.key, c.base);
    EXPECT_EQ(key.round, c.round) << c.key;
  }
}

TEST(SheetColumns, CourseTeeTimeAndStartHoleShowOnTeamRowsOnly) {
  // The lower-case tteetime0 must match too, so the comparison ignores case.
  for (const char* key : {"TCourse0", "TTeeTime1", "TStartHole0", "tteetime0"}) EXPECT_TRUE(isTeamRowOnlyColumn(key));
  for (const char* key : {"TTee0", "TFlight0", "LFName"}) EXPECT_FALSE(isTeamRowOnlyColumn(key));
}

}  // namespace
}  // namespace kr::main
