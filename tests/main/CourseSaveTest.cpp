#include <gtest/gtest.h>

#include "main/courses/CourseLibrary.h"
#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

// Adding saves after the last course, editing over the course read; what the course window
// does not show (its tees) stays as the buffer holds it.
TEST(CourseSave, AddedAndEditedCoursesAreSavedWithTheirTextsAndHoles) {
  kr::testing::TempFolder folder;
  model::DataContext context{folder.path()};
  model::CourseClass& course = context.course();
  course.SetActiveProgram("KR");
  course.OpenCourseFile();
  const struct {
    const char* name;
    int holesOption;
    long edited;  // the course edited, 0 to add one
    long record;  // where it is saved
    int holeNumFlag;
  } cases[] = {{"Meadow", 0, 0, 1, 18}, {"Lakes", 2, 0, 2, -9}, {"Lakes North", 1, 2, 2, 9}, {"Dunes", 0, 0, 3, 18}};
  for (const auto& c : cases) {
    if (c.edited > 0) {
      course.GetRecord(c.edited);
    } else {
      course.BuildBlankRecord();
      course.SetTeeName(1, "Blue");
    }
    const CourseTexts texts{c.name, "1 Golf Road", "", "Pinehurst", "NC", "28374", "555-0100", "Sam"};
    if (c.edited > 0) {
      saveCourse(course, c.edited, texts, c.holesOption);
    } else {
      EXPECT_EQ(addCourse(course, texts, c.holesOption), c.record) << c.name;
    }
    course.BuildBlankRecord();
    course.GetRecord(c.record);
    EXPECT_EQ(course.Name(), c.name);
    EXPECT_EQ(course.City(), "Pinehurst") << c.name;
    EXPECT_EQ(course.HoleNumFlag(), c.holeNumFlag) << c.name;
    EXPECT_EQ(course.activeflag(), 1) << c.name;
    EXPECT_EQ(course.TeeName(1), "Blue") << c.name;
  }
  EXPECT_EQ(course.CourseFileLength(), 3);
}

}  // namespace
}  // namespace kr::main
