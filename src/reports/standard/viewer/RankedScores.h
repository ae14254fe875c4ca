#pragma once
// Which rounds a report ranks by, read from the catalogue key of its sort column: a player
// without a score in those rounds is listed after every player who has one and gets no
// position (a zero gross would otherwise rank first).
#include <optional>
#include <string_view>

namespace kr::reports {

struct RankedRounds {
  int first = 1;
  int last = 1;
};

// The rounds a layout column ranks: its own round for the round score columns and their
// tie-break keys (key ending in the round, 0 for the active one), rounds 1 to the active one
// for the totals over rounds; none for a column that is not a score.
std::optional<RankedRounds> rankedRoundsOf(std::string_view columnKey, int activeRound);

}  // namespace kr::reports
