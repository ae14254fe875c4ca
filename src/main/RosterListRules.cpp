/*
 * Works out roster numbers, delete answers and golfer slots from its arguments alone, without
 * reading or writing a record.
 */
#include "main/RosterListRules.h"

namespace kr::main {

std::optional<long> newRosterNumber(const std::vector<bool>& inUse) {
  // With records 1 and 3 of three in use the result is 2; with all three in use it stays at 4.
  long number = static_cast<long>(inUse.size()) + 1;
  for (std::size_t i = 0; i < inUse.size(); ++i) {
    if (!inUse[i]) {
      number = static_cast<long>(i) + 1;
      break;
    }
  }
  if (number > kHighestRosterNumber) return std::nullopt;
  return number;
}

bool confirmsByTypedYes(std::string_view answer) {
  return !answer.empty() && (answer.front() == 'Y' || answer.front() == 'y');
}

RosterSlotsAfterDelete removeRosterFromSlots(std::array<int, 3>& slots, int deletedRoster) {
  RosterSlotsAfterDelete result;
  for (int& slot : slots) {
    if (slot == deletedRoster) {
      slot = 0;
      result.changed = true;
    }
    if (slot > 0) result.stillOnARoster = true;
  }
  return result;
}

}  // namespace kr::main
