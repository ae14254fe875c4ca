/*
 * Accepts exactly 32 characters, all hexadecimal digits, in upper or lower case; an empty text
 * fails.
 */
#include "exporters/avtoxml/HandicapIdentifiers.h"

#include <algorithm>
#include <cctype>

namespace kr::exporters {

bool isHandicapIdentifier(std::string_view text) {
  return text.size() == 32 &&
         std::ranges::all_of(text, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace kr::exporters
