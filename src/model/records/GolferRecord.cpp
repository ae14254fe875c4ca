/*
 * Collects the golfer fields into one table, built on the first call and shared by later ones. The
 * list follows the offsets in the header, and a field left out here would be absent from the
 * table.
 */
#include "model/records/GolferRecord.h"

namespace kr::model::records {

const platform::RecordLayout& GolferRecord::layout() {
  static const platform::RecordLayout table(
      "GolferRecord", kSize,
      {Flags1,          Flags2,      IDNum,     Rosters,        NameFirst,  NameLast,  SexIndice,    AddressHomeLine,
       AddressWorkLine, PhoneHome,   PhoneWork, PhoneFax,       Email,      GroupText, Flight,       GroupTee,
       PreferredTime,   ReportFlags, Index,     Handicap,       MiscText,   MiscDate,  MiscCurrency, DueDate,
       DueAmount,       DueComment,  Comments,  MiscInTourText, GuidMarker, Guid,      Birthday,     Reserved});
  return table;
}

}  // namespace kr::model::records
