#pragma once
#include <optional>

namespace kr::model {

class DataContext;

// The round argument of a per-round member: 1..7, or none for the tournament's active round.
using OptionalRound = std::optional<int>;

// The open tournament's active round, as a number.
int activeRound(DataContext& context);

}  // namespace kr::model
