#pragma once
// The courses of the library as the course library window lists them, and the rebuild of the
// three index files from that list, which closing the window and a course transfer end with.
#include <string>
#include <vector>

namespace kr::model {

class CourseClass;

struct CourseListRow {
  long course = 0;  // the record number
  std::string name;
  std::string holes;     // "18", "9F" or "9B"
  std::string avCourse;  // "Yes" when the course came from the handicap product, else "No"
};

// The courses in the library (every record not deleted), by name, then "9F", "9B", "18".
std::vector<CourseListRow> courseListRows(CourseClass& course);
std::vector<long> listedCourses(const std::vector<CourseListRow>& rows);

// Rewrites the three index files from the courses in the order listed, with a warning when
// they could not be saved.
void rebuildCourseIndexes(CourseClass& course, const std::vector<CourseListRow>& rows);
// The same for a library that no window shows: the courses as the window would list them.
void rebuildCourseIndexes(CourseClass& course);

}  // namespace kr::model
