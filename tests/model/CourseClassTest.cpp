/*
 * Checks the course library against its exact file format: 3226-byte course records, and index
 * files that hold a count followed by course numbers, all as 16-bit values. Most tests build such
 * files byte by byte, open them through the course class and compare its text getters, or save and
 * compare the raw bytes. The class works on one record buffer: GetRecord() or BuildBlankRecord()
 * fills it, setters change it, and only SaveRecord() writes it to the file. The remaining tests
 * cover the list entries built from the index files, values out of range, and records changed by a
 * second instance.
 */
#include "model/CourseClass.h"

#include "model/DataContext.h"
#include "model/RawRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace kr::model {
namespace {

using testing::RawRecord;
using testing::TempFolder;

// Byte offset of one tee and hole inside a table of 16-bit values, with the six tees of a hole
// side by side. Tee 3, hole 17 gives 2 * (16 * 6 + 2) = 196, so its par, in the table at 540, lies
// at byte 736.
constexpr std::size_t teeHole(int t, int h) { return 2 * ((h - 1) * 6 + (t - 1)); }
// Same idea for the tables by sex (0 men, 1 ladies): six tees for the men, then six for the
// ladies. The ladies' rating of tee 2 is 4 * (6 + 1) = 28 bytes into the table at 216, at byte
// 244.
constexpr std::size_t teeSex(int t, int s, int width) { return width * (s * 6 + (t - 1)); }

// A course as the original program stored it: tees 1 and 3 in use, tee 2 numbered as a back nine.
RawRecord originalCourse(std::string_view name = "Pine Valley", int holes = 18) {
  RawRecord r(3226, 0);
  // Six names of 7 bytes and six abbreviations of 1 byte make the 48; they are cleared together
  // because only three tees get a name below.
  r.text(168, 48, "");  // tee names and abbreviations
  r.i16(0, 1).i16(2, static_cast<std::int16_t>(holes));
  r.text(4, 30, name).text(34, 30, "1 Fairway Road").text(64, 30, "PO Box 7").text(94, 17, "Greenville");
  r.text(111, 2, "NC").text(113, 10, "27834").text(123, 20, "Sam Snead").text(143, 15, "555-0199");
  for (int t = 1; t <= 6; ++t) r.u8(158 + t - 1, (t == 1 || t == 3) ? 255 : 0);
  r.i16(164, 2 + 8).i16(166, 2);
  r.text(168, 7, "Blue").text(168 + 7, 7, "White").text(168 + 14, 7, "Red");
  r.text(210, 1, "B").text(211, 1, "W").text(212, 1, "R");
  r.f32(216 + teeSex(1, 0, 4), 72.5F).f32(216 + teeSex(1, 1, 4), 78.25F).f32(216 + teeSex(3, 0, 4), 68.0F);
  r.i16(264 + teeSex(1, 0, 2), 131).i16(264 + teeSex(1, 1, 2), 140).i16(264 + teeSex(3, 0, 2), 55);
  for (int t = 1; t <= 6; ++t) {
    for (int h = 1; h <= 18; ++h) {
      // Each value depends on tee and hole, so a getter that mixes them up is caught: tee 2, hole
      // 5 gives 300 + 20 + 5 = 325.
      r.i16(288 + teeHole(t, h), static_cast<std::int16_t>(300 + 10 * t + h));
      r.i16(540 + teeHole(t, h), static_cast<std::int16_t>(3 + h % 3));
      r.i16(792 + teeHole(t, h), static_cast<std::int16_t>(19 - h));
      // The sequence table is the inverse of the handicap table: it is indexed by stroke rank and
      // holds the hole. With 19 - h both tables have the same content, so rank 18 is hole 1.
      r.i16(1008 + teeHole(t, h), static_cast<std::int16_t>(19 - h));
      r.i16(1226 + teeHole(t, h), static_cast<std::int16_t>(t == 2 ? h + 9 : h));
    }
    // The yard totals deliberately differ from the sums of the holes: the front nine of tee 1 adds
    // up to 2835, not 3000. The getters must therefore return the stored totals.
    r.i16(504 + 2 * (t - 1), 3000).i16(516 + 2 * (t - 1), 3100).i16(528 + 2 * (t - 1), 6100);
    r.i16(756 + 2 * (t - 1), 36).i16(768 + 2 * (t - 1), 36).i16(780 + 2 * (t - 1), 72);
  }
  r.i16(1224, 17);
  r.u8(1442, 1);
  r.i16(1443, 12345).text(1445, 32, "00112233445566778899AABBCCDDEEFF");
  // Fills the rest of the record, 1477 + 1749 = 3226, with recognisable bytes, so a save that
  // loses data without a getter of its own shows up in the byte comparison.
  r.pattern(1477, 1749);
  return r;
}

// The first value is the number of valid entries, the others are course numbers in list order.
std::vector<std::uint8_t> indexFile(std::initializer_list<std::int16_t> values) {
  RawRecord r(2 * values.size(), 0);
  std::size_t offset = 0;
  // std::exchange hands back the current offset and moves it on by the two bytes of the value.
  for (std::int16_t v : values) r.i16(std::exchange(offset, offset + 2), v);
  return r.bytes;
}

// Course files have no header, so joined records form a library in which record n starts at (n -
// 1) * 3226.
std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
  std::vector<std::uint8_t> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The context is built from the folder's path and the course is a reference into the context, so
// the three members must keep this order.
class CourseClassTest : public ::testing::Test {
 protected:
  TempFolder folder;
  DataContext context{folder.path()};
  CourseClass& course = context.course();
};

TEST_F(CourseClassTest, CourseWrittenByTheOriginalReadsAndWritesBackByteForByte) {
  const RawRecord original = originalCourse();
  // Written under a lower-case name on purpose: the class has to find this file, and not create a
  // second one beside it, even where file names are case-sensitive.
  testing::writeFile(folder / "krcrs.dat", original.bytes);
  course.OpenCourseFile();
  ASSERT_EQ(course.CourseFileLength(), 1);
  course.GetRecord(1);
  EXPECT_EQ(course.currentRecord(), 1);
  EXPECT_EQ(course.activeflag(), 1);
  EXPECT_EQ(course.HoleNumFlag(), 18);
  EXPECT_EQ(course.Name(), "Pine Valley");
  EXPECT_EQ(course.Address1(), "1 Fairway Road");
  EXPECT_EQ(course.Address2(), "PO Box 7");
  EXPECT_EQ(course.City(), "Greenville");
  EXPECT_EQ(course.State(), "NC");
  EXPECT_EQ(course.Zipcode(), "27834");
  EXPECT_EQ(course.GolfPro(), "Sam Snead");
  EXPECT_EQ(course.Phone(), "555-0199");
  EXPECT_TRUE(course.ActiveTees(1));
  EXPECT_FALSE(course.ActiveTees(2));
  EXPECT_TRUE(course.ActiveTees(3));
  EXPECT_EQ(course.ParsFlag(), 10);
  EXPECT_EQ(course.HandicapFlag(), 2);
  EXPECT_EQ(course.TeeName(2), "White");
  EXPECT_EQ(course.TeeNameAbv(3), "R");
  EXPECT_EQ(course.Rating(1, 0), "72.5");
  // 78.25 is exact in binary, so this pins the rounding of a half upwards; rounding to the even
  // digit would give 78.2.
  EXPECT_EQ(course.Rating(1, 1), "78.3");
  EXPECT_EQ(course.Slope(1, 1), "140");
  EXPECT_EQ(course.Slope(3, 0), "55");
  EXPECT_EQ(course.HoleYard(2, 5), "325");
  EXPECT_EQ(course.HolePar(4, 18), "3");
  EXPECT_EQ(course.HoleHandicap(6, 1), "18");
  EXPECT_EQ(course.StrkSqnc(1, 18), 1);
  EXPECT_EQ(course.YardOut(1), 3000);
  EXPECT_EQ(course.YardIn(6), 3100);
  EXPECT_EQ(course.YardTotal(3), 6100);
  EXPECT_EQ(course.ParOut(2), 36);
  EXPECT_EQ(course.ParIn(2), 36);
  EXPECT_EQ(course.ParTotal(5), 72);
  EXPECT_EQ(course.AVCourseNum(), 17);
  EXPECT_EQ(course.HoleNumber(2, 1), "10");
  EXPECT_EQ(course.HoleNumber(2, 18), "27");
  // Hole numbers are padded to two characters.
  EXPECT_EQ(course.HoleNumber(1, 3), " 3");
  EXPECT_EQ(course.YardsOrMeters(), "Meters");
  EXPECT_TRUE(course.GUIDAssigned());
  EXPECT_EQ(course.GUID(), "00112233445566778899AABBCCDDEEFF");

  // Saved without any change and closed before the comparison, so that all bytes are in the file.
  course.SaveRecord(1);
  course.CloseCourseFile();
  EXPECT_EQ(testing::readFile(folder / "krcrs.dat"), original.bytes);
  EXPECT_FALSE(std::filesystem::exists(folder / "KRcrs.dat"));  // one library, whatever its case
}

TEST_F(CourseClassTest, SettersStoreTheFieldsAtTheirOffsets) {
  course.OpenCourseFile();
  course.BuildBlankRecord();
  // The name keeps its leading spaces while the city loses them. The city is then cut to its 17
  // bytes, the name padded to its 30.
  course.SetName("  Spaced name");
  course.SetCity("  Far away city name ");
  course.SetTeeName(6, "Championship");
  course.SetTeeNameAbv(6, "gold");
  course.SetRating(2, 1, 70.1);
  course.SetSlope(2, 1, 125);
  course.SetHolePar(3, 17, 5);
  // Hole 17 is the second hardest, so rank 2 of the sequence must name hole 17; the two setters
  // fill separate tables and both are needed.
  course.SetHoleHandicap(3, 17, 2);
  course.SetStrkSqnc(3, 2, 17);
  course.SetHoleNumber(4, 9, 63);
  course.SetActiveTees(5, true);
  course.SetYardsOrMeters("meters");
  course.SetGUIDAssigned(true);
  course.SetGUID("ABCDEF");
  course.SaveRecord(1);

  const std::vector<std::uint8_t> bytes = testing::readFile(folder / "KRcrs.dat");
  ASSERT_EQ(bytes.size(), 3226u);
  EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 34), "  Spaced name" + std::string(17, ' '));
  EXPECT_EQ(std::string(bytes.begin() + 94, bytes.begin() + 111), "Far away city nam");
  EXPECT_EQ(std::string(bytes.begin() + 168 + 35, bytes.begin() + 210), "Champio");
  EXPECT_EQ(bytes[215], 'G');
  float rating = 0;
  std::memcpy(&rating, bytes.data() + 216 + teeSex(2, 1, 4), 4);
  EXPECT_FLOAT_EQ(rating, 70.1F);
  // Values are stored low byte first.
  const auto i16At = [&](std::size_t offset) {
    return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
  };
  EXPECT_EQ(i16At(264 + teeSex(2, 1, 2)), 125);
  // The men's slope was not set, so it still has the 113 of a blank record; likewise hole 10 of
  // tee 4 keeps the number 10.
  EXPECT_EQ(i16At(264 + teeSex(2, 0, 2)), 113);
  EXPECT_EQ(i16At(540 + teeHole(3, 17)), 5);
  EXPECT_EQ(i16At(792 + teeHole(3, 17)), 2);
  EXPECT_EQ(i16At(1008 + teeHole(3, 2)), 17);
  EXPECT_EQ(i16At(1226 + teeHole(4, 9)), 63);
  EXPECT_EQ(i16At(1226 + teeHole(4, 10)), 10);
  EXPECT_EQ(bytes[158 + 4], 255);
  EXPECT_EQ(bytes[1442], 1);
  EXPECT_EQ(i16At(1443), 12345);
  EXPECT_EQ(std::string(bytes.begin() + 1445, bytes.begin() + 1477), "ABCDEF" + std::string(26, ' '));
  EXPECT_EQ(std::string(bytes.begin() + 1477, bytes.end()), std::string(1749, ' '));
}

TEST_F(CourseClassTest, CoursesOutsideTheFileArePlaceholders) {
  testing::writeFile(folder / "KRcrs.dat", originalCourse().bytes);
  course.OpenCourseFile();
  struct Case {
    long n;
    const char* name;
    int holes;
  };
  // The file has one record. Numbers 0 and -1 stand for away courses with 18 and 9 holes, while 2
  // and -7 are simply invalid. In all four cases the current record becomes 0 and one usable tee
  // is offered.
  for (const Case& c : {Case{0, "(Away course)", 18}, Case{-1, "(Away course)", 9}, Case{2, "**Invalid Course**", 18},
                        Case{-7, "**Invalid Course**", 18}}) {
    course.GetRecord(c.n);
    EXPECT_EQ(course.Name(), c.name) << c.n;
    EXPECT_EQ(course.HoleNumFlag(), c.holes) << c.n;
    EXPECT_EQ(course.currentRecord(), 0) << c.n;
    EXPECT_TRUE(course.ActiveTees(1));
    EXPECT_EQ(course.TeeName(1), "R\\S");
    EXPECT_EQ(course.TeeNameAbv(1), "\\");
    EXPECT_EQ(course.Rating(1, 0), "0.0");
    EXPECT_EQ(course.Slope(1, 0), "113");
    EXPECT_FALSE(course.GUIDAssigned());
    EXPECT_EQ(course.TeeNumberofTees(), 1);
    // A tee entry has 80 characters: name and details in the first 78, then the abbreviation and
    // the tee number as one digit.
    EXPECT_EQ(course.TeeAllTees(1), "R\\S" + std::string(75, ' ') + "\\1");
  }
}

TEST_F(CourseClassTest, TeeListsHoldTheActiveTeesOneToFive) {
  RawRecord r = originalCourse();
  r.u8(158 + 5, 255);  // tee 6 in use is never listed
  testing::writeFile(folder / "KRcrs.dat", r.bytes);
  course.OpenCourseFile();
  course.GetRecord(1);
  ASSERT_EQ(course.TeeNumberofTees(), 2);
  const std::string mens1 = course.TeeMensTees(1);
  EXPECT_EQ(mens1.size(), 80u);
  EXPECT_EQ(mens1.substr(0, 9), "Blue     ");
  // The name takes 9 characters and rating/slope 8; another 61 spaces bring the abbreviation to
  // position 78.
  EXPECT_EQ(mens1.substr(9, 8), "72.5/131");
  EXPECT_EQ(mens1.substr(17, 61), std::string(61, ' '));
  EXPECT_EQ(mens1.substr(78), "B1");
  // Entries count active tees only, so the second one is tee 3. Its slope of 55 is padded to 055,
  // which keeps the columns in place.
  EXPECT_EQ(course.TeeMensTees(2).substr(9, 8), "68.0/055");
  EXPECT_EQ(course.TeeMensTees(2).back(), '3');
  EXPECT_EQ(course.TeeLadiesTees(1).substr(9, 8), "78.3/140");
  // Tee 3 has no ladies' rating or slope in the record, which gives zeros of the same width.
  EXPECT_EQ(course.TeeLadiesTees(2).substr(9, 8), "00.0/000");
  EXPECT_EQ(course.TeeAllTees(2), "Red" + std::string(75, ' ') + "R3");
  EXPECT_EQ(course.TeeAllTees(3), "");
}

TEST_F(CourseClassTest, GettersRepairImpossibleStoredValues) {
  RawRecord r = originalCourse();
  struct HoleCase {
    int tee;
    int hole;
    std::int16_t stored;
    const char* reads;
  };
  // An impossible number reads as the hole's own position. The limit depends on the hole: hole 1
  // accepts 64 but not 65, hole 10 refuses 70, and hole 12 accepts 70 but not 73.
  const HoleCase holeCases[] = {{5, 10, 0, "10"}, {6, 10, 70, "10"}, {5, 12, 70, "70"}, {6, 12, 73, "12"},
                                {5, 1, 65, " 1"}, {6, 1, 64, "64"},  {5, 5, -2, " 5"}};
  for (const HoleCase& c : holeCases) r.i16(1226 + teeHole(c.tee, c.hole), c.stored);
  // Unlike hole numbers, a stroke sequence out of range moves to the nearest limit: 0 reads as 1
  // and 25 as 18.
  r.i16(1008 + teeHole(1, 4), 0).i16(1008 + teeHole(1, 5), 25);
  testing::writeFile(folder / "KRcrs.dat", r.bytes);
  course.OpenCourseFile();
  course.GetRecord(1);
  for (const HoleCase& c : holeCases)
    EXPECT_EQ(course.HoleNumber(c.tee, c.hole), c.reads) << c.tee << "/" << c.hole << "/" << c.stored;
  EXPECT_EQ(course.StrkSqnc(1, 4), 1);
  EXPECT_EQ(course.StrkSqnc(1, 5), 18);

  // The hole-number repairs reach the file with the next save.
  course.SaveRecord(1);
  const std::vector<std::uint8_t> bytes = testing::readFile(folder / "KRcrs.dat");
  EXPECT_EQ(bytes[1226 + teeHole(5, 10)], 10);
  EXPECT_EQ(bytes[1226 + teeHole(6, 12)], 12);
  EXPECT_EQ(bytes[1226 + teeHole(5, 12)], 70);
  EXPECT_EQ(bytes[1226 + teeHole(5, 1)], 1);
}

TEST_F(CourseClassTest, TeeNumberOutsideTheRecordReadsTeeOneAndTellsTheCaller) {
  testing::writeFile(folder / "KRcrs.dat", originalCourse().bytes);
  course.OpenCourseFile();
  course.GetRecord(1);
  for (int bad : {0, 7, -1}) {
    int tee = bad;
    // The tee number is passed by reference and corrected to 1, so a caller can tell that it got
    // the first tee instead of the one asked for.
    EXPECT_EQ(course.TeeName(tee), "Blue");
    EXPECT_EQ(tee, 1);
    tee = bad;
    EXPECT_EQ(course.TeeNameAbv(tee), "B");
    EXPECT_EQ(tee, 1);
  }
  EXPECT_EQ(course.TeeName(0), "Blue");
  // Hole, tee or sex outside the record never reach a neighbouring element.
  course.SetHolePar(7, 1, 9);
  course.SetHolePar(1, 19, 9);
  // Sex 2 would lie 24 bytes into the slopes, at byte 288, where the yardages begin.
  course.SetSlope(1, 2, 9);
  EXPECT_EQ(course.HolePar(1, 2), "5");
  EXPECT_EQ(course.HolePar(1, 19), "0");
  EXPECT_EQ(course.Slope(1, 2), "0");
  EXPECT_EQ(course.Slope(1, 0), "131");
}

TEST_F(CourseClassTest, SaveRecordWritesOnlyInsideOrOnePastTheEnd) {
  course.OpenCourseFile();
  course.BuildBlankRecord();
  course.SaveRecord(0);
  course.SaveRecord(2);
  EXPECT_EQ(course.CourseFileLength(), 0);
  course.SaveRecord(1);
  // With one record in the file this asks for record 3, which would leave a gap, so nothing is
  // written; the next call asks for record 2 and extends the file.
  course.SaveRecord(course.CourseFileLength() + 2);
  EXPECT_EQ(course.CourseFileLength(), 1);
  course.SaveRecord(course.CourseFileLength() + 1);
  EXPECT_EQ(course.CourseFileLength(), 2);
}

TEST_F(CourseClassTest, UnitAndIdentifier) {
  course.BuildBlankRecord();
  EXPECT_EQ(course.YardsOrMeters(), "Yards");
  course.SetYardsOrMeters("meters");
  EXPECT_EQ(course.YardsOrMeters(), "Meters");
  // Any unit other than meters, in either case of letters, falls back to yards.
  course.SetYardsOrMeters("Feet");
  EXPECT_EQ(course.YardsOrMeters(), "Yards");
  course.SetGUIDAssigned(true);
  // Once assigned, an identifier stays assigned; passing false does not take it back.
  course.SetGUIDAssigned(false);
  EXPECT_TRUE(course.GUIDAssigned());
}

TEST_F(CourseClassTest, BlankRecordCarriesNoIdentifierOfTheCourseReadBefore) {
  testing::writeFile(folder / "KRcrs.dat", originalCourse().bytes);
  course.OpenCourseFile();
  // Loads a course that has an identifier, so that the blank record has something to clear out of
  // the buffer.
  course.GetRecord(1);
  course.BuildBlankRecord();
  EXPECT_FALSE(course.GUIDAssigned());
  EXPECT_EQ(course.GUID(), std::string(32, ' '));
  EXPECT_EQ(course.Name(), "");
  EXPECT_EQ(course.TeeName(4), "NoName");
  EXPECT_EQ(course.HoleNumber(6, 18), "18");
  EXPECT_EQ(course.Slope(6, 1), "113");
  EXPECT_FALSE(course.ActiveTees(1));
}

TEST_F(CourseClassTest, CourseListsFollowTheIndexFiles) {
  testing::writeFile(folder / "KRcrs.dat",
                     concat({originalCourse("Alpha", 18).bytes, originalCourse("Beta", 9).bytes}));
  // The count of 2 makes courses 2 and 1 valid and ends the list there; the last number must not
  // appear.
  testing::writeFile(folder / "allcrskr.inx", indexFile({2, 2, 1, 1}));  // a stale third number
  testing::writeFile(folder / "18CRSKR.INX", indexFile({1, 1}));
  course.OpenCourseFile();

  EXPECT_EQ(course.CourseALLNumberofCourses(), 2);
  // Entry 0 is the away course and not part of the count. Here its number starts at position 74
  // and is followed by a space, whereas real courses have theirs at 75; both forms are 80
  // characters long.
  EXPECT_EQ(course.CourseALLName(0), ".(Rating\\Slope)   Away course" + std::string(45, ' ') + "00000 ");
  EXPECT_EQ(course.CourseALLName(1), "Beta" + std::string(71, ' ') + "00002");
  EXPECT_EQ(course.CourseALLName(2), "Alpha" + std::string(70, ' ') + "00001");
  EXPECT_EQ(course.CourseALLName(3), "");
  EXPECT_EQ(course.Course18NumberofCourses(), 1);
  EXPECT_EQ(course.Course18Name(0), ".(Rating\\Slope)   18 Hole away course" + std::string(38, ' ') + "00000");
  EXPECT_EQ(course.Course18Name(1).substr(75), "00001");
  EXPECT_EQ(course.Course9NumberofCourses(), 0);  // no index file yet: an empty list
  EXPECT_EQ(course.Course9Name(0), ".(Rating\\Slope)   9 Hole away course" + std::string(38, ' ') + "00000 ");
  // Asking for the missing list also created its file.
  EXPECT_TRUE(std::filesystem::exists(folder / "9CRSKR.INX"));
  for (long i = 0; i <= 2; ++i) EXPECT_EQ(course.CourseALLName(i).size(), 80u);
}

TEST_F(CourseClassTest, DamagedIndexCountNeverReadsPastItsFile) {
  testing::writeFile(folder / "KRcrs.dat", originalCourse().bytes);
  testing::writeFile(folder / "ALLCRSKR.INX", indexFile({500, 1}));
  testing::writeFile(folder / "18CRSKR.INX", indexFile({-3, 1}));
  course.OpenCourseFile();
  // The count of 500 is cut to the one number the file really holds, and the negative count below
  // is taken as an empty list.
  EXPECT_EQ(course.CourseALLNumberofCourses(), 1);
  EXPECT_EQ(course.Course18NumberofCourses(), 0);
}

TEST_F(CourseClassTest, RebuildingTheIndexFilesKeepsTheListedOrder) {
  testing::writeFile(folder / "KRcrs.dat",
                     concat({originalCourse("Eighteen", 18).bytes, originalCourse("Front", 9).bytes,
                             originalCourse("Back", -9).bytes}));
  testing::writeFile(folder / "ALLCRSKR.INX", indexFile({4, 1, 2, 3, 3}));
  course.OpenCourseFile();
  // The given order carries over to each list: of 3, 1, 2 the 9-hole list keeps 3 and 2, the
  // 18-hole list only 1.
  course.rebuildIndexFiles({3, 1, 2});

  EXPECT_EQ(testing::readFile(folder / "9CRSKR.INX"), indexFile({2, 3, 2}));
  EXPECT_EQ(testing::readFile(folder / "18CRSKR.INX"), indexFile({1, 1}));
  // A shorter list leaves the old tail; only the count tells how many are valid.
  EXPECT_EQ(testing::readFile(folder / "ALLCRSKR.INX"), indexFile({3, 3, 1, 2, 3}));
  EXPECT_EQ(course.CourseALLNumberofCourses(), 3);
  EXPECT_EQ(course.CourseALLName(1).substr(0, 4), "Back");
  EXPECT_EQ(course.Course9NumberofCourses(), 2);
  EXPECT_EQ(course.Course9Name(2).substr(0, 5), "Front");
  EXPECT_EQ(course.Course18Name(1).substr(0, 8), "Eighteen");
}

// The index files are replaced whole: a name still linked to the old file keeps its old
// content, so a write that stops half-way never leaves a damaged index behind.
TEST_F(CourseClassTest, RebuiltIndexFilesReplaceTheOldFilesWhole) {
  testing::writeFile(folder / "KRcrs.dat",
                     concat({originalCourse("Eighteen", 18).bytes, originalCourse("Front", 9).bytes}));
  testing::writeFile(folder / "ALLCRSKR.INX", indexFile({1, 2}));
  course.OpenCourseFile();
  // Both names now lead to the same file content. Writing into the index in place would change
  // before.INX too; putting a new file under the old name leaves it as it was.
  std::filesystem::create_hard_link(folder / "ALLCRSKR.INX", folder / "before.INX");
  ASSERT_TRUE(course.rebuildIndexFiles({1, 2}));
  EXPECT_EQ(testing::readFile(folder / "before.INX"), indexFile({1, 2}));
  EXPECT_EQ(testing::readFile(folder / "ALLCRSKR.INX"), indexFile({2, 1, 2}));
  EXPECT_EQ(course.CourseALLNumberofCourses(), 2);
}

TEST_F(CourseClassTest, IndexRecordsAreWrittenOneByOne) {
  course.OpenCourseIndexFile("ALLCRS");
  course.SetIndex(7);
  // Entry 2 is written first, into an empty file, and entry 1 afterwards: positions count from 1
  // and each write touches only its own value.
  course.SaveIndexRecord(2);
  course.SetIndex(1);
  course.SaveIndexRecord(1);
  course.CloseCourseFile();
  EXPECT_EQ(testing::readFile(folder / "ALLCRSKR.INX"), indexFile({1, 7}));
}

TEST_F(CourseClassTest, CopiesACourseIntoAnotherLibrary) {
  const RawRecord original = originalCourse();
  testing::writeFile(folder / "KRcrs.dat", original.bytes);
  course.OpenCourseFile();
  CourseClass other(context);
  // Has to be set before opening, since these letters begin the file name: AVcrs.dat instead of
  // KRcrs.dat. Each instance then has its own open file, and the copy goes between the two file
  // numbers.
  other.SetActiveProgram("AV");
  other.OpenCourseFile();
  other.CopyCourseRecord(1, course.CourseFileNumber(), 1, other.CourseFileNumber());
  EXPECT_EQ(other.CourseFileLength(), 1);
  other.CloseCourseFile();
  EXPECT_EQ(testing::readFile(folder / "AVcrs.dat"), original.bytes);
}

// Records read once are kept, but never outlive a change of the file: a save through the class
// shows at once, unsaved edits are dropped by the next read, and a write by another program
// shows once its stamp is looked at again (at most a second later).
TEST_F(CourseClassTest, KeptRecordsFollowEveryChangeOfTheFile) {
  testing::writeFile(folder / "KRcrs.dat", concat({originalCourse("First").bytes, originalCourse("Second").bytes}));
  course.OpenCourseFile();
  course.GetRecord(1);
  EXPECT_EQ(course.Name(), "First");
  course.SetName("Edited, not saved");
  // Reading the same record again must restore the stored name, even though the record was read
  // before and is kept.
  course.GetRecord(1);
  EXPECT_EQ(course.Name(), "First");

  course.SetName("Saved");
  course.SaveRecord(1);
  // Moves the buffer to another record, so that the next read has to fetch record 1 again and
  // shows the kept copy after the save.
  course.GetRecord(2);
  course.GetRecord(1);
  EXPECT_EQ(course.Name(), "Saved");

  CourseClass otherProgram(context);
  otherProgram.OpenCourseFile();
  // Reads the record before changing its name, because a save writes the whole buffer.
  otherProgram.GetRecord(2);
  otherProgram.SetName("Changed elsewhere");
  otherProgram.SaveRecord(2);
  otherProgram.SaveRecord(3);  // the file grows, so its stamp differs however coarse its clock
  const auto changed = std::chrono::steady_clock::now();
  bool seen = false;
  // Tries again every 50 ms for up to 1.5 seconds, which leaves some room beyond the second that a
  // kept record may be out of date.
  while (!seen && std::chrono::steady_clock::now() - changed < std::chrono::milliseconds(1500)) {
    course.GetRecord(2);
    seen = course.Name() == "Changed elsewhere";
    if (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace kr::model
