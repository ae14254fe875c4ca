/*
 * Fixes the byte position, type and repeat count of each field in the roster files, so that
 * buffers can be read and written by field constant instead of by number. Each struct holds only
 * constants and a `layout()` that gathers them into a table; no object of these types carries
 * data. A buffer made from that table holds the bytes, and the constants select a part of it.
 * Offsets count from 0 and the fields follow each other without padding, so a changed width would
 * shift everything behind it and misread existing files.
 */
#pragma once
// The handicap product's roster files, one layout table per record: the roster header
// "<roster>.av5" (967 bytes, record 1), the golfers "<roster>.avg" (2804 bytes, one per
// record) and the score lists "<roster>.avs" (record n belongs to golfer n: 300 score
// entries of 49 bytes, newest first). Areas the suite does not interpret are reserved fields,
// so a record read and written back keeps their bytes.
#include "platform/runtime/RecordLayout.h"

namespace kr::services {

// Settings of the whole roster. The score routines take their dates from here, and the handicap
// and course texts take the calculation mode, the number of holes and the home course.
struct AVRosterHeaderRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  // The end of the last field: WebOrgEmail starts at 907 and is 60 wide.
  static constexpr int kSize = 967;
  // Headers below this version are upgraded to kUpgradedVersion when an export visits them.
  static constexpr int kUpgradeBelowVersion = 20060;
  // Must fit the two-byte Version field, whose largest value is 32767.
  static constexpr int kUpgradedVersion = 20070;

  static constexpr FieldDef Version = platform::field("Version", FieldType::Integer, 0);
  static constexpr FieldDef OrgName = platform::textField("OrgName", 2, 40);
  // Three lines of 30 characters at 42, 72 and 102, ending where OrgPhone starts.
  static constexpr FieldDef OrgAddress = platform::textField("OrgAddress", 42, 30, 3);
  static constexpr FieldDef OrgPhone = platform::textField("OrgPhone", 132, 20);
  // CourseHandicapText takes 9 as a nine-hole roster, with halved maximum values; any other number
  // counts as eighteen holes.
  static constexpr FieldDef Holes = platform::field("Holes", FieldType::Byte, 152);
  static constexpr FieldDef Changed = platform::field("Changed", FieldType::Byte, 153);
  static constexpr FieldDef Options = platform::field("Options", FieldType::Long, 154);
  static constexpr FieldDef DefaultCourse = platform::field("DefaultCourse", FieldType::Integer, 158);
  static constexpr FieldDef DefaultTees = platform::field("DefaultTees", FieldType::Integer, 160, 2);  // men, ladies
  // Five numbers of two bytes each, at 164 to 172; the tees of these courses follow in CourseTees.
  static constexpr FieldDef Courses = platform::field("Courses", FieldType::Integer, 164, 5);
  // Men's tees of courses 1 to 5, then ladies' tees of courses 1 to 5.
  static constexpr FieldDef CourseTees = platform::field("CourseTees", FieldType::Integer, 174, 10);
  // Reserved, so these two bytes are carried along without being interpreted.
  static constexpr FieldDef DefaultMarks = platform::reservedField("DefaultMarks", 194, 2);
  static constexpr FieldDef DefaultRating = platform::field("DefaultRating", FieldType::Single, 196);
  static constexpr FieldDef DefaultSlope = platform::field("DefaultSlope", FieldType::Byte, 200);
  static constexpr FieldDef Default9Course = platform::field("Default9Course", FieldType::Integer, 201);
  static constexpr FieldDef Default9Tees = platform::field("Default9Tees", FieldType::Integer, 203, 2);
  static constexpr FieldDef Default9Marks = platform::reservedField("Default9Marks", 207, 2);
  // A four-byte number at an odd offset: the record is packed, so an ordinary C++ struct with its
  // padding could not be laid over it.
  static constexpr FieldDef Default9Rating = platform::field("Default9Rating", FieldType::Single, 209);
  static constexpr FieldDef Default9Slope = platform::field("Default9Slope", FieldType::Byte, 213);
  static constexpr FieldDef HomeCourse = platform::field("HomeCourse", FieldType::Integer, 214);
  // Element 0 is the men's tee at 216, element 1 the ladies' tee at 218; CourseNameWithTees reads
  // both by these indexes.
  static constexpr FieldDef HomeTees = platform::field("HomeTees", FieldType::Integer, 216, 2);
  // Each date takes eight bytes, so the four dates fill 220 to 251.
  static constexpr FieldDef AdjustmentDate = platform::field("AdjustmentDate", FieldType::Date, 220);
  static constexpr FieldDef PreviousAdjustmentDate = platform::field("PreviousAdjustmentDate", FieldType::Date, 228);
  static constexpr FieldDef SeasonDate = platform::field("SeasonDate", FieldType::Date, 236);
  static constexpr FieldDef HistoryDate = platform::field("HistoryDate", FieldType::Date, 244);
  // Values below 100 compute the course handicap from the golfer's index and the slope; from 100
  // up, the golfer's handicap is used and the slope plays no part.
  static constexpr FieldDef CalculationMode = platform::field("CalculationMode", FieldType::Byte, 252);
  static constexpr FieldDef Percent = platform::field("Percent", FieldType::Single, 253);
  static constexpr FieldDef ScoresConsidered = platform::field("ScoresConsidered", FieldType::Integer, 257);
  static constexpr FieldDef ScoresNeeded = platform::field("ScoresNeeded", FieldType::Integer, 259);
  // Thirty two-byte numbers, 60 bytes in all, so DropLow starts at 261 + 60 = 321.
  static constexpr FieldDef DropHigh = platform::field("DropHigh", FieldType::Integer, 261, 30);
  static constexpr FieldDef DropLow = platform::field("DropLow", FieldType::Integer, 321, 30);
  static constexpr FieldDef MaxHandicap = platform::field("MaxHandicap", FieldType::Integer, 381, 2);  // men, women
  static constexpr FieldDef Decimals = platform::field("Decimals", FieldType::Integer, 385);
  static constexpr FieldDef Truncate = platform::field("Truncate", FieldType::Integer, 387);
  static constexpr FieldDef OnlyTournamentScores = platform::field("OnlyTournamentScores", FieldType::Integer, 389);
  static constexpr FieldDef NoSlope = platform::field("NoSlope", FieldType::Integer, 391);
  static constexpr FieldDef Stroke = platform::field("Stroke", FieldType::Integer, 393);
  static constexpr FieldDef HoleStroke = platform::field("HoleStroke", FieldType::Integer, 395, 3);
  static constexpr FieldDef MaxIndex = platform::field("MaxIndex", FieldType::Single, 401, 2);  // men, women
  static constexpr FieldDef SortColumns = platform::field("SortColumns", FieldType::Integer, 409, 3);
  static constexpr FieldDef SortDirections = platform::field("SortDirections", FieldType::Integer, 415, 3);
  // Twenty captions of 12 characters take 240 bytes, up to 661, where the date captions begin.
  static constexpr FieldDef MiscTextCaptions = platform::textField("MiscTextCaptions", 421, 12, 20);
  static constexpr FieldDef MiscDateCaptions = platform::textField("MiscDateCaptions", 661, 12, 5);
  static constexpr FieldDef MiscNumberCaptions = platform::textField("MiscNumberCaptions", 721, 12, 5);
  static constexpr FieldDef OnWeb = platform::field("OnWeb", FieldType::Integer, 781);
  // Exactly the 32 hex digits of a GUID, without braces or dashes.
  static constexpr FieldDef RosterGUID = platform::textField("RosterGUID", 783, 32);
  static constexpr FieldDef MasterPassword = platform::textField("MasterPassword", 815, 12);
  static constexpr FieldDef WebOrgName = platform::textField("WebOrgName", 827, 40);
  static constexpr FieldDef WebOrgPhone = platform::textField("WebOrgPhone", 867, 40);
  static constexpr FieldDef WebOrgEmail = platform::textField("WebOrgEmail", 907, 60);

  static const platform::RecordLayout& layout();
};

// One golfer with personal data, current index and handicap, the held nine and the score counts.
// The scores themselves are in the score list of the same record number, so the two files must
// keep the same order.
struct AVGolferRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  // Reserve closes the record: 902 + 1902 = 2804.
  static constexpr int kSize = 2804;

  static constexpr FieldDef InUse = platform::field("InUse", FieldType::Integer, 0);
  static constexpr FieldDef Print = platform::field("Print", FieldType::Byte, 2);
  static constexpr FieldDef Unknown3 = platform::reservedField("Unknown3", 3, 1);
  static constexpr FieldDef IDNumber = platform::field("IDNumber", FieldType::Long, 4);
  static constexpr FieldDef FirstName = platform::textField("FirstName", 8, 11);
  // Wider than the web password, so the roster upgrade copies only bytes 19 to 30 of this field.
  static constexpr FieldDef LastName = platform::textField("LastName", 19, 16);
  // Any value other than 1 is treated as a man when the maximum and the tee slope are chosen.
  static constexpr FieldDef Sex = platform::field("Sex", FieldType::Byte, 35);  // 1 woman
  static constexpr FieldDef HomeAddress = platform::textField("HomeAddress", 36, 30, 4);
  static constexpr FieldDef WorkAddress = platform::textField("WorkAddress", 156, 30, 4);
  static constexpr FieldDef HomePhone = platform::textField("HomePhone", 276, 20);
  static constexpr FieldDef WorkPhone = platform::textField("WorkPhone", 296, 20);
  static constexpr FieldDef FaxPhone = platform::textField("FaxPhone", 316, 20);
  static constexpr FieldDef Email = platform::textField("Email", 336, 60);
  static constexpr FieldDef GroupText = platform::textField("GroupText", 396, 20);
  static constexpr FieldDef Flight = platform::textField("Flight", 416, 1);
  static constexpr FieldDef Group = platform::field("Group", FieldType::Byte, 417);
  // Counts only while IndexText holds something other than blanks or a lone "*"; otherwise
  // CourseHandicapText ignores the number and takes the maximum.
  static constexpr FieldDef Index = platform::field("Index", FieldType::Single, 418);
  static constexpr FieldDef IndexText = platform::textField("IndexText", 422, 5);
  // Tied to HandicapText in the same way, and read in the custom calculation modes.
  static constexpr FieldDef Handicap = platform::field("Handicap", FieldType::Single, 427);
  static constexpr FieldDef HandicapText = platform::textField("HandicapText", 431, 6);
  static constexpr FieldDef IndexChanged = platform::field("IndexChanged", FieldType::Byte, 437);
  static constexpr FieldDef Unknown438 = platform::reservedField("Unknown438", 438, 8);
  // The held nine: a nine-hole score waiting for a second nine; adjusted 0 = none held.
  static constexpr FieldDef NineCourse = platform::field("NineCourse", FieldType::Integer, 446);
  static constexpr FieldDef NineTee = platform::field("NineTee", FieldType::Byte, 448);
  static constexpr FieldDef NineRating = platform::field("NineRating", FieldType::Single, 449);
  static constexpr FieldDef NineSlope = platform::field("NineSlope", FieldType::Byte, 453);
  static constexpr FieldDef NineAdjusted = platform::field("NineAdjusted", FieldType::Byte, 454);
  // The counts are stored here but the scores in another file, so after a score routine both the
  // golfer and the score list have to be saved.
  static constexpr FieldDef ScoreCount = platform::field("ScoreCount", FieldType::Integer, 455);
  static constexpr FieldDef SeasonCount = platform::field("SeasonCount", FieldType::Integer, 457);
  static constexpr FieldDef AdjustmentCount = platform::field("AdjustmentCount", FieldType::Integer, 459);
  static constexpr FieldDef PreviousAdjustmentCount =
      platform::field("PreviousAdjustmentCount", FieldType::Integer, 461);
  // The five texts have different widths, which is why they are separate fields and not one
  // repeated field.
  static constexpr FieldDef MiscText1 = platform::textField("MiscText1", 463, 30);
  static constexpr FieldDef MiscText2 = platform::textField("MiscText2", 493, 20);
  static constexpr FieldDef MiscText3 = platform::textField("MiscText3", 513, 20);
  static constexpr FieldDef MiscText4 = platform::textField("MiscText4", 533, 10);
  static constexpr FieldDef MiscText5 = platform::textField("MiscText5", 543, 10);
  // Two dates of eight bytes, at 553 and 561.
  static constexpr FieldDef MiscDate = platform::field("MiscDate", FieldType::Date, 553, 2);
  // Five amounts of eight bytes, from 569 up to DueDate at 609.
  static constexpr FieldDef MiscNumber = platform::field("MiscNumber", FieldType::Currency, 569, 5);
  static constexpr FieldDef DueDate = platform::field("DueDate", FieldType::Date, 609);
  static constexpr FieldDef DueAmount = platform::field("DueAmount", FieldType::Currency, 617);
  static constexpr FieldDef DueNotes = platform::textField("DueNotes", 625, 30);
  static constexpr FieldDef Comments = platform::textField("Comments", 655, 200);
  // The roster upgrade sets this to 1 for every golfer.
  static constexpr FieldDef OnInternet = platform::field("OnInternet", FieldType::Integer, 855);
  static constexpr FieldDef GolferGUID = platform::textField("GolferGUID", 857, 32);
  static constexpr FieldDef WebPassword = platform::textField("WebPassword", 889, 12);
  // 1 once the web export has placed the held nine on the website.
  static constexpr FieldDef NineOnWeb = platform::field("NineOnWeb", FieldType::Byte, 901);
  // A new field can be cut from this area only if offset and width here change by the same amount,
  // so that the record still ends at 2804.
  static constexpr FieldDef Reserve = platform::reservedField("Reserve", 902, 1902);

  static const platform::RecordLayout& layout();
};

// One entry of a score list.
struct AVScoreEntry {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  // Also the step from one entry to the next in a score list; Stamp ends it at 41 + 8 = 49.
  static constexpr int kSize = 49;

  static constexpr FieldDef Course = platform::field("Course", FieldType::Integer, 0);  // 0 = away course
  static constexpr FieldDef Tee = platform::field("Tee", FieldType::Byte, 2);
  static constexpr FieldDef Rating = platform::field("Rating", FieldType::Single, 3);
  // One byte is enough, as slope ratings run from 55 to 155.
  static constexpr FieldDef Slope = platform::field("Slope", FieldType::Byte, 7);
  static constexpr FieldDef Played = platform::field("Played", FieldType::Date, 8);
  // One byte per hole: hole 1 is at 16 and hole 18 at 33.
  static constexpr FieldDef HoleScores = platform::field("HoleScores", FieldType::Byte, 16, 18);
  static constexpr FieldDef Gross = platform::field("Gross", FieldType::Byte, 34);
  static constexpr FieldDef Adjusted = platform::field("Adjusted", FieldType::Byte, 35);
  // 1 "*" used in the handicap, 2 "T", 4 "C", 8 "A", 16 "I" on the internet, 32 "P",
  // 128 considered in the current calculation.
  static constexpr FieldDef Flags = platform::field("Flags", FieldType::Byte, 36);
  static constexpr FieldDef Handicap = platform::field("Handicap", FieldType::Integer, 37);
  static constexpr FieldDef Kept = platform::reservedField("Kept", 39, 2);
  // A blank entry has 0 here, while its Played holds the current date.
  static constexpr FieldDef Stamp = platform::field("Stamp", FieldType::Date, 41);

  static const platform::RecordLayout& layout();
};

// A score list: the entries one after the other.
struct AVScoreListRecord {
  // A fixed capacity: the record keeps its full size however few scores are filled in.
  static constexpr int kEntries = 300;
  // 300 * 49 = 14700 bytes per golfer.
  static constexpr int kSize = kEntries * AVScoreEntry::kSize;

  // The entries' bytes; a list the file does not hold reads as zeros.
  static constexpr platform::FieldDef Entries = platform::field("Entries", platform::FieldType::Byte, 0, kSize);

  // The table knows only the one byte field; the fields within an entry come from the layout of
  // AVScoreEntry.
  static const platform::RecordLayout& layout();
};

}  // namespace kr::services
