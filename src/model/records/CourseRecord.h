/*
 * Maps a course's fixed-size record to named fields, each with a type or text width, a byte offset
 * and, for arrays, an element count. The fields lie end to end without padding, so each offset is
 * the previous one plus that field's size. teeHole and teeSex turn tee, hole and sex numbers into
 * the element index of an array field. Moving or resizing a field shifts those behind it, and
 * records already stored would then be read wrongly.
 */
#pragma once
// A record of the course library ("<prefix>crs.dat"): one course with up to six tees.
// Tee-by-hole arrays hold element (t, h) at (h - 1) * 6 + (t - 1); tee-by-sex arrays hold
// element (t, s) at s * 6 + (t - 1) (sex 0 men, 1 ladies). An index outside the arrays
// gives element -1, which the record buffer never reads or writes.
#include "platform/runtime/RecordLayout.h"

namespace kr::model::records {

struct CourseRecord {
  using FieldDef = platform::FieldDef;
  using FieldType = platform::FieldType;
  // Equals the end of the last field: 1477 + 1749 = 3226.
  static constexpr int kSize = 3226;
  static constexpr int kTees = 6;
  static constexpr int kHoles = 18;
  // Differs from the marker in GolferRecord (11111), so each record type needs its own constant.
  static constexpr int kGuidAssignedMarker = 12345;

  static constexpr bool validTee(int tee) { return tee >= 1 && tee <= kTees; }
  static constexpr bool validHole(int hole) { return hole >= 1 && hole <= kHoles; }
  // Tees vary fastest: tee 2 on hole 3 is 2 * 6 + 1 = 13, and the last pair, tee 6 on hole 18, is
  // 17 * 6 + 5 = 107.
  static constexpr int teeHole(int tee, int hole) {
    return validTee(tee) && validHole(hole) ? (hole - 1) * kTees + (tee - 1) : -1;
  }
  // The six values for men come first: tee 3 for ladies is 6 + 2 = 8. A sex other than 0 or 1
  // gives -1, just like a bad tee.
  static constexpr int teeSex(int tee, int sex) {
    return validTee(tee) && (sex == 0 || sex == 1) ? sex * kTees + (tee - 1) : -1;
  }

  static constexpr FieldDef activeflag = platform::field("activeflag", FieldType::Integer, 0);
  static constexpr FieldDef HoleNumFlag = platform::field("HoleNumFlag", FieldType::Integer, 2);
  static constexpr FieldDef Name = platform::textField("Name", 4, 30);
  static constexpr FieldDef Address1 = platform::textField("Address1", 34, 30);
  static constexpr FieldDef Address2 = platform::textField("Address2", 64, 30);
  static constexpr FieldDef City = platform::textField("City", 94, 17);
  static constexpr FieldDef State = platform::textField("State", 111, 2);
  static constexpr FieldDef Zipcode = platform::textField("Zipcode", 113, 10);
  static constexpr FieldDef GolfPro = platform::textField("GolfPro", 123, 20);
  static constexpr FieldDef Phone = platform::textField("Phone", 143, 15);
  static constexpr FieldDef ActiveTees = platform::field("ActiveTees", FieldType::Byte, 158, kTees);
  static constexpr FieldDef ParsFlag = platform::field("ParsFlag", FieldType::Integer, 164);
  static constexpr FieldDef HandicapFlag = platform::field("HandicapFlag", FieldType::Integer, 166);
  static constexpr FieldDef TeeName = platform::textField("TeeName", 168, 7, kTees);
  static constexpr FieldDef TeeNameAbv = platform::textField("TeeNameAbv", 210, 1, kTees);
  // Twelve four-byte values in teeSex order: 216 + 12 * 4 = 264, where Slope starts.
  static constexpr FieldDef Rating = platform::field("Rating", FieldType::Single, 216, kTees * 2);
  static constexpr FieldDef Slope = platform::field("Slope", FieldType::Integer, 264, kTees * 2);
  // In teeHole order, 108 two-byte values take 216 bytes; element 13 lies at 288 + 26 = 314.
  static constexpr FieldDef HoleYard = platform::field("HoleYard", FieldType::Integer, 288, kTees* kHoles);
  static constexpr FieldDef YardOut = platform::field("YardOut", FieldType::Integer, 504, kTees);
  static constexpr FieldDef YardIn = platform::field("YardIn", FieldType::Integer, 516, kTees);
  static constexpr FieldDef YardTotal = platform::field("YardTotal", FieldType::Integer, 528, kTees);
  static constexpr FieldDef HolePar = platform::field("HolePar", FieldType::Integer, 540, kTees* kHoles);
  static constexpr FieldDef ParOut = platform::field("ParOut", FieldType::Integer, 756, kTees);
  static constexpr FieldDef ParIn = platform::field("ParIn", FieldType::Integer, 768, kTees);
  static constexpr FieldDef ParTotal = platform::field("ParTotal", FieldType::Integer, 780, kTees);
  static constexpr FieldDef HoleHandicap = platform::field("HoleHandicap", FieldType::Integer, 792, kTees* kHoles);
  static constexpr FieldDef StrkSqnc = platform::field("StrkSqnc", FieldType::Integer, 1008, kTees* kHoles);
  static constexpr FieldDef AVCourseNum = platform::field("AVCourseNum", FieldType::Integer, 1224);
  static constexpr FieldDef HoleNumber = platform::field("HoleNumber", FieldType::Integer, 1226, kTees* kHoles);
  static constexpr FieldDef YardsOrMeters = platform::field("YardsOrMeters", FieldType::Byte, 1442);
  // The single byte before it puts this two-byte value at an odd offset, so a plain C++ struct
  // with default alignment would not match the record.
  static constexpr FieldDef GuidMarker = platform::field("GUIDAssigned", FieldType::Integer, 1443);
  static constexpr FieldDef Guid = platform::textField("GUID", 1445, 32);
  // Fills the record up to kSize; a new field placed at its start must shorten it by the same
  // number of bytes.
  static constexpr FieldDef Reserved = platform::textField("reserved", 1477, 1749);

  static const platform::RecordLayout& layout();
};

}  // namespace kr::model::records
