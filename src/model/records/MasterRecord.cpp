/*
 * Builds the table of the master record's fields once, on the first call, reserved stretches
 * included, so that the list covers the record without gaps.
 */
#include "model/records/MasterRecord.h"

namespace kr::model::records {

const platform::RecordLayout& MasterRecord::layout() {
  static const platform::RecordLayout table(
      "MasterRecord", kSize,
      {Reserved1, ActiveRoster, LastRosterViewLoaded, RosterColumnSorted, RosterColumnSortedHow, Reserved2,
       ActiveTournament, LastTournamentViewLoaded, MiscTourTextFieldName, MiscTextFieldName, MiscDateFieldName,
       MiscCurrFieldName});
  return table;
}

}  // namespace kr::model::records
