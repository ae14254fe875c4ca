#pragma once
// Which scores a report ranks: the rounds read from the catalogue key of its sort column, and
// whether a player's or a team's score is complete in them. An incomplete score (no card, a
// missed round, a card with blank holes, a team short of the cards its format counts) is
// listed after every complete one and gets no position: it would otherwise rank first.
#include <optional>
#include <string_view>

namespace kr::model {
class PlayerClass;
class TeamClass;
class TournamentClass;
}  // namespace kr::model

namespace kr::reports {

struct RankedRounds {
  int first = 1;
  int last = 1;
};

// The rounds a layout column ranks: its own round for the round score columns and their
// tie-break keys (key ending in the round, 0 for the active one), rounds 1 to the active one
// for the totals over rounds; none for a column that is not a score.
std::optional<RankedRounds> rankedRoundsOf(std::string_view columnKey, int activeRound);

// A card is complete when it has a score on every hole the round plays (1 to 9 in nine-hole
// rounds), or its round total in a tournament scored by totals. Reads the player's results.
bool roundComplete(model::PlayerClass& player, model::TournamentClass& tournament, int round);
bool roundsComplete(model::PlayerClass& player, model::TournamentClass& tournament, RankedRounds rounds);

// The cards a team format adds up in a round: every player's, or the best `count`.
struct CountedCards {
  bool everyPlayer = true;
  int count = 0;
};

// True when the current team has a complete card of the round from every player (at least
// one) or from `count` of them. Walks the team's players through the player object.
bool teamRoundComplete(model::TeamClass& team, model::TournamentClass& tournament, int round, CountedCards counted);

}  // namespace kr::reports
