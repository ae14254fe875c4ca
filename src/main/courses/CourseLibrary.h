#pragma once
// The rules of the course library window ("Golf Course Library") without its controls: the
// courses it lists, whether the handicap product is installed, the messages it asks, and
// the delete; its Close rebuilds the index files from the courses in the order shown.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kr::model {
class CourseClass;
}

namespace kr::main {

struct CourseListRow {
  long course = 0;  // the record number
  std::string name;
  std::string holes;     // "18", "9F" or "9B"
  std::string avCourse;  // "Yes" when the course came from the handicap product, else "No"
};

// The courses in the library (every record not deleted), by name, then "9F", "9B", "18".
std::vector<CourseListRow> courseListRows(model::CourseClass& course);
std::vector<long> listedCourses(const std::vector<CourseListRow>& rows);

// The handicap product counts as installed for the main program when its program is in the
// folder of the suite's executables, whatever the case of its name.
bool handicapProductInstalled(const std::filesystem::path& executableFolder, std::string_view activeProgram);

// The notice before editing or deleting a course that came from the handicap product
// (`action` "edit" or "delete").
std::string transferredCourseNotice(std::string_view action);
std::string deleteCoursePrompt(std::string_view courseName);

// Marks the course deleted; its record stays and its number is never used again.
void deleteCourse(model::CourseClass& course, long record);

// The window's Close: rewrites the three index files from the courses in the order listed,
// with a warning when they could not be saved.
void rebuildCourseIndexes(model::CourseClass& course, const std::vector<CourseListRow>& rows);
// The same for a library that no window shows: the courses as the window would list them.
void rebuildCourseIndexes(model::CourseClass& course);

}  // namespace kr::main
