#pragma once
// Walks over the golfer records that go with deleting a roster or a tournament.
#include <functional>
#include <span>

namespace kr::model {
class PlayerClass;
}

namespace kr::main {

// Clears the deleted roster's slots of its golfers; a golfer left on no roster gets ID
// number -1 (a deleted golfer, kept while tournaments point to it). Other golfers are not
// written.
void removeRosterFromGolfers(model::PlayerClass& player, int deletedRoster);

// Blanks every deleted golfer (ID number below 0) that no player of the remaining tournaments
// points to. Each tournament's player file is read once. `progress` gets the golfer record
// number before it is examined and stops the walk by returning false.
// Returns how many golfers were blanked.
long purgeDeletedGolfers(model::PlayerClass& player, std::span<const long> remainingTournaments,
                         const std::function<bool(long record, long total)>& progress);

}  // namespace kr::main
