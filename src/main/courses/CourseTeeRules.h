#pragma once
// The rules of the tee window ("Tee Information") without its controls: the tee as the window
// holds it, its checks, the stroke sequence, the copy of a back nine onto the front nine, the
// automatic moves between hole boxes, the tee-name rules, and `SaveTeeData`, which stores the
// accepted tee in the course buffer.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/CourseHoles.h"

namespace kr::model {
class CourseClass;
}

namespace kr::main {

inline constexpr int kTeeHoles = 18;
using TeeHoleValues = std::array<int, kTeeHoles>;  // position 1..18 at index 0..17

using model::CourseHoles;

// The first and last position of the holes the course plays.
int firstPosition(CourseHoles holes);
int lastPosition(CourseHoles holes);

struct TeeSums {
  int yardOut = 0, yardIn = 0, yardTotal = 0;
  int parOut = 0, parIn = 0, parTotal = 0;
};

struct TeeEntry {
  bool active = true;
  std::string name;  // as typed; the name the tee had when the window opened is oldName
  std::string oldName;
  std::string abbreviation;
  std::array<double, 2> rating{};  // men, ladies
  std::array<int, 2> slope{};
  TeeHoleValues holeNumber{};  // positions 1 and 10 hold the first numbers of the nines
  TeeHoleValues yardage{}, par{}, handicap{};
  TeeHoleValues sequence{};  // the stroke sequence, made when the tee is accepted
  TeeSums sums;              // the sums shown, kept when the tee is accepted
  std::string unit = "Yards";
};

// Tee t of the course in the buffer, ticked as active whatever its state.
TeeEntry readTee(model::CourseClass& course, int t);

// Sums of the boxes of the holes the course plays: out = positions 1..9, in = 10..18, total =
// out + in. A nine's other boxes count nothing: a back nine keeps a copy of itself in the front
// boxes once it was accepted.
TeeSums teeSums(const TeeEntry& tee, CourseHoles holes);

// Choosing the first number of a nine numbers the other eight positions after it.
void renumberNine(TeeEntry& tee, bool backNine, int firstNumber);

// The hole boxes the typing moves between.
enum class HoleRow { Yardage, Par, Handicap };
struct HoleBox {
  HoleRow row = HoleRow::Yardage;
  int position = 1;
  friend bool operator==(const HoleBox&, const HoleBox&) = default;
};
// Where the focus goes after a value was typed into a box: the next box, OK (nullopt in
// `box` with `toOK`), or nowhere (the value may still grow).
struct HoleMove {
  std::optional<HoleBox> box;
  bool toOK = false;
  friend bool operator==(const HoleMove&, const HoleMove&) = default;
};
HoleMove holeMoveAfterTyping(HoleBox from, int value, CourseHoles holes);

// Tee names take 7 characters; leaving the name box cuts it.
std::string cutTeeName(std::string_view name);
// Giving a named tee another name asks first; "NoName" is renamed without a question.
bool renameNeedsQuestion(std::string_view oldName, std::string_view newName);
// An empty abbreviation becomes the first letter of the name.
std::string abbreviationFor(std::string_view abbreviation, std::string_view name);

// A refused value: the message, its title, and the box that gets the focus.
struct TeeRefusal {
  std::string message;
  std::string title;
  std::optional<HoleBox> box;
};

// Name and abbreviation are both needed.
std::optional<TeeRefusal> checkTeeName(const TeeEntry& tee);
// Pars (when required) and hole handicaps (when required, or when the first hole of the range
// has one), hole by hole in order.
std::optional<TeeRefusal> checkTeeHoles(const TeeEntry& tee, CourseHoles holes, bool requirePars,
                                        bool requireHoleHandicaps);

// The positions of the course's holes ordered by increasing hole handicap, the lower position
// first among equals; entries past the holes of the course are 0.
TeeHoleValues strokeSequence(const TeeEntry& tee, CourseHoles holes);

// The tee accepted with OK: its sums and stroke sequence are kept, and for an active tee of a
// back-nine course the back nine is copied onto the front nine, its sequence naming front-nine
// positions.
void acceptTee(TeeEntry& tee, CourseHoles holes);

// Stores the accepted tee as tee t of the course buffer.
void SaveTeeData(model::CourseClass& course, int t, const TeeEntry& tee);

}  // namespace kr::main
