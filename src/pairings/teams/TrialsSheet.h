#pragma once
// "Xsomes for All Trials": the teams of every stored trial side by side in one grid. Each trial
// takes three columns (ID number, name, handicap); each team a block of its players and a row
// with the team's handicap total; rows 1 to 3 hold each trial's spread, highest and lowest total.
#include <string>

#include "platform/grid/GridModel.h"

namespace kr::model {
class DataContext;
}

namespace kr::pairings {

inline constexpr int kTrialPlaces = 8;  // players shown per team; more are dropped

// A handicap total: plus handicaps, stored negative, show with "+"; 2 or 0 decimals.
std::string FormatTrialHcp(double value, int decimals);

// Builds the sheet; false when no trials are stored. `progress` hears the bar's position out of
// 2 x trials.
bool buildTrialsSheet(model::DataContext& data, platform::GridModel& grid,
                      const std::function<void(long position, long range)>& progress = {});

// The kinds of columns: 0 ID numbers, 1 names, 2 handicaps.
enum class TrialColumn { IDNumbers = 0, Names = 1, Handicaps = 2 };
// Hides or shows every column of a kind; hiding handicaps also hides rows 1 to 3 and every team
// total row.
void hideTrialColumns(platform::GridModel& grid, TrialColumn kind, bool hidden, int perTeam);
// Gives the width of column `col` to every column of its kind.
void matchTrialColumnWidths(platform::GridModel& grid, long col);

}  // namespace kr::pairings
