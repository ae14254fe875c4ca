#pragma once
// The rules of the course window ("Add Course" / "Edit Course") without its controls: the
// number-of-holes options, the texts of a course, the tee list, and what OK does to the course
// buffer before the course may be saved.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "main/courses/CourseTeeRules.h"

namespace kr::model {
class CourseClass;
}

namespace kr::main {

// The options of "Number of Holes": 0 "Eighteen Holes (1-18)", 1 "Nine Holes (1-9)",
// 2 "Nine Holes (10-18)"; stored as 18, 9 and -9.
int holesOptionOf(int holeNumFlag);
int holeNumFlagOf(int option);
CourseHoles courseHolesOf(int option);
// The option a new course starts with.
int newCourseOption(bool allow18HoleCourses);

// The eight texts of a course as the window edits them.
struct CourseTexts {
  std::string name, address1, address2, city, state, zipcode, phone, golfPro;
};
CourseTexts readCourseTexts(const model::CourseClass& course);
// Stores the texts (cut to the record's widths) and the number of holes.
void storeCourse(model::CourseClass& course, const CourseTexts& texts, int holesOption);

// One row of the tee list.
inline constexpr int kCourseTees = 5;
struct TeeListRow {
  int tee = 0;
  bool active = false;
  std::string name;  // "Blue - B"
  std::string teeName;
  std::string mensRating, mensSlope, ladiesRating, ladiesSlope;
};
// Tees 1 to 5, the active ones first, each group by name.
std::vector<TeeListRow> teeListRows(model::CourseClass& course);

inline constexpr const char* kNoActiveTee =
    "At least one tee must be active before the course can be saved. Edit at least one teebox and activate it.  "
    "OR click CANCEL to not save the course.";

// OK of the course window on the buffer: a tee with a rating and no slope (50 or less) gets
// slope 113, and the pars and hole-handicap flags follow the first hole of the course. True
// when at least one tee is active, so that the course may be saved.
bool acceptCourse(model::CourseClass& course, CourseHoles holes);

}  // namespace kr::main
