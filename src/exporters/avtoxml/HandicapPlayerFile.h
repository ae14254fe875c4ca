#pragma once
// The player file of one handicap golfer: its values from the golfer record, the held nine
// under `rc9` and its scores as `rnd` elements of `r9` or `r18`.
#include "platform/runtime/RecordLayout.h"

namespace kr::model {
class CourseClass;
}
namespace kr::online {
class AV5DataFileFormat;
class PlayerXML;
}  // namespace kr::online

namespace kr::exporters {

class CourseIdentifierMap;

void writeHandicapGolfer(online::PlayerXML& file, const platform::RecordBuffer& golfer);

// Writes the held nine when the golfer holds one (adjusted score not 0); true when it did.
// A course not in the map is written as an away course rated by the held nine itself.
bool writeHeldNine(online::PlayerXML& file, const platform::RecordBuffer& golfer, const CourseIdentifierMap& courses);

// Appends the first `count` entries of the score list read last, newest first, with ids
// 1, 2, 3, ... under r<holes>. A course not in the map is named from the course library.
void writeScoreEntries(online::PlayerXML& file, const online::AV5DataFileFormat& rosters, int holes, int count,
                       const CourseIdentifierMap& courses, model::CourseClass& library);

// The letters of a score's flag byte: one of "T", "C", "A", "P" (the last that applies),
// then "I" and "*".
std::string scoreFlagLetters(int flags);

}  // namespace kr::exporters
