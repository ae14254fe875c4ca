#pragma once
// The lists of the transfer windows keep whole stored entries, whose right ends hold record
// numbers and codes; a person reads the part before them.
#include <cstddef>
#include <string>
#include <string_view>

namespace kr::transfer {

// Lengths of the codes the entries end in.
inline constexpr std::size_t kTournamentFileCode = 9;  // "X0001.K9C"
inline constexpr std::size_t kCourseCode = 5;          // "00002"
inline constexpr std::size_t kTeeCode = 2;             // "B4": abbreviation and tee number
inline constexpr std::size_t kEventCode = 3;           // "501"
inline constexpr std::size_t kRosterCode = 3;          // "007": the main program's roster

// The entry without the code of `codeLength` characters at its right end and the blanks
// before it ("Pine Valley" + blanks + "00002" gives "Pine Valley").
std::string shownEntry(std::string_view entry, std::size_t codeLength);

}  // namespace kr::transfer
