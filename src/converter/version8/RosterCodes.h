#pragma once
// A version-8 golfer names each roster it belongs to by one character: old roster r is the
// r-th character of the code table.
#include <cstdint>
#include <string_view>

namespace kr::converter::version8 {

inline constexpr std::string_view kRosterCodes = "0ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789<>?!@#$%^&*()=+[]{}~/\\.";
static_assert(kRosterCodes.size() == 59);

// The old roster (1..59) a code character names; 0 for a character outside the table.
int rosterOfCode(std::uint8_t code);

}  // namespace kr::converter::version8
