/*
 * Maps one player's entry in a tournament: the golfer it refers to, team and flight, scores,
 * earnings and per-round statistics. Arrays are stored inline, so an element's byte is the field's
 * start plus its index times the element size. The ranges are contiguous, and a change to kRounds
 * or kTrials would move the fields behind the arrays.
 */
#pragma once
// A record of a version-8 tournament player file "X<nnnn>.KRG". Fields of four values hold
// rounds 1 to 4; the hole scores hold holes 1..18 of round 1, then of round 2, and so on.
#include "platform/runtime/RecordLayout.h"

namespace kr::converter::version8 {

struct TournamentPlayerRecord8 {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  static constexpr int kSize = 2141;
  static constexpr int kRounds = 4;
  static constexpr int kTrials = 24;

  static constexpr FieldDef GolferRecord = platform::field("GolferRecord", FieldType::Long, 0);  // 0 or less: empty
  static constexpr FieldDef LockWord = platform::field("LockWord", FieldType::Integer, 4);       // bit 1: locked
  static constexpr FieldDef CartWord = platform::field("CartWord", FieldType::Integer, 6);       // bit 2: cart
  static constexpr FieldDef PreferredTime = platform::field("PreferredTime", FieldType::Integer, 8);
  // Counted by trial, not by round: 24 two-byte values fill bytes 10 to 57, and Team follows at
  // 58.
  static constexpr FieldDef TeamInTrial = platform::field("TeamInTrial", FieldType::Integer, 10, kTrials);
  static constexpr FieldDef Team = platform::field("Team", FieldType::Integer, 58, kRounds);
  static constexpr FieldDef Unused66 = platform::reservedField("Unused66", 66, 8);
  static constexpr FieldDef Flight = platform::field("Flight", FieldType::Integer, 74, kRounds);  // counted from 1
  static constexpr FieldDef TeeGroup = platform::field("TeeGroup", FieldType::Integer, 82);
  static constexpr FieldDef Unused84 = platform::reservedField("Unused84", 84, 24);
  // Hole h of round r has the zero-based index 18 * (r - 1) + h - 1. Hole 1 of round 2 is index
  // 18, at byte 108 + 36 = 144.
  static constexpr FieldDef HoleScores = platform::field("HoleScores", FieldType::Integer, 108, 18 * kRounds);
  // Front nine, back nine and total of each round.
  static constexpr FieldDef NineTotals = platform::field("NineTotals", FieldType::Integer, 252, 3 * kRounds);
  static constexpr FieldDef Unused276 = platform::reservedField("Unused276", 276, 144);
  static constexpr FieldDef AdjustedScore = platform::field("AdjustedScore", FieldType::Integer, 420, kRounds);
  static constexpr FieldDef Unused428 = platform::reservedField("Unused428", 428, 456);
  static constexpr FieldDef Unused884 = platform::reservedField("Unused884", 884, 20);
  // Currency values take 8 bytes each: 904 + 32 = 936, where the texts begin.
  static constexpr FieldDef Earnings = platform::field("Earnings", FieldType::Currency, 904, kRounds);
  // Three texts of 5 characters, matching the three captions in MiscInTourTextCaption.
  static constexpr FieldDef MiscInTourText = platform::textField("MiscInTourText", 936, 5, 3);
  static constexpr FieldDef Index = platform::field("Index", FieldType::Single, 951, kRounds);
  static constexpr FieldDef Handicap = platform::field("Handicap", FieldType::Single, 967, kRounds);
  // Twelve characters for each round; those of round 2 start at 995.
  static constexpr FieldDef ReportFlags = platform::textField("ReportFlags", 983, 12, kRounds);
  static constexpr FieldDef Unused1031 = platform::reservedField("Unused1031", 1031, 32);
  // Putts, fairways and greens take one byte per round, unlike the two-byte scores.
  static constexpr FieldDef Putts = platform::field("Putts", FieldType::Byte, 1063, kRounds);
  static constexpr FieldDef Fairways = platform::field("Fairways", FieldType::Byte, 1067, kRounds);
  static constexpr FieldDef Greens = platform::field("Greens", FieldType::Byte, 1071, kRounds);
  static constexpr FieldDef Unused1075 = platform::reservedField("Unused1075", 1075, 66);
  // Ends at 1141 + 1000 = 2141, which is kSize.
  static constexpr FieldDef Unused1141 = platform::reservedField("Unused1141", 1141, 1000);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::converter::version8
