/*
 * Builds fixed-width list lines that carry their key at the end, so the record number or tee digit
 * sits at the same place whatever the length of the name.
 */
#include "model/CourseListEntries.h"

#include "model/records/CourseRecord.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"

namespace kr::model {

using platform::Format;
using records::CourseRecord;

std::string padTo(std::string_view text, long width) {
  return platform::Left(std::string(text) + platform::Space(width), width);
}

std::string courseListEntry(std::string_view name, long courseNumber) {
  return padTo(name, 75) + Format(static_cast<double>(courseNumber), "00000");
}

TeeListEntries teeListEntries(const platform::RecordBuffer& course) {
  TeeListEntries lists;
  const auto ratingAndSlope = [&course](int t, int s) {
    return Format(course.single(CourseRecord::Rating, CourseRecord::teeSex(t, s)), "00.0") + "/" +
           Format(course.integer(CourseRecord::Slope, CourseRecord::teeSex(t, s)), "000");
  };
  for (int t = 1; t <= kListedTees; ++t) {
    // A tee not in use is left out, so a list position is not a tee number: with tees 1 and 3 in
    // use, the second entry ends in 3.
    if (course.byte(CourseRecord::ActiveTees, t - 1) == 0) continue;
    const std::string name = course.text(CourseRecord::TeeName, t - 1);
    const std::string tail = course.text(CourseRecord::TeeNameAbv, t - 1) + std::to_string(t);
    lists.all.push_back(padTo(name, 78) + tail);
    // The 9 of the name, the 8 of a text such as "72.5/113" and 61 blanks make 78, the column
    // where the tail starts in all three lists.
    lists.mens.push_back(padTo(name, 9) + ratingAndSlope(t, 0) + platform::Space(61) + tail);
    lists.ladies.push_back(padTo(name, 9) + ratingAndSlope(t, 1) + platform::Space(61) + tail);
  }
  return lists;
}

}  // namespace kr::model
