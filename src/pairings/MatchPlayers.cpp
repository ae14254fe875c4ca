/*
 * Walks the tournament-player records through the shared player object and copies out the name and
 * handicaps before loading the next, leaving out records that fail to load.
 */
#include "pairings/MatchPlayers.h"

#include "model/DataContext.h"
#include "model/PlayerClass.h"

namespace kr::pairings {

std::vector<MatchPlayer> loadMatchPlayers(model::DataContext& data) {
  model::PlayerClass& player = data.player();
  std::vector<MatchPlayer> players;
  const long length = player.TourFileLength();
  for (long record = 1; record <= length; ++record) {
    if (!player.GetRecord(record, true) || !player.TourPlayerExists()) continue;
    players.push_back({record, player.NameLF(), player.TourHandicap(), player.TourHandicapValue()});
  }
  return players;
}

}  // namespace kr::pairings
