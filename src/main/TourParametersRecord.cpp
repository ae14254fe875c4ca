/*
 * Moves the tournament settings between the control record and a plain value struct, and carries
 * out the record writes that belong to a save. storeParameters mirrors readParameters but passes
 * several values through the caps and clamps of the rules. checkPlayers changes no record, so it
 * can run before anything is stored. copyCoursesToTeams takes the courses from the tournament
 * object, so new values must be stored there first.
 */
#include "main/TourParametersRecord.h"

#include "main/TourParametersRules.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "model/records/TeamRecord.h"
#include "model/records/TournamentRecord.h"
#include "platform/runtime/Basic.h"

namespace kr::main {

using model::records::TournamentRecord;

TourParameterValues readParameters(model::TournamentClass& t) {
  TourParameterValues v;
  v.name = t.Name();
  v.numRounds = t.NumRounds();
  v.numTeams = t.NumTeams();
  v.playersPerTeam = t.NumPlayersPerTeam();
  v.numFlights = t.NumFlights();
  v.menTeeGroups = t.NumTeesMenPlay();
  v.ladiesTeeGroups = t.NumTeesLadiesPlay();
  v.roundType = t.RoundType();
  v.useIndex = t.IndextoHandicap() != 0;
  v.twoDecimals = t.HandicapDecimalPlaces() == 2;
  v.carryDecimals = t.HandicapCarryDecimals();
  v.totalScoresOnly = t.ScoreEntryTotal() != 0;
  for (int sex = 0; sex <= 1; ++sex) v.handicapMax[static_cast<std::size_t>(sex)] = platform::Val(t.HandicapMax(sex));
  v.teamHandicapOption = t.TeamHandicapOption();
  v.teamHandicapPercent = t.teamHandicapPercentNumber();
  v.pointQuotaFromHandicap = platform::Val(t.PointQuotaFromHandicap());
  v.pointQuotaOption = t.PointQuotaOption();
  // Box 0 holds the points for 4 under par and box 8 those for 4 over, so the index minus 4 gives
  // the strokes.
  for (int j = 0; j < 9; ++j)
    v.points[static_cast<std::size_t>(j)] = static_cast<int>(platform::Val(t.PointsGiven(j - 4)));
  v.positionOption = t.PositionOption();
  v.teamNamesPattern = t.TeamNamesMat();
  // Covers every round the record holds, not just those up to NumRounds, so storing the values
  // again carries the settings of the other rounds along.
  for (int r = 1; r <= TournamentRecord::kRounds; ++r) {
    RoundChoice& round = v.rounds[static_cast<std::size_t>(r - 1)];
    // The record's date field counts rounds from 0, while the getters used below count from 1.
    round.date = t.record().date(TournamentRecord::DateofRound, r - 1);
    round.course = t.CourseNumberPlayed(r);
    for (int sex = 0; sex <= 1; ++sex) {
      for (int g = 1; g <= kTeeGroups; ++g) {
        TeeGroupChoice& choice = round.groups[static_cast<std::size_t>(sex)][static_cast<std::size_t>(g - 1)];
        choice.tee = t.TeeNumberPlayed(sex, g, r);
        choice.allowance = static_cast<int>(t.TeeHandicapPercent(sex, g, r));
        choice.adjustment = static_cast<int>(t.TeeHandicapAdjustment(sex, g, r));
      }
    }
  }
  return v;
}

void storeParameters(model::TournamentClass& t, const TourParameterValues& v, platform::Date today) {
  t.SetName(v.name);
  t.SetNumRounds(v.numRounds);
  t.SetNumTeams(v.numTeams);
  t.SetNumPlayersPerTeam(v.playersPerTeam);
  // Has to follow the team size. The count is read back so that the cap works on what the record
  // accepted: 150 teams of 4 would need 600 places and become 100 teams.
  t.SetNumTeams(cappedTeamCount(t.NumTeams(), v.playersPerTeam));
  t.SetNumFlights(v.numFlights);
  t.SetNumTeesMenPlay(v.menTeeGroups);
  t.SetNumTeesLadiesPlay(v.ladiesTeeGroups);
  // Any value other than 9 is stored as 18.
  t.SetRoundType(v.roundType == 9 ? 9 : 18);
  t.SetActiveRound(t.ActiveRound());
  t.SetIndextoHandicap(v.useIndex ? 1 : 0);
  t.SetHandicapDecimalPlaces(v.twoDecimals ? 1 : 0);
  t.SetHandicapCarryDecimals(v.carryDecimals ? 1234 : 0);
  t.SetScoreEntryTotal(v.totalScoresOnly ? 1 : 0);
  t.SetRCGAESC(0);
  for (int sex = 0; sex <= 1; ++sex) t.SetHandicapMax(sex, v.handicapMax[static_cast<std::size_t>(sex)]);
  t.SetTeamHandicapOption(v.teamHandicapOption);
  t.SetTeamHandicapPercent(v.teamHandicapPercent);
  t.SetPointQuotaFromHandicap(v.pointQuotaFromHandicap);
  t.SetPointQuotaOption(v.pointQuotaOption);
  // Nine boxes become eleven settings, from -5 to 5 strokes, because the two ends are repeated.
  for (const auto& [strokes, points] : pointsFromBoxes(v.points)) t.SetPointsGiven(strokes, points);
  t.SetPositionOption(v.positionOption);
  t.SetTeamNamesMat(v.teamNamesPattern);
  for (int r = 1; r <= TournamentRecord::kRounds; ++r) {
    const RoundChoice& round = v.rounds[static_cast<std::size_t>(r - 1)];
    // A round without a date takes today's, even when it lies beyond the number of rounds played.
    t.SetDateofRound(r, round.date == 0 ? today : round.date);
    t.SetCourseNumberPlayed(r, round.course);
    for (int sex = 0; sex <= 1; ++sex) {
      for (int g = 1; g <= kTeeGroups; ++g) {
        const TeeGroupChoice& choice = round.groups[static_cast<std::size_t>(sex)][static_cast<std::size_t>(g - 1)];
        t.SetTeeNumberPlayed(sex, g, r, choice.tee);
        // An allowance outside 10 to 200 is pulled to the nearer limit before it reaches the
        // record.
        t.SetTeeHandicapPercent(sex, g, r, clampAllowance(choice.allowance));
        t.SetTeeHandicapAdjustment(sex, g, r, std::to_string(clampAdjustment(choice.adjustment)));
      }
    }
  }
  t.SaveRecord();
}

// Counts and looks for a high team in one pass. When onTeamAbove is set, the counts cover the
// players up to and including that one, so they are not totals for the tournament.
PlayerCheck checkPlayers(model::PlayerClass& player, bool useIndex, int typedTeams) {
  PlayerCheck check;
  const long players = player.TourFileLength();
  for (long i = 1; i <= players; ++i) {
    player.GetRecord(i, true);
    if (!player.TourPlayerExists()) continue;
    if (useIndex && platform::Val(player.TourIndexValue()) == 0) ++check.withoutIndex;
    ++check.examined;
    if (player.TourTeamOn() > typedTeams) {
      check.onTeamAbove = true;
      break;
    }
  }
  return check;
}

void copyCoursesToTeams(model::TeamClass& team, model::TournamentClass& tournament) {
  const int rounds = tournament.NumRounds();
  // All team records are written, not just those of the teams in play, so raising the team count
  // later finds the courses already filled in.
  for (int n = 1; n <= model::records::TeamRecord::kMaxTeams; ++n) {
    team.GetRecord(n);
    for (int r = 1; r <= rounds; ++r) team.SetCourseNumberPlayed(tournament.CourseNumberPlayed(r), r);
    team.SaveRecord();
  }
}

void resetTeamNames(model::TeamClass& team, const std::string& pattern) {
  for (int n = 1; n <= model::records::TeamRecord::kMaxTeams; ++n) {
    team.GetRecord(n);
    team.SetTeamName(teamNameFromPattern(pattern, n));
    // No number is passed, so this depends on GetRecord having selected team n just before.
    team.SaveRecord();
  }
}

void saveAsTemplate(model::TournamentClass& tournament, long activeTournament) {
  tournament.OpenTournamentControlFile(model::TournamentClass::kTemplate);
  tournament.SaveRecord();
  // Without this step the control file left open would be the template, and later saves would go
  // there instead of to the active tournament.
  tournament.OpenTournamentControlFile(activeTournament);
}

}  // namespace kr::main
