/*
 * Finds a code's index in the table and adds one to get the roster.
 */
#include "converter/version8/RosterCodes.h"

namespace kr::converter::version8 {

int rosterOfCode(std::uint8_t code) {
  const std::size_t at = kRosterCodes.find(static_cast<char>(code));
  // '0' at index 0 gives 1 and 'A' gives 2, leaving 0 for no match.
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace kr::converter::version8
