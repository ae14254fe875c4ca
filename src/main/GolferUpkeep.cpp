/*
 * Keeps golfer records in step when a roster or a tournament is deleted. The two walks meet in the
 * ID number: the first sets it to -1 for a golfer left without a roster, and the second blanks
 * such records once no tournament needs them.
 */
#include "main/GolferUpkeep.h"

#include <array>
#include <vector>

#include "main/RosterListRules.h"
#include "model/PlayerClass.h"

namespace kr::main {
namespace {

bool isDeletedGolfer(const model::PlayerClass& player) { return player.idNumber() < 0; }

// Marks each golfer record a player of the given tournaments points to.
std::vector<bool> golfersInTournaments(model::PlayerClass& player, std::span<const long> tournaments, long golfers) {
  // One entry more than there are golfers, so a record number is its own index; entry 0 stays
  // unused.
  std::vector<bool> needed(static_cast<std::size_t>(golfers) + 1, false);
  for (long tournament : tournaments) {
    player.TourOpenTournamentFile(tournament);
    const long players = player.TourFileLength();
    for (long i = 1; i <= players; ++i) {
      player.GetRecord(i, true);
      const long pointer = player.TourRosterRecordPointer();
      // A pointer outside the golfer file marks nothing and would otherwise index past the vector.
      if (pointer >= 1 && pointer <= golfers) needed[static_cast<std::size_t>(pointer)] = true;
    }
    player.TourCloseTournamentFile();
  }
  return needed;
}

}  // namespace

void removeRosterFromGolfers(model::PlayerClass& player, int deletedRoster) {
  const long golfers = player.RosterFileLength();
  for (long i = 1; i <= golfers; ++i) {
    player.GetRecord(i, false);
    std::array<int, 3> slots{player.Rosters(1), player.Rosters(2), player.Rosters(3)};
    const RosterSlotsAfterDelete after = removeRosterFromSlots(slots, deletedRoster);
    if (!after.changed) continue;
    for (int j = 0; j < 3; ++j) player.SetRosters(j + 1, slots[static_cast<std::size_t>(j)]);
    if (!after.stillOnARoster) player.SetIDNum(-1);
    player.SaveRecord(i, false);
  }
}

long purgeDeletedGolfers(model::PlayerClass& player, std::span<const long> remainingTournaments,
                         const std::function<bool(long record, long total)>& progress) {
  const long golfers = player.RosterFileLength();
  std::vector<bool> needed;
  bool neededRead = false;
  long blanked = 0;
  for (long i = 1; i <= golfers; ++i) {
    if (!progress(i, golfers)) break;
    player.GetRecord(i, false);
    if (!isDeletedGolfer(player)) continue;
    // The tournaments are read only when the first deleted golfer turns up; without one, no player
    // file is opened.
    if (!neededRead) {
      needed = golfersInTournaments(player, remainingTournaments, golfers);
      neededRead = true;
    }
    if (needed[static_cast<std::size_t>(i)]) continue;
    // Reading the tournaments loads other records into the same player object, so the golfer is
    // loaded again before it is changed.
    player.GetRecord(i, false);
    player.BlankPlayerRecord();
    player.SaveRecord(i, false);
    ++blanked;
  }
  return blanked;
}

}  // namespace kr::main
