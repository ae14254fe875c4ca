#pragma once
// The placement passes of one trial (spouses, tee groups, gender, cart, flights, preferred tee
// time) and the handicap balancing. Each pass keeps what the earlier checked ones achieved: a
// player takes a place only when he equals its occupant in every earlier checked attribute.
//
// The spouse test of a candidate looks at the cell the candidate held when the pass began (the
// passes that write candidates straight into places leave that cell stale): the candidate is
// compared with the players of the place's team, the place's occupant with those of that cell's
// team.
#include "pairings/teams/TeamWork.h"

namespace kr::pairings {

// The passes of the checked priorities 2 to 7, in order.
void runPlacementPasses(TeamWork& work, const PairingPriorities& priorities);
// Priority 8 for trial k: exchanges players between teams while one lowers a difference of team
// handicaps; progress reports (k - 1) x T + the highest high team reached.
void balanceHandicaps(TeamWork& work, const PairingPriorities& priorities, int trial,
                      const TeamProgress& progress = {});

// The first position of the team whose player shares his last name with another position; 0 for none.
int FindSpousePair(const TeamWork& work, int team);
// True when exchanging the players of a and b leaves one of them with a namesake on his new team.
bool SwapMakesSpouses(const TeamWork& work, Slot a, Slot b);

}  // namespace kr::pairings
