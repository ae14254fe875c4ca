#pragma once
// The grid of teams of the tee-time dialog, filled without a window: one row per team
// 1..NumTeams with its number, name, tee time, start hole, carts and flight of the active
// round and its handicap, gross and net of the round before (round 1 in round 1). The
// tournament sheet sorts it by the stored team keys to lay out its teams, and the sort
// choice stores its column numbers. OK writes the editable columns back.
#include <string>

#include "platform/grid/GridModel.h"

namespace kr::model {
class DataContext;
}

namespace kr::pairings {

enum TeeTimeColumn : long {
  kTeamNumberColumn = 1,
  kTeamNameColumn = 2,
  kTeeTimeColumn = 3,
  kHoleColumn = 4,
  kCart1Column = 5,
  kCart2Column = 6,
  kTeamFlightColumn = 7,
  kTeamHandicapColumn = 8,
  kTeamGrossColumn = 9,
  kTeamNetColumn = 10,
};

// The round whose results the grid shows: the one before the active round, or round 1.
int teeTimeResultsRound(int activeRound);

// Fills the grid from the team records; the active cell ends on row 1, column 2.
void loadTeeTimeTeams(model::DataContext& data, platform::GridModel& grid);

// The increment the dialog starts with, a fraction of a day: the stored one, or 8 minutes when
// none is stored (an increment of 0 gives every team the same time).
double teeTimeIncrementShown(double stored);

// What the dialog's boxes hold when OK is pressed.
struct TeeTimeSettings {
  bool shotgun = false;
  std::string minutes;
  std::string seconds;
  std::string teamsPerStep;
};

// Writes every row back to its team record (name only where it is typed, tee time only where
// the cell holds a time) and the start option, increment and teams per step to the tournament.
void storeTeeTimes(model::DataContext& data, const platform::GridModel& grid, const TeeTimeSettings& settings);

}  // namespace kr::pairings
