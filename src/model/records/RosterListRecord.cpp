/*
 * Builds the roster record's field table on the first call and returns that same table on later
 * calls.
 */
#include "model/records/RosterListRecord.h"

namespace kr::model::records {

const platform::RecordLayout& RosterListRecord::layout() {
  static const platform::RecordLayout table(
      "RosterListRecord", kSize,
      {IsRosterActive, Reserved1, Reserved2, ClubName, ClubAddress, ClubPhone, GuidMarker, Guid, Reserved3});
  return table;
}

}  // namespace kr::model::records
