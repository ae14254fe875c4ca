/*
 * Describes the control record as typed byte ranges, each with a fixed start. The ranges touch
 * without overlapping, and the reserved ones fill the stretches between named values. Because the
 * offsets are plain numbers, widening one field means shifting every field after it and kSize as
 * well. Some two-byte values start at odd offsets, so an ordinary aligned struct could not be laid
 * over these bytes.
 */
#pragma once
// Record 1 of a version-8 tournament control file "X<nnnn>.KRC".
#include "platform/runtime/RecordLayout.h"

namespace kr::converter::version8 {

struct TournamentControlRecord8 {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  // The last field ends exactly here: 421 + 4 dates of 8 bytes = 453.
  static constexpr int kSize = 453;
  static constexpr int kRounds = 4;

  static constexpr FieldDef Unused0 = platform::reservedField("Unused0", 0, 2);
  static constexpr FieldDef Name = platform::textField("Name", 2, 50);
  static constexpr FieldDef Unused52 = platform::reservedField("Unused52", 52, 4);
  static constexpr FieldDef NumRounds = platform::field("NumRounds", FieldType::Integer, 56);
  static constexpr FieldDef Unused58 = platform::reservedField("Unused58", 58, 4);
  static constexpr FieldDef RoundType = platform::field("RoundType", FieldType::Integer, 62);
  static constexpr FieldDef NumTeams = platform::field("NumTeams", FieldType::Integer, 64);
  static constexpr FieldDef NumPlayersPerTeam = platform::field("NumPlayersPerTeam", FieldType::Integer, 66);
  static constexpr FieldDef Unused68 = platform::reservedField("Unused68", 68, 8);
  static constexpr FieldDef CourseNumber = platform::field("CourseNumber", FieldType::Integer, 76);
  // The two-byte tee and the reserved byte after it fill bytes 78 to 80, so the ladies' tee starts
  // at the odd offset 81.
  static constexpr FieldDef MensTee = platform::field("MensTee", FieldType::Integer, 78);
  static constexpr FieldDef Unused80 = platform::reservedField("Unused80", 80, 1);
  static constexpr FieldDef LadiesTee = platform::field("LadiesTee", FieldType::Integer, 81);
  static constexpr FieldDef Unused83 = platform::reservedField("Unused83", 83, 1);
  static constexpr FieldDef AlternateTeeGroup = platform::field("AlternateTeeGroup", FieldType::Integer, 84);
  // The alternate tees repeat the pattern of two bytes plus one reserved: 86 to 88, then 89 to 91.
  static constexpr FieldDef AlternateMensTee = platform::field("AlternateMensTee", FieldType::Integer, 86);
  static constexpr FieldDef Unused88 = platform::reservedField("Unused88", 88, 1);
  static constexpr FieldDef AlternateLadiesTee = platform::field("AlternateLadiesTee", FieldType::Integer, 89);
  static constexpr FieldDef Unused91 = platform::reservedField("Unused91", 91, 1);
  // The four percentages lie back to back at 92, 94, 96 and 98, with no reserved byte between
  // them.
  static constexpr FieldDef MensPercent = platform::field("MensPercent", FieldType::Integer, 92);
  static constexpr FieldDef LadiesPercent = platform::field("LadiesPercent", FieldType::Integer, 94);
  static constexpr FieldDef AlternateMensPercent = platform::field("AlternateMensPercent", FieldType::Integer, 96);
  static constexpr FieldDef AlternateLadiesPercent = platform::field("AlternateLadiesPercent", FieldType::Integer, 98);
  static constexpr FieldDef NumFlights = platform::field("NumFlights", FieldType::Integer, 100);
  // Covers 102 + 208 = 310, the start of TeesPlayed.
  static constexpr FieldDef Unused102 = platform::reservedField("Unused102", 102, 208);
  static constexpr FieldDef TeesPlayed = platform::field("TeesPlayed", FieldType::Integer, 310);
  // This and the next four reserved ranges take 24 + 10 + 2 + 10 + 2 = 48 bytes, from 312 up to
  // ActiveRound at 360.
  static constexpr FieldDef Unused312 = platform::reservedField("Unused312", 312, 24);
  static constexpr FieldDef Unused336 = platform::reservedField("Unused336", 336, 10);
  static constexpr FieldDef Unused346 = platform::reservedField("Unused346", 346, 2);
  static constexpr FieldDef Unused348 = platform::reservedField("Unused348", 348, 10);
  static constexpr FieldDef Unused358 = platform::reservedField("Unused358", 358, 2);
  static constexpr FieldDef ActiveRound = platform::field("ActiveRound", FieldType::Integer, 360);
  static constexpr FieldDef Unused362 = platform::reservedField("Unused362", 362, 36);
  static constexpr FieldDef ScoreEntryTotal = platform::field("ScoreEntryTotal", FieldType::Integer, 398);
  static constexpr FieldDef IndextoHandicap = platform::field("IndextoHandicap", FieldType::Integer, 400);
  static constexpr FieldDef Unused402 = platform::reservedField("Unused402", 402, 16);
  static constexpr FieldDef PlayerRecords = platform::field("PlayerRecords", FieldType::Integer, 418);
  static constexpr FieldDef Unused420 = platform::reservedField("Unused420", 420, 1);
  // The date of round r starts at 421 + 8 * (r - 1), so round 4 is at 445. This is the one field
  // here that repeats by round.
  static constexpr FieldDef DateofRound = platform::field("DateofRound", FieldType::Date, 421, kRounds);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::converter::version8
