// The handicap exporter's course export: course files and "courseindex.xml" in "XML\" from a
// course library written from the layout table, and the library's own changes (identifiers
// for courses without one, the on-web bit of the two default courses).
#include <gtest/gtest.h>

#include "exporters/HandicapTestFolder.h"
#include "exporters/avtoxml/AVToXMLMod.h"

namespace kr::exporters {
namespace {

namespace fs = std::filesystem;
using testing::CourseRecord;
using testing::guid;
using testing::HandicapTestFolder;
using testing::outline;
using testing::RecordBuffer;

constexpr int kOnWeb = 9;  // in the library and on the web

// Each test writes course records into a fresh folder, runs the exporter in this process and reads
// back the XML files and the library.
class AVToXMLCoursesTest : public ::testing::Test {
 protected:
  void exportWeb() { ASSERT_EQ(runExporter(kAVToXML, "ExportWeb:1", runAVToXML), 0); }
  fs::path courseFile(int n) const { return folder_.xml() / (guid(n) + ".crs"); }
  // Records are counted from 1. The file is opened anew for each call, so the result is what the
  // exporter left on disk.
  RecordBuffer libraryRecord(long n) const {
    RecordBuffer record(CourseRecord::layout());
    platform::RecordFile file;
    file.open(folder_.courseLibrary(), CourseRecord::kSize);
    file.read(n, record.bytes());
    return record;
  }
  // Condenses the index to one "id/ia/name" entry for each course, in file order. Identifiers have
  // 32 characters, so substr(30) keeps the last two: guid(3) shows as "03". An id shorter than 30
  // characters would throw. A missing or empty index gives an empty string.
  std::string indexOutline() const {
    pugi::xml_document document;
    document.load_file((folder_.xml() / "courseindex.xml").c_str());
    std::string names;
    for (pugi::xml_node crs : document.child("courses").children("crs"))
      names += std::string(crs.attribute("id").value()).substr(30) + "/" + crs.attribute("ia").value() + "/" +
               crs.child_value("name") + " ";
    return names;
  }

  HandicapTestFolder folder_;
};

// One library holds a course for each rule: on the web, default for 18 or 9 holes, without an
// identifier, and not on the web. The files, the index and the library's bytes are then checked
// together.
TEST_F(AVToXMLCoursesTest, CoursesOnTheWebAndTheDefaultsAreWrittenAndIndexed) {
  RecordBuffer lakeview = HandicapTestFolder::course("Lakeview", 1, kOnWeb);
  lakeview.setText(CourseRecord::City, "Lakeview");
  lakeview.setText(CourseRecord::State, "ST");
  lakeview.setText(CourseRecord::Zipcode, "12345");
  lakeview.setText(CourseRecord::Address1, "1 Shore Road");
  // teeSex counts tees from 1, while the tee name below is indexed from 0, so index 2 is tee 3.
  // The second argument picks the sex: 0 appears as ratingm, 1 as slopef.
  lakeview.setSingle(CourseRecord::Rating, 70.1f, CourseRecord::teeSex(1, 0));
  lakeview.setInteger(CourseRecord::Slope, 128, CourseRecord::teeSex(1, 1));
  lakeview.setText(CourseRecord::TeeName, "Blue", 2);  // tee 3: inactive, but named
  lakeview.setByte(CourseRecord::ActiveTees, 255, 5);  // tee 6: never exported
  lakeview.setText(CourseRecord::TeeName, "Gold", 5);
  folder_.writeCourse(1, lakeview);
  RecordBuffer backside = HandicapTestFolder::course("Backside", 2, kOnWeb);
  // With the negative flag the course still exports as 9 holes, but its labels come from the
  // numbers stored below, 10 to 18.
  backside.setInteger(CourseRecord::HoleNumFlag, -9);
  for (int h = 1; h <= 9; ++h)
    backside.setInteger(CourseRecord::HoleNumber, static_cast<std::int16_t>(h + 9), CourseRecord::teeHole(1, h));
  folder_.writeCourse(2, backside);
  folder_.writeCourse(3, HandicapTestFolder::course("Default Eighteen", 3, 1));
  // Without an identifier and not on the web: this course gets an identifier in the library but no
  // entry in the index.
  folder_.writeCourse(4, HandicapTestFolder::course("No Identifier", 0, 1));
  RecordBuffer nine = HandicapTestFolder::course("Default Nine", 5, 0);  // no longer in the library
  nine.setInteger(CourseRecord::HoleNumFlag, 9);
  folder_.writeCourse(5, nine);
  folder_.writeCourse(6, HandicapTestFolder::course("Alpine", 6, kOnWeb));
  folder_.writeCourse(7, HandicapTestFolder::course("Not On The Web", 7, 1));
  // The settings name courses by record number, here the records 3 and 5 written above.
  folder_.setDataSettings("<course18>3</course18><course9>5</course9>");
  // Taken before the export, so that the comparison at the end covers each byte of the library.
  const std::string library = kr::testing::TempFolder::read(folder_.courseLibrary());

  exportWeb();

  // The 18-hole default comes first, then the 9-hole default, then the web courses by name.
  // Default Nine has "Y" for ia because its flag was 0, outside the library.
  EXPECT_EQ(indexOutline(), "03//Default Eighteen 05/Y/Default Nine 06//Alpine 02//Backside 01//Lakeview ");
  for (int n : {4, 7}) EXPECT_FALSE(fs::exists(courseFile(n))) << n;

  pugi::xml_document lake;
  lake.load_file(courseFile(1).c_str());
  const pugi::xml_node course = lake.child("course");
  EXPECT_EQ(std::string(course.attribute("ia").value()), "");
  EXPECT_EQ(std::string(course.child_value("address3")), "Lakeview, ST 12345");
  EXPECT_EQ(std::string(course.child_value("address1")), "1 Shore Road");
  EXPECT_EQ(std::string(course.child_value("unittype")), "Yards");
  std::string tees;
  for (pugi::xml_node tee : course.children("tee"))
    tees += std::string(tee.attribute("id").value()) + tee.attribute("ia").value() + tee.child_value("name") + " ";
  // Tee 3 is kept for its name although inactive and carries the Y mark; tee 6 is left out
  // although active and named.
  EXPECT_EQ(tees, "1White 3YBlue ");
  const pugi::xml_node white = course.child("tee");
  EXPECT_EQ(std::string(white.child_value("ratingm")) + "/" + white.child_value("slopef"), "70.1/128");
  EXPECT_EQ(white.select_nodes("hole").size(), 18u);
  std::string firstHole;
  testing::outlineOf(white.child("hole"), firstHole);
  EXPECT_EQ(firstHole, "hole{number\"1\" length\"0\" par\"0\" handicap\"0\" stroke\"1\"}");

  pugi::xml_document back;
  back.load_file(courseFile(2).c_str());
  EXPECT_EQ(std::string(back.child("course").child_value("holes")), "9");
  // Backside has no city, state or zip code, so the address line is absent rather than empty.
  EXPECT_FALSE(back.child("course").child("address3"));
  std::string labels;
  for (pugi::xpath_node number : back.select_nodes("/course/tee/hole/number"))
    labels += number.node().child_value() + std::string(" ");
  EXPECT_EQ(labels, "10 11 12 13 14 15 16 17 18 ");
  const std::string nineFile = outline(courseFile(5));
  EXPECT_TRUE(nineFile.starts_with("course[id=" + guid(5) + ",ia=Y]{name\"Default Nine\" holes\"9\"")) << nineFile;

  pugi::xml_document index;
  index.load_file((folder_.xml() / "courseindex.xml").c_str());
  std::string entry;
  testing::outlineOf(index.select_node("/courses/crs[name = 'Lakeview']").node(), entry);
  // The index repeats the tees in short form, and a tee without ratings is written with zeros
  // instead of being skipped.
  EXPECT_EQ(entry, "crs[id=" + guid(1) +
                       ",ia=,h=18]{name\"Lakeview\" tee[id=1,ia=,abv=,rm=70.1,rf=0.0,sm=0,sf=128]\"White\" "
                       "tee[id=3,ia=Y,abv=,rm=0.0,rf=0.0,sm=0,sf=0]\"Blue\"}");

  // The library: a new identifier for course 4, the on-web bit for the defaults, nothing else.
  const RecordBuffer four = libraryRecord(4);
  const std::string identifier = four.text(CourseRecord::Guid);
  EXPECT_EQ(identifier.find_first_not_of("0123456789abcdef"), std::string::npos) << identifier;
  EXPECT_EQ(four.integer(CourseRecord::GuidMarker), CourseRecord::kGuidAssignedMarker);
  // The on-web bit is worth 8 and is added to what was there: 1 becomes 9 for course 3, and 0
  // becomes 8 for course 5.
  EXPECT_EQ(libraryRecord(3).integer(CourseRecord::activeflag), 9);
  EXPECT_EQ(libraryRecord(5).integer(CourseRecord::activeflag), 8);
  std::string expected = library;
  // Copies one field of the present record into the old library bytes. Record 4 starts after three
  // whole records, at 3 * kSize, and the field's offset is added to that. A byte changed outside
  // the patched fields makes the last comparison fail.
  auto patch = [&expected](long record, const RecordBuffer& now, const platform::FieldDef& field) {
    const std::size_t at = static_cast<std::size_t>(record - 1) * CourseRecord::kSize + field.offset;
    expected.replace(at, field.size(), reinterpret_cast<const char*>(now.bytes().data()) + field.offset, field.size());
  };
  patch(4, four, CourseRecord::Guid);
  patch(4, four, CourseRecord::GuidMarker);
  patch(3, libraryRecord(3), CourseRecord::activeflag);
  patch(5, libraryRecord(5), CourseRecord::activeflag);
  EXPECT_EQ(kr::testing::TempFolder::read(folder_.courseLibrary()), expected);
}

// A course that serves as both defaults is listed once for each setting, ahead of the others, and
// not again among the web courses.
TEST_F(AVToXMLCoursesTest, OneCourseAsBothDefaultsIsIndexedTwiceAndADefaultBeyondTheLibraryIsNot) {
  folder_.writeCourse(1, HandicapTestFolder::course("Both", 1, 1));
  folder_.writeCourse(2, HandicapTestFolder::course("Plain", 2, kOnWeb));
  folder_.setDataSettings("<course18>1</course18><course9>1</course9>");
  exportWeb();
  EXPECT_EQ(indexOutline(), "01//Both 01//Both 02//Plain ");

  // Record 9 does not exist and 0 names no course, so there are no defaults now. "Both" is still
  // listed because the first export raised its flag from 1 to 9, which makes it an ordinary web
  // course.
  folder_.setDataSettings("<course18>9</course18><course9>0</course9>");
  exportWeb();
  EXPECT_EQ(indexOutline(), "01//Both 02//Plain ");
  // Two course files and the index: the double entry of the first run did not make a second file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.xml()), fs::directory_iterator()), 3);
}

// The course is on the web but has no identifier. An export for e-mail must not assign one, so the
// library has to stay the same byte for byte.
TEST_F(AVToXMLCoursesTest, TheEmailExportWritesNoCourseFiles) {
  folder_.writeCourse(1, HandicapTestFolder::course("Plain", 0, kOnWeb));
  const std::string library = kr::testing::TempFolder::read(folder_.courseLibrary());
  ASSERT_EQ(runExporter(kAVToXML, "ExportEmail:" + guid(1), runAVToXML), 0);
  EXPECT_FALSE(fs::exists(folder_.xml() / "courseindex.xml"));
  EXPECT_EQ(kr::testing::TempFolder::read(folder_.courseLibrary()), library);
}

// The index is written even with no courses, while opening the absent library must not leave an
// empty file behind.
TEST_F(AVToXMLCoursesTest, AMissingLibraryIsNotCreatedAndGivesAnEmptyIndex) {
  exportWeb();
  EXPECT_EQ(indexOutline(), "");
  EXPECT_TRUE(fs::exists(folder_.xml() / "courseindex.xml"));
  EXPECT_FALSE(fs::exists(folder_.courseLibrary()));
}

}  // namespace
}  // namespace kr::exporters
