#pragma once
// Identifiers of the handicap product's rosters, golfers and courses: 32 hexadecimal digits.
// Each names a file ("<identifier>.rst", ".ply", ".crs"), so a text from a record or an XML
// file is used as one only when it is exactly that.
#include <string_view>

namespace kr::exporters {

bool isHandicapIdentifier(std::string_view text);

}  // namespace kr::exporters
