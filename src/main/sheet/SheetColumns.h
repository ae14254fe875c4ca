#pragma once
// The rules of the tournament sheet's columns: which view columns the sheet works with, which
// belong to later rounds and stay hidden, which show on team rows only, and the value a team
// header row shows under a column's key.
#include <string>
#include <string_view>

namespace kr::model {
class TeamClass;
}
namespace kr::reports {
class GridClass;
}

namespace kr::main {

inline constexpr const char* kSheetExtension = ".lt";

// Columns of the loaded sheet view; 0 when the view has none.
struct SheetColumns {
  long name = 0;  // first 8 characters "LFName", "FLName" or "Lastname"
  long id = 0;    // "IDNum"
  long lock = 0;  // first 8 characters "TLockFla"
};
SheetColumns findSheetColumns(const reports::GridClass& view, int lastColumn);

// A round column ("T..." whose last character is a round) of a round after the active one.
bool isLaterRoundColumn(std::string_view key, int activeRound);
// Course, tee time and start hole show on the team row only in team mode.
bool isTeamRowOnlyColumn(std::string_view key);

// A team row's column: the key without its round digit, and the round it names.
struct TeamColumnKey {
  std::string key;
  int round = 0;
};
TeamColumnKey teamColumnKey(std::string_view key, int activeRound);

// The text of the team in memory under a view key; empty for keys a team row does not show.
std::string teamColumnValue(model::TeamClass& team, std::string_view key, int activeRound);

}  // namespace kr::main
