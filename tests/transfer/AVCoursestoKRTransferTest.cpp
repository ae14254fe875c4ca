// The handicap product's courses into the main program's course library, read back byte for
// byte, and the main program's course lists rebuilt from the library.
#include "transfer/AVCoursestoKRTransfer.h"

#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::transfer {
namespace {

using namespace testing;

// Byte offsets into a course record of 3226 bytes. The expected main-program record is a handicap
// record with just the link changed, so these numbers serve for both libraries.
constexpr std::size_t kCourse = 3226, kActive = 0, kName = 4, kLink = 1224;

// A handicap course with non-blank bytes everywhere the transfer copies without reading.
RawRecord handicapCourse(const std::string& name, bool deleted = false) {
  RawRecord r(kCourse);
  // The pattern goes in first and the known fields over it, so a byte that the transfer drops or
  // shifts shows up in the comparison. The link starts at 0 here; the expected records get theirs
  // from linked().
  r.pattern(0, kCourse);
  r.i16(kActive, deleted ? 0 : 1).i16(2, 18).text(kName, 30, name).i16(kLink, 0);
  return r;
}

// Records count from 1: n = 11 gives bytes 32260 up to 35486. The file must hold at least n
// records, which is why the tests assert its size before reading appended ones.
std::vector<std::uint8_t> recordOf(const std::vector<std::uint8_t>& file, std::size_t n) {
  return {file.begin() + static_cast<long>((n - 1) * kCourse), file.begin() + static_cast<long>(n * kCourse)};
}

// Takes the record by value, so the caller's course keeps its link of 0 and can serve again, as
// Birch does for two copies.
std::vector<std::uint8_t> linked(RawRecord r, std::int16_t j) { return r.i16(kLink, j).bytes; }

struct Libraries : ProgramFolder {
  // The main program's own courses (no link), each an 18-hole course in use, and the records
  // given with their handicap link.
  void mainLibrary(const std::vector<std::pair<std::string, int>>& courses) {
    model::DataContext data(krdata());
    model::CourseClass& course = data.course();
    course.OpenCourseFile();
    long n = 0;
    for (const auto& [name, link] : courses) {
      course.BuildBlankRecord();
      course.Setactiveflag(1);
      course.SetHoleNumFlag(18);
      course.SetName(name);
      course.SetAVCourseNum(link);
      // Counting up before saving puts the first course in record 1 and keeps the file in the
      // order of the list.
      course.SaveRecord(++n);
    }
  }
  void handicapLibrary(const std::vector<RawRecord>& courses) { writeFile(avdata() / "avcrs.dat", joined(courses)); }
  std::vector<std::uint8_t> mainFile() const { return readFile(platform::resolveInFolder(krdata(), "krcrs.dat")); }
  // The all-courses list of the main program as its index file gives it.
  std::vector<std::string> listed() const {
    model::DataContext data(krdata());
    model::CourseClass& course = data.course();
    course.OpenCourseFile();
    std::vector<std::string> names;
    // The list counts from 1. A name is cut to its first 75 characters before trimming, so
    // whatever follows in the entry stays out of the comparison.
    for (long i = 1; i <= course.CourseALLNumberofCourses(); ++i)
      names.push_back(platform::Trim(course.CourseALLName(i).substr(0, 75)));
    return names;
  }
  CourseTransferCounts run(std::vector<std::string>* shown = nullptr) {
    // When the caller gives no list, the pointer is null and the names are dropped.
    AVCoursestoKRTransfer transfer(*program, [shown](const std::string& name) {
      if (shown) shown->push_back(name);
    });
    return transfer.run();
  }
};

TEST(AVCoursestoKRTransferTest, NewCoursesAreAppendedWithTheirLinkAndASecondRunUpdatesThem) {
  Libraries f;
  std::vector<std::pair<std::string, int>> own;
  for (int k = 1; k <= 10; ++k) own.emplace_back("Own " + std::to_string(k), 0);
  f.mainLibrary(own);
  const std::vector<RawRecord> courses{handicapCourse("Alder"), handicapCourse("Birch"), handicapCourse("Cedar")};
  f.handicapLibrary(courses);
  const auto before = f.mainFile();

  std::vector<std::string> shown;
  const CourseTransferCounts first = f.run(&shown);
  EXPECT_EQ(first.added, 3);
  EXPECT_EQ(first.updated, 0);
  // One call per course in library order, then a last call with an empty name.
  EXPECT_EQ(shown, (std::vector<std::string>{"Alder", "Birch", "Cedar", ""}));
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  EXPECT_EQ(f.prompter.messages[0].text, "Number of courses ADDED: 3\rNumber of courses UPDATED: 0\r");
  EXPECT_EQ(f.prompter.messages[0].title, "Course transfer complete.");
  EXPECT_EQ(f.prompter.messages[0].icon, platform::MessageIcon::Information);

  auto after = f.mainFile();
  ASSERT_EQ(after.size(), 13 * kCourse);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin()));  // own courses untouched
  // Ten own courses come first, so handicap course j lands in record 10 + j with j as its link.
  for (std::size_t j = 1; j <= 3; ++j)
    EXPECT_EQ(recordOf(after, 10 + j), linked(courses[j - 1], static_cast<std::int16_t>(j)));
  EXPECT_EQ(f.listed().size(), 13u);

  // The links written by the first run now match, so the same three courses are rewritten in place
  // and the file comes out identical.
  const CourseTransferCounts second = f.run();
  EXPECT_EQ(second.added, 0);
  EXPECT_EQ(second.updated, 3);
  EXPECT_EQ(f.prompter.messages[1].text, "Number of courses ADDED: 0\rNumber of courses UPDATED: 3\r");
  EXPECT_EQ(f.mainFile(), after);
}

TEST(AVCoursestoKRTransferTest, AnEmptyHandicapLibraryAddsNothingButTheListsAreRebuilt) {
  Libraries f;
  f.mainLibrary({{"Elm", 0}, {"Ash", 0}, {"Oak", 0}, {"Fir", 0}, {"Yew", 0}});
  const auto before = f.mainFile();
  // With the index file gone, the names read at the end must come from an index built afterwards.
  // They are expected in alphabetical order, though Elm is record 1.
  fs::remove(platform::resolveInFolder(f.krdata(), "ALLCRSKR.INX"));
  const CourseTransferCounts counts = f.run();
  EXPECT_EQ(counts.added, 0);
  EXPECT_EQ(counts.updated, 0);
  EXPECT_EQ(f.prompter.messages.at(0).text, "Number of courses ADDED: 0\rNumber of courses UPDATED: 0\r");
  EXPECT_EQ(f.mainFile(), before);
  EXPECT_EQ(f.listed(), (std::vector<std::string>{"Ash", "Elm", "Fir", "Oak", "Yew"}));
}

TEST(AVCoursestoKRTransferTest, ALibraryThatCannotBeOpenedForWritingIsNamedAndNothingIsCounted) {
  Libraries f;
  f.handicapLibrary({handicapCourse("Oak Hill"), handicapCourse("Pine Creek")});
  // A folder under the library's name makes opening it for writing fail, so mainLibrary is not
  // called here.
  fs::create_directory(f.krdata() / "krcrs.dat");
  const CourseTransferCounts counts = f.run();
  EXPECT_EQ(counts.added + counts.updated, 0);
  ASSERT_EQ(f.prompter.messages.size(), 1u);
  const std::string& text = f.prompter.messages[0].text;
  EXPECT_NE(text.find((f.krdata() / "krcrs.dat").string() + " (Is a directory)"), std::string::npos) << text;
  EXPECT_NE(text.find("nothing was transferred"), std::string::npos) << text;
}

TEST(AVCoursestoKRTransferTest, LinkedCopiesAreOverwrittenAndADeletedCourseIsNotCountedAsUpdated) {
  Libraries f;
  // Records 1 and 3 both copy handicap course 2; record 2 copies course 1; record 4 is own.
  f.mainLibrary({{"Old Birch", 2}, {"Old Alder", 1}, {"Birch again", 2}, {"Own", 0}});
  const std::vector<RawRecord> courses{handicapCourse("Alder", true), handicapCourse("Birch"),
                                       handicapCourse("Gone", true)};
  f.handicapLibrary(courses);
  const auto own = recordOf(f.mainFile(), 4);
  std::vector<std::string> shown;
  const CourseTransferCounts counts = f.run(&shown);
  EXPECT_EQ(counts.updated, 2);  // Birch twice; the deleted Alder overwrites its copy uncounted
  EXPECT_EQ(counts.added, 1);    // the deleted course without a copy is appended all the same
  // Birch is announced once although two records take it, and the deleted courses are not
  // announced.
  EXPECT_EQ(shown, (std::vector<std::string>{"Birch", ""}));
  const auto after = f.mainFile();
  ASSERT_EQ(after.size(), 5 * kCourse);
  EXPECT_EQ(recordOf(after, 1), linked(courses[1], 2));
  EXPECT_EQ(recordOf(after, 2), linked(courses[0], 1));
  EXPECT_EQ(recordOf(after, 3), linked(courses[1], 2));
  EXPECT_EQ(recordOf(after, 4), own);
  EXPECT_EQ(recordOf(after, 5), linked(courses[2], 3));
  // Records 2 and 5 carry the deleted courses' cleared flag and so drop out of the list, while
  // both copies of Birch stay.
  EXPECT_EQ(f.listed(), (std::vector<std::string>{"Birch", "Birch", "Own"}));
}

}  // namespace
}  // namespace kr::transfer
