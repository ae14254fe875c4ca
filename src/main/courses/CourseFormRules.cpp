/*
 * Moves a course between its buffer and the values the window edits. readCourseTexts takes the
 * texts out and storeCourse puts them back with the hole count. acceptCourse then repairs slopes
 * and derives the par and handicap flags from what the buffer holds, so the tees must already be
 * stored there when it runs.
 */
#include "main/courses/CourseFormRules.h"

#include <algorithm>

#include "model/CourseClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::main {

namespace {

constexpr int kDefaultSlope = 113;
constexpr int kLowestSlope = 50;

}  // namespace

int holesOptionOf(int holeNumFlag) {
  if (holeNumFlag == 9) return 1;
  if (holeNumFlag == -9) return 2;
  // Any flag other than 9 and -9, a 0 included, counts as eighteen holes.
  return 0;
}

int holeNumFlagOf(int option) {
  if (option == 1) return 9;
  if (option == 2) return -9;
  return 18;
}

CourseHoles courseHolesOf(int option) { return model::courseHolesOfFlag(holeNumFlagOf(option)); }

int newCourseOption(bool allow18HoleCourses) { return allow18HoleCourses ? 0 : 1; }

CourseTexts readCourseTexts(const model::CourseClass& course) {
  return {course.Name(),  course.Address1(), course.Address2(), course.City(),
          course.State(), course.Zipcode(),  course.Phone(),    course.GolfPro()};
}

void storeCourse(model::CourseClass& course, const CourseTexts& texts, int holesOption) {
  course.Setactiveflag(1);
  course.SetName(texts.name);
  course.SetAddress1(texts.address1);
  course.SetAddress2(texts.address2);
  course.SetCity(texts.city);
  course.SetState(texts.state);
  course.SetZipcode(texts.zipcode);
  course.SetPhone(texts.phone);
  course.SetGolfPro(texts.golfPro);
  course.SetHoleNumFlag(holeNumFlagOf(holesOption));
}

std::vector<TeeListRow> teeListRows(model::CourseClass& course) {
  std::vector<TeeListRow> rows;
  for (int t = 1; t <= kCourseTees; ++t) {
    TeeListRow row;
    // Sorting moves the rows, so the tee number travels with the row; the position in the list
    // does not tell it.
    row.tee = t;
    row.active = course.ActiveTees(t);
    row.teeName = course.TeeName(t);
    row.name = row.teeName + " - " + course.TeeNameAbv(t);
    row.mensRating = course.Rating(t, 0);
    row.mensSlope = course.Slope(t, 0);
    row.ladiesRating = course.Rating(t, 1);
    row.ladiesSlope = course.Slope(t, 1);
    rows.push_back(row);
  }
  // Active tees come before inactive ones whatever their names; the stable sort leaves tees with
  // equal names in tee-number order.
  std::ranges::stable_sort(rows, [](const TeeListRow& a, const TeeListRow& b) {
    if (a.active != b.active) return a.active;
    return platform::StrCompText(a.name, b.name) < 0;
  });
  return rows;
}

bool acceptCourse(model::CourseClass& course, CourseHoles holes) {
  const int firstHole = firstPosition(holes);
  int parsFlag = 0, handicapFlag = 0;
  bool anyActive = false;
  for (int t = 1; t <= kCourseTees; ++t) {
    // Men (0) and ladies (1) are repaired separately. A rating of 71.2 with a blank slope gets
    // 113, a slope of 55 stays, and a side without a rating is left alone.
    for (int s = 0; s <= 1; ++s)
      if (platform::Val(course.Rating(t, s)) > 0 && platform::Val(course.Slope(t, s)) <= kLowestSlope)
        course.SetSlope(t, s, kDefaultSlope);
    // Tee t owns bit t and bit 0 stays clear: pars on tees 1 and 3 give 2 + 8 = 10. The first hole
    // played speaks for the whole tee, which is position 10 on a back nine.
    if (platform::Val(course.HolePar(t, firstHole)) > 0) parsFlag |= 1 << t;
    if (platform::Val(course.HoleHandicap(t, firstHole)) > 0) handicapFlag |= 1 << t;
    anyActive = anyActive || course.ActiveTees(t);
  }
  course.SetParsFlag(parsFlag);
  course.SetHandicapFlag(handicapFlag);
  // The slopes and flags are already changed in the buffer when this returns false.
  return anyActive;
}

}  // namespace kr::main
