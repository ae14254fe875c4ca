/*
 * Checks the editing of courses, from the boxes of one tee up to the library and its use in
 * tournaments. The tee tests work on a TeeEntry in memory: its boxes are checked, and acceptTee
 * then fills in the stroke sequence and sums. The library tests use a CourseClass, which holds one
 * current record; the record is built and filled before it is saved or listed. Tees, rounds and
 * hole positions count from 1, while the arrays of a TeeEntry count from 0, so position h is at
 * index h - 1.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "main/courses/CourseFormRules.h"
#include "main/courses/CourseLibrary.h"
#include "main/courses/CourseTeeRules.h"
#include "main/courses/CourseUse.h"
#include "main/TourParametersRecord.h"
#include "model/CourseClass.h"
#include "model/CourseIndexes.h"
#include "model/DataContext.h"
#include "model/records/CourseRecord.h"
#include "support/TempFolder.h"

namespace kr::main {
namespace {

using kr::testing::TempFolder;

// Puts the handicaps into consecutive positions from firstPosition on, so a back nine starts with
// 10, at index 9. Par is 4 at all 18 positions, even for a tee that is used as a nine, so sums
// taken over too many holes show up. The list must not run past position 18.
TeeEntry teeWithHandicaps(std::initializer_list<int> handicaps, int firstPosition = 1) {
  TeeEntry tee;
  tee.name = "Blue";
  tee.abbreviation = "B";
  tee.par.fill(4);
  int h = firstPosition;
  for (int value : handicaps) tee.handicap[static_cast<std::size_t>(h++ - 1)] = value;
  return tee;
}

TEST(CourseTeeRules, StrokeSequenceFollowsTheHoleHandicaps) {
  struct Case {
    const char* what;
    TeeEntry tee;
    CourseHoles holes;
    // Hole positions ordered by their handicap, lowest first. A nine fills the first nine entries
    // and leaves the others 0.
    TeeHoleValues sequence;
  } const cases[] = {
      {"3, 1, 2 on a front nine",
       teeWithHandicaps({3, 1, 2, 4, 5, 6, 7, 8, 9}),
       CourseHoles::FrontNine,
       {2, 3, 1, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"no handicaps: the holes in their order",
       teeWithHandicaps({}),
       CourseHoles::Eighteen,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}},
      {"equal handicaps: the lower position first",
       teeWithHandicaps({2, 1, 2, 1}),
       CourseHoles::FrontNine,
       {5, 6, 7, 8, 9, 2, 4, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"back nine",
       teeWithHandicaps({9, 8, 7, 6, 5, 4, 3, 2, 1}, 10),
       CourseHoles::BackNine,
       {18, 17, 16, 15, 14, 13, 12, 11, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"eighteen",
       teeWithHandicaps({1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14, 16, 18}),
       CourseHoles::Eighteen,
       {1, 10, 2, 11, 3, 12, 4, 13, 5, 14, 6, 15, 7, 16, 8, 17, 9, 18}},
  };
  // With handicaps 3, 1, 2 on the first holes, hole 2 comes first, then 3, then 1. In the case of
  // equal handicaps, holes 5 to 9 have none and count as 0, so they lead; holes 2 and 4 with
  // handicap 1 follow, then 1 and 3 with handicap 2.
  for (const Case& c : cases) EXPECT_EQ(strokeSequence(c.tee, c.holes), c.sequence) << c.what;
}

// Handicaps 2, 1, 3 stand at positions 10, 11, 12, so the hole played at 11 comes first. After the
// copy the sequence must say 2, 1, 3 and not 11, 10, 12, because it refers to the front nine
// positions.
TEST(CourseTeeRules, BackNineIsCopiedOntoTheFrontWithFrontNinePositions) {
  TeeEntry tee = teeWithHandicaps({2, 1, 3, 4, 5, 6, 7, 8, 9}, 10);
  // Numbers the back nine 28 to 36. The copy carries these hole numbers along, so they may differ
  // from the positions.
  renumberNine(tee, true, 28);
  for (int h = 10; h <= 18; ++h) tee.yardage[static_cast<std::size_t>(h - 1)] = 300 + h;
  acceptTee(tee, CourseHoles::BackNine);
  EXPECT_EQ(tee.sequence, (TeeHoleValues{2, 1, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(tee.holeNumber[0], 28);
  EXPECT_EQ(tee.holeNumber[8], 36);
  EXPECT_EQ(tee.yardage[0], 310);
  EXPECT_EQ(tee.handicap[1], 1);
  // The sums are those shown before the copy: the nine holes once.
  EXPECT_EQ(tee.sums.yardOut, 0);
  // The back nine adds up to 310 + ... + 318 = 2826. Summing after the copy would count it twice
  // and give 5652.
  EXPECT_EQ(tee.sums.yardTotal, tee.sums.yardIn);
}

TEST(CourseTeeRules, HolesAreCheckedInOrder) {
  const std::string repeat =
      "Handicap Holes must be entered. Handicap hole numbers are between 1 and 18.  Each hole "
      "must have a different number.  Handicap hole #";
  struct Case {
    const char* what;
    TeeEntry tee;
    CourseHoles holes;
    // These say which rows must be filled in. The handicap row is checked without being required
    // as soon as its first hole has a value: 0, 2, 2 passes, but 1, 2, 2 is refused at hole 3.
    bool requirePars, requireHandicaps;
    std::string message;  // empty: accepted
    // The box the refusal points to. For a repeated handicap it is the later hole: in 1, 2, 3, 2
    // it is hole 4, not hole 2. On a back nine it is the position on the course, 13 and not 4.
    HoleBox box;
  } cases[] = {
      {"good nine", teeWithHandicaps({1, 2, 3, 4, 5, 6, 7, 8, 9}), CourseHoles::FrontNine, true, true, "", {}},
      {"repeat",
       teeWithHandicaps({1, 2, 3, 2, 5, 6, 7, 8, 9}),
       CourseHoles::FrontNine,
       true,
       true,
       repeat + "4 is a repeat number or zero.",
       {HoleRow::Handicap, 4}},
      {"zero",
       teeWithHandicaps({1, 2, 0, 4, 5, 6, 7, 8, 9}),
       CourseHoles::FrontNine,
       true,
       true,
       repeat + "3 is a repeat number or zero.",
       {HoleRow::Handicap, 3}},
      {"above 18",
       teeWithHandicaps({1, 25, 3, 4, 5, 6, 7, 8, 9}),
       CourseHoles::FrontNine,
       true,
       true,
       repeat + "2 is a repeat number or zero.",
       {HoleRow::Handicap, 2}},
      {"back nine positions",
       teeWithHandicaps({1, 2, 3, 3, 5, 6, 7, 8, 9}, 10),
       CourseHoles::BackNine,
       true,
       true,
       repeat + "13 is a repeat number or zero.",
       {HoleRow::Handicap, 13}},
      {"handicaps not required, first empty", teeWithHandicaps({0, 2, 2}), CourseHoles::FrontNine, true, false, "", {}},
      {"handicaps not required, first set",
       teeWithHandicaps({1, 2, 2}),
       CourseHoles::FrontNine,
       true,
       false,
       repeat + "3 is a repeat number or zero.",
       {HoleRow::Handicap, 3}},
  };
  // Par 6 is the highest value allowed, so the good nine tests that limit as well.
  cases[0].tee.par[4] = 6;
  // Index 5 is hole 6. The two tees hold the values just outside the range, 7 and 0, and share the
  // rest.
  TeeEntry par7 = teeWithHandicaps({1, 2, 3, 4, 5, 6, 7, 8, 9});
  par7.par[5] = 7;
  TeeEntry par0 = par7;
  par0.par[5] = 0;
  for (const Case& c : cases) {
    const std::optional<TeeRefusal> refusal = checkTeeHoles(c.tee, c.holes, c.requirePars, c.requireHandicaps);
    if (c.message.empty()) {
      EXPECT_FALSE(refusal) << c.what;
      continue;
    }
    ASSERT_TRUE(refusal) << c.what;
    EXPECT_EQ(refusal->message, c.message) << c.what;
    EXPECT_EQ(refusal->title, "You have entered an incorrect value.");
    EXPECT_EQ(refusal->box, c.box) << c.what;
  }
  for (const TeeEntry* tee : {&par7, &par0}) {
    const std::optional<TeeRefusal> refusal = checkTeeHoles(*tee, CourseHoles::FrontNine, true, true);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, "Par must be between 1 and 6");
    EXPECT_EQ(refusal->box, (HoleBox{HoleRow::Par, 6}));
  }
  // The same par of 7 passes when pars are not required, so the range belongs to that requirement.
  EXPECT_FALSE(checkTeeHoles(par7, CourseHoles::FrontNine, false, true));
}

TEST(CourseTeeRules, TeeNameRules) {
  // Seven characters are kept.
  EXPECT_EQ(cutTeeName("Championship"), "Champio");
  struct Rename {
    const char* from;
    const char* to;
    bool asks;
  } const renames[] = {
      {"Blue", "Gold", true},
      {"Blue", "blue ", false},
      {"NoName", "Gold", false},
      {"Blue", "Blue", false},
  };
  // The question is asked only when a real name is replaced by a different one. Case and trailing
  // blanks make no difference, and NoName is the name stored for a tee without one, so replacing
  // it loses nothing.
  for (const Rename& r : renames) EXPECT_EQ(renameNeedsQuestion(r.from, r.to), r.asks) << r.from << "->" << r.to;
  // The first letter of the name is used only when no abbreviation was given; one that is there is
  // kept.
  EXPECT_EQ(abbreviationFor("", "Gold"), "G");
  EXPECT_EQ(abbreviationFor("X", "Gold"), "X");
  TeeEntry unnamed;
  EXPECT_EQ(checkTeeName(unnamed)->message, "Tee name and abreviation are required.");
  unnamed.name = "Red";
  // A name alone is not enough: the tee is refused until it has an abbreviation too.
  EXPECT_TRUE(checkTeeName(unnamed));
  unnamed.abbreviation = "R";
  EXPECT_FALSE(checkTeeName(unnamed));
}

// Typing moves on once the number can take no further digit. A yardage moves at three digits, so
// 99 waits and 350 moves. Handicap 1 waits, as it may become 10 to 18, while 7 moves at once.
// After the last hole of a nine the next row of the same nine follows: yardage, par, handicap.
// After handicap 9 an eighteen goes on with yardage 10, but a front nine is finished.
TEST(CourseTeeRules, TypingMovesBetweenTheHoleBoxes) {
  using R = HoleRow;
  struct Case {
    HoleBox from;
    int value;
    CourseHoles holes;
    // An empty move stays in the box. No box together with true means that the last box has been
    // filled.
    HoleMove move;
  } const cases[] = {
      {{R::Yardage, 3}, 99, CourseHoles::Eighteen, {}},
      {{R::Yardage, 3}, 350, CourseHoles::Eighteen, {HoleBox{R::Yardage, 4}}},
      {{R::Par, 3}, 4, CourseHoles::Eighteen, {HoleBox{R::Par, 4}}},
      {{R::Handicap, 3}, 1, CourseHoles::Eighteen, {}},
      {{R::Handicap, 3}, 12, CourseHoles::Eighteen, {HoleBox{R::Handicap, 4}}},
      {{R::Yardage, 9}, 400, CourseHoles::Eighteen, {HoleBox{R::Par, 1}}},
      {{R::Par, 9}, 4, CourseHoles::Eighteen, {HoleBox{R::Handicap, 1}}},
      {{R::Handicap, 9}, 7, CourseHoles::Eighteen, {HoleBox{R::Yardage, 10}}},
      {{R::Handicap, 9}, 7, CourseHoles::FrontNine, HoleMove{std::nullopt, true}},
      {{R::Yardage, 18}, 400, CourseHoles::Eighteen, {HoleBox{R::Par, 10}}},
      {{R::Par, 18}, 5, CourseHoles::BackNine, {HoleBox{R::Handicap, 10}}},
      {{R::Handicap, 18}, 9, CourseHoles::Eighteen, HoleMove{std::nullopt, true}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(holeMoveAfterTyping(c.from, c.value, c.holes), c.move)
        << static_cast<int>(c.from.row) << " " << c.from.position << " " << c.value;
}

class CourseLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program is set before the file is opened, in the same order as when a test opens the
    // library a second time.
    course.SetActiveProgram("KR");
    course.OpenCourseFile();
  }
  // Appends a course and returns its record number. The blank record comes first, because course
  // still holds the values of the one before. The holes option is 0 for eighteen, 1 for the front
  // nine and 2 for the back nine.
  long addCourse(const char* name, int holesOption, bool activeTee = true) {
    course.BuildBlankRecord();
    storeCourse(course, {name, "", "", "", "", "", "", ""}, holesOption);
    course.SetActiveTees(1, activeTee);
    // Records count from 1, so the first free number is the file's length plus one.
    const long n = course.CourseFileLength() + 1;
    course.SaveRecord(n);
    return n;
  }

  // The order of these three matters: the context needs the folder's path and course refers into
  // the context. They are destroyed in reverse, so the context is gone before its folder.
  TempFolder folder;
  model::DataContext context{folder.path()};
  model::CourseClass& course = context.course();
};

// Each of the three tees has a rating. Slopes 0 and 50 are replaced by 113, the standard slope,
// while 51 is kept. The second index picks one of the two ratings and slopes of a tee, and both
// are covered.
TEST_F(CourseLibraryTest, OkGivesSlope113AndSetsTheFlagsOfTheFirstHole) {
  course.BuildBlankRecord();
  course.SetActiveTees(2, true);
  course.SetRating(2, 0, 70.1);
  course.SetSlope(2, 0, 0);
  course.SetRating(3, 1, 68);
  course.SetSlope(3, 1, 50);
  course.SetRating(4, 0, 69);
  course.SetSlope(4, 0, 51);
  course.SetHolePar(2, 1, 4);
  course.SetHolePar(3, 10, 4);
  course.SetHoleHandicap(3, 10, 1);
  EXPECT_TRUE(acceptCourse(course, CourseHoles::Eighteen));
  EXPECT_EQ(course.Slope(2, 0), "113");
  EXPECT_EQ(course.Slope(3, 1), "113");
  EXPECT_EQ(course.Slope(4, 0), "51");
  // The flags have one bit for each tee, at the tee's number. A tee counts if the first hole the
  // course plays has a value: on an eighteen that is hole 1, which only tee 2 has, and on a back
  // nine it is hole 10, which only tee 3 has.
  EXPECT_EQ(course.ParsFlag(), 1 << 2);
  EXPECT_EQ(course.HandicapFlag(), 0);
  acceptCourse(course, CourseHoles::BackNine);
  EXPECT_EQ(course.ParsFlag(), 1 << 3);
  EXPECT_EQ(course.HandicapFlag(), 1 << 3);
  // Tee 2 was the only active tee, and a course without one is not accepted.
  course.SetActiveTees(2, false);
  EXPECT_FALSE(acceptCourse(course, CourseHoles::Eighteen));
}

TEST_F(CourseLibraryTest, HoleOptionsAndTexts) {
  // Storing turns the option into a flag and reading turns it back, so the two functions must stay
  // each other's inverse.
  for (int option = 0; option <= 2; ++option) EXPECT_EQ(holesOptionOf(holeNumFlagOf(option)), option);
  EXPECT_EQ(holeNumFlagOf(2), -9);
  EXPECT_EQ(newCourseOption(true), 0);
  EXPECT_EQ(newCourseOption(false), 1);
  course.BuildBlankRecord();
  // Texts longer than their field are cut without a message: the name at 30 characters, the state
  // at 2 and the professional at 20.
  storeCourse(course, {"Pine Valley Golf and Country Club", "", "", "", "NCX", "", "", "Professional Sam Snead Jr"}, 2);
  EXPECT_EQ(course.Name(), "Pine Valley Golf and Country C");
  EXPECT_EQ(course.State(), "NC");
  EXPECT_EQ(course.GolfPro(), "Professional Sam Sne");
  EXPECT_EQ(course.HoleNumFlag(), -9);
  EXPECT_EQ(course.activeflag(), 1);
}

TEST_F(CourseLibraryTest, TeeListShowsActiveTeesFirst) {
  course.BuildBlankRecord();
  course.SetTeeName(1, "White");
  course.SetTeeNameAbv(1, "W");
  course.SetTeeName(4, "Blue");
  course.SetTeeNameAbv(4, "B");
  course.SetActiveTees(4, true);
  course.SetActiveTees(1, true);
  // All five tees are listed, used or not. Blue is tee 4 and still comes before White, tee 1, so
  // active tees do not go by their number. The inactive ones follow, starting with tee 2.
  const std::vector<TeeListRow> rows = teeListRows(course);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].name, "Blue - B");
  EXPECT_EQ(rows[1].tee, 1);
  EXPECT_FALSE(rows[2].active);
  EXPECT_EQ(rows[2].tee, 2);
}

// The tee is accepted before it is saved, because acceptTee works out the sequence and sums that
// SaveTeeData stores.
TEST_F(CourseLibraryTest, SavedTeeReadsBackWithItsSequenceAndSums) {
  course.BuildBlankRecord();
  TeeEntry tee = teeWithHandicaps({3, 1, 2, 4, 5, 6, 7, 8, 9});
  tee.name = "Gold";
  tee.abbreviation = "g";
  tee.rating = {35.5, 37.0};
  tee.slope = {120, 125};
  renumberNine(tee, false, 1);
  renumberNine(tee, true, 10);
  tee.unit = "Meters";
  acceptTee(tee, CourseHoles::FrontNine);
  SaveTeeData(course, 3, tee);
  EXPECT_TRUE(course.ActiveTees(3));
  EXPECT_EQ(course.TeeName(3), "Gold");
  // The small g of the entry is stored as a capital.
  EXPECT_EQ(course.TeeNameAbv(3), "G");
  EXPECT_EQ(course.Rating(3, 0), "35.5");
  EXPECT_EQ(course.Slope(3, 1), "125");
  EXPECT_EQ(course.ParOut(3), 36);
  EXPECT_EQ(course.ParIn(3), 0);  // the back nine's boxes are no holes of a front nine
  EXPECT_EQ(course.ParTotal(3), 36);
  EXPECT_EQ(course.YardsOrMeters(), "Meters");
  EXPECT_EQ(course.StrkSqnc(3, 1), 2);
  // Entry 10 is taken straight from the record: a front nine fills nine entries, and the rest must
  // be 0.
  EXPECT_EQ(
      course.record().integer(model::records::CourseRecord::StrkSqnc, model::records::CourseRecord::teeHole(3, 10)), 0);

  const TeeEntry read = readTee(course, 3);
  EXPECT_EQ(read.name, "Gold");
  EXPECT_EQ(read.handicap, tee.handicap);
  // The numbering of the back nine is kept although the course does not play it.
  EXPECT_EQ(read.holeNumber[9], 10);

  // A tee without a name is saved as NoName with the abbreviation N, the name that
  // renameNeedsQuestion lets pass.
  TeeEntry unnamed;
  unnamed.active = false;
  SaveTeeData(course, 5, unnamed);
  EXPECT_EQ(course.TeeName(5), "NoName");
  EXPECT_EQ(course.TeeNameAbv(5), "N");
}

// A tee accepted again reads its boxes back from the course, a back nine with its copy on the
// front nine: the stored sums stay those of the holes the course plays.
TEST_F(CourseLibraryTest, ATeeEditedAgainKeepsTheSumsOfItsOwnHoles) {
  const int pars[9] = {4, 3, 5, 4, 4, 3, 5, 4, 4};  // 36
  struct Case {
    CourseHoles holes;
    TeeSums sums;
  } const cases[] = {
      {CourseHoles::BackNine, {0, 2880, 2880, 0, 36, 36}},
      {CourseHoles::FrontNine, {2880, 0, 2880, 36, 0, 36}},
      {CourseHoles::Eighteen, {2880, 2880, 5760, 36, 36, 72}},
  };
  for (const Case& c : cases) {
    course.BuildBlankRecord();
    TeeEntry tee = readTee(course, 1);
    tee.name = "Gold";
    tee.abbreviation = "G";
    // Only the holes the course plays are filled. The remainder by 9 gives both nines the same
    // values, so hole 10 gets those of hole 1.
    for (int h = firstPosition(c.holes); h <= lastPosition(c.holes); ++h) {
      const std::size_t i = static_cast<std::size_t>(h - 1);
      tee.par[i] = pars[(h - 1) % 9];
      tee.yardage[i] = 300 + 5 * ((h - 1) % 9);  // 2880 a nine
      tee.handicap[i] = (h - 1) % 9 + 1;
    }
    // The first pass accepts the typed values, the later ones what was stored. A stored back nine
    // has values at 1 to 9 as well as at 10 to 18, so adding up all positions from the second pass
    // on would give 5760 yards instead of 2880.
    for (int edit = 1; edit <= 3; ++edit) {
      if (edit > 1) tee = readTee(course, 1);
      acceptTee(tee, c.holes);
      SaveTeeData(course, 1, tee);
      const std::string what = courseHolesText(c.holes) + ", edit " + std::to_string(edit);
      EXPECT_EQ(course.YardOut(1), c.sums.yardOut) << what;
      EXPECT_EQ(course.YardIn(1), c.sums.yardIn) << what;
      EXPECT_EQ(course.YardTotal(1), c.sums.yardTotal) << what;
      EXPECT_EQ(course.ParOut(1), c.sums.parOut) << what;
      EXPECT_EQ(course.ParIn(1), c.sums.parIn) << what;
      EXPECT_EQ(course.ParTotal(1), c.sums.parTotal) << what;
      // The last hole must still have its par at its own position, 18 for a back nine, after the
      // copying.
      EXPECT_EQ(course.HolePar(1, lastPosition(c.holes)), "4") << what;
    }
  }
}

// Three courses are called Lakes but for case and so stand together before Meadow; by character
// codes, the one in small letters would come last. Among them the order is 9F, 9B, 18, although
// the back nine was added before the front nine.
TEST_F(CourseLibraryTest, ListShowsTheCoursesInTheLibraryByName) {
  addCourse("Meadow", 0);
  const long back = addCourse("Lakes", 2);
  addCourse("Lakes", 1);
  const long deleted = addCourse("Old Course", 0);
  addCourse("lakes", 0);
  deleteCourse(course, deleted);
  const std::vector<model::CourseListRow> rows = model::courseListRows(course);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].holes, "9F");
  EXPECT_EQ(rows[1].holes, "9B");
  EXPECT_EQ(rows[1].course, back);
  EXPECT_EQ(rows[2].holes, "18");
  EXPECT_EQ(rows[3].name, "Meadow");
  EXPECT_EQ(rows[3].avCourse, "No");
  // Keeping the record means that the numbers of the other courses, which tournaments refer to, do
  // not shift.
  EXPECT_EQ(course.CourseFileLength(), 5);  // the deleted course keeps its record
}

// Closing the library rebuilds the index files; the lists read them back.
TEST_F(CourseLibraryTest, ClosingRebuildsTheIndexFilesFromTheList) {
  addCourse("Meadow", 0);
  addCourse("Lakes", 2);
  const long deleted = addCourse("Dunes", 0);
  ASSERT_TRUE(course.rebuildIndexFiles(model::listedCourses(model::courseListRows(course))));
  // Meadow and Dunes are the eighteens. The count follows the rebuild, so after the deletion a
  // second one is needed.
  EXPECT_EQ(course.Course18NumberofCourses(), 2);
  deleteCourse(course, deleted);
  ASSERT_TRUE(course.rebuildIndexFiles(model::listedCourses(model::courseListRows(course))));

  // A second context reads the index files from the folder, so the checks below do not depend on
  // what the first one holds in memory.
  model::DataContext again(folder.path());
  model::CourseClass& reread = again.course();
  reread.SetActiveProgram("KR");
  reread.OpenCourseFile();
  EXPECT_EQ(reread.Course18NumberofCourses(), 1);
  EXPECT_EQ(reread.Course18Name(1).substr(0, 6), "Meadow");
  EXPECT_EQ(reread.Course9NumberofCourses(), 1);
  // An index entry is the name padded to a fixed width, with the course's record number in five
  // digits from column 75 on. Lakes was added second.
  EXPECT_EQ(reread.Course9Name(1).substr(75), "00002");
  EXPECT_EQ(reread.CourseALLNumberofCourses(), 2);
  EXPECT_EQ(reread.CourseALLName(1).substr(0, 5), "Lakes");
}

// The rounds played on a course, or on one of its tees in a tee group played.
TEST(CourseUse, RoundsPlayingACourseOrOneOfItsTees) {
  TourParameterValues tournament;
  tournament.numRounds = 3;
  tournament.menTeeGroups = 2;
  tournament.ladiesTeeGroups = 1;
  // Returns a reference, so the assignments below change the tournament itself. In groups the
  // first index is 0 for men and 1 for ladies, and the second is the tee group less one.
  const auto round = [&tournament](int r) -> RoundChoice& {
    return tournament.rounds[static_cast<std::size_t>(r - 1)];
  };
  round(1).course = 1;
  round(1).groups[0][1].tee = 2;  // men's tee group 2
  round(2).course = 2;
  round(3).course = 1;
  round(3).groups[0][2].tee = 3;  // men's tee group 3, not played
  round(3).groups[1][0].tee = 4;  // ladies' tee group 1
  round(4).course = 1;            // no round of the tournament
  round(4).groups[0][0].tee = 5;
  struct Case {
    long course;
    int tee;
    std::vector<int> rounds;
  };
  // Tee 0 asks about the course as a whole. Tee 3 is set only in men's group 3, though the men
  // play two groups, and tee 5 only in round 4 of a tournament of three rounds, so neither is in
  // use.
  const Case cases[] = {{1, 0, {1, 3}}, {1, 2, {1}}, {1, 3, {}}, {1, 4, {3}}, {1, 5, {}}, {2, 0, {2}}, {3, 0, {}}};
  for (const Case& c : cases)
    EXPECT_EQ(roundsPlaying(tournament, c.course, c.tee), c.rounds) << c.course << "/" << c.tee;
}

// One round reads "round 2" and several read "rounds 1, 3". The tournament's number is not shown.
TEST(CourseUse, TheQuestionsNameTheTournamentsAndRounds) {
  const std::vector<TournamentRounds> uses{{1, "Club Cup", {2}}, {4, "Spring Open", {1, 3}}};
  EXPECT_EQ(courseInUseQuestion("Meadow", uses),
            "The course Meadow is played in:\n\n  Club Cup: round 2\n  Spring Open: rounds 1, 3\n\nDelete it anyway?");
  EXPECT_EQ(teeInUseQuestion("Red", "Meadow", uses),
            "The tee Red of Meadow is played in:\n\n  Club Cup: round 2\n  Spring Open: rounds 1, 3\n\nSwitch it off "
            "anyway?");
}

// A file named Arv, in that mixed case, is enough for KR to find the other product. The same file
// does not count when AV asks.
TEST(CourseLibrary, HandicapProductIsFoundWithoutRegardToCase) {
  TempFolder folder;
  EXPECT_FALSE(handicapProductInstalled(folder.path(), "KR"));
  std::ofstream(folder.path() / "Arv") << "x";
  EXPECT_TRUE(handicapProductInstalled(folder.path(), "KR"));
  EXPECT_FALSE(handicapProductInstalled(folder.path(), "AV"));
}

// The verb appears twice, the second time in its past form: edit becomes edited and delete becomes
// deleted, so one fixed ending would not fit both.
TEST(CourseLibrary, Messages) {
  EXPECT_EQ(transferredCourseNotice("edit"),
            "Note: This course was transferred from the Ardvale.  It is recommended that you 'edit' this course in the "
            "Ardvale and retransfer the new 'edited' course to the Kestrun.\n\nClick OK to continue anyway.");
  EXPECT_EQ(transferredCourseNotice("delete"),
            "Note: This course was transferred from the Ardvale.  It is recommended that you 'delete' this course in "
            "the Ardvale and retransfer the 'deleted' course to the Kestrun.\n\nClick OK to continue anyway.");
  EXPECT_EQ(deleteCoursePrompt("Meadow"), "Type 'YES' if you want to\ndelete course: Meadow");
}

}  // namespace
}  // namespace kr::main
