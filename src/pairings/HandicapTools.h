#pragma once
// The tools that give the players of the chosen flights a handicap computed from the active
// round (Peoria, System 36 from gross points, Scheid from the Callaway table) and the one that
// copies handicaps and indexes from the roster. The result goes to the player's index when the
// tournament computes handicaps from the index, else to his course handicap.
//
// A player who lacks a score on a hole the method reads keeps his handicap: a value computed
// from the missing holes would be a made-up number. Such players are counted.
#include <functional>
#include <optional>
#include <string>

#include "pairings/HandicapFlightAnswer.h"

namespace kr::model {
class DataContext;
}

namespace kr::pairings {

struct HandicapRun {
  long changed = 0;
  long withoutScores = 0;  // skipped for a missing hole score
};

// Progress over the tournament-player records: position and range.
using HandicapProgress = std::function<void(long position, long range)>;

// Players with a course in the active round, on the tournament's Peoria holes.
HandicapRun runPeoria(model::DataContext& data, const FlightAnswer& flights);
// Base - gross points of the round.
HandicapRun runSystem36(model::DataContext& data, const FlightAnswer& flights, int base,
                        const HandicapProgress& progress = {});
// The Callaway handicap of the round's card, for players with a course in the active round.
HandicapRun runScheid(model::DataContext& data, const FlightAnswer& flights, const HandicapProgress& progress = {});
// Every tournament player with a roster record takes its index and handicap for the active
// round; returns how many.
long updateHandicapsFromRoster(model::DataContext& data);

// The base of System 36: the number in the answer's first two characters.
int system36Base(const std::string& answer);

// The line the closing notices add when players were skipped; empty when none were.
std::string skippedPlayersNote(const HandicapRun& run);
// "<before><answer in capitals> flight(s)" and the skipped players' line.
std::string closingNotice(const std::string& before, const ChosenFlights& chosen, const HandicapRun& run);

}  // namespace kr::pairings

namespace kr::pairings {

// The main window's tools from question to computation. Each asks its questions through the
// prompter and, when the user went through with it, has changed the players and returns the
// closing notice for the caller to show after the sheet is refilled; empty when it stopped.
std::optional<std::string> system36Tool(model::DataContext& data, const HandicapProgress& progress = {});
std::optional<std::string> scheidTool(model::DataContext& data, const HandicapProgress& progress = {});
// True when the handicaps were copied.
bool updateHandicapsFromRosterTool(model::DataContext& data);

}  // namespace kr::pairings
