#pragma once
// The rules of the "Load Roster" window without its controls: the number a new roster takes,
// the typed confirmation of a delete, and what a delete does to a golfer's roster slots.
#include <array>
#include <optional>
#include <vector>
#include <string_view>

namespace kr::main {

// Roster numbers are stored in three-digit roster items elsewhere.
inline constexpr long kHighestRosterNumber = 999;

// The first record 1..n that is not in use (`inUse[i]` tells record i + 1), else n + 1;
// none when that number does not fit a roster item.
std::optional<long> newRosterNumber(const std::vector<bool>& inUse);

// A delete goes ahead when the typed answer begins with "Y" in either case.
bool confirmsByTypedYes(std::string_view answer);

// Clears every slot holding the deleted roster; true when the golfer still belongs to a
// roster afterwards. `changed` tells whether a slot was cleared.
struct RosterSlotsAfterDelete {
  bool changed = false;
  bool stillOnARoster = false;
};
RosterSlotsAfterDelete removeRosterFromSlots(std::array<int, 3>& slots, int deletedRoster);

}  // namespace kr::main
