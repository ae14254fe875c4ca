/*
 * Reads the library record by record into sorted rows, reduces the rows to record numbers and has
 * the course object write its index files in that order. The walk goes through the course object's
 * one record buffer, so a record the caller had loaded there is replaced by the last one read.
 */
#include "model/CourseIndexes.h"

#include <algorithm>

#include "model/CourseClass.h"
#include "model/CourseHoles.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"

namespace kr::model {

std::vector<CourseListRow> courseListRows(CourseClass& course) {
  std::vector<CourseListRow> rows;
  for (long n = 1; n <= course.CourseFileLength(); ++n) {
    course.GetRecord(n);
    if (course.activeflag() == 0) continue;
    rows.push_back({n, course.Name(), courseHolesText(courseHolesOfFlag(course.HoleNumFlag())),
                    course.AVCourseNum() > 0 ? "Yes" : "No"});
  }
  std::ranges::stable_sort(rows, [](const CourseListRow& a, const CourseListRow& b) {
    if (const int byName = platform::StrCompText(a.name, b.name); byName != 0) return byName < 0;
    // Descending text order puts "9F" before "9B" before "18"; rows equal in name and holes stay
    // in record order.
    return platform::StrCompText(a.holes, b.holes) > 0;
  });
  return rows;
}

std::vector<long> listedCourses(const std::vector<CourseListRow>& rows) {
  std::vector<long> courses;
  for (const CourseListRow& row : rows) courses.push_back(row.course);
  return courses;
}

void rebuildCourseIndexes(CourseClass& course, const std::vector<CourseListRow>& rows) {
  if (!course.rebuildIndexFiles(listedCourses(rows)))
    platform::showMessage("The course lists could not be saved in the data folder; they keep their earlier courses.",
                          "Golf Course Library", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

void rebuildCourseIndexes(CourseClass& course) { rebuildCourseIndexes(course, courseListRows(course)); }

}  // namespace kr::model
