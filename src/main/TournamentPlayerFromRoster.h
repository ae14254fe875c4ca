#pragma once
// A roster member added to the open tournament.
namespace kr::model {
class PlayerClass;
}

namespace kr::main {

// Takes the first free tournament-player record from `searchFrom` on and fills it from the
// golfer's roster values in rounds fromRound..7 (team `team`, position 1) and the five
// in-tournament texts, and saves it. Returns the record; the buffers stay on it.
long addTournamentPlayer(model::PlayerClass& player, long golfer, int fromRound, int team, long searchFrom);

}  // namespace kr::main
