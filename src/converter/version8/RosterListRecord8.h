/*
 * Maps the 413 bytes of a roster record to named ranges that follow one another without a gap, so
 * a changed width moves every later offset.
 */
#pragma once
// A record of the version-8 roster list "KRROSTER.DAT": record r is old roster r.
#include "platform/runtime/RecordLayout.h"

namespace kr::converter::version8 {

struct RosterListRecord8 {
  using FieldDef = platform::FieldDef;
  static constexpr int kSize = 413;
  // Equals the length of kRosterCodes, so each code character has a record number.
  static constexpr int kRosters = 59;

  static constexpr FieldDef Unused0 = platform::reservedField("Unused0", 0, 2);
  static constexpr FieldDef Unused2 = platform::reservedField("Unused2", 2, 60);
  static constexpr FieldDef Unused62 = platform::reservedField("Unused62", 62, 5);
  static constexpr FieldDef Name = platform::textField("Name", 67, 40);
  // Three lines of 30 characters: 107 + 90 = 197, where Phone starts.
  static constexpr FieldDef AddressLine = platform::textField("AddressLine", 107, 30, 3);
  static constexpr FieldDef Phone = platform::textField("Phone", 197, 12);
  static constexpr FieldDef Unused209 = platform::reservedField("Unused209", 209, 4);
  static constexpr FieldDef Unused213 = platform::reservedField("Unused213", 213, 200);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::converter::version8
