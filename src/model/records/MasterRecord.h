/*
 * Names the fields of the single master record by type or text width, byte offset and element
 * count. They adjoin from byte 0 to 1042, with the reserved stretches holding the place of bytes
 * that have no named use here, so the offsets after them stay right.
 */
#pragma once
// Record 1 of "KRMASTER.K9D": active roster and tournament, last views, roster sort keys
// and the captions of the custom fields.
#include "platform/runtime/RecordLayout.h"

namespace kr::model::records {

struct MasterRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  static constexpr int kSize = 1042;

  static constexpr FieldDef Reserved1 = platform::reservedField("reserved1", 0, 4);
  static constexpr FieldDef ActiveRoster = platform::field("ActiveRoster", FieldType::Integer, 4);
  static constexpr FieldDef LastRosterViewLoaded = platform::textField("LastRosterViewLoaded", 6, 60);
  static constexpr FieldDef RosterColumnSorted = platform::field("RosterColumnSorted", FieldType::Integer, 66, 3);
  // Each Boolean takes two bytes, so three end at 72 + 6 = 78; counting one byte each would
  // misplace what follows.
  static constexpr FieldDef RosterColumnSortedHow = platform::field("RosterColumnSortedHow", FieldType::Boolean, 72, 3);
  static constexpr FieldDef Reserved2 = platform::reservedField("reserved2", 78, 540);
  static constexpr FieldDef ActiveTournament = platform::field("ActiveTournament", FieldType::Long, 618);
  static constexpr FieldDef LastTournamentViewLoaded = platform::textField("LastTournamentViewLoaded", 622, 60);
  // Ten captions of 12 bytes each: counted from 0, caption 2 starts at 682 + 24 = 706, and the
  // next field at 802.
  static constexpr FieldDef MiscTourTextFieldName = platform::textField("MiscTourTextFieldName", 682, 12, 10);
  static constexpr FieldDef MiscTextFieldName = platform::textField("MiscTextFieldName", 802, 12, 10);
  static constexpr FieldDef MiscDateFieldName = platform::textField("MiscDateFieldName", 922, 12, 5);
  static constexpr FieldDef MiscCurrFieldName = platform::textField("MiscCurrFieldName", 982, 12, 5);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::model::records
