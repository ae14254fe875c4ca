#pragma once
// The main window's team tools that run without a window of their own: Play with All's
// questions and the storing of its schedule, swapping two teams and removing vacant teams.
// Each asks through the prompter; the caller renumbers and refills the sheet afterwards.
#include <functional>
#include <optional>
#include <string>

namespace kr::model {
class DataContext;
}

namespace kr::pairings {

inline constexpr int kMostPlayWithAllGolfers = 100;
inline constexpr int kMostPlayWithAllEvents = 24;

// The event count typed: the first two characters of the trimmed answer; outside 1 to 24 it is
// 12; nothing for an empty answer.
std::optional<int> playWithAllEvents(const std::string& answer);

// The questions before the scheduler opens: refuses more than 100 golfers, asks to go on and for
// the events. The number of events, or nothing when stopped.
std::optional<int> askPlayWithAll(model::DataContext& data);

// Gives the i-th existing player (record order) his group of each event as his team in that
// trial; players beyond `entities`, groups above the tournament's teams and trials beyond the
// events get 0. Trial 1 is also the active round's team. Sets the trial count to the events
// and saves the tournament record.
void storePlayWithAll(model::DataContext& data, int entities, int events,
                      const std::function<int(int entity, int event)>& groupOf);

// "Swap team a with team?": b from 1 to the teams, else nothing.
std::optional<int> swapTeamsAnswer(const std::string& answer, int numTeams);
// Every player of team a (active round) to b and every one of b to a.
void swapTeams(model::DataContext& data, int a, int b);

// Asks "REMOVE unused teams?" and moves each used team down into the vacant team below it;
// nothing when the user did not answer yes.
bool askRemoveVacantTeams(model::DataContext& data);
// Fills every vacant team with the next used team above it, its players in every round moving
// along, and sets the teams to the highest used one. True when anything changed; the
// tournament record is then saved.
bool removeVacantTeams(model::DataContext& data);

}  // namespace kr::pairings
