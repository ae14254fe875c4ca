/*
 * Builds the tournament record's field table on the first call and returns that same table on
 * later calls. The table is a function-local static, so callers may hold the reference for as long
 * as the program runs normally.
 */
#include "model/records/TournamentRecord.h"

namespace kr::model::records {

const platform::RecordLayout& TournamentRecord::layout() {
  // The list follows the offsets in the header, from the name at 0 to the carry-decimals field at
  // 1242. A field added to the header has to be added here too, or the layout does not know it.
  static const platform::RecordLayout table(
      "TournamentRecord", kSize,
      {Name,
       NumRounds,
       NumTeams,
       NumPlayersPerTeam,
       NumFlights,
       NumTeamFlights,
       NumTeesMenPlay,
       NumTeesLadiesPlay,
       RoundType,
       IndextoHandicap,
       HandicapDecimalPlaces,
       ScoreEntryTotal,
       RCGAESC,
       TeamHandicapOption,
       TeamHandicapPercent,
       PointQuotaOption,
       PointQuotaFromHandicap,
       PointsGiven,
       PositionOption,
       DateofRound,
       CourseNumberPlayed,
       TeeNumberPlayed,
       TeeHandicapPercent,
       TeeHandicapAdjustment,
       ActiveRound,
       ShowTeamsonSheet,
       SheetColumnSorted,
       SheetColumnSortedHow,
       TeeTimeStartOption,
       TeeTimeInc,
       TeeTimeIncEveryXTeams,
       PlayerFlightsDeterminedBy,
       TeamFlightsDeterminedBy,
       NumTrials,
       ActiveTrial,
       PeoriaHole,
       TeamSheetColumnSorted,
       TeamSheetColumnSortedHow,
       HandicapMax,
       VersionStamp,
       TeamNamesMat,
       PlayerFlightRange,
       TeamFlightRange,
       GuidMarker,
       Guid,
       HandicapCarryDecimals});
  return table;
}

}  // namespace kr::model::records
