#pragma once
// The 80-character entries of the course and tee lists a course library builds: a course
// entry ends in its record number as five digits, a tee entry in its tee digit.
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/RecordLayout.h"

namespace kr::model {

inline constexpr int kCourseListEntryWidth = 80;
inline constexpr int kListedTees = 5;  // tee 6 is kept in a course record but never listed

// The text cut or padded with blanks to the width.
std::string padTo(std::string_view text, long width);

// The course name padded or cut to 75 characters, then the record number as five digits.
std::string courseListEntry(std::string_view name, long courseNumber);

// The tee entries of the tees 1 to 5 in use of a course record, in tee order: all tees (the
// name in 78 characters), men's and ladies' (the name in 9, the rating "00.0", "/", the slope
// "000" and 61 blanks); each ends in the abbreviation's first character and the tee digit.
struct TeeListEntries {
  std::vector<std::string> mens, ladies, all;
};
TeeListEntries teeListEntries(const platform::RecordBuffer& course);

}  // namespace kr::model
