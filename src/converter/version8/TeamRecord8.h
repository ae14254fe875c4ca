#pragma once
// A record of a version-8 team file "X<nnnn>.KRT": record i is team i. Fields of four
// values hold rounds 1 to 4; the record has no team name.
#include "platform/runtime/RecordLayout.h"

namespace kr::converter::version8 {

struct TeamRecord8 {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  static constexpr int kSize = 1076;
  static constexpr int kRounds = 4;

  static constexpr FieldDef Unused0 = platform::reservedField("Unused0", 0, 8);
  static constexpr FieldDef TeeTime = platform::field("TeeTime", FieldType::Single, 8, kRounds);  // part of a day
  static constexpr FieldDef StartHole = platform::field("StartHole", FieldType::Integer, 24, kRounds);
  static constexpr FieldDef StartHoleLetter = platform::textField("StartHoleLetter", 32, 1, kRounds);
  static constexpr FieldDef Cart1 = platform::textField("Cart1", 36, 5, kRounds);
  static constexpr FieldDef Cart2 = platform::textField("Cart2", 56, 5, kRounds);
  static constexpr FieldDef Unused76 = platform::reservedField("Unused76", 76, 1000);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::converter::version8
