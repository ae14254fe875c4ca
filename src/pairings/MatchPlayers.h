#pragma once
// The players a match can take: every tournament player whose golfer record exists, with the
// name and handicaps the match windows show.
#include <string>
#include <vector>

namespace kr::model {
class DataContext;
}

namespace kr::pairings {

struct MatchPlayer {
  long record = 0;            // tournament-player record number
  std::string name;           // last name first
  std::string handicap;       // tour handicap as shown, "+" for plus handicaps
  std::string handicapValue;  // tour handicap as a number
};

// Players 1 .. the file's length of the open tournament, in record order.
std::vector<MatchPlayer> loadMatchPlayers(model::DataContext& data);

}  // namespace kr::pairings
