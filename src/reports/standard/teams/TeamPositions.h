#pragma once
// Standings positions of the team results reports: three passes over the listed teams, one
// for the front nine, one for the back nine and one for the round, each ranking the teams by
// that pass's key (restarting within each flight when the report is sorted by flight).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/grid/GridModel.h"

namespace kr::reports {

enum TeamPass { kFrontPass = 1, kBackPass = 2, kRoundPass = 3 };

// One listed team: its number, flight and the key text of each pass.
struct TeamPassKeys {
  long team = 0;
  std::string flight;
  std::array<std::string, 3> keys;
};

// How the keys compare: the grid sort's column marks of each pass's key column.
struct TeamPassRules {
  std::array<long, 3> keyMarks{};
  bool ascending = true;  // lowest first (strokes); false ranks the highest first (points)
  bool byFlight = false;
  int positionOption = 0;  // 1 numbers ties densely (1, 1, 2), anything else 1, 1, 3
};

// Positions by team number (1..teams) and pass; 0 for a team not listed.
class TeamPositionTable {
 public:
  explicit TeamPositionTable(long teams = 0) : positions_(static_cast<std::size_t>(teams + 1)) {}
  std::int16_t at(long team, int pass) const;
  void set(long team, int pass, std::int16_t position);
  long teams() const { return static_cast<long>(positions_.size()) - 1; }

 private:
  std::vector<std::array<std::int16_t, 3>> positions_;
};

TeamPositionTable rankTeamPasses(const std::vector<TeamPassKeys>& rows, const TeamPassRules& rules, long teams);

// The keys of the teams in rows 2 to lastRow of a sort grid (team number in column 0): the
// flight from flightCol, the passes from passCols.
std::vector<TeamPassKeys> teamPassKeysOf(const platform::GridModel& sortGrid, long flightCol,
                                         const std::array<long, 3>& passCols, long lastRow);

}  // namespace kr::reports
