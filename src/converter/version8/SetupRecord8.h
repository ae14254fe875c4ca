/*
 * Maps the 461-byte caption record: three short captions at the front, one more in the last six
 * bytes, and reserved ranges between them. The offsets are written out by hand and must stay
 * contiguous.
 */
#pragma once
// Record 1 of the version-8 set-up file "KRSETUP.DAT": the captions of the custom fields.
#include "platform/runtime/RecordLayout.h"

namespace kr::converter::version8 {

struct SetupRecord8 {
  using FieldDef = platform::FieldDef;
  static constexpr int kSize = 461;

  // Three captions of 5 characters, in bytes 0 to 14; the same shape as MiscInTourText in the
  // tournament player record.
  static constexpr FieldDef MiscInTourTextCaption = platform::textField("MiscInTourTextCaption", 0, 5, 3);
  static constexpr FieldDef Unused15 = platform::reservedField("Unused15", 15, 5);
  static constexpr FieldDef Unused20 = platform::reservedField("Unused20", 20, 2);
  static constexpr FieldDef Unused22 = platform::reservedField("Unused22", 22, 10);
  static constexpr FieldDef Unused32 = platform::reservedField("Unused32", 32, 2);
  static constexpr FieldDef Unused34 = platform::reservedField("Unused34", 34, 10);
  static constexpr FieldDef Unused44 = platform::reservedField("Unused44", 44, 4);
  static constexpr FieldDef Unused48 = platform::reservedField("Unused48", 48, 1);
  static constexpr FieldDef Unused49 = platform::reservedField("Unused49", 49, 40);
  static constexpr FieldDef Unused89 = platform::reservedField("Unused89", 89, 6);
  static constexpr FieldDef Unused95 = platform::reservedField("Unused95", 95, 360);
  // The reserved range before it ends at 95 + 360 = 455, and 455 + 6 gives kSize.
  static constexpr FieldDef MiscTextCaption = platform::textField("MiscTextCaption", 455, 6);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::converter::version8
