/*
 * Divides the players into teams once per trial and writes the results to the player records.
 * `BuildTeams` copies the players into work records, clears their old teams, then runs
 * `buildTrial` and saves after each trial. The same work records serve all trials, so the
 * balancing can see who played together earlier. Index 0 of the records is a placeholder, because
 * 0 in the team table means an empty place. `CheckLockedTeams` only reads and warns.
 */
#include "pairings/teams/TeamBuilder.h"

#include <map>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "pairings/teams/TeamPlacement.h"
#include "platform/runtime/Basic.h"

namespace kr::pairings {

namespace {

constexpr std::size_t kLastNameLength = 13;
constexpr int kCountedLockTeams = 100;

// Cuts or pads to 13 characters. The spouse tests compare these names for equality, so longer
// names that agree in the first 13 count as the same.
std::string heldLastName(std::string name) {
  name.resize(kLastNameLength, ' ');
  return name;
}

// Stored codes 0 none, 1 early, 2 middle, 3 late; any other code counts as no preference.
int timePreference(int code) {
  if (code < 0 || code > 3) return 3;
  // Codes 1, 2, 3 become 2, 3, 4, the order in which the time pass looks for players; no
  // preference shares 3 with middle.
  const int pref = code + 1;
  return pref <= 1 ? 3 : pref;
}

// The first letter gives the number, A being 1; an empty flight is 0.
int flightNumber(const std::string& flight) { return flight.empty() ? 0 : static_cast<unsigned char>(flight[0]) - 64; }

TeamWorkRecord workRecord(model::PlayerClass& player, long record) {
  TeamWorkRecord r;
  r.ID = record;
  r.LastName = heldLastName(player.NameLast());
  r.Locked = player.TourLockFlag() == 1 ? 1 : 0;
  r.Cart = player.TourCart();
  r.Sex = player.SexIndice();
  r.TeeGroup = player.TourGroupTee();
  r.TimePref = timePreference(player.TourPreferredTimeNumber());
  r.FlightNo = flightNumber(player.TourFlight());
  r.Hcp = platform::CInt(platform::Val(player.TourHandicapValue()));
  r.Free = 1;
  // The player's present team goes in as trial 1, where the lock placement looks for it.
  r.TrialTeam[1] = player.TourTeamOn();
  return r;
}

void shuffle(TeamWork& work, RandomSource& random) {
  const int slots = work.size();
  for (int n = 0; n < slots; ++n) {
    // Draws start at 1, so the placeholder stays put. The team table holds record indexes and must
    // be refilled after a shuffle.
    const int i = random.draw(slots);
    const int j = random.draw(slots);
    std::swap(work.records[i], work.records[j]);
  }
}

// Locked players get their places first, then the others fill the gaps in shuffled order.
void placeLocksAndFill(TeamWork& work) {
  TeamTable& table = work.table;
  table.clear();
  for (auto& r : work.records) r.Free = 1;
  for (int i = 1; i <= work.size(); ++i) {
    TeamWorkRecord& r = work.records[i];
    // A lock on a team outside the table is passed over, as is one on a full team; that player
    // stays free and is placed by the fill.
    if (r.Locked != 1 || r.TrialTeam[1] < 1 || r.TrialTeam[1] > table.teams()) continue;
    for (int p = 1; p <= table.perTeam(); ++p)
      if (table.at(r.TrialTeam[1], p) == 0) {
        table.at(r.TrialTeam[1], p) = i;
        r.Free = 0;
        break;
      }
  }
  // Moves only forward, since a record once placed does not become free again during the fill.
  int next = 1;
  for (int t = 1; t <= table.teams(); ++t)
    for (int p = 1; p <= table.perTeam(); ++p) {
      if (table.at(t, p) != 0) continue;
      while (next <= work.size() && work.records[next].Free == 0) ++next;
      if (next > work.size()) return;
      table.at(t, p) = next;
      work.records[next].Free = 0;
    }
}

}  // namespace

TeamCount teamCount(long playersInTournament, int perTeam, int numTeams) {
  if (perTeam <= 0) return {};
  // Whole teams only: 30 players in 4-somes give 7 teams and 28 places, so 2 are left over.
  int teams = static_cast<int>(playersInTournament / perTeam);
  if (teams > numTeams) teams = numTeams;
  if (teams < 0) teams = 0;
  return {teams, teams * perTeam};
}

int trialsFromText(const std::string& text) {
  const double value = platform::RoundHalfEven(platform::Val(text));
  // The range is tested before the conversion, so a huge number cannot overflow the int. "2.5"
  // rounds to the even 2.
  return value >= 1 && value <= kMaxTrials ? static_cast<int>(value) : 1;
}

void buildTrial(TeamWork& work, const PairingPriorities& priorities, int trial, RandomSource& random,
                const TeamProgress& progress) {
  shuffle(work, random);
  placeLocksAndFill(work);
  runPlacementPasses(work, priorities);
  // Balancing comes last: it exchanges only players alike in every checked attribute, which
  // preserves what the passes arranged.
  if (priorities.handicaps) balanceHandicaps(work, priorities, trial, progress);
  // Teams are recorded once they are final. Trial 1 overwrites the preloaded team, so later trials
  // place a locked player where trial 1 left him.
  for (int t = 1; t <= work.table.teams(); ++t)
    for (int p = 1; p <= work.table.perTeam(); ++p) work.occupant({t, p}).TrialTeam[trial] = t;
}

std::vector<LockWarning> CheckLockedTeams(model::DataContext& data) {
  model::PlayerClass& player = data.player();
  const int perTeam = data.tournament().NumPlayersPerTeam();
  long existing = 0, locked = 0;
  std::map<int, int> lockedOnTeam;
  const long records = player.TourFileLength();
  for (long record = 1; record <= records; ++record) {
    player.GetRecord(record, true);
    if (!player.TourPlayerExists()) continue;
    ++existing;
    if (player.TourLockFlag() != 1) continue;
    ++locked;
    const int team = player.TourTeamOn();
    // Locks on teams above 100 count towards the total but get no warning of their own.
    if (team >= 1 && team <= kCountedLockTeams) ++lockedOnTeam[team];
  }
  std::vector<LockWarning> warnings;
  for (const auto& [team, count] : lockedOnTeam)
    if (count > perTeam)
      warnings.push_back({std::to_string(count) + " golfers are locked on team" + " " + std::to_string(team) +
                              ".  Since " + std::to_string(perTeam) + "-somes are being built," + " " +
                              std::to_string(count - perTeam) + " of these locks will not be maintained",
                          "Warning"});
  // Division in floating point keeps the third exact enough: of 10 players, 4 locked warn and 3 do
  // not.
  if (static_cast<double>(locked) > static_cast<double>(existing) / 3)
    warnings.push_back(
        {"You have locked many golfers on teams...KR's ability to built 'perfect' teams is greatly "
         "restricted.",
         "Remember"});
  return warnings;
}

bool BuildTeams(model::DataContext& data, const PairingPriorities& priorities, int trials, RandomSource& random,
                const std::function<void(long range)>& started, const TeamProgress& progress) {
  model::TournamentClass& tournament = data.tournament();
  model::PlayerClass& player = data.player();
  const int perTeam = tournament.NumPlayersPerTeam();
  TeamCount count = teamCount(tournament.NumPlayersInTournament(), perTeam, tournament.NumTeams());
  if (count.teams <= 0) return false;

  std::vector<TeamWorkRecord> records{TeamWorkRecord{}};
  const long fileLength = player.TourFileLength();
  // The placeholder counts in the size, so 28 places stop the reading at 29 records.
  for (long record = 1; record <= fileLength && static_cast<int>(records.size()) <= count.places; ++record)
    if (player.GetRecord(record, true) && player.TourPlayerExists()) records.push_back(workRecord(player, record));
  // Fewer existing players than counted: the teams that can be filled.
  count = teamCount(static_cast<long>(records.size()) - 1, perTeam, count.teams);
  if (count.teams <= 0) return false;
  // Drops players beyond the last whole team, so that each place gets exactly one: 26 found for
  // 4-somes leave 24 and the placeholder.
  records.resize(count.places + 1);
  if (started) started(static_cast<long>(count.teams) * trials);

  // Clearing waits until a team is certain, so a false return leaves the records untouched. The
  // locked teams are already in the work records by now.
  for (long record = 1; record <= fileLength; ++record) {
    if (!player.GetRecord(record, true) || !player.TourPlayerExists()) continue;
    player.SetTourTeamOn(0);
    for (int k = 1; k <= 24; ++k) player.SetTourTeamOnInTrial(k, 0);
    player.SaveRecord(record, true);
  }

  TeamWork work{std::move(records), TeamTable(count.teams, perTeam), tournament.NumTeeGroups(),
                tournament.NumFlights()};
  for (int k = 1; k <= trials; ++k) {
    buildTrial(work, priorities, k, random, progress);
    for (int t = 1; t <= work.table.teams(); ++t)
      for (int p = 1; p <= work.table.perTeam(); ++p) {
        const long record = work.occupant({t, p}).ID;
        player.GetRecord(record, true);
        // The first trial's team also becomes the player's current team.
        if (k == 1) player.SetTourTeamOn(t);
        player.SetTourTeamOnInTrial(k, t);
        player.SaveRecord(record, true);
      }
    tournament.SetNumTrials(k);
  }
  return true;
}

}  // namespace kr::pairings
