#pragma once
// The X-some builder: divides the tournament's players into teams once per trial, so that over
// the trials different golfers play with one another. `buildTrial` is the engine on the work
// data; `BuildTeams` reads the players, runs it and writes every player's team per trial.
#include <optional>
#include <string>
#include <vector>

#include "pairings/teams/RandomSource.h"
#include "pairings/teams/TeamWork.h"

namespace kr::model {
class DataContext;
}

namespace kr::pairings {

// T teams of X and S = T x X places for the players signed up.
struct TeamCount {
  int teams = 0;
  int places = 0;  // S
};
TeamCount teamCount(long playersInTournament, int perTeam, int numTeams);

// The trial count typed: its leading digits rounded; anything outside 1 to 12 becomes 1.
int trialsFromText(const std::string& text);

// Trial k (1..12) on the work data: shuffle, locks, fill, the checked passes and the balancing;
// every record's team lands in its TrialTeam (k). The source is drawn from, never reseeded.
void buildTrial(TeamWork& work, const PairingPriorities& priorities, int trial, RandomSource& random,
                const TeamProgress& progress = {});

// The warnings about locks shown before a run: one per team holding more locked players than
// places, then one when more than a third of the players are locked.
struct LockWarning {
  std::string text;
  std::string title;
};
std::vector<LockWarning> CheckLockedTeams(model::DataContext& data);

inline constexpr const char* kCantBuildTeams = "Can't build any teams. Not enough golfers signed up to play";

// Reads the players, builds the trials and saves each player's teams; sets the tournament's
// trial count in memory. Returns false, with nothing changed, when not even one team can be
// built. `started` is told the progress range (T x trials) before the first trial.
bool BuildTeams(model::DataContext& data, const PairingPriorities& priorities, int trials, RandomSource& random,
                const std::function<void(long range)>& started = {}, const TeamProgress& progress = {});

}  // namespace kr::pairings
