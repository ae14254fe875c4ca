#pragma once
// The roster list as the "Load Roster" window shows and changes it: one row per roster in
// use after the row "(Show ALL Rosters)", sorted by name; storing a roster; deleting one with
// its golfers.
#include <array>
#include <string>
#include <vector>

namespace kr::model {
class ProgramClass;
class PlayerClass;
}  // namespace kr::model

namespace kr::main {

inline constexpr long kAllRostersKey = -1;
inline constexpr const char* kAllRostersName = "(Show ALL Rosters)";

struct RosterRow {
  long key = kAllRostersKey;  // the roster number, -1 for all rosters
  std::string name;
  std::array<std::string, 3> address;
  std::string phone;
};

std::vector<RosterRow> rosterListRows(model::ProgramClass& program);

// The roster list records in use, record 1 first.
std::vector<bool> rostersInUse(model::ProgramClass& program);

// Writes the roster as roster number `row.key`; a roster not in use yet starts from a blank
// record, so it carries nothing of the roster read before it.
void storeRoster(model::ProgramClass& program, const RosterRow& row);

// Marks the roster unused and takes it off its golfers; when it was the active roster, all
// rosters are shown instead.
void deleteRoster(model::ProgramClass& program, model::PlayerClass& player, long roster);

}  // namespace kr::main
