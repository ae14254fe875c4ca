/*
 * Saves, appends and marks courses deleted through one shared course buffer, and builds the texts
 * shown around those steps. Adding is saving under a new record number, so both paths store the
 * texts and hole count before the record is written.
 */
#include "main/courses/CourseLibrary.h"

#include "model/CourseClass.h"
#include "platform/process/ProgramNames.h"

namespace kr::main {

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

void saveCourse(model::CourseClass& course, long record, const CourseTexts& texts, int holesOption) {
  // storeCourse also sets the active flag, so saving over a record marked deleted makes it active
  // again.
  storeCourse(course, texts, holesOption);
  course.SaveRecord(record);
}

long addCourse(model::CourseClass& course, const CourseTexts& texts, int holesOption) {
  // The number is taken before the save: a library of 12 records gives 13.
  const long record = course.CourseFileLength() + 1;
  saveCourse(course, record, texts, holesOption);
  return record;
}

void deleteCourse(model::CourseClass& course, long record) {
  // Reading first makes the save write the record's own contents back with just the flag changed,
  // not whatever the buffer held before.
  course.GetRecord(record);
  course.Setactiveflag(0);
  course.SaveRecord(record);
}

}  // namespace kr::main
