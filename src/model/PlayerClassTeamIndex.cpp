// PlayerClass: the index of the tournament players by team and position, per round.
#include "model/PlayerClass.h"

#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "model/records/TournamentPlayerRecord.h"

namespace kr::model {

using records::TournamentPlayerRecord;

// Reads every record once; a team above the tournament's number of teams is set to 0 and the
// record saved (the index repairs the file). The buffers end on the last player of the last
// round's order, where a walk of that round's index would leave them.
void PlayerClass::IndexPlayersByTeam() {
  TournamentClass& tournament = context_.tournament();
  const int numTeams = tournament.NumTeams();
  const int rounds = tournament.NumRounds();
  const long length = TourFileLength();
  teamIndex_.reset(rounds, numTeams);
  indexingTeams_ = true;
  for (long j = 1; j <= length; ++j) {
    GetRecord(j, true);
    if (!TourPlayerExists()) continue;
    bool repaired = false;
    for (int i = 1; i <= rounds; ++i) {
      int team = TourTeamOn(i);
      if (team > numTeams || team < 0) {
        SetTourTeamOn(0, i);
        team = 0;
        repaired = true;
      }
      teamIndex_.add(i, static_cast<std::int32_t>(j), team, TourTeamPositionIn(i));
    }
    if (repaired) SaveRecord();
  }
  teamIndex_.sortAll();
  indexingTeams_ = false;
  if (const std::int32_t n = teamIndex_.count(); n > 0) GetRecord(teamIndex_.recordAt(rounds, n), true);
  rebuildTeamIndex_ = false;
}

bool PlayerClass::teamIndexIsCurrent() {
  TournamentClass& tournament = context_.tournament();
  return !rebuildTeamIndex_ && teamIndex_.numTeams() == tournament.NumTeams() &&
         teamIndex_.rounds() == tournament.NumRounds();
}

void PlayerClass::teamIndexRecordSaved() {
  if (indexingTeams_ || !teamIndexIsCurrent()) return;
  std::array<int, TournamentPlayerRecord::kRounds> teams{};
  std::array<int, TournamentPlayerRecord::kRounds> positions{};
  for (int i = 1; i <= TournamentPlayerRecord::kRounds; ++i) {
    teams[i - 1] = TourTeamOn(i);
    positions[i - 1] = TourTeamPositionIn(i);
    // A team above the number of teams is repaired by a full walk.
    if (i <= teamIndex_.rounds() && (teams[i - 1] > teamIndex_.numTeams() || teams[i - 1] < 0)) {
      rebuildTeamIndex_ = true;
      return;
    }
  }
  teamIndex_.update(static_cast<std::int32_t>(tourRecordNumber_), TourPlayerExists(), teams, positions);
}

long PlayerClass::TourIndexNumberofPlayersInIndex() {
  if (!teamIndexIsCurrent()) IndexPlayersByTeam();
  return teamIndex_.count();
}

long PlayerClass::TourIndexPlayerbyTeam(long j, OptionalRound r) const {
  const int e = roundElement(r);
  return e < 0 ? 0 : teamIndex_.recordAt(e + 1, static_cast<std::int32_t>(j));
}

long PlayerClass::TourIndex1stPlayerOnTeam(int t, int r) {
  if (!teamIndexIsCurrent()) IndexPlayersByTeam();
  return teamIndex_.firstPosition(r, t);
}

std::vector<long> PlayerClass::tourIndexPlayersOnTeam(int t, int r) {
  if (!teamIndexIsCurrent()) IndexPlayersByTeam();
  const std::vector<std::int32_t> records = teamIndex_.teamRecords(r, t);
  return {records.begin(), records.end()};
}

}  // namespace kr::model
