#pragma once
// Where the flight dialog's rows come from and go to: the bases offered for players and for
// teams with their round texts, the rows read from the open tournament, and what OK stores.
// Players are read in the active round; teams show their flight, handicap and the totals
// before the active round as of the previous round.
#include <string>
#include <vector>

#include "pairings/FlightTable.h"

namespace kr::model {
class DataContext;
}

namespace kr::pairings {

enum class SexFilter { All, Men, Ladies };

// " (Rnd 1)" or " (Rnd 1-<n>)": the rounds before the active one (P) and through it (C).
std::string roundsBeforeText(int activeRound);
std::string roundsThroughText(int activeRound);

// The items of "Determine flights using"; in round 1 the two through-round items are left off.
std::vector<std::string> basisItems(FlightKind kind, int activeRound);
// The item a stored basis shows as (in round 1 a through-round basis shows as the one before).
int shownBasis(FlightKind kind, int storedBasis, int activeRound);
// The value column (3..7) of a basis.
int basisColumn(FlightKind kind, int basis);
// Column headers of the value columns 3..7; for players column 3 is headed by the basis 0..3
// chosen (the first item while a score basis is chosen).
std::vector<std::string> valueHeaders(FlightKind kind, int basis, int activeRound);

// Players of the open tournament passing the sex filter, in record order.
std::vector<FlightRow> loadFlightPlayers(model::DataContext& data, SexFilter filter, int basis);
// Teams 1..NumTeams in number order.
std::vector<FlightRow> loadFlightTeams(model::DataContext& data);

// OK: the count (players: only raised), the basis, the upper ends of the table's flights, and
// each listed row's flight in the active round, saved record by record.
void storeFlights(model::DataContext& data, const FlightTable& table, int chosenFlights, int basisIndex);

}  // namespace kr::pairings
