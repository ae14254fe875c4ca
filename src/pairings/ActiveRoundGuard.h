#pragma once
// Sets the tournament's active round for a while and puts the one it had back when it ends,
// whichever way the scope is left.
#include "model/TournamentClass.h"

namespace kr::pairings {

class ActiveRoundGuard {
 public:
  ActiveRoundGuard(model::TournamentClass& tournament, int round)
      : tournament_(tournament), saved_(tournament.ActiveRound()) {
    tournament_.SetActiveRound(round);
  }
  ~ActiveRoundGuard() { tournament_.SetActiveRound(saved_); }
  ActiveRoundGuard(const ActiveRoundGuard&) = delete;
  ActiveRoundGuard& operator=(const ActiveRoundGuard&) = delete;

 private:
  model::TournamentClass& tournament_;
  int saved_;
};

}  // namespace kr::pairings
