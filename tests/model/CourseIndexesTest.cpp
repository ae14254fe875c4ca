/*
 * Checks how a stored hole flag becomes a kind of course and its short text, and how the course
 * lists are rebuilt from the library. The fixture saves three courses in a temporary data folder.
 * The rebuild then runs with that folder moved away and again with it back in place, while a
 * scripted prompter collects the warnings.
 */
#include "model/CourseIndexes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/CourseClass.h"
#include "model/CourseHoles.h"
#include "model/DataContext.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::model {
namespace {

TEST(CourseHoles, TheFlagGivesTheHolesAndTheirText) {
  // A minus sign has meaning for nine alone: -9 is the back nine, but -18, like 0 and 10, falls
  // back to eighteen holes.
  const struct {
    int flag;
    CourseHoles holes;
    const char* text;
  } cases[] = {{18, CourseHoles::Eighteen, "18"}, {9, CourseHoles::FrontNine, "9F"},
               {-9, CourseHoles::BackNine, "9B"}, {0, CourseHoles::Eighteen, "18"},
               {10, CourseHoles::Eighteen, "18"}, {-18, CourseHoles::Eighteen, "18"}};
  for (const auto& c : cases) {
    EXPECT_EQ(courseHolesOfFlag(c.flag), c.holes) << c.flag;
    EXPECT_EQ(courseHolesText(courseHolesOfFlag(c.flag)), c.text) << c.flag;
  }
}

class CourseIndexesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    course.SetActiveProgram("KR");
    course.OpenCourseFile();
    // The names are saved out of alphabetical order, so Dunes coming first later proves the
    // sorting. Two of the three are nine-hole courses.
    for (const auto& [name, flag] : {std::pair{"Meadow", 18}, {"Lakes", -9}, {"Dunes", 9}}) {
      course.BuildBlankRecord();
      course.Setactiveflag(1);
      course.SetName(name);
      course.SetHoleNumFlag(flag);
      // Records count from 1, so the length plus one appends.
      course.SaveRecord(course.CourseFileLength() + 1);
    }
  }

  kr::testing::TempFolder folder;
  DataContext context{folder.path()};
  CourseClass& course = context.course();
};

// The index files follow the library, by name; when they cannot be written the user is warned.
TEST_F(CourseIndexesTest, ARebuildThatCannotSaveTheIndexFilesWarns) {
  // The failing case must come first: its expected 0 holds because no rebuild has filled the lists
  // yet.
  const struct {
    const char* what;
    bool folderGone;
    long allCourses;  // the courses the full list holds afterwards
  } cases[] = {{"data folder gone", true, 0}, {"data folder in place", false, 3}};
  const std::filesystem::path away = folder.path().string() + "-away";
  for (const auto& c : cases) {
    if (c.folderGone) std::filesystem::rename(folder.path(), away);
    platform::ScriptedPrompter prompter;
    platform::ScriptedPrompter::Scope scope(prompter);
    rebuildCourseIndexes(course);
    // The folder returns before the checks, because a failed ASSERT leaves the test at once.
    if (c.folderGone) std::filesystem::rename(away, folder.path());
    ASSERT_EQ(prompter.messages.size(), c.folderGone ? 1u : 0u) << c.what;
    if (c.folderGone) {
      EXPECT_EQ(prompter.messages[0].title, "Golf Course Library");
      EXPECT_EQ(prompter.messages[0].text,
                "The course lists could not be saved in the data folder; they keep their earlier courses.");
    }
    EXPECT_EQ(course.CourseALLNumberofCourses(), c.allCourses) << c.what;
  }
  EXPECT_EQ(course.CourseALLName(1).substr(0, 5), "Dunes");
  EXPECT_EQ(course.Course9NumberofCourses(), 2);
}

}  // namespace
}  // namespace kr::model
