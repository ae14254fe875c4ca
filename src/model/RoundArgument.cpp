/*
 * Reads the active round through the context, so the header needs no TournamentClass.
 */
#include "model/RoundArgument.h"

#include "model/DataContext.h"
#include "model/TournamentClass.h"

namespace kr::model {

int activeRound(DataContext& context) { return context.tournament().ActiveRound(); }

}  // namespace kr::model
