// The handicap product's course library: the away and invalid courses, the guarded save, the
// course and tee list entries and the course found by its identifier.
#include <gtest/gtest.h>

#include <string>

#include "model/records/CourseRecord.h"
#include "services/handicap/OX5DataFileFormat.h"
#include "platform/runtime/RecordFile.h"
#include "support/TempFolder.h"

namespace kr::services {
namespace {

using kr::testing::TempFolder;
using model::records::CourseRecord;
using platform::RecordBuffer;

// Fields not set here stay as the new buffer has them, so two calls with the same arguments can be
// compared byte for byte, as the save test does.
RecordBuffer namedCourse(const std::string& name, const std::string& guid = "") {
  RecordBuffer c(CourseRecord::layout());
  c.setText(CourseRecord::Name, name);
  c.setInteger(CourseRecord::HoleNumFlag, 18);
  c.setText(CourseRecord::Guid, guid);
  return c;
}

// Each helper opens its own local RecordFile, gone before the test calls OpenCourseFile. An ASSERT
// that fails in a helper leaves only that helper; the test itself goes on.
class CourseLibrary : public ::testing::Test {
 protected:
  // A library of `count` courses "Course 1" .. "Course n".
  void writeLibrary(int count) {
    platform::RecordFile file;
    ASSERT_TRUE(file.open(data_ / "AVCRS.DAT", CourseRecord::kSize));
    for (int n = 1; n <= count; ++n) ASSERT_TRUE(file.write(n, namedCourse("Course " + std::to_string(n)).bytes()));
  }
  void writeCourse(long n, const RecordBuffer& course) {
    platform::RecordFile file;
    ASSERT_TRUE(file.open(data_ / "AVCRS.DAT", CourseRecord::kSize));
    ASSERT_TRUE(file.write(n, course.bytes()));
  }
  void writeIndex(const char* name, std::initializer_list<std::int16_t> numbers) {
    std::string bytes;
    // Low byte first: 12 becomes 0C 00 and 300 would become 2C 01. The caller passes the count as
    // the first number.
    for (std::int16_t n : numbers) bytes += {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF)};
    data_.write(name, bytes);
  }

  // Declared before library_ because members are initialised in this order and library_ takes its
  // path from here.
  TempFolder data_;
  OX5DataFileFormat library_{data_.path()};
};

TEST_F(CourseLibrary, CoursesOutsideTheLibraryReadAsTheAwayOrInvalidCourse) {
  writeLibrary(5);
  ASSERT_EQ(library_.OpenCourseFile(), "");
  struct Case {
    int course, tee;
    const char* name;
    int holes, tee1Slope;
  };
  // With five records, 0 and -1 select the away course with 18 and 9 holes; 7 lies past the end
  // and -5 below -1, so both give the invalid course.
  for (const Case& c : {Case{0, 1, "(Away course)", 18, 113}, Case{-1, 3, "(Away course)", 9, 113},
                        Case{7, 2, "**Invalid Course**", 18, 113}, Case{-5, 1, "**Invalid Course**", 18, 113}}) {
    library_.SetCurrentCourse(c.course);
    library_.SetCurrentTee(c.tee);
    library_.ReadCourseRecord();
    EXPECT_EQ(library_.CourseName(), c.name) << c.course;
    EXPECT_EQ(library_.Holes(), c.holes) << c.course;
    EXPECT_EQ(library_.CurrentCourse(), 0) << c.course;
    EXPECT_EQ(library_.CurrentTee(), 1) << c.course;
    // TeeName and Slope count tees from 1, the record's fields from 0, so these checks all look at
    // the first tee.
    EXPECT_EQ(library_.TeeName(1), "R\\S");
    EXPECT_EQ(library_.course().text(CourseRecord::TeeNameAbv, 0), "\\");
    EXPECT_EQ(library_.course().byte(CourseRecord::ActiveTees, 0), 255);
    EXPECT_EQ(library_.Slope(1, 1), c.tee1Slope);
    EXPECT_EQ(library_.course().integer(CourseRecord::activeflag), 9);
    EXPECT_EQ(library_.course().integer(CourseRecord::GuidMarker), 12345);
    EXPECT_EQ(library_.course().text(CourseRecord::Guid).find_first_not_of("0123456789abcdef"), std::string::npos);
  }
  library_.SetCurrentCourse(3);
  library_.SetCurrentTee(6);
  library_.ReadCourseRecord();
  EXPECT_EQ(library_.CourseName(), "Course 3");
  EXPECT_EQ(library_.CurrentCourse(), 3);
  EXPECT_EQ(library_.CurrentTee(), 1);
}

TEST_F(CourseLibrary, OnlyACourseOfTheLibraryWithATeeOneToFiveIsSaved) {
  writeLibrary(5);
  ASSERT_EQ(library_.OpenCourseFile(), "");
  const std::string before = TempFolder::read(data_ / "AVCRS.DAT");
  struct Case {
    int course, tee;
  };
  // Each case breaks one condition: tee 6 with a good course, then courses 0, 6 and -1 with a good
  // tee. Comparing the whole file shows a write to a wrong record too.
  for (const Case& c : {Case{1, 6}, Case{0, 1}, Case{6, 1}, Case{-1, 1}}) {
    library_.course() = namedCourse("Changed");
    library_.SetCurrentCourse(c.course);
    library_.SetCurrentTee(c.tee);
    library_.SaveCourseRecord();
    EXPECT_EQ(TempFolder::read(data_ / "AVCRS.DAT"), before) << c.course << "/" << c.tee;
  }
  // The buffer still holds "Changed" from the last round, so that is what this save must write.
  library_.SetCurrentCourse(2);
  library_.SetCurrentTee(5);
  library_.SaveCourseRecord();
  std::string expected = before;
  const RecordBuffer changed = namedCourse("Changed");
  // Record 2 starts one record length into the file, at (2 - 1) * kSize.
  expected.replace(CourseRecord::kSize, CourseRecord::kSize, reinterpret_cast<const char*>(changed.bytes().data()),
                   CourseRecord::kSize);
  EXPECT_EQ(TempFolder::read(data_ / "AVCRS.DAT"), expected);
  library_.SetCurrentCourse(2);
  library_.ReadCourseRecord();
  EXPECT_EQ(library_.CourseName(), "Changed");
}

TEST_F(CourseLibrary, CourseListsFollowTheirIndexFiles) {
  writeLibrary(12);
  writeCourse(12, namedCourse("Pine Hill"));
  // The leading 2 is the count; records 12 and 3 follow in list order. The away course is put in
  // front of them but left out of the returned count, hence 2 returned and three entries.
  writeIndex("18CRSAV.INX", {2, 12, 3});
  writeIndex("ALLCRSAV.INX", {});
  ASSERT_EQ(library_.OpenCourseFile(), "");
  library_.SetCurrentCourse(3);
  library_.ReadCourseRecord();

  EXPECT_EQ(library_.LoadCourseList(18), 2);
  const auto& list = library_.CourseList18();
  ASSERT_EQ(list.size(), 3U);
  // An entry is 80 characters, 75 for the text and 5 for the record number: here 37 + 38 + 5.
  EXPECT_EQ(list[0], ".(Rating\\Slope)   18 Hole away course" + std::string(38, ' ') + "00000");
  EXPECT_EQ(list[1], "Pine Hill" + std::string(66, ' ') + "00012");
  EXPECT_EQ(OX5DataFileFormat::entryCourse(list[1]), 12);
  EXPECT_EQ(list[2], "Course 3" + std::string(67, ' ') + "00003");
  EXPECT_EQ(library_.CourseName(), "Course 3") << "the course buffer stays";

  // No 9-hole index and an all-course index file that is empty: the away course alone, and
  // no index file is made.
  EXPECT_EQ(library_.LoadCourseList(9), 0);
  EXPECT_EQ(library_.CourseList9(),
            std::vector<std::string>{".(Rating\\Slope)   9 Hole away course" + std::string(39, ' ') + "00000"});
  EXPECT_FALSE(std::filesystem::exists(data_ / "9CRSAV.INX"));
  EXPECT_EQ(library_.LoadCourseList(0), 0);
  ASSERT_EQ(library_.CourseListAll().size(), 1U);
  EXPECT_EQ(library_.CourseListAll()[0].size(), 80U);
  EXPECT_EQ(library_.CourseListAll()[0].substr(75), "00000");
}

TEST_F(CourseLibrary, TeeListsHoldTheTeesInUseOneToFive) {
  RecordBuffer course = namedCourse("Pine Hill");
  // Takes t from 1 while the record's fields count from 0. The ladies' values are derived, rating
  // + 3 and slope + 4, so 71.2/125 gives 74.2/129.
  const auto tee = [&course](int t, const char* name, const char* abbreviation, float men, int menSlope) {
    course.setByte(CourseRecord::ActiveTees, 1, t - 1);
    course.setText(CourseRecord::TeeName, name, t - 1);
    course.setText(CourseRecord::TeeNameAbv, abbreviation, t - 1);
    course.setSingle(CourseRecord::Rating, men, CourseRecord::teeSex(t, 0));
    course.setInteger(CourseRecord::Slope, static_cast<std::int16_t>(menSlope), CourseRecord::teeSex(t, 0));
    course.setSingle(CourseRecord::Rating, men + 3, CourseRecord::teeSex(t, 1));
    course.setInteger(CourseRecord::Slope, static_cast<std::int16_t>(menSlope + 4), CourseRecord::teeSex(t, 1));
  };
  tee(2, "Blue", "B", 71.2F, 125);
  tee(4, "Championship", "", 9.5F, 98);
  tee(6, "Sixth", "S", 70, 120);
  library_.course() = course;
  ASSERT_EQ(library_.BuildTeeLists(), 2);
  const model::TeeListEntries& lists = library_.TeeLists();
  // The name is cut to 7 characters and padded to 9, then rating and slope follow with leading
  // zeros, as in 09.5/098. The 79th character is the abbreviation, or a blank if there is none,
  // and the 80th the tee number that entryTee returns.
  EXPECT_EQ(lists.mens[0], "Blue     71.2/125" + std::string(61, ' ') + "B2");
  EXPECT_EQ(lists.ladies[0], "Blue     74.2/129" + std::string(61, ' ') + "B2");
  EXPECT_EQ(lists.all[0], "Blue" + std::string(74, ' ') + "B2");
  EXPECT_EQ(lists.mens[1], "Champio  09.5/098" + std::string(61, ' ') + " 4");
  EXPECT_EQ(OX5DataFileFormat::entryTee(lists.mens[1]), 4);
}

TEST_F(CourseLibrary, ACourseIsFoundByItsNumberOrItsIdentifier) {
  const std::string guid = "0123456789ABCDEF0123456789ABCDEF";
  writeLibrary(3);
  writeCourse(2, namedCourse("Second", guid));
  // Records 2 and 3 share an identifier; the lower number must win.
  writeCourse(3, namedCourse("Third", guid));
  ASSERT_EQ(library_.OpenCourseFile(), "");
  struct Case {
    std::string text;
    long record;
  };
  // A short text of digits is taken as the record number itself, so "12" gives 12 even in a
  // library of three. Identifiers match in either letter case, and an empty or unknown one gives
  // 0.
  for (const Case& c : {Case{"12", 12}, Case{"", 0}, Case{"00007", 7}, Case{"0123456789abcdef0123456789abcdef", 2},
                        Case{guid, 2}, Case{"ffffffffffffffffffffffffffffffff", 0}})
    EXPECT_EQ(library_.CourseRecordByGuid(c.text), c.record) << c.text;
}

}  // namespace
}  // namespace kr::services
