/*
 * Checks the prompter's answers and rewrites team numbers record by record through the one player
 * object of the data context. The asking functions only read; the changes are made by the storing,
 * swapping and removing functions, which a caller runs once it has an answer. Those go through
 * forEachPlayer, whose callback works on the record just loaded and decides by its return value
 * whether that record is written back. Tournament changes are saved after the player passes, so
 * the new team or trial count follows the players' new numbers.
 */
#include "pairings/teams/TeamTools.h"

#include <set>
#include <vector>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::pairings {

namespace {

constexpr int kFallbackEvents = 12;

// Only the first character counts, so "yes" and "Y" agree, while a cancelled prompt, an empty text
// or a leading blank means no.
bool answeredYes(const std::optional<std::string>& answer) {
  return answer && !answer->empty() && ((*answer)[0] == 'Y' || (*answer)[0] == 'y');
}

// Calls visit for every existing tournament player, which is saved afterwards when it returns true.
void forEachPlayer(model::PlayerClass& player, const std::function<bool(long record)>& visit) {
  const long records = player.TourFileLength();
  for (long record = 1; record <= records; ++record) {
    // Records that cannot be read or hold no tournament player are passed over without calling
    // visit, so a counter kept in visit counts existing players, not record numbers.
    if (!player.GetRecord(record, true) || !player.TourPlayerExists()) continue;
    if (visit(record)) player.SaveRecord(record, true);
  }
}

}  // namespace

// Cutting to two characters comes before the range check: "100" is read as 10 and accepted,
// whereas "30" and "0" are out of range and give the fallback.
std::optional<int> playWithAllEvents(const std::string& answer) {
  const std::string trimmed = platform::Trim(answer);
  if (trimmed.empty()) return std::nullopt;
  const double value = platform::Val(trimmed.substr(0, 2));
  if (value < 1 || value > kMostPlayWithAllEvents) return kFallbackEvents;
  return static_cast<int>(value);
}

std::optional<int> askPlayWithAll(model::DataContext& data) {
  model::TournamentClass& tournament = data.tournament();
  // Counts the places, not the players entered: 25 teams of 4 make 100 and pass, 26 teams of 4
  // make 104 and are refused.
  const int golfers = tournament.NumTeams() * tournament.NumPlayersPerTeam();
  platform::Prompter& prompter = platform::prompter();
  if (golfers > kMostPlayWithAllGolfers) {
    prompter.message({.text = "Maximum of 100 golfers for this pairing mode.", .defaultButton = std::nullopt});
    return std::nullopt;
  }
  const platform::MessageResult go = prompter.message(
      {.text = "Build 'Play with all' trials?  Note: If any players are locked on teams..these locks will be broken.",
       .title = "Build trials?",
       .buttons = platform::MessageButtons::YesNo,
       .icon = platform::MessageIcon::Question,
       .defaultButton = std::nullopt});
  if (go != platform::MessageResult::Yes) return std::nullopt;
  const std::optional<std::string> answer =
      prompter.input({.prompt = "Type in the number of rounds/events (1 to 24) to build pairings for.",
                      .title = "Events (1 to 24)",
                      .defaultText = std::to_string(tournament.NumTrials())});
  // A cancelled prompt and an empty answer both end as nothing, so the caller has one case to
  // handle for stopping.
  return answer ? playWithAllEvents(*answer) : std::nullopt;
}

void storePlayWithAll(model::DataContext& data, int entities, int events, const std::function<int(int, int)>& groupOf) {
  model::PlayerClass& player = data.player();
  const int teams = data.tournament().NumTeams();
  int i = 0;
  forEachPlayer(player, [&](long) {
    ++i;
    // Runs over all 24 trials, not just the events, so that teams left from an earlier, longer
    // schedule are cleared to 0.
    for (int k = 1; k <= kMostPlayWithAllEvents; ++k) {
      // groupOf is called only with a player and an event inside the schedule; the test before it
      // keeps other indexes away from it.
      int team = i <= entities && k <= events ? groupOf(i, k) : 0;
      if (team > teams) team = 0;
      player.SetTourTeamOnInTrial(k, team);
      if (k == 1) player.SetTourTeamOn(team);
    }
    return true;
  });
  data.tournament().SetNumTrials(events);
  data.tournament().SaveRecord();
}

std::optional<int> swapTeamsAnswer(const std::string& answer, int numTeams) {
  const std::string trimmed = platform::Trim(answer);
  if (trimmed.empty() || !platform::IsNumeric(trimmed)) return std::nullopt;
  const double value = platform::Val(trimmed);
  // The comparison with the truncated value refuses fractions: 2.5 becomes 2 and differs, so it
  // gives nothing.
  if (value != static_cast<int>(value) || value < 1 || value > numTeams) return std::nullopt;
  return static_cast<int>(value);
}

void swapTeams(model::DataContext& data, int a, int b) {
  if (a == b) return;
  model::PlayerClass& player = data.player();
  // Both directions are handled in one pass. Two passes, first a to b and then b to a, would bring
  // the players just moved back to a.
  forEachPlayer(player, [&](long) {
    const int team = player.TourTeamOn();
    if (team != a && team != b) return false;
    player.SetTourTeamOn(team == a ? b : a);
    return true;
  });
}

bool askRemoveVacantTeams(model::DataContext& data) {
  const std::optional<std::string> answer = platform::prompter().input(
      {.prompt = "Type 'YES' to remove all vacant teams (" + std::to_string(data.tournament().NumPlayersPerTeam()) +
                 "-somes) from your tournament. Only teams with NO players on them will be removed.",
       .title = "REMOVE unused teams?",
       .defaultText = "NO"});
  return answeredYes(answer);
}

// Works upward and keeps the order of the used teams. With teams 2 and 5 used out of 6, team 2
// moves to 1, then 5 moves to 2, and the team count becomes 2.
bool removeVacantTeams(model::DataContext& data) {
  model::TournamentClass& tournament = data.tournament();
  model::PlayerClass& player = data.player();
  model::TeamClass& team = data.team();
  const int rounds = tournament.NumRounds();
  const int numTeams = tournament.NumTeams();
  std::set<int> used;
  forEachPlayer(player, [&](long) {
    // A team counts as used when it has a player in any round, so one that is empty only in the
    // active round is not filled over.
    for (int r = 1; r <= rounds; ++r)
      if (player.TourTeamOn(r) >= 1) used.insert(player.TourTeamOn(r));
    return false;
  });
  bool changed = false;
  for (int t = 1; t <= numTeams; ++t) {
    if (used.count(t)) continue;
    const auto above = used.upper_bound(t);
    // No used team lies above this vacant one, so the remaining higher teams are vacant too and
    // are dropped by the new count.
    if (above == used.end()) break;
    const int u = *above;
    team.GetRecord(u);
    const std::string name = team.TeamName(), sponsor = team.Sponsor();
    struct RoundValues {
      std::string hole, time, cart1, cart2, flight;
    };
    // The values are copied out first because loading record t into the same team object replaces
    // those of team u.
    std::vector<RoundValues> values;
    for (int r = 1; r <= rounds; ++r)
      values.push_back({team.TeeStartHole(r), team.TeeTimeHHMMAMPM(r), team.Cart1(r), team.Cart2(r), team.Flight(r)});
    team.GetRecord(t);
    team.SetTeamName(name);
    team.SetSponsor(sponsor);
    for (int r = 1; r <= rounds; ++r) {
      const RoundValues& v = values[static_cast<std::size_t>(r - 1)];
      team.SetTeeStartHole(v.hole, r);
      team.SetTeeTimeValue(v.time, r);
      team.SetCart1(v.cart1, r);
      team.SetCart2(v.cart2, r);
      team.SetFlight(v.flight, r);
    }
    team.SaveRecord(t);
    forEachPlayer(player, [&](long) {
      bool moved = false;
      for (int r = 1; r <= rounds; ++r)
        if (player.TourTeamOn(r) == u) {
          player.SetTourTeamOn(t, r);
          moved = true;
        }
      return moved;
    });
    // The set must follow each move: u is now vacant and can be filled in its turn, and t counts
    // towards the highest used team.
    used.erase(u);
    used.insert(t);
    changed = true;
  }
  const int highest = used.empty() ? 0 : *used.rbegin();
  if (highest != numTeams) {
    tournament.SetNumTeams(highest);
    changed = true;
  }
  if (changed) tournament.SaveRecord();
  return changed;
}

}  // namespace kr::pairings
