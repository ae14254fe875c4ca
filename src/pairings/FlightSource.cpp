/*
 * Moves flight data between the open tournament and the flight dialog's table. The load functions
 * turn player or team records into rows of five value texts, the small functions translate a basis
 * number into its item, column and header, and storeFlights writes the table back. A basis number
 * is also its position in the item list, so the lists, the column mapping and the switch in
 * loadFlightPlayers must keep the same order. The player and team objects each hold one current
 * record, so a record is fetched before its fields are read or changed.
 */
#include "pairings/FlightSource.h"

#include <algorithm>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "pairings/ActiveRoundGuard.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::pairings {

namespace {

// The position is the basis number 0..3 that loadFlightPlayers switches on, so a change of order
// here must be made there too.
constexpr const char* kPlayerValueItems[] = {"Tour Handicap", "Gross Handicap", "Index", "Age"};

// Round 1 has no earlier round and stands in for itself: round 3 gives 2, round 1 gives 1.
int previousRound(int activeRound) { return activeRound > 1 ? activeRound - 1 : 1; }

// Score bases: players 4..7, teams 1..4, in the order before-gross, before-net, through-gross,
// through-net; the first score basis of each kind.
int firstScoreBasis(FlightKind kind) { return kind == FlightKind::Players ? 4 : 1; }

bool passes(SexFilter filter, const std::string& sex) {
  switch (filter) {
    case SexFilter::Men: return platform::EqualsText(sex, "M");
    case SexFilter::Ladies: return platform::EqualsText(sex, "F");
    case SexFilter::All: break;
  }
  return true;
}

}  // namespace

// Active round 4 gives " (Rnd 1-3)", while rounds 1 and 2 both give " (Rnd 1)", in step with
// previousRound. The leading space serves the item texts; valueHeaders cuts it off.
std::string roundsBeforeText(int activeRound) {
  return activeRound <= 2 ? " (Rnd 1)" : " (Rnd 1-" + std::to_string(activeRound - 1) + ")";
}

std::string roundsThroughText(int activeRound) {
  return activeRound <= 1 ? " (Rnd 1)" : " (Rnd 1-" + std::to_string(activeRound) + ")";
}

// In round 1 the list ends after the two "before" scores, so players have items 0..5 and teams
// 0..2; shownBasis keeps a stored basis inside that shorter list.
std::vector<std::string> basisItems(FlightKind kind, int activeRound) {
  std::vector<std::string> items;
  if (kind == FlightKind::Players) {
    items.assign(std::begin(kPlayerValueItems), std::end(kPlayerValueItems));
  } else {
    items.emplace_back("Tour Handicap");
  }
  const std::string before = roundsBeforeText(activeRound), through = roundsThroughText(activeRound);
  items.push_back("Gross Score" + before);
  items.push_back("Net Score" + before);
  if (activeRound > 1) {
    items.push_back("Gross Score" + through);
    items.push_back("Net Score" + through);
  }
  return items;
}

int shownBasis(FlightKind kind, int storedBasis, int activeRound) {
  const int throughGross = firstScoreBasis(kind) + 2;
  // The through-round scores lie two places after the before-round ones. In round 1 a player basis
  // of 6 shows as 4, and a team basis of 4 shows as 2.
  if (activeRound <= 1 && storedBasis >= throughGross) return storedBasis - 2;
  return storedBasis;
}

// Teams map one to one, basis 0..4 to columns 3..7. Players have four handicap-like bases sharing
// column 3, and from 4 upwards the basis equals its column.
int basisColumn(FlightKind kind, int basis) {
  if (kind == FlightKind::Teams) return std::clamp(basis + 3, kFirstValueColumn, kLastValueColumn);
  return basis <= 3 ? 3 : std::min(basis, kLastValueColumn);
}

std::vector<std::string> valueHeaders(FlightKind kind, int basis, int activeRound) {
  const std::string before = roundsBeforeText(activeRound), through = roundsThroughText(activeRound);
  const std::string first =
      kind == FlightKind::Players ? kPlayerValueItems[basis >= 0 && basis <= 3 ? basis : 0] : "Tour Handicap";
  return {first, "Gross\n" + before.substr(1), "Net\n" + before.substr(1), "Gross\n" + through.substr(1),
          "Net\n" + through.substr(1)};
}

// Only the value of the chosen basis is read into the first column, so the rows must be loaded
// again when the basis changes among 0..3. With a score basis that column stays empty.
std::vector<FlightRow> loadFlightPlayers(model::DataContext& data, SexFilter filter, int basis) {
  model::PlayerClass& player = data.player();
  const int round = data.tournament().ActiveRound();
  const int before = previousRound(round);
  std::vector<FlightRow> rows;
  const long records = player.TourFileLength();
  for (long record = 1; record <= records; ++record) {
    player.GetRecord(record, true);
    if (!player.TourPlayerExists() || !passes(filter, player.Sex())) continue;
    // The record number is kept as the key because skipped records make row positions differ from
    // record numbers; storeFlights finds the player again by it.
    FlightRow row{.key = record, .letter = player.TourFlight(), .name = player.NameLF(), .values = {}};
    switch (basis) {
      case 0: row.values[0] = player.TourHandicapValue(); break;
      case 1: row.values[0] = player.TourGrossHandicapValue(2); break;
      case 2: row.values[0] = player.TourIndexValue(); break;
      case 3: row.values[0] = std::to_string(player.Age()); break;
      default: break;
    }
    // In round 1 both pairs of totals cover the same single round.
    row.values[1] = player.TourTotalGross(1, before);
    row.values[2] = player.TourTotalNet(1, before);
    row.values[3] = player.TourTotalGross(1, round);
    row.values[4] = player.TourTotalNet(1, round);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<FlightRow> loadFlightTeams(model::DataContext& data) {
  model::TournamentClass& tournament = data.tournament();
  model::TeamClass& team = data.team();
  const int round = tournament.ActiveRound();
  std::vector<FlightRow> rows;
  const int teams = tournament.NumTeams();
  for (int t = 1; t <= teams; ++t) {
    team.GetRecord(t);
    FlightRow row{.key = t, .letter = "", .name = team.TeamName(), .values = {}};
    {
      // The team's getters take no round, so the tournament's active round is switched for these
      // reads. The inner block ends before the through-round totals are read, which puts the real
      // active round back in time.
      ActiveRoundGuard previous(tournament, previousRound(round));
      row.letter = team.Flight();
      row.values[0] = team.Handicap();
      row.values[1] = team.TotalGross();
      row.values[2] = team.TotalNet();
    }
    row.values[3] = team.TotalGross();
    row.values[4] = team.TotalNet();
    rows.push_back(std::move(row));
  }
  return rows;
}

void storeFlights(model::DataContext& data, const FlightTable& table, int chosenFlights, int basisIndex) {
  model::TournamentClass& tournament = data.tournament();
  const bool players = table.kind() == FlightKind::Players;
  if (players) {
    // For players the count only grows: choosing 3 in a tournament with 5 flights leaves 5. For
    // teams the chosen count is stored as it is.
    if (chosenFlights > tournament.NumFlights()) tournament.SetNumFlights(chosenFlights);
    tournament.SetPlayerFlightsDeterminedBy(basisIndex);
  } else {
    tournament.SetNumTeamFlights(chosenFlights);
    tournament.SetTeamFlightsDeterminedBy(basisIndex);
  }
  // Goes by the flights in the table, not by chosenFlights. Table indexes start at 0 and the
  // tournament's flight numbers at 1.
  for (int i = 0; i < table.flights(); ++i) {
    const double high = platform::CSng(platform::Val(table.ranges()[static_cast<std::size_t>(i)].high));
    if (players) {
      tournament.SetPlayerFlightRange(i + 1, high);
    } else {
      tournament.SetTeamFlightRange(i + 1, high);
    }
  }
  if (players) {
    model::PlayerClass& player = data.player();
    for (const FlightRow& row : table.rows()) {
      // The record is fetched again before the change, since the player object may be standing on
      // another one and saving must keep the other fields. A record that cannot be fetched is
      // skipped.
      if (!player.GetRecord(row.key, true)) continue;
      player.SetTourFlight(row.letter);
      player.SaveRecord(row.key, true);
    }
    return;
  }
  model::TeamClass& team = data.team();
  for (const FlightRow& row : table.rows()) {
    if (!team.GetRecord(static_cast<double>(row.key))) continue;
    // Written with the true active round in force, although loadFlightTeams read the letter as of
    // the previous round.
    team.SetFlight(row.letter);
    team.SaveRecord(row.key);
  }
}

}  // namespace kr::pairings
