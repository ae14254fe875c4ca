/*
 * Holds one tee as plain numbers while it is edited, checks it, and writes it back to the course
 * buffer. readTee fills a TeeEntry, the typing rules and checks work on that copy, acceptTee
 * derives its sums and stroke sequence, and SaveTeeData stores the result. acceptTee must
 * therefore run after the last change and before SaveTeeData, which writes the derived values as
 * it finds them. Which positions count depends on the holes played: 1 to 9, 10 to 18, or both.
 */
#include "main/courses/CourseTeeRules.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "model/CourseClass.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::main {

namespace {

constexpr int kTeeNameLength = 7;
constexpr int kHighestHandicap = 18;
constexpr const char* kNoName = "NoName";
constexpr const char* kIncorrectValue = "You have entered an incorrect value.";

// Positions start at 1 and the arrays at 0. Position 0 would wrap to a huge index, so callers must
// stay within 1 to 18.
std::size_t at(int position) { return static_cast<std::size_t>(position - 1); }

int number(const std::string& text) { return static_cast<int>(platform::Val(text)); }

int sum(const TeeHoleValues& values, int from, int to) {
  int total = 0;
  for (int h = from; h <= to; ++h) total += values[at(h)];
  return total;
}

}  // namespace

int firstPosition(CourseHoles holes) { return holes == CourseHoles::BackNine ? 10 : 1; }
int lastPosition(CourseHoles holes) { return holes == CourseHoles::FrontNine ? 9 : kTeeHoles; }

TeeEntry readTee(model::CourseClass& course, int t) {
  TeeEntry tee;
  tee.name = course.TeeName(t);
  // Kept apart from name, so a later rename can be compared with the name the tee came with.
  tee.oldName = tee.name;
  tee.abbreviation = platform::Trim(course.TeeNameAbv(t));
  for (int s = 0; s <= 1; ++s) {
    tee.rating[static_cast<std::size_t>(s)] = platform::Val(course.Rating(t, s));
    tee.slope[static_cast<std::size_t>(s)] = number(course.Slope(t, s));
  }
  for (int h = 1; h <= kTeeHoles; ++h) {
    tee.holeNumber[at(h)] = number(course.HoleNumber(t, h));
    tee.yardage[at(h)] = number(course.HoleYard(t, h));
    tee.par[at(h)] = number(course.HolePar(t, h));
    tee.handicap[at(h)] = number(course.HoleHandicap(t, h));
  }
  tee.unit = course.YardsOrMeters();
  return tee;
}

TeeSums teeSums(const TeeEntry& tee, CourseHoles holes) {
  const bool front = holes != CourseHoles::BackNine, back = holes != CourseHoles::FrontNine;
  TeeSums sums;
  // Unplayed boxes may hold numbers, so they are left out here: after a back nine is copied to the
  // front, adding both would double the total.
  sums.yardOut = front ? sum(tee.yardage, 1, 9) : 0;
  sums.yardIn = back ? sum(tee.yardage, 10, 18) : 0;
  sums.yardTotal = sums.yardOut + sums.yardIn;
  sums.parOut = front ? sum(tee.par, 1, 9) : 0;
  sums.parIn = back ? sum(tee.par, 10, 18) : 0;
  sums.parTotal = sums.parOut + sums.parIn;
  return sums;
}

void renumberNine(TeeEntry& tee, bool backNine, int firstNumber) {
  const int first = backNine ? 10 : 1;
  for (int i = 0; i < 9; ++i) tee.holeNumber[at(first + i)] = firstNumber + i;
}

HoleMove holeMoveAfterTyping(HoleBox from, int value, CourseHoles holes) {
  // The focus waits while another digit could still belong to the value. A yardage moves on at
  // three digits and a par at one; a handicap of 1 stays put because it may become 10 to 18, while
  // 2 moves on.
  const bool moves = (from.row == HoleRow::Yardage && value > 99) || (from.row == HoleRow::Par && value > 0) ||
                     (from.row == HoleRow::Handicap && value > 1);
  if (!moves) return {};
  // Inside a nine the focus goes one box along the same row; just positions 9 and 18 end a row.
  if (from.position != 9 && from.position != kTeeHoles) return {HoleBox{from.row, from.position + 1}};
  const bool endOfCourse = from.position == lastPosition(holes);
  // The next row starts at the beginning of the same nine: a yardage at 18 leads to par at 10, and
  // a par at 9 to handicap at 1.
  const int nineStart = from.position == 9 ? 1 : 10;
  switch (from.row) {
    case HoleRow::Yardage: return {HoleBox{HoleRow::Par, nineStart}};
    case HoleRow::Par: return {HoleBox{HoleRow::Handicap, nineStart}};
    case HoleRow::Handicap: break;
  }
  // The handicap row goes on to the back nine's yardage, or to OK after the course's last hole.
  if (endOfCourse) return HoleMove{std::nullopt, true};
  return {HoleBox{HoleRow::Yardage, 10}};
}

std::string cutTeeName(std::string_view name) { return platform::Left(name, kTeeNameLength); }

bool renameNeedsQuestion(std::string_view oldName, std::string_view newName) {
  // The placeholder name is exempt because SaveTeeData gives it to tees without a name; spaces
  // around either name do not count as a change.
  return !platform::EqualsText(oldName, kNoName) &&
         !platform::EqualsText(platform::Trim(oldName), platform::Trim(newName));
}

std::string abbreviationFor(std::string_view abbreviation, std::string_view name) {
  // An abbreviation made of spaces is not empty and is kept here; checkTeeName trims it and
  // refuses it.
  return abbreviation.empty() ? platform::Left(name, 1) : std::string(abbreviation);
}

std::optional<TeeRefusal> checkTeeName(const TeeEntry& tee) {
  if (!platform::Trim(tee.name).empty() && !platform::Trim(tee.abbreviation).empty()) return std::nullopt;
  return TeeRefusal{"Tee name and abreviation are required.", "Enter a tee name.", std::nullopt};
}

std::optional<TeeRefusal> checkTeeHoles(const TeeEntry& tee, CourseHoles holes, bool requirePars,
                                        bool requireHoleHandicaps) {
  const int first = firstPosition(holes), last = lastPosition(holes);
  // One handicap on the first hole played makes the whole row compulsory. With that box at 0 and
  // no requirement, the handicaps of the other holes go unchecked.
  const bool checkHandicaps = requireHoleHandicaps || tee.handicap[at(first)] > 0;
  // Indices 0 to 19 leave room for the two out-of-range values that the clamp below can produce.
  std::array<bool, kHighestHandicap + 2> used{};
  for (int h = first; h <= last; ++h) {
    const int par = tee.par[at(h)];
    if (requirePars && (par < 1 || par > 6))
      return TeeRefusal{"Par must be between 1 and 6", kIncorrectValue, HoleBox{HoleRow::Par, h}};
    if (!checkHandicaps) continue;
    // Clamping keeps the lookup inside the array while wrong values stay wrong: -3 becomes 0 and
    // 25 becomes 19, and both are refused.
    const int handicap = std::clamp(tee.handicap[at(h)], 0, kHighestHandicap + 1);
    // A repeat is reported at its second hole: handicap 7 on holes 2 and 5 puts the focus on 5.
    // Nine-hole courses may use any different numbers from 1 to 18.
    if (handicap < 1 || handicap > kHighestHandicap || used[static_cast<std::size_t>(handicap)])
      return TeeRefusal{
          "Handicap Holes must be entered. Handicap hole numbers are between 1 and 18.  Each hole must "
          "have a different number.  Handicap hole #" +
              std::to_string(h) + " is a repeat number or zero.",
          kIncorrectValue, HoleBox{HoleRow::Handicap, h}};
    used[static_cast<std::size_t>(handicap)] = true;
  }
  return std::nullopt;
}

TeeHoleValues strokeSequence(const TeeEntry& tee, CourseHoles holes) {
  std::vector<int> positions(static_cast<std::size_t>(lastPosition(holes) - firstPosition(holes) + 1));
  std::iota(positions.begin(), positions.end(), firstPosition(holes));
  // Sorts positions, not handicaps: if hole 4 has handicap 1, the sequence starts with 4. The
  // stable sort over rising positions settles equal handicaps.
  std::ranges::stable_sort(positions, {}, [&tee](int h) { return tee.handicap[at(h)]; });
  TeeHoleValues sequence{};
  std::ranges::copy(positions, sequence.begin());
  return sequence;
}

void acceptTee(TeeEntry& tee, CourseHoles holes) {
  tee.sums = teeSums(tee, holes);
  tee.sequence = strokeSequence(tee, holes);
  // An inactive back-nine tee stops here, so its sequence still names positions 10 to 18.
  if (!tee.active || holes != CourseHoles::BackNine) return;
  for (int h = 1; h <= 9; ++h) {
    tee.holeNumber[at(h)] = tee.holeNumber[at(h + 9)];
    tee.yardage[at(h)] = tee.yardage[at(h + 9)];
    tee.par[at(h)] = tee.par[at(h + 9)];
    tee.handicap[at(h)] = tee.handicap[at(h + 9)];
    // The sequence was just built from positions 10 to 18, so 14 becomes 5, matching the copied
    // boxes. Accepting the tee again gives the same result, because the sequence is rebuilt from
    // the back nine before the shift.
    tee.sequence[at(h)] -= 9;
  }
}

void SaveTeeData(model::CourseClass& course, int t, const TeeEntry& tee) {
  course.SetActiveTees(t, tee.active);
  for (int s = 0; s <= 1; ++s) {
    course.SetRating(t, s, tee.rating[static_cast<std::size_t>(s)]);
    course.SetSlope(t, s, tee.slope[static_cast<std::size_t>(s)]);
  }
  // A tee without a name is stored with both placeholders, even if an abbreviation was typed.
  const bool unnamed = platform::Trim(tee.name).empty();
  course.SetTeeName(t, unnamed ? kNoName : tee.name);
  course.SetTeeNameAbv(t, unnamed ? "N" : tee.abbreviation);
  for (int h = 1; h <= kTeeHoles; ++h) {
    course.SetHoleNumber(t, h, tee.holeNumber[at(h)]);
    course.SetHoleYard(t, h, tee.yardage[at(h)]);
    course.SetHolePar(t, h, tee.par[at(h)]);
    course.SetHoleHandicap(t, h, tee.handicap[at(h)]);
    course.SetStrkSqnc(t, h, tee.sequence[at(h)]);
  }
  course.SetYardOut(t, tee.sums.yardOut);
  course.SetYardIn(t, tee.sums.yardIn);
  course.SetYardTotal(t, tee.sums.yardTotal);
  course.SetParOut(t, tee.sums.parOut);
  course.SetParIn(t, tee.sums.parIn);
  course.SetParTotal(t, tee.sums.parTotal);
  // The unit is set without a tee number, so saving one tee sets it for the course.
  course.SetYardsOrMeters(tee.unit);
}

}  // namespace kr::main
