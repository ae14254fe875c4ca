#pragma once
// The roster settings of a handicap roster file, from the roster header and the handicap
// product's data settings, in the order the website reads them.
#include "platform/runtime/RecordLayout.h"

namespace kr::services {
class RosterXML;
}

namespace kr::exporters {

class CourseIdentifierMap;

void writeHandicapRosterSettings(services::RosterXML& file, const platform::RecordBuffer& header,
                                 const CourseIdentifierMap& courses);

}  // namespace kr::exporters
