/*
 * Turns a build mode from 1 to 6 into sort settings and wording, gets the user's consent and deals
 * an already sorted player list into teams. The mode table and the wording switch describe the
 * same six orders and must be changed together. Consent comes before storing, because
 * askBuildTeamsInOrder also clears the locks that the new teams would ignore. storeTeamsInOrder
 * does no sorting itself; it relies on the order of the list it is given.
 */
#include "pairings/teams/TeamsInOrder.h"

#include <array>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"

namespace kr::pairings {

namespace {

constexpr int kHandicapColumn = 4;
constexpr int kGrossColumn = 5;
constexpr int kNetColumn = 6;

// Row n belongs to mode n. The first flag is true where the wording puts low values first, and the
// second is true for the gross and net rows.
constexpr std::array<TeamsInOrderMode, 6> kModes = {{
    {kHandicapColumn, true, false},
    {kHandicapColumn, false, false},
    {kGrossColumn, false, true},
    {kGrossColumn, true, true},
    {kNetColumn, false, true},
    {kNetColumn, true, true},
}};

// Keeps the table index within 0 to 5: mode 0 is treated as 1 and mode 9 as 6.
int clampedMode(int mode) { return mode < 1 ? 1 : mode > 6 ? 6 : mode; }

// Names the rounds before the active one: active round 4 gives " (for Round 1 to 3)", while rounds
// 1 and 2 both give " (for Round 1)".
std::string roundsText(int activeRound) {
  std::string text = " (for Round 1";
  if (activeRound > 2) text += " to " + std::to_string(activeRound - 1);
  return text + ")";
}

bool anyPlayerLocked(model::PlayerClass& player) {
  for (long record = 1; record <= player.TourFileLength(); ++record) {
    if (player.GetRecord(record, true) && player.TourPlayerExists() && player.TourLockFlag() != 0) return true;
  }
  return false;
}

void unlockAllPlayers(model::PlayerClass& player) {
  for (long record = 1; record <= player.TourFileLength(); ++record) {
    if (!player.GetRecord(record, true) || !player.TourPlayerExists() || player.TourLockFlag() == 0) continue;
    player.SetTourLockFlag("N");
    player.SaveRecord(record, true);
  }
}

}  // namespace

TeamsInOrderMode teamsInOrderMode(int mode) { return kModes[clampedMode(mode) - 1]; }

std::string teamsInOrderWords(int mode, int activeRound) {
  const std::string rounds = roundsText(activeRound);
  switch (clampedMode(mode)) {
    case 1: return "low handicap to high handicap";
    case 2: return "high handicap to low handicap";
    case 3: return "high total gross" + rounds + " to low total gross" + rounds;
    case 4: return "low total gross" + rounds + " to high total gross" + rounds;
    case 5: return "high total net" + rounds + " to low total net" + rounds;
    default: return "low total net" + rounds + " to high total net" + rounds;
  }
}

// Totals are taken up to the round before the active one, so active round 4 sorts by round 3.
// Round 1 has none before it and stays 1; handicap modes use the active round.
int teamsInOrderSortRound(int mode, int activeRound) {
  return teamsInOrderMode(mode).byTotals && activeRound > 1 ? activeRound - 1 : activeRound;
}

bool askBuildTeamsInOrder(model::DataContext& data, const std::string& words) {
  platform::Prompter& prompter = platform::prompter();
  const std::string players = "Players with " + words;
  if (prompter.message({.text = "Click OK to builds teams..." + players + ". ",
                        .title = "Build Teams?",
                        .buttons = platform::MessageButtons::OkCancel,
                        .defaultButton = platform::MessageResult::Cancel}) != platform::MessageResult::Ok)
    return false;
  model::PlayerClass& player = data.player();
  // The second question appears only when a lock exists. Refusing it returns before any record has
  // been changed.
  if (!anyPlayerLocked(player)) return true;
  if (prompter.message({.text = "One or more players are locked on teams.  This pairing option '" + players +
                                "' will break all locks.  Do you wish to contine?",
                        .title = "Unlock all players?",
                        .buttons = platform::MessageButtons::YesNo,
                        .icon = platform::MessageIcon::Question,
                        .defaultButton = platform::MessageResult::No}) != platform::MessageResult::Yes)
    return false;
  // The locks are cleared and saved here, before any team is stored, so they stay cleared even if
  // the caller then builds nothing.
  unlockAllPlayers(player);
  return true;
}

void storeTeamsInOrder(model::DataContext& data, const std::vector<long>& sortedPlayers) {
  model::TournamentClass& tournament = data.tournament();
  model::PlayerClass& player = data.player();
  // At least 1, since the place is divided by it below.
  const int perTeam = tournament.NumPlayersPerTeam() < 1 ? 1 : tournament.NumPlayersPerTeam();
  int place = 0;
  for (long record : sortedPlayers) {
    if (!player.GetRecord(record, true) || !player.TourPlayerExists()) continue;
    // place grows only for players really stored, so skipped records leave no gaps. With 4 per
    // team, places 0 to 3 give team 1 and place 4 gives team 2.
    const int team = place++ / perTeam + 1;
    // Players left over once the tournament's teams are full get 0, which also removes their
    // former team number.
    player.SetTourTeamOn(team > tournament.NumTeams() ? 0 : team);
    player.SaveRecord(record, true);
  }
}

}  // namespace kr::pairings
