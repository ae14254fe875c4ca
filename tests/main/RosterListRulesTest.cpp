/*
 * Checks three roster list rules that work on plain values, with no files open: choosing a number
 * for a new roster, reading a typed confirmation, and taking a deleted roster out of a golfer's
 * three slots.
 */
#include "main/RosterListRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace kr::main {
namespace {

TEST(RosterListRulesTest, NewRosterTakesTheFirstFreeRecordOrTheNextOne) {
  struct Case {
    std::vector<bool> inUse;
    std::optional<long> expected;
  };
  const std::vector<Case> cases = {
      {{}, 1},
      {{true, false, true}, 2},
      {{true, true, true}, 4},
      {{false}, 1},
      {std::vector<bool>(998, true), 999},
      {std::vector<bool>(999, true), std::nullopt},  // roster 1000 does not fit a roster item
  };
  // Entry i of the vector stands for record i + 1, so {true, false, true} gives 2. With 998
  // records in use the answer is 999, the last one allowed; with 999 there is none.
  for (const Case& c : cases) {
    EXPECT_EQ(newRosterNumber(c.inUse), c.expected) << c.inUse.size() << " records";
  }
}

TEST(RosterListRulesTest, OnlyAnAnswerBeginningWithYDeletes) {
  const std::pair<const char*, bool> cases[] = {
      {"YES", true}, {"yes", true}, {"y", true},     {"Yellow", true},
      {"NO", false}, {"", false},   {" yes", false}, {"nY", false},
  };
  // Only the first character counts, in either case, so a leading space means no.
  for (const auto& [answer, deletes] : cases) EXPECT_EQ(confirmsByTypedYes(answer), deletes) << answer;
}

TEST(RosterListRulesTest, DeletingARosterClearsItsSlotsAndTellsWhetherAnyRosterIsLeft) {
  struct Case {
    std::array<int, 3> slots;
    std::array<int, 3> after;
    bool changed;
    bool stillOnARoster;
  };
  const Case cases[] = {
      {{2, 0, 0}, {0, 0, 0}, true, false}, {{2, 3, 0}, {0, 3, 0}, true, true},  {{0, 0, 2}, {0, 0, 0}, true, false},
      {{2, 2, 0}, {0, 0, 0}, true, false}, {{1, 3, 0}, {1, 3, 0}, false, true},  // another roster's golfer is left
                                                                                 // alone
  };
  for (const Case& c : cases) {
    std::array<int, 3> slots = c.slots;
    // The slots are changed in place and not moved up: {2, 3, 0} becomes {0, 3, 0}.
    const RosterSlotsAfterDelete result = removeRosterFromSlots(slots, 2);
    EXPECT_EQ(slots, c.after);
    EXPECT_EQ(result.changed, c.changed);
    EXPECT_EQ(result.stillOnARoster, c.stillOnARoster);
  }
}

}  // namespace
}  // namespace kr::main
