#pragma once
// Record of a team file "X<nnnn>.K9T": record number = team number, 1339 bytes. Per-round
// arrays hold rounds 1..7 at elements 0..6; the tee-time and start-hole pairs hold round r
// at elements 2(r - 1) (used) and 2(r - 1) + 1 (never read).
#include "model/RoundArgument.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::model::records {

struct TeamRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;

  static constexpr int kSize = 1339;
  static constexpr int kRounds = model::kRounds;
  static constexpr int kMaxTeams = 200;

  static constexpr FieldDef TeamName = platform::textField("TeamName", 0, 40);
  static constexpr FieldDef Sponsor = platform::textField("Sponsor", 40, 40);
  static constexpr FieldDef Flight = platform::textField("Flight", 80, 1, kRounds);
  static constexpr FieldDef CourseNumberPlayed = platform::field("CourseNumberPlayed", FieldType::Integer, 87, kRounds);
  static constexpr FieldDef TeeTimeValue = platform::field("TeeTimeValue", FieldType::Single, 101, 2 * kRounds);
  static constexpr FieldDef TeeStartHole = platform::textField("TeeStartHole", 157, 3, 2 * kRounds);
  static constexpr FieldDef Cart1 = platform::textField("Cart1", 199, 10, kRounds);
  static constexpr FieldDef Cart2 = platform::textField("Cart2", 269, 10, kRounds);
  static constexpr FieldDef Spare = platform::textField("Spare", 339, 1000);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::model::records
