#pragma once
// The player filter over the record files: the roster choices it offers and the records of
// the roster or of the active tournament that pass it.
#include <string>
#include <vector>

#include "reports/filter/PlayerFilter.h"

namespace kr::model {
class PlayerClass;
class ProgramClass;
}  // namespace kr::model

namespace kr::reports {

inline constexpr const char* kAllRostersEntry = "(All rosters)";

struct RosterEntry {
  std::string name;
  int number = 0;  // 0 all rosters
  // The entry's text: the name, 50 blanks and the number as "000".
  std::string text() const;
};

// "(All rosters)" and every active roster of the roster list, sorted by their texts.
std::vector<RosterEntry> rosterEntries(model::ProgramClass& program);

// The record numbers, in file order, of the golfers (roster mode) or tournament players that
// pass the filter; activeRound is the round whose gross total "played" reads.
std::vector<long> filteredPlayers(const PlayerFilter& filter, model::PlayerClass& player, int activeRound);

}  // namespace kr::reports
