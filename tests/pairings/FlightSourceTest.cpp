/*
 * Checks how the flight dialog's data is read from a tournament and written back. The first tests
 * cover the texts and numbers that depend on the active round: the list of bases, the basis shown
 * and its column. The others load players or teams into a table, change flights there, store them
 * and read the records again. Storing reaches just the rows in the table, and the letters of teams
 * are kept round by round.
 */
#include "pairings/FlightSource.h"

#include <gtest/gtest.h>

#include "model/ScoringFixture.h"

namespace kr::pairings {
namespace {

using model::testing::ScoringFixture;

TEST(FlightSource, RoundTextsAndBasisItemsFollowTheActiveRound) {
  EXPECT_EQ(roundsBeforeText(1), " (Rnd 1)");
  EXPECT_EQ(roundsThroughText(1), " (Rnd 1)");
  EXPECT_EQ(roundsBeforeText(3), " (Rnd 1-2)");
  EXPECT_EQ(roundsThroughText(3), " (Rnd 1-3)");
  // In round 1 the scores before and through the round read the same, so the list ends after one
  // gross and net pair instead of two.
  EXPECT_EQ(basisItems(FlightKind::Players, 1),
            (std::vector<std::string>{"Tour Handicap", "Gross Handicap", "Index", "Age", "Gross Score (Rnd 1)",
                                      "Net Score (Rnd 1)"}));
  EXPECT_EQ(basisItems(FlightKind::Teams, 3),
            (std::vector<std::string>{"Tour Handicap", "Gross Score (Rnd 1-2)", "Net Score (Rnd 1-2)",
                                      "Gross Score (Rnd 1-3)", "Net Score (Rnd 1-3)"}));
  EXPECT_EQ(valueHeaders(FlightKind::Players, 2, 3)[3], "Gross\n(Rnd 1-3)");
}

TEST(FlightSource, AThroughRoundBasisShowsAsTheRoundsBeforeInRoundOne) {
  // Bases count from 0. For players 4 and 5 are gross and net before the round, 6 and 7 the same
  // through it, so in round 1 basis 6 falls back to 4; for teams 3 falls back to 1.
  EXPECT_EQ(shownBasis(FlightKind::Players, 6, 1), 4);
  EXPECT_EQ(shownBasis(FlightKind::Players, 7, 1), 5);
  EXPECT_EQ(shownBasis(FlightKind::Players, 6, 2), 6);
  EXPECT_EQ(shownBasis(FlightKind::Teams, 3, 1), 1);
  EXPECT_EQ(basisColumn(FlightKind::Players, 2), 3);
  EXPECT_EQ(basisColumn(FlightKind::Players, 6), 6);
  EXPECT_EQ(basisColumn(FlightKind::Teams, 2), 5);
}

TEST(FlightSource, PlayersShowTheirScoreTotalsBeforeAndThroughTheActiveRound) {
  ScoringFixture f;
  f.addPlayer("Ames", [](model::PlayerClass& p) {
    // Eighteen holes at 4, 5 and 6 strokes make rounds of 72, 90 and 108, so the totals are 72 +
    // 90 = 162 before round 3 and 270 through it.
    ScoringFixture::card(p, 1, 4);
    ScoringFixture::card(p, 2, 5);
    ScoringFixture::card(p, 3, 6);
  });
  f.tournament().SetActiveRound(3);
  const std::vector<FlightRow> rows = loadFlightPlayers(f.context, SexFilter::All, 4);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].name, "Ames, Pat");
  EXPECT_EQ(rows[0].values[1], "162");  // gross of rounds 1-2
  EXPECT_EQ(rows[0].values[3], "270");  // gross of rounds 1-3
}

// One man in flight B and one lady in flight C, in a tournament that already has six flights.
struct PlayerFlights {
  ScoringFixture f;
  long man = 0, lady = 0;
  PlayerFlights() {
    f.tournament().SetNumFlights(6);
    man = f.addPlayer("Man", [](model::PlayerClass& p) { p.SetTourFlight("B"); });
    lady = f.addPlayer("Lady", [](model::PlayerClass& p) { p.SetTourFlight("C"); });
    model::PlayerClass& golfer = f.player();
    // The sex belongs to the roster record, which lies nine above the tournament record here;
    // false selects the roster.
    golfer.GetRecord(lady + 9, false);
    golfer.SetSex("F");
    golfer.SaveRecord(lady + 9, false);
  }
  std::string flightOf(long record) { return f.read(record).TourFlight(); }
};

TEST(FlightSource, OkStoresTheListedPlayersOnlyAndNeverLowersTheCount) {
  // With six flights stored, choosing 4 leaves 6 and choosing 8 raises the count to 8.
  for (const auto& [chosen, stored] : {std::pair{4, 6}, std::pair{8, 8}}) {
    PlayerFlights p;
    FlightTable table(FlightKind::Players);
    table.rows() = loadFlightPlayers(p.f.context, SexFilter::Men, 0);
    ASSERT_EQ(table.rows().size(), 1u);
    table.setFlights(chosen);
    // Table rows and flights count from 0 but the stored ranges from 1, so this upper end comes
    // back as range 1.
    table.setHigh(0, "12.5");
    table.rows()[0].letter = "D";
    storeFlights(p.f.context, table, chosen, 2);
    EXPECT_EQ(p.f.tournament().NumFlights(), stored);
    EXPECT_EQ(p.f.tournament().PlayerFlightsDeterminedBy(), 2);
    EXPECT_FLOAT_EQ(p.f.tournament().PlayerFlightRange(1), 12.5f);
    EXPECT_EQ(p.flightOf(p.man), "D");
    // The filter left the lady out of the table, so she keeps her flight.
    EXPECT_EQ(p.flightOf(p.lady), "C");
  }
}

TEST(FlightSource, TeamsOpenWithTheirFlightOfThePreviousRoundAndOkStoresItForThisRound) {
  ScoringFixture f;
  f.tournament().SetNumTeams(2);
  f.tournament().SetNumTeamFlights(3);
  model::TeamClass& team = f.context.team();
  for (int t = 1; t <= 2; ++t) {
    team.GetRecord(t);
    // Round 1 gets C and B while round 2 gets A for both teams, so the letters loaded below show
    // which round they came from.
    team.SetFlight(t == 1 ? "C" : "B", 1);
    team.SetFlight("A", 2);
    team.SaveRecord(t);
  }
  f.tournament().SetActiveRound(2);
  FlightTable table(FlightKind::Teams);
  table.rows() = loadFlightTeams(f.context);
  EXPECT_EQ(f.tournament().ActiveRound(), 2);
  ASSERT_EQ(table.rows().size(), 2u);
  EXPECT_EQ(table.rows()[0].letter, "C");
  EXPECT_EQ(table.rows()[1].letter, "B");
  table.setFlights(2);
  storeFlights(f.context, table, 2, 1);
  // Unlike the player count, the team count does go down, here from 3 to 2.
  EXPECT_EQ(f.tournament().NumTeamFlights(), 2);
  team.GetRecord(1);
  // The letter carried over from round 1 replaces the A of round 2, and round 1 itself stays as it
  // was.
  EXPECT_EQ(team.Flight(2), "C");
  EXPECT_EQ(team.Flight(1), "C");
}

}  // namespace
}  // namespace kr::pairings
