/*
 * Builds the layout table of each record kind from the field constants of its struct and hands it
 * out by reference. Record buffers are constructed on these tables, and the files are opened with
 * the same ones, so buffer and file agree on size and offsets. Each table is a function-local
 * static: it is built on the first call, once even when threads race for it, and later calls
 * return the same object. The tables are constant, so callers share them without copying.
 */
#include "services/handicap/HandicapRecords.h"

namespace kr::services {

// Names the header's fields in the order of their offsets, from Version at 0 to WebOrgEmail, which
// ends at 967. The fields leave no gap and do not overlap, reserved ones included, so the list can
// be checked against the struct line by line. A constant added to the struct is not part of the
// table until it is named here too.
const platform::RecordLayout& AVRosterHeaderRecord::layout() {
  static const platform::RecordLayout table("AVRosterHeaderRecord", kSize,
                                            {Version,
                                             OrgName,
                                             OrgAddress,
                                             OrgPhone,
                                             Holes,
                                             Changed,
                                             Options,
                                             DefaultCourse,
                                             DefaultTees,
                                             Courses,
                                             CourseTees,
                                             DefaultMarks,
                                             DefaultRating,
                                             DefaultSlope,
                                             Default9Course,
                                             Default9Tees,
                                             Default9Marks,
                                             Default9Rating,
                                             Default9Slope,
                                             HomeCourse,
                                             HomeTees,
                                             AdjustmentDate,
                                             PreviousAdjustmentDate,
                                             SeasonDate,
                                             HistoryDate,
                                             CalculationMode,
                                             Percent,
                                             ScoresConsidered,
                                             ScoresNeeded,
                                             DropHigh,
                                             DropLow,
                                             MaxHandicap,
                                             Decimals,
                                             Truncate,
                                             OnlyTournamentScores,
                                             NoSlope,
                                             Stroke,
                                             HoleStroke,
                                             MaxIndex,
                                             SortColumns,
                                             SortDirections,
                                             MiscTextCaptions,
                                             MiscDateCaptions,
                                             MiscNumberCaptions,
                                             OnWeb,
                                             RosterGUID,
                                             MasterPassword,
                                             WebOrgName,
                                             WebOrgPhone,
                                             WebOrgEmail});
  return table;
}

// Covers all 2804 bytes of a golfer, again without a gap. The areas of unknown meaning and the
// long tail from byte 902 are listed as reserved fields, so every byte of the record belongs to
// some field. When a field is split or widened, its neighbours have to give up the same number of
// bytes, or the records already on disk would be read at wrong offsets.
const platform::RecordLayout& AVGolferRecord::layout() {
  static const platform::RecordLayout table("AVGolferRecord", kSize,
                                            {InUse,
                                             Print,
                                             Unknown3,
                                             IDNumber,
                                             FirstName,
                                             LastName,
                                             Sex,
                                             HomeAddress,
                                             WorkAddress,
                                             HomePhone,
                                             WorkPhone,
                                             FaxPhone,
                                             Email,
                                             GroupText,
                                             Flight,
                                             Group,
                                             Index,
                                             IndexText,
                                             Handicap,
                                             HandicapText,
                                             IndexChanged,
                                             Unknown438,
                                             NineCourse,
                                             NineTee,
                                             NineRating,
                                             NineSlope,
                                             NineAdjusted,
                                             ScoreCount,
                                             SeasonCount,
                                             AdjustmentCount,
                                             PreviousAdjustmentCount,
                                             MiscText1,
                                             MiscText2,
                                             MiscText3,
                                             MiscText4,
                                             MiscText5,
                                             MiscDate,
                                             MiscNumber,
                                             DueDate,
                                             DueAmount,
                                             DueNotes,
                                             Comments,
                                             OnInternet,
                                             GolferGUID,
                                             WebPassword,
                                             NineOnWeb,
                                             Reserve});
  return table;
}

// Describes a single entry of 49 bytes, not a record of a file: entries are stored inside a score
// list. The current score and the blank entry are buffers of this layout, which lets a score be
// edited on its own before it goes into the list.
const platform::RecordLayout& AVScoreEntry::layout() {
  static const platform::RecordLayout table(
      "AVScoreEntry", kSize,
      {Course, Tee, Rating, Slope, Played, HoleScores, Gross, Adjusted, Flags, Handicap, Kept, Stamp});
  return table;
}

// The list is one byte field instead of 300 times the fields of an entry. Entry k therefore has to
// be found by arithmetic: it starts at (k - 1) * 49, so entry 1 is at 0, entry 2 at 49 and entry
// 300 at 14651, ending with the record at 14700.
const platform::RecordLayout& AVScoreListRecord::layout() {
  static const platform::RecordLayout table("AVScoreListRecord", kSize, {Entries});
  return table;
}

}  // namespace kr::services
