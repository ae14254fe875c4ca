#pragma once
// Rounds and holes: the round numbers a tournament holds, the round argument of per-round
// members, and the holes a round plays.
#include <optional>

namespace kr::model {

class DataContext;

// Rounds a tournament holds; the per-round fields of the records have this many elements.
inline constexpr int kRounds = 7;

constexpr bool validRound(int round) { return round >= 1 && round <= kRounds; }
// The 0-based element of a round in the per-round fields; -1 when the round is not 1..7.
constexpr int roundElement(int round) { return validRound(round) ? round - 1 : -1; }

// A round type of 9 plays 9 holes; any other plays 18.
constexpr int holesPerRound(int roundType) { return roundType == 9 ? 9 : 18; }

// The round argument of a per-round member: 1..7, or none for the tournament's active round.
using OptionalRound = std::optional<int>;

// The open tournament's active round, as a number.
int activeRound(DataContext& context);

}  // namespace kr::model
