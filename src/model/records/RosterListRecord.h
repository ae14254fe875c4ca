/*
 * Fixes the byte position of each field in a roster record, from which the shared layout table is
 * built.
 */
#pragma once
// A record of "KRROSTER.K9D": one membership roster; its record number is the roster number.
#include "platform/runtime/RecordLayout.h"

namespace kr::model::records {

struct RosterListRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  // The fields follow one another without gaps, the last ending at 243 + 170 = 413; a changed
  // width moves every later offset.
  static constexpr int kSize = 413;
  static constexpr int kGuidAssignedMarker = 11111;

  static constexpr FieldDef IsRosterActive = platform::field("IsRosterActive", FieldType::Boolean, 0);
  static constexpr FieldDef Reserved1 = platform::reservedField("reserved1", 2, 60);
  static constexpr FieldDef Reserved2 = platform::reservedField("reserved2", 62, 5);
  static constexpr FieldDef ClubName = platform::textField("ClubName", 67, 40);
  // Three lines of 30 characters, filling 107 to 196.
  static constexpr FieldDef ClubAddress = platform::textField("ClubAddress", 107, 30, 3);
  static constexpr FieldDef ClubPhone = platform::textField("ClubPhone", 197, 12);
  // The layout knows this field as "GUIDAssigned", not by the constant's name.
  static constexpr FieldDef GuidMarker = platform::field("GUIDAssigned", FieldType::Integer, 209);
  static constexpr FieldDef Guid = platform::textField("GUID", 211, 32);
  static constexpr FieldDef Reserved3 = platform::reservedField("reserved3", 243, 170);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::model::records
