#pragma once
// The holes a course plays, as its record's number-of-holes flag stores them (18, 9 and -9)
// and as the course lists show them.
#include <string>

namespace kr::model {

// "18", "9F" (holes 1 to 9) or "9B" (holes 10 to 18).
enum class CourseHoles { Eighteen, FrontNine, BackNine };
std::string courseHolesText(CourseHoles holes);

// The flag 9 is the front nine, -9 the back nine, any other value eighteen holes.
CourseHoles courseHolesOfFlag(int holeNumFlag);

}  // namespace kr::model
