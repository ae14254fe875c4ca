/*
 * Builds the signed-up player's field table on the first call and returns that same table on later
 * calls.
 */
#include "model/records/TournamentPlayerRecord.h"

namespace kr::model::records {

const platform::RecordLayout& TournamentPlayerRecord::layout() {
  // The fields are listed in the order of their offsets, reserved stretches included, so the list
  // covers the whole record.
  static const platform::RecordLayout table(
      "TournamentPlayerRecord", kSize,
      {RosterRecordPointer, TeamOn,    TeamPositionIn, RoundFlags, Reserved44,    Index,
       GrossHandicap,       Quota,     Flight,         GroupTee,   PreferredTime, Cart,
       ReportFlags,         GroupText, ReservedA,      ReservedB,  HoleScores,    TypedTotal,
       TypedAdjusted,       Putts,     Fairways,       Greens,     Earnings,      TeamOnInTrial,
       MiscInTourText,      Reserved});
  return table;
}

}  // namespace kr::model::records
