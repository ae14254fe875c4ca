#pragma once
// The player file of one handicap golfer: its values from the golfer record, the held nine
// under `rc9` and its scores as `rnd` elements of `r9` or `r18`.
#include <array>
#include <map>
#include <string>

#include "platform/runtime/RecordLayout.h"

namespace kr::model {
class CourseClass;
}
namespace kr::services {
class AV5DataFileFormat;
class PlayerXML;
}  // namespace kr::services

namespace kr::exporters {

class CourseIdentifierMap;

void writeHandicapGolfer(services::PlayerXML& file, const platform::RecordBuffer& golfer);

// Writes the held nine when the golfer holds one (adjusted score not 0); true when it did.
// A course not in the map is written as an away course rated by the held nine itself.
bool writeHeldNine(services::PlayerXML& file, const platform::RecordBuffer& golfer, const CourseIdentifierMap& courses);

// The names of the courses that scores not on a web course refer to, read from the course
// library once per course: the course's name and the name of a tee (a tee outside 1 to 6
// names tee 1), with the away and invalid courses' placeholders.
class CourseNames {
 public:
  explicit CourseNames(model::CourseClass& library) : library_(library) {}
  const std::string& name(long course) { return of(course).front(); }
  const std::string& teeName(long course, int tee) { return of(course)[tee >= 1 && tee <= 6 ? tee : 1]; }

 private:
  const std::array<std::string, 7>& of(long course);

  model::CourseClass& library_;
  std::map<long, std::array<std::string, 7>> names_;  // the course name, then tees 1 to 6
};

// Appends the first `count` entries of the score list read last, newest first, with ids
// 1, 2, 3, ... under r<holes>. A course not in the map is named from the course library.
void writeScoreEntries(services::PlayerXML& file, const services::AV5DataFileFormat& rosters, int holes, int count,
                       const CourseIdentifierMap& courses, CourseNames& names);

// The letters of a score's flag byte: one of "T", "C", "A", "P" (the last that applies),
// then "I" and "*".
std::string scoreFlagLetters(int flags);

}  // namespace kr::exporters
