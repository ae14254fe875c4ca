/*
 * Describes the stored form of a tournament's settings: counts, options, per-round courses and
 * dates, tee-group tables, flight ranges and identifier. Each constant gives a field's type,
 * offset and element count, and the layout table collects them for the record buffers. Fields lie
 * end to end, and two shorter forms of the record stop at a field boundary, so the offsets are a
 * file format that cannot be reordered. Tee-group tables share a single index function, which
 * keeps the element for a sex, group and round the same in all of them.
 */
#pragma once
// Record 1 of a tournament control file "X<nnnn>.K9C" or of the template "Default.K9C".
// Tee-group arrays hold element (sex, group, round) at (round - 1) * 10 + (group - 1) * 2 + sex;
// an index outside the arrays gives element -1, which the record buffer never reads or writes.
#include "model/RoundArgument.h"
#include "platform/runtime/RecordLayout.h"

namespace kr::model::records {

struct TournamentRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  // The last field is a two-byte integer at 1242, which ends the record at 1244.
  static constexpr int kSize = 1244;
  // The converter's form of the record: the fields up to and including the Peoria holes.
  static constexpr int kConverterSize = 946;
  // The transfer program's form: every field before the identifier flag.
  static constexpr int kTransferSize = 1208;
  static constexpr int kRounds = model::kRounds;
  // Seven rounds of five groups for two sexes make the 70 elements of the tee tables below; that
  // 70 is written as a number there and has to change along with these counts.
  static constexpr int kTeeGroups = 5;
  static constexpr int kFlights = 26;
  static constexpr int kGuidAssignedMarker = 11111;
  static constexpr int kCarryDecimalsMarker = 1234;

  // Sex is 0 or 1, while group and round count from 1. Sex 1, group 3, round 2 gives 10 + 4 + 1 =
  // 15; the highest, sex 1, group 5, round 7, gives 60 + 8 + 1 = 69. Without the range check a
  // group of 6 would land silently on the next round's first group.
  static constexpr int teeGroup(int sex, int group, int round) {
    return (sex == 0 || sex == 1) && group >= 1 && group <= kTeeGroups && model::validRound(round)
               ? (round - 1) * 10 + (group - 1) * 2 + sex
               : -1;
  }

  static constexpr FieldDef Name = platform::textField("Name", 0, 50);
  static constexpr FieldDef NumRounds = platform::field("NumRounds", FieldType::Integer, 50);
  static constexpr FieldDef NumTeams = platform::field("NumTeams", FieldType::Integer, 52);
  static constexpr FieldDef NumPlayersPerTeam = platform::field("NumPlayersPerTeam", FieldType::Integer, 54);
  static constexpr FieldDef NumFlights = platform::field("NumFlights", FieldType::Integer, 56);
  static constexpr FieldDef NumTeamFlights = platform::field("NumTeamFlights", FieldType::Integer, 58);
  static constexpr FieldDef NumTeesMenPlay = platform::field("NumTeesMenPlay", FieldType::Integer, 60);
  static constexpr FieldDef NumTeesLadiesPlay = platform::field("NumTeesLadiesPlay", FieldType::Integer, 62);
  static constexpr FieldDef RoundType = platform::field("RoundType", FieldType::Integer, 64);
  static constexpr FieldDef IndextoHandicap = platform::field("IndextoHandicap", FieldType::Boolean, 66);
  static constexpr FieldDef HandicapDecimalPlaces = platform::field("HandicapDecimalPlaces", FieldType::Boolean, 68);
  static constexpr FieldDef ScoreEntryTotal = platform::field("ScoreEntryTotal", FieldType::Boolean, 70);
  static constexpr FieldDef RCGAESC = platform::field("RCGAESC", FieldType::Boolean, 72);
  static constexpr FieldDef TeamHandicapOption = platform::field("TeamHandicapOption", FieldType::Integer, 74);
  static constexpr FieldDef TeamHandicapPercent = platform::field("TeamHandicapPercent", FieldType::Single, 76);
  static constexpr FieldDef PointQuotaOption = platform::field("PointQuotaOption", FieldType::Integer, 80);
  static constexpr FieldDef PointQuotaFromHandicap = platform::field("PointQuotaFromHandicap", FieldType::Integer, 82);
  // The element is strokes from par plus 5, so par is element 4 + 1 = 5 and one under is element
  // 4.
  static constexpr FieldDef PointsGiven = platform::field("PointsGiven", FieldType::Integer, 84, 11);  // -5..5
  static constexpr FieldDef PositionOption = platform::field("PositionOption", FieldType::Integer, 106);
  // Dates take eight bytes each, so seven rounds reach from 108 to 164.
  static constexpr FieldDef DateofRound = platform::field("DateofRound", FieldType::Date, 108, kRounds);
  static constexpr FieldDef CourseNumberPlayed =
      platform::field("CourseNumberPlayed", FieldType::Integer, 164, kRounds);
  // The three tee tables are parallel: one teeGroup index picks the tee, its percentage and its
  // adjustment. Elements are two bytes here and four in the other two.
  static constexpr FieldDef TeeNumberPlayed = platform::field("TeeNumberPlayed", FieldType::Integer, 178, 70);
  static constexpr FieldDef TeeHandicapPercent = platform::field("TeeHandicapPercent", FieldType::Single, 318, 70);
  static constexpr FieldDef TeeHandicapAdjustment =
      platform::field("TeeHandicapAdjustment", FieldType::Single, 598, 70);
  static constexpr FieldDef ActiveRound = platform::field("ActiveRound", FieldType::Integer, 878);
  static constexpr FieldDef ShowTeamsonSheet = platform::field("ShowTeamsonSheet", FieldType::Integer, 880);
  static constexpr FieldDef SheetColumnSorted = platform::field("SheetColumnSorted", FieldType::Integer, 882, 3);
  static constexpr FieldDef SheetColumnSortedHow = platform::field("SheetColumnSortedHow", FieldType::Boolean, 888, 3);
  static constexpr FieldDef TeeTimeStartOption = platform::field("TeeTimeStartOption", FieldType::Integer, 894);
  static constexpr FieldDef TeeTimeInc = platform::field("TeeTimeInc", FieldType::Single, 896);
  static constexpr FieldDef TeeTimeIncEveryXTeams = platform::field("TeeTimeIncEveryXTeams", FieldType::Integer, 900);
  static constexpr FieldDef PlayerFlightsDeterminedBy =
      platform::field("PlayerFlightsDeterminedBy", FieldType::Integer, 902);
  static constexpr FieldDef TeamFlightsDeterminedBy =
      platform::field("TeamFlightsDeterminedBy", FieldType::Integer, 904);
  static constexpr FieldDef NumTrials = platform::field("NumTrials", FieldType::Integer, 906);
  static constexpr FieldDef ActiveTrial = platform::field("ActiveTrial", FieldType::Integer, 908);
  // Ends at 910 + 18 * 2 = 946, where the converter's form stops; what follows is absent from that
  // form.
  static constexpr FieldDef PeoriaHole = platform::field("PeoriaHole", FieldType::Integer, 910, 18);
  static constexpr FieldDef TeamSheetColumnSorted =
      platform::field("TeamSheetColumnSorted", FieldType::Integer, 946, 3);
  static constexpr FieldDef TeamSheetColumnSortedHow =
      platform::field("TeamSheetColumnSortedHow", FieldType::Boolean, 952, 3);
  static constexpr FieldDef HandicapMax = platform::field("HandicapMax", FieldType::Single, 958, 2);
  // The layout holds this field under the name "version".
  static constexpr FieldDef VersionStamp = platform::textField("version", 966, 4);
  static constexpr FieldDef TeamNamesMat = platform::textField("TeamNamesMat", 970, 30);
  // One four-byte Single per flight: 26 of them take 104 bytes, so this table ends at 1104 and the
  // team table at 1208.
  static constexpr FieldDef PlayerFlightRange = platform::field("PlayerFlightRange", FieldType::Single, 1000, kFlights);
  static constexpr FieldDef TeamFlightRange = platform::field("TeamFlightRange", FieldType::Single, 1104, kFlights);
  // Starts exactly at kTransferSize, so the transfer program's form has neither this field nor the
  // two after it.
  static constexpr FieldDef GuidMarker = platform::field("GUIDAssigned", FieldType::Integer, 1208);
  static constexpr FieldDef Guid = platform::textField("GUID", 1210, 32);
  static constexpr FieldDef HandicapCarryDecimals = platform::field("HandicapCarryDecimals", FieldType::Integer, 1242);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::model::records
