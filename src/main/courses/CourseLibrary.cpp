#include "main/courses/CourseLibrary.h"

#include <algorithm>

#include "main/courses/CourseFormRules.h"
#include "model/CourseClass.h"
#include "platform/process/ProgramNames.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"

namespace kr::main {

std::vector<CourseListRow> courseListRows(model::CourseClass& course) {
  std::vector<CourseListRow> rows;
  for (long n = 1; n <= course.CourseFileLength(); ++n) {
    course.GetRecord(n);
    if (course.activeflag() == 0) continue;
    rows.push_back({n, course.Name(), courseHolesText(courseHolesOf(holesOptionOf(course.HoleNumFlag()))),
                    course.AVCourseNum() > 0 ? "Yes" : "No"});
  }
  std::ranges::stable_sort(rows, [](const CourseListRow& a, const CourseListRow& b) {
    if (const int byName = platform::StrCompText(a.name, b.name); byName != 0) return byName < 0;
    return platform::StrCompText(a.holes, b.holes) > 0;
  });
  return rows;
}

std::vector<long> listedCourses(const std::vector<CourseListRow>& rows) {
  std::vector<long> courses;
  for (const CourseListRow& row : rows) courses.push_back(row.course);
  return courses;
}

bool handicapProductInstalled(const std::filesystem::path& executableFolder, std::string_view activeProgram) {
  return activeProgram == "KR" && platform::findProgram(executableFolder, "ARV.EXE").has_value();
}

std::string transferredCourseNotice(std::string_view action) {
  std::string text = "Note: This course was transferred from the Ardvale.  It is recommended that you '";
  text.append(action).append("' this course in the Ardvale and retransfer the ");
  text.append(action == "edit" ? "new 'edited'" : "'deleted'");
  return text.append(" course to the Kestrun.\n\nClick OK to continue anyway.");
}

std::string deleteCoursePrompt(std::string_view courseName) {
  return "Type 'YES' if you want to\ndelete course: " + std::string(courseName);
}

void deleteCourse(model::CourseClass& course, long record) {
  course.GetRecord(record);
  course.Setactiveflag(0);
  course.SaveRecord(record);
}

void rebuildCourseIndexes(model::CourseClass& course, const std::vector<CourseListRow>& rows) {
  if (!course.rebuildIndexFiles(listedCourses(rows)))
    platform::showMessage("The course lists could not be saved in the data folder; they keep their earlier courses.",
                          "Golf Course Library", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
}

void rebuildCourseIndexes(model::CourseClass& course) { rebuildCourseIndexes(course, courseListRows(course)); }

}  // namespace kr::main
