#pragma once
// The rules of the course library window ("Golf Course Library") without its controls:
// whether the handicap product is installed, the messages it asks, and what adding, editing
// and deleting a course save. The courses it lists and the index files its Close rebuilds are
// the model's (model/CourseIndexes.h).
#include <filesystem>
#include <string>
#include <string_view>

#include "main/courses/CourseFormRules.h"

namespace kr::main {

// The handicap product counts as installed for the main program when its program is in the
// folder of the suite's executables, whatever the case of its name.
bool handicapProductInstalled(const std::filesystem::path& executableFolder, std::string_view activeProgram);

// The notice before editing or deleting a course that came from the handicap product
// (`action` "edit" or "delete").
std::string transferredCourseNotice(std::string_view action);
std::string deleteCoursePrompt(std::string_view courseName);

// The course window's texts and number of holes stored in the course buffer (the course as
// read or built blank, its tees kept) and saved as course `record`.
void saveCourse(model::CourseClass& course, long record, const CourseTexts& texts, int holesOption);
// The same for a new course, saved after the library's last record; returns its record.
long addCourse(model::CourseClass& course, const CourseTexts& texts, int holesOption);

// Marks the course deleted; its record stays and its number is never used again.
void deleteCourse(model::CourseClass& course, long record);

}  // namespace kr::main
