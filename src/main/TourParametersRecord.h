#pragma once
// What the "Tournament Parameters" window edits, as plain values: read from the tournament's
// control record, stored back into it in the window's save order, and the writes that go with
// a save (each round's course into the team records, the team names, the template).
#include <array>
#include <string>

#include "platform/runtime/BasicDate.h"

namespace kr::model {
class PlayerClass;
class TeamClass;
class TournamentClass;
}  // namespace kr::model

namespace kr::main {

struct TeeGroupChoice {
  int tee = 0;
  int allowance = 100;
  int adjustment = 0;
};

struct RoundChoice {
  platform::Date date = 0;  // 0: no date entered, saved as today
  int course = 0;
  std::array<std::array<TeeGroupChoice, 5>, 2> groups{};  // [sex 0 men, 1 ladies][group - 1]
};

struct TourParameterValues {
  std::string name;
  int numRounds = 1;
  int numTeams = 1;
  int playersPerTeam = 4;  // 8 for "Any #"
  int numFlights = 4;
  int menTeeGroups = 1;
  int ladiesTeeGroups = 1;
  int roundType = 18;
  bool useIndex = false;
  bool twoDecimals = false;
  bool carryDecimals = false;
  bool totalScoresOnly = false;
  std::array<double, 2> handicapMax{99, 99};  // men, ladies
  int teamHandicapOption = 1;
  double teamHandicapPercent = 25;
  double pointQuotaFromHandicap = 36;
  int pointQuotaOption = 1;
  std::array<int, 9> points{};  // strokes from par -4..+4
  int positionOption = 1;
  std::string teamNamesPattern;
  std::array<RoundChoice, 7> rounds{};
};

TourParameterValues readParameters(model::TournamentClass& tournament);

// Stores the values in the save order (the record fields' own limits apply, the team count
// is capped at 400 places, the outer points copied) and writes the control record.
void storeParameters(model::TournamentClass& tournament, const TourParameterValues& values, platform::Date today);

// The tournament players looked at before a save: how many, how many have no index (counted
// only when the index is used), and whether one sits on a team above `typedTeams` (the walk
// stops at that player).
struct PlayerCheck {
  int examined = 0;
  int withoutIndex = 0;
  bool onTeamAbove = false;
};
PlayerCheck checkPlayers(model::PlayerClass& player, bool useIndex, int typedTeams);

// Each team record 1..200 gets the tournament's course of rounds 1..NumRounds.
void copyCoursesToTeams(model::TeamClass& team, model::TournamentClass& tournament);

// Each team record 1..200 named from the pattern and its number.
void resetTeamNames(model::TeamClass& team, const std::string& pattern);

// Writes the record in memory as the template "Default.K9C" and reopens the active
// tournament's control file, keeping the record in memory.
void saveAsTemplate(model::TournamentClass& tournament, long activeTournament);

}  // namespace kr::main
