/*
 * Describes where each value of a signed-up player lies in the stored record, as constants that
 * name a type, a byte offset and an element count. The offsets are written out by hand and each
 * field begins where the one before it ends, so a change of width or count shifts everything after
 * it and breaks files already stored. The layout table gathers these constants for the code that
 * reads and writes buffers.
 */
#pragma once
// Record of a tournament-player file "X<nnnn>.K9G": one signed-up player per record, 3052
// bytes. Per-round arrays hold rounds 1..7 at elements 0..6.
#include "model/RoundArgument.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::model::records {

struct TournamentPlayerRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;

  // The closing reserved field makes up this size: 1019 + 2033 = 3052.
  static constexpr int kSize = 3052;
  static constexpr int kRounds = model::kRounds;
  static constexpr int kHoles = 18;
  static constexpr int kTrials = 24;

  static constexpr FieldDef RosterRecordPointer = platform::field("TourRosterRecordPointer", FieldType::Integer, 0);
  // Seven two-byte integers fill 2 to 15, which is why the next field starts at 16.
  static constexpr FieldDef TeamOn = platform::field("TourTeamOn", FieldType::Integer, 2, kRounds);
  static constexpr FieldDef TeamPositionIn = platform::field("TourTeamPositionIn", FieldType::Integer, 16, kRounds);
  // bit 0: locked on the team; bit 1: score transferred to the handicap product
  static constexpr FieldDef RoundFlags = platform::field("RoundFlags", FieldType::Integer, 30, kRounds);
  static constexpr FieldDef Reserved44 = platform::reservedField("Reserved44", 44, 14);
  static constexpr FieldDef Index = platform::field("TourIndex", FieldType::Single, 58, kRounds);
  static constexpr FieldDef GrossHandicap = platform::field("TourGrossHandicap", FieldType::Single, 86, kRounds);
  static constexpr FieldDef Quota = platform::field("TourQuota", FieldType::Single, 114, kRounds);
  static constexpr FieldDef Flight = platform::textField("TourFlight", 142, 1, kRounds);
  static constexpr FieldDef GroupTee = platform::field("TourGroupTee", FieldType::Integer, 149, kRounds);
  static constexpr FieldDef PreferredTime = platform::field("TourPreferredTime", FieldType::Integer, 163, kRounds);
  static constexpr FieldDef Cart = platform::field("TourCart", FieldType::Integer, 177, kRounds);
  // One 12-character text per round; round 3 starts at 191 + 2 * 12 = 215.
  static constexpr FieldDef ReportFlags = platform::textField("TourReportFlags", 191, 12, kRounds);
  static constexpr FieldDef GroupText = platform::textField("TourGroupText", 275, 20, kRounds);
  static constexpr FieldDef ReservedA = platform::field("ReservedA", FieldType::Integer, 415, kRounds);
  static constexpr FieldDef ReservedB = platform::field("ReservedB", FieldType::Integer, 429, kRounds);
  // Element (round - 1) * 18 + (hole - 1); 0 = no score, 99 or more = forfeited hole.
  static constexpr FieldDef HoleScores = platform::field("HoleScores", FieldType::Integer, 443, kRounds* kHoles);
  static constexpr FieldDef TypedTotal = platform::field("TypedTotal", FieldType::Integer, 695, kRounds);
  static constexpr FieldDef TypedAdjusted = platform::field("TypedAdjusted", FieldType::Integer, 709, kRounds);
  static constexpr FieldDef Putts = platform::field("TourPutts", FieldType::Integer, 723, kRounds);
  static constexpr FieldDef Fairways = platform::field("TourFairways", FieldType::Integer, 737, kRounds);
  static constexpr FieldDef Greens = platform::field("TourGreens", FieldType::Integer, 751, kRounds);
  // Currency takes eight bytes, so seven rounds reach from 765 to 821.
  static constexpr FieldDef Earnings = platform::field("TourEarnings", FieldType::Currency, 765, kRounds);
  // Counted by trial, unlike the per-round arrays around it: 24 integers, 48 bytes.
  static constexpr FieldDef TeamOnInTrial = platform::field("TourTeamOnInTrial", FieldType::Integer, 821, kTrials);
  static constexpr FieldDef MiscInTourText = platform::textField("TourMiscInTourText", 869, 30, 5);
  static constexpr FieldDef Reserved = platform::reservedField("Reserved", 1019, 2033);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::model::records
