/*
 * Checks how players are divided into teams, at two levels. BuildTeams is run on a player file
 * made by a fixture, to see which teams, trials and locks end up in the records. The placement
 * passes are run on a TeamWork, a list of player records with a table that gives the record number
 * for each team and position. Those passes move players by exchanging table cells, so most of the
 * tests on them end by checking that nobody was lost or doubled. The last tests cover the options
 * that decide which priorities a user may combine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "model/ScoringFixture.h"
#include "pairings/teams/RandomSource.h"
#include "pairings/teams/TeamBuilder.h"
#include "pairings/teams/TeamPlacement.h"
#include "pairings/teams/XsomeOptions.h"

namespace kr::pairings {
namespace {

using model::testing::ScoringFixture;

// A work list placed in the table in list order: record i at team (i-1)/X+1.
TeamWork placedInOrder(std::vector<TeamWorkRecord> players, int perTeam, int teeGroups = 0, int flights = 0) {
  // The number of players must be a multiple of perTeam. With seven players and teams of four the
  // division gives one team, and the fifth player would be placed on a team past the end of the
  // table.
  const int teams = static_cast<int>(players.size()) / perTeam;
  // The list starts with a blank record, so record numbers begin at 1 and match their index. A 0
  // in the table can then mean an empty cell.
  TeamWork work{{TeamWorkRecord{}}, TeamTable(teams, perTeam), teeGroups, flights};
  for (std::size_t i = 0; i < players.size(); ++i) {
    players[i].ID = static_cast<long>(i + 1);
    // Gives unnamed players different names, because equal last names on one team count as spouses
    // and would trigger that pass by accident.
    if (players[i].LastName.empty()) players[i].LastName = "P" + std::to_string(i + 1);
    work.records.push_back(players[i]);
    // For i = 5 and four to a team this is team 2, position 2, holding record 6.
    work.table.at(static_cast<int>(i) / perTeam + 1, static_cast<int>(i) % perTeam + 1) = static_cast<int>(i + 1);
  }
  return work;
}

// Every record sits in exactly one cell and every cell holds one.
void expectEachPlayerInOneCell(const TeamWork& work) {
  // Counts how often each record number occurs in the table. No 0 means no empty cell, and a count
  // of 1 for each record rules out losses and doubles.
  std::map<int, int> seen;
  for (int t = 1; t <= work.table.teams(); ++t)
    for (int p = 1; p <= work.table.perTeam(); ++p) ++seen[work.table.at(t, p)];
  EXPECT_EQ(seen.count(0), 0u);
  for (int i = 1; i <= work.size(); ++i) EXPECT_EQ(seen[i], 1) << "record " << i;
}

// Collects one field, given as a pointer to member, in position order. Comparing the result
// therefore checks the order within the team as well as who is on it.
template <typename Field>
std::vector<int> teamValues(const TeamWork& work, int team, Field field) {
  std::vector<int> values;
  for (int p = 1; p <= work.table.perTeam(); ++p) values.push_back(work.records[work.table.at(team, p)].*field);
  return values;
}

TEST(TeamBuilder, TrialCountOutsideOneToTwelveBecomesOne) {
  // The leading number is read and text after it is ignored. Halves go to the even neighbour, so
  // "2.5" gives 2 and "3.5" gives 4. Results below 1 or above 12, and text without a number,
  // become 1.
  const std::pair<const char*, int> cases[] = {{"0", 1}, {"13", 1},  {"", 1},    {"12", 12}, {"7x", 7},
                                               {"x", 1}, {"2.5", 2}, {"3.5", 4}, {"-2", 1}};
  for (const auto& [text, trials] : cases) EXPECT_EQ(trialsFromText(text), trials) << text;
}

TEST(TeamBuilder, TeamsAreThePlayersOverPlayersPerTeamAtMostTheTournamentsTeams) {
  struct Case {
    long players;
    int perTeam, numTeams, teams, places;
  };
  // Seven players fill one foursome and three are left over. Forty would fill ten, but the
  // tournament allows six, hence 24 places. Zero players per team must give no teams and not
  // divide by zero.
  const Case cases[] = {{7, 4, 10, 1, 4}, {40, 4, 6, 6, 24}, {3, 4, 10, 0, 0}, {16, 8, 10, 2, 16}, {5, 0, 3, 0, 0}};
  for (const Case& c : cases) {
    const TeamCount count = teamCount(c.players, c.perTeam, c.numTeams);
    EXPECT_EQ(count.teams, c.teams) << c.players;
    EXPECT_EQ(count.places, c.places) << c.players;
  }
}

// --- The run over the player file

struct Tournament : ScoringFixture {
  Tournament(int players, int perTeam, int numTeams) {
    context.tournament().SetNumPlayersPerTeam(perTeam);
    context.tournament().SetNumTeams(numTeams);
    for (int i = 1; i <= players; ++i)
      addPlayer("Name" + std::to_string(i), [](model::PlayerClass& p) {
        // Team 9 and trial team 5 are marks from an earlier build, which show afterwards whether a
        // value was replaced, cleared or left alone.
        p.SetTourTeamOn(9);
        p.SetTourTeamOnInTrial(3, 5);
      });
  }
  int team(long record, int trial = 0) {
    // Loads the record into the context's single player object, so whatever that object held
    // before is replaced. Trial 0 asks for the team of the round itself.
    context.player().GetRecord(record, true);
    return trial == 0 ? context.player().TourTeamOn() : context.player().TourTeamOnInTrial(trial);
  }
};

TEST(TeamBuilder, PlayersBeyondTheTeamsHaveNoTeamInAnyTrial) {
  struct Case {
    int players, perTeam, numTeams, trials, teams;
  };
  // With 7 players one team of four leaves three without a team. With 40 players and at most six
  // teams, 16 are left without.
  for (const Case& c : {Case{7, 4, 10, 3, 1}, Case{40, 4, 6, 2, 6}}) {
    Tournament fixture(c.players, c.perTeam, c.numTeams);
    RandomSource random(7);
    ASSERT_TRUE(BuildTeams(fixture.context, {}, c.trials, random));
    EXPECT_EQ(fixture.context.tournament().NumTrials(), c.trials);
    for (int k = 1; k <= c.trials; ++k) {
      std::map<int, int> sizes;
      // Players without a team are counted under 0, so the same map checks both the leftover
      // players and the size of each team.
      for (long r = 1; r <= c.players; ++r) ++sizes[fixture.team(r, k)];
      EXPECT_EQ(sizes[0], c.players - c.teams * c.perTeam) << "trial " << k;
      for (int t = 1; t <= c.teams; ++t) EXPECT_EQ(sizes[t], c.perTeam) << "trial " << k << " team " << t;
    }
    // The earlier trial 3 of every player is cleared, trial 1 is the round's team.
    for (long r = 1; r <= c.players; ++r) {
      EXPECT_EQ(fixture.team(r), fixture.team(r, 1));
      // With three trials, trial 3 has just been given new teams, so the old value can be expected
      // to be 0 only when fewer were built.
      if (c.trials < 3) {
        EXPECT_EQ(fixture.team(r, 3), 0);
      }
    }
  }
}

TEST(TeamBuilder, TooFewPlayersForOneTeamChangeNothing) {
  Tournament fixture(3, 4, 10);
  fixture.context.tournament().SetNumTrials(2);
  RandomSource random(1);
  // No team can be formed, so the call has to fail before it writes anything: the trial count
  // stays 2 and the marks 9 and 5 survive.
  EXPECT_FALSE(BuildTeams(fixture.context, {}, 5, random));
  EXPECT_EQ(fixture.context.tournament().NumTrials(), 2);
  for (long r = 1; r <= 3; ++r) {
    EXPECT_EQ(fixture.team(r), 9);
    EXPECT_EQ(fixture.team(r, 3), 5);
  }
}

TEST(TeamBuilder, TrialOneSetsOnlyTheActiveRoundsTeam) {
  Tournament fixture(8, 4, 2);
  // Set after the players were added, so their mark of 9 belongs to round 1. Building must then
  // leave that round alone and write to round 2.
  fixture.context.tournament().SetActiveRound(2);
  RandomSource random(3);
  ASSERT_TRUE(BuildTeams(fixture.context, {}, 12, random));
  EXPECT_EQ(fixture.context.tournament().NumTrials(), 12);
  for (long r = 1; r <= 8; ++r) {
    fixture.context.player().GetRecord(r, true);
    EXPECT_EQ(fixture.context.player().TourTeamOn(1), 9);
    EXPECT_EQ(fixture.context.player().TourTeamOn(2), fixture.context.player().TourTeamOnInTrial(1));
    EXPECT_NE(fixture.context.player().TourTeamOnInTrial(12), 0);
  }
}

TEST(TeamBuilder, LocksWarnPerOverfullTeamAndWhenAThirdIsLocked) {
  Tournament fixture(8, 4, 2);
  model::PlayerClass& player = fixture.context.player();
  for (long r = 1; r <= 5; ++r) {
    player.GetRecord(r, true);
    player.SetTourTeamOn(3);
    player.SetTourLockFlag("1");
    player.SaveRecord(r, true);
  }
  const std::vector<LockWarning> warnings = CheckLockedTeams(fixture.context);
  // Five locks on a team of four are one too many, which gives the first warning. Five of eight
  // players is also more than a third, which gives the second, after those about single teams.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].text,
            "5 golfers are locked on team 3.  Since 4-somes are being built, 1 of these locks will not be maintained");
  EXPECT_EQ(warnings[0].title, "Warning");
  EXPECT_EQ(warnings[1].title, "Remember");
}

TEST(TeamBuilder, LockedPlayersStayOnTheirTeamInEveryTrial) {
  Tournament fixture(16, 4, 4);
  model::PlayerClass& player = fixture.context.player();
  for (long r : {2L, 11L}) {
    player.GetRecord(r, true);
    // The team a player has in the round before the build is the one the lock holds on to. It has
    // to be saved, because the build reads the players from the file.
    player.SetTourTeamOn(r == 2 ? 3 : 1);
    player.SetTourLockFlag("1");
    player.SaveRecord(r, true);
  }
  RandomSource random(11);
  PairingPriorities all{
      .spouses = true, .groups = true, .gender = true, .cart = true, .flights = true, .handicaps = true};
  ASSERT_TRUE(BuildTeams(fixture.context, all, 4, random));
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(fixture.team(2, k), 3);
    EXPECT_EQ(fixture.team(11, k), 1);
  }
}

// --- Passes on a work list

TEST(TeamPlacement, SpousesEndOnDifferentTeamsUnlessTheFirstIsLocked) {
  for (int locked : {0, 1}) {
    // Both Smiths start on team 1, as records 1 and 3. A locked first Smith may not be moved away,
    // and in that case the pair stays together.
    std::vector<TeamWorkRecord> players(8);
    players[0].LastName = players[2].LastName = "Smith";
    players[0].Locked = locked;
    TeamWork work = placedInOrder(players, 4);
    runPlacementPasses(work, {.spouses = true});
    expectEachPlayerInOneCell(work);
    const bool together = FindSpousePair(work, 1) != 0;
    EXPECT_EQ(together, locked == 1) << locked;
  }
}

TEST(TeamPlacement, EmptyLastNamesAreSpouses) {
  std::vector<TeamWorkRecord> players(4);
  // Names of blanks aren't empty strings, so placedInOrder keeps them and does not put in a number
  // name. Two such players on a team then compare as equal names.
  for (auto& p : players) p.LastName = std::string(13, ' ');
  players[2].LastName = players[3].LastName = "Other        ";
  TeamWork work = placedInOrder(players, 2);
  EXPECT_EQ(FindSpousePair(work, 1), 1);
}

TEST(TeamPlacement, TeeGroupsFillTheFirstPositionsOfEachTeam) {
  std::vector<TeamWorkRecord> players(16);
  // In list order teams 1 to 3 are wholly of tee group 1 and team 4 of tee group 2. The pass must
  // spread group 2 so that each team has one such player in position 2.
  for (std::size_t i = 0; i < players.size(); ++i) players[i].TeeGroup = i < 12 ? 1 : 2;
  TeamWork work = placedInOrder(players, 4, 2);
  runPlacementPasses(work, {.groups = true});
  expectEachPlayerInOneCell(work);
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(work.occupant({t, 1}).TeeGroup, 1) << t;
    EXPECT_EQ(work.occupant({t, 2}).TeeGroup, 2) << t;
  }
}

TEST(TeamPlacement, GenderPutsLadiesFirstInHalfTheTeam) {
  struct Case {
    int ladies, men, perTeam;
    std::vector<int> pattern;
  };
  // Half a team is rounded down: teams of four take two ladies and teams of three take one. The
  // number of ladies is just enough for that in both cases.
  for (const Case& c : {Case{8, 8, 4, {1, 1, 0, 0}}, Case{4, 8, 3, {1, 0, 0}}}) {
    std::vector<TeamWorkRecord> players(c.ladies + c.men);
    // Scatters the ladies over the list. Since 7 has no common factor with 16 or 12, no index
    // comes up twice and the intended number of ladies is set.
    for (int i = 0; i < c.ladies; ++i) players[(i * 7) % players.size()].Sex = 1;
    TeamWork work = placedInOrder(players, c.perTeam);
    runPlacementPasses(work, {.gender = true});
    expectEachPlayerInOneCell(work);
    for (int t = 1; t <= work.table.teams(); ++t)
      EXPECT_EQ(teamValues(work, t, &TeamWorkRecord::Sex), c.pattern) << c.perTeam << " team " << t;
  }
}

// Two riders a team in positions 1 and 2; with gender first, a rider only takes a place of his
// own sex, so with four lady riders for eight ladies' places the later teams seat men riders.
TEST(TeamPlacement, CartRidersTakeTheFirstTwoPositionsWithoutUndoingTheGender) {
  struct Case {
    bool gender;
    std::vector<std::vector<int>> carts;
  };
  const Case cases[] = {{false, {{1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}, {1, 1, 0, 0}}},
                        {true, {{1, 1, 0, 0}, {1, 1, 0, 0}, {0, 0, 1, 1}, {0, 0, 1, 1}}}};
  for (const Case& c : cases) {
    std::vector<TeamWorkRecord> players(16);
    for (int i = 0; i < 16; ++i) {
      // The two remainders give each combination of sex and cart four times, one in each starting
      // team. That makes eight riders, of whom four are ladies.
      players[i].Sex = i % 2;
      players[i].Cart = (i / 2) % 2;
    }
    TeamWork work = placedInOrder(players, 4);
    runPlacementPasses(work, {.gender = c.gender, .cart = true});
    expectEachPlayerInOneCell(work);
    for (int t = 1; t <= 4; ++t) {
      if (c.gender) {
        EXPECT_EQ(teamValues(work, t, &TeamWorkRecord::Sex), (std::vector<int>{1, 1, 0, 0})) << t;
      }
      EXPECT_EQ(teamValues(work, t, &TeamWorkRecord::Cart), c.carts[t - 1]) << c.gender << " team " << t;
    }
  }
}

TEST(TeamPlacement, FlightModesArrangeFourEqualFlights) {
  struct Case {
    int mode;
    std::vector<std::vector<int>> teams;
  };
  // Mode 0 takes one player from each flight and mode 1 fills a team from a single flight. The
  // others join two flights half and half: 1 with 2 and 3 with 4, then 1 with 3 and 2 with 4, then
  // 1 with 4 and 2 with 3.
  const Case cases[] = {
      {0, {{1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}}},
      {1, {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}}},
      {2, {{1, 1, 2, 2}, {1, 1, 2, 2}, {3, 3, 4, 4}, {3, 3, 4, 4}}},
      {3, {{1, 1, 3, 3}, {1, 1, 3, 3}, {2, 2, 4, 4}, {2, 2, 4, 4}}},
      {4, {{1, 1, 4, 4}, {1, 1, 4, 4}, {2, 2, 3, 3}, {2, 2, 3, 3}}},
  };
  for (const Case& c : cases) {
    std::vector<TeamWorkRecord> players(16);
    // Gives flights 1, 2, 3, 4 in turn, so the starting table already has the arrangement of mode
    // 0. That mode must keep it and the other modes have to move players.
    for (int i = 0; i < 16; ++i) players[i].FlightNo = (i * 5) % 4 + 1;
    TeamWork work = placedInOrder(players, 4, 0, 4);
    runPlacementPasses(work, {.flights = true, .flightMode = c.mode});
    expectEachPlayerInOneCell(work);
    for (int t = 1; t <= 4; ++t)
      EXPECT_EQ(teamValues(work, t, &TeamWorkRecord::FlightNo), c.teams[t - 1]) << "mode " << c.mode << " team " << t;
  }
}

// Teams of 3 split unevenly into halves: the flighted modes still give everyone one cell.
TEST(TeamPlacement, PairedFlightModesOnOddTeamsKeepEveryPlayerOnce) {
  for (int perTeam : {1, 3, 5, 7})
    for (int mode = 2; mode <= 4; ++mode) {
      std::vector<TeamWorkRecord> players(perTeam * 4);
      for (std::size_t i = 0; i < players.size(); ++i) players[i].FlightNo = static_cast<int>((i * 3) % 4) + 1;
      TeamWork work = placedInOrder(players, perTeam, 0, 4);
      runPlacementPasses(work, {.flights = true, .flightMode = mode});
      expectEachPlayerInOneCell(work);
    }
}

TEST(TeamPlacement, PreferredTimesFillEarlyThenMiddleThenLate) {
  std::vector<TeamWorkRecord> players(8);
  // There are three players each for 2 and 3 and two for 4. The lowest number goes first, and the
  // third 2 is followed by a 3 on team 1, as groups run on across teams.
  const int prefs[] = {4, 3, 2, 3, 4, 2, 3, 2};
  for (int i = 0; i < 8; ++i) players[i].TimePref = prefs[i];
  TeamWork work = placedInOrder(players, 4);
  runPlacementPasses(work, {.time = true});
  expectEachPlayerInOneCell(work);
  EXPECT_EQ(teamValues(work, 1, &TeamWorkRecord::TimePref), (std::vector<int>{2, 2, 2, 3}));
  EXPECT_EQ(teamValues(work, 2, &TeamWorkRecord::TimePref), (std::vector<int>{3, 3, 4, 4}));
}

TEST(TeamPlacement, BalancingExchangesTheFirstPairThatLowersTheDifference) {
  std::vector<TeamWorkRecord> players(8);
  const int hcps[] = {15, 10, 10, 5, 5, 5, 5, 5};
  for (int i = 0; i < 8; ++i) players[i].Hcp = hcps[i];
  TeamWork work = placedInOrder(players, 4);
  // The teams start at 40 and 20. The first pair tried is 15 against 5, whose difference of 10 is
  // below 20, and exchanging them gives 30 on both sides, after which no exchange can help.
  balanceHandicaps(work, {}, 1);
  expectEachPlayerInOneCell(work);
  EXPECT_EQ(teamValues(work, 1, &TeamWorkRecord::Hcp), (std::vector<int>{5, 10, 10, 5}));
  EXPECT_EQ(teamValues(work, 2, &TeamWorkRecord::Hcp), (std::vector<int>{15, 5, 5, 5}));
}

TEST(TeamPlacement, BalancingNeverExchangesAtTheFullDifferenceNorLockedPlayers) {
  struct Case {
    std::vector<int> hcps;
    std::vector<int> locked;
  };
  // 10+0 against 0+0: d = D = 10 only swaps the sums; a locked 15 may not move.
  for (const Case& c : {Case{{10, 0, 0, 0}, {}}, Case{{15, 10, 10, 5, 5, 5, 5, 5}, {0, 3, 4, 5, 6, 7}}}) {
    std::vector<TeamWorkRecord> players(c.hcps.size());
    for (std::size_t i = 0; i < c.hcps.size(); ++i) players[i].Hcp = c.hcps[i];
    // In the second case all of team 2 is locked along with the 15, so the two free players with
    // 10 have nobody to change places with.
    for (int i : c.locked) players[i].Locked = 1;
    TeamWork work = placedInOrder(players, static_cast<int>(c.hcps.size()) / 2);
    const TeamTable before = work.table;
    balanceHandicaps(work, {}, 1);
    for (int t = 1; t <= 2; ++t)
      for (int p = 1; p <= work.table.perTeam(); ++p) EXPECT_EQ(work.table.at(t, p), before.at(t, p));
  }
}

TEST(TeamPlacement, BalancingInTrialTwoKeepsTrialOneTeammatesApart) {
  std::vector<TeamWorkRecord> players(8);
  const int hcps[] = {15, 10, 10, 5, 5, 5, 5, 5};
  // In trial 1 the 15 played with every player of team 2.
  for (int i = 0; i < 8; ++i) {
    players[i].Hcp = hcps[i];
    // The 15 cannot go to team 2, where all four shared its team in trial 1. None of those four
    // may come to team 1 either while the 15 is there, so every helpful exchange is barred.
    players[i].TrialTeam[1] = i == 0 || i >= 4 ? 1 : 2;
  }
  TeamWork work = placedInOrder(players, 4);
  balanceHandicaps(work, {}, 2);
  EXPECT_EQ(work.occupant({1, 1}).Hcp, 15);
  // In trial 1 the player would move onto a team holding a teammate: also refused.
  for (int i = 0; i < 8; ++i) work.records[i + 1].TrialTeam[1] = i % 2 + 1;
  balanceHandicaps(work, {}, 2);
  EXPECT_EQ(work.occupant({1, 1}).Hcp, 15);
}

// The balancing as a plain scan: every pair of teams, every pair of players, from the start
// after each exchange. The balancing skips pairs it knows to be barren and must end on the same
// table.
void balanceByPlainScan(TeamWork& work, const PairingPriorities& pr, int trial) {
  const int teams = work.table.teams(), perTeam = work.table.perTeam();
  const auto sum = [&](int t) {
    int total = 0;
    for (int p = 1; p <= perTeam; ++p) total += work.occupant({t, p}).Hcp;
    return total;
  };
  // Says whether the player shared a team with anyone now on the given team in an earlier trial.
  // In trial 1 there is none to look at, so the answer is false. The player about to leave that
  // team is included.
  const auto met = [&](const TeamWorkRecord& x, int team) {
    for (int t = 1; t < trial; ++t)
      for (int p = 1; p <= perTeam; ++p)
        if (x.TrialTeam[t] == work.occupant({team, p}).TrialTeam[t]) return true;
    return false;
  };
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    // The comparisons are strict, so on equal sums the team with the lower number is taken. The
    // balancing must break ties in the same way to end on the same table.
    int low = 0, high = 0, lowSum = 10000, highSum = -10000;
    for (int t = 1; t <= teams; ++t) {
      if (sum(t) < lowSum) lowSum = sum(t), low = t;
      if (sum(t) > highSum) highSum = sum(t), high = t;
    }
    // The highest team is tried against the lowest, then against every team in turn, and then all
    // pairs follow. The first exchange found is made, so this order decides the result.
    std::vector<std::pair<int, int>> order = {{high, low}};
    for (int t = 1; t <= teams; ++t) order.push_back({high, t});
    for (int h = 1; h <= teams; ++h)
      for (int l = 1; l <= teams; ++l) order.push_back({h, l});
    for (const auto& [h, l] : order) {
      const int spread = sum(h) - sum(l);
      for (int a = 1; a <= perTeam && !exchanged; ++a)
        for (int b = 1; b <= perTeam && !exchanged; ++b) {
          const TeamWorkRecord& x = work.occupant({h, a});
          const TeamWorkRecord& y = work.occupant({l, b});
          const int d = x.Hcp - y.Hcp;
          // An exchange turns a spread s into s - 2d, which is smaller in size when d lies between
          // 0 and s: with 20, d = 10 gives 0 but d = 20 gives -20. Each exchange lowers the sum of
          // the squared team totals, so the loop comes to an end. A team against itself has spread
          // 0 and never passes.
          if (d <= 0 || d >= spread || x.Locked == 1 || y.Locked == 1) continue;
          // An exchange may not make a new pair of spouses, change the sex or cart pattern of the
          // positions, or reunite teammates of earlier trials. Each of the first three applies if
          // its priority is on, the last regardless.
          if ((pr.spouses && SwapMakesSpouses(work, {h, a}, {l, b})) || (pr.gender && x.Sex != y.Sex) ||
              (pr.cart && x.Cart != y.Cart) || met(x, l) || met(y, h))
            continue;
          std::swap(work.table.at(h, a), work.table.at(l, b));
          exchanged = true;
        }
      if (exchanged) break;
    }
  }
}

TEST(TeamPlacement, BalancingEndsOnTheTableOfAPlainScan) {
  RandomSource random(5);
  for (int field = 0; field < 6; ++field) {
    const int perTeam = 2 + field % 3, teams = 6 + 3 * field;
    std::vector<TeamWorkRecord> players(static_cast<std::size_t>(perTeam * teams));
    for (TeamWorkRecord& p : players) {
      p.Hcp = random.draw(40) - 6;
      p.Sex = random.next() < 0.3;
      p.Cart = random.next() < 0.5;
      p.Locked = random.next() < 0.05;
      // Few different names for many players make shared last names likely, so the spouse rule
      // comes into play.
      p.LastName = "N" + std::to_string(random.draw(12));
      for (int t = 1; t <= 2; ++t) p.TrialTeam[t] = random.draw(teams);
    }
    const PairingPriorities pr{.spouses = field % 2 == 0, .gender = true, .cart = field % 3 == 0};
    TeamWork balanced = placedInOrder(players, perTeam);
    // Copied before the balancing runs, so both methods start from the same table.
    TeamWork plain = balanced;
    balanceHandicaps(balanced, pr, 3);
    balanceByPlainScan(plain, pr, 3);
    for (int t = 1; t <= teams; ++t)
      for (int p = 1; p <= perTeam; ++p)
        EXPECT_EQ(balanced.table.at(t, p), plain.table.at(t, p))
            << "field " << field << " team " << t << " place " << p;
  }
}

TEST(TeamBuilder, EveryPriorityOnAMixedFieldKeepsEachPlayerOnce) {
  for (int perTeam : {2, 3, 4, 8})
    for (int mode = 0; mode <= 4; ++mode) {
      std::vector<TeamWorkRecord> players(perTeam * 6);
      for (std::size_t i = 0; i < players.size(); ++i) {
        TeamWorkRecord& p = players[i];
        // An empty name is replaced by a number name in placedInOrder, so the players called Same
        // are the ones who can count as spouses.
        p.LastName = i % 5 == 0 ? "Same" : "";
        p.Sex = i % 3 == 0;
        p.Cart = i % 2;
        p.TeeGroup = static_cast<int>(i % 3) + 1;
        p.FlightNo = static_cast<int>(i % 4) + 1;
        p.TimePref = static_cast<int>(i % 3) + 2;
        p.Hcp = static_cast<int>((i * 7) % 30) - 3;
        p.Locked = i == 4;
        p.TrialTeam[1] = 2;
      }
      TeamWork work = placedInOrder(players, perTeam, 3, 4);
      RandomSource random(5);
      // Two sets are needed because spouses and preferred times are not offered together in
      // XsomeOptions.
      const PairingPriorities withSpouses{.spouses = true,
                                          .groups = true,
                                          .gender = true,
                                          .cart = true,
                                          .flights = true,
                                          .flightMode = mode,
                                          .handicaps = true};
      const PairingPriorities withTimes{.groups = true,
                                        .gender = true,
                                        .cart = true,
                                        .flights = true,
                                        .flightMode = mode,
                                        .time = true,
                                        .handicaps = true};
      for (int k = 1; k <= 3; ++k) {
        // The same work goes through all three trials, so each starts from what the one before
        // left behind, with the set of priorities changing every time.
        buildTrial(work, k % 2 ? withSpouses : withTimes, k, random);
        expectEachPlayerInOneCell(work);
      }
    }
}

TEST(XsomeOptions, TagsSetTheFlightsAndEqualHandicaps) {
  struct Case {
    char tag;
    bool flights;
    int mode;
    bool time;
  };
  // Tag E leaves flights off but has mode 4, so the mode means something only together with the
  // flights flag. Preferred time is hidden for F, which has flights on and a mode other than 0.
  for (const Case& c : {Case{'E', false, 4, true}, Case{'B', true, 0, true}, Case{'F', true, 1, false}}) {
    XsomeOptions options(4);
    options.activate(c.tag);
    EXPECT_EQ(options.priorities().flights, c.flights) << c.tag;
    EXPECT_EQ(options.priorities().flightMode, c.mode) << c.tag;
    EXPECT_EQ(options.timeShown(), c.time) << c.tag;
    EXPECT_TRUE(options.priorities().handicaps) << c.tag;
  }
}

TEST(XsomeOptions, PairedFlightModesOnlyForTeamsThatSplitEvenly) {
  for (int perTeam = 1; perTeam <= 8; ++perTeam) {
    XsomeOptions options(perTeam);
    options.setFlights(true);
    EXPECT_TRUE(options.flightModeShown(1));
    // Modes 2 to 4 fill each half of a team from another flight, so sizes 3, 5 and 7 are left out.
    // A team of one is accepted although it is odd.
    const bool paired = perTeam <= 2 || perTeam % 2 == 0;
    for (int mode = 2; mode <= 4; ++mode) EXPECT_EQ(options.flightModeShown(mode), paired) << perTeam;
    options.setFlights(false);
    EXPECT_FALSE(options.flightModeShown(0));
  }
}

TEST(XsomeOptions, PreferredTimeOnlyWithoutSpousesAndWithoutAFlightedMode) {
  XsomeOptions options(4);
  options.setTime(true);
  // Choosing spouses both hides the preferred time and clears the choice made just before, so a
  // hidden option cannot stay in force.
  options.setSpouses(true);
  EXPECT_FALSE(options.timeShown());
  EXPECT_FALSE(options.priorities().time);
  EXPECT_EQ(options.priorities().flightMode, 0);
  options.setSpouses(false);
  EXPECT_TRUE(options.timeShown());
  // Flights alone don't exclude the preferred time while the mode is 0. Selecting mode 2
  // afterwards does, and again clears the choice.
  options.setFlights(true);
  options.setTime(true);
  options.selectFlightMode(2);
  EXPECT_FALSE(options.timeShown());
  EXPECT_FALSE(options.priorities().time);
  // Spouses are off already, and switching them off again must not bring the preferred time back
  // while mode 2 still forbids it.
  options.setSpouses(false);
  EXPECT_FALSE(options.timeShown());
  options.selectFlightMode(0);
  EXPECT_TRUE(options.timeShown());
}

}  // namespace
}  // namespace kr::pairings
