#pragma once
// Building teams in order: the players of a flat list sorted by handicap, total gross or total
// net fill the teams one after the other. The six orders, their questions and the storing of
// the teams; the sheet does the sorting.
#include <optional>
#include <string>
#include <vector>

namespace kr::model {
class DataContext;
}

namespace kr::pairings {

inline constexpr const char* kTeamsInOrderView = ")Build Teams";

struct TeamsInOrderMode {
  int sortColumn;  // the sheet column of the built-in view
  bool ascending;
  bool byTotals;  // totals run through the round before the active one
};

// Modes 1 to 6: low to high handicap, high to low handicap, high to low gross, low to high
// gross, high to low net, low to high net.
TeamsInOrderMode teamsInOrderMode(int mode);

// "Players with low handicap to high handicap" and so on; the totals name the rounds they run
// through, " (for Round 1 to 2)".
std::string teamsInOrderWords(int mode, int activeRound);

// The round the sort reads: one back from the active round for the totals, never below 1.
int teamsInOrderSortRound(int mode, int activeRound);

// "Build Teams?", then, when a player is locked on a team, "Unlock all players?"; a yes
// unlocks every locked player of the active round. False when the user stopped.
bool askBuildTeamsInOrder(model::DataContext& data, const std::string& words);

// Puts the players, in the order given, on teams 1, 2, ... by the players per team; a team
// above the tournament's teams becomes 0. Stores each player's team of the active round.
void storeTeamsInOrder(model::DataContext& data, const std::vector<long>& sortedPlayers);

}  // namespace kr::pairings
