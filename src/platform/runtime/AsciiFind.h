#pragma once
// Finding a key in a reply or settings text without regard to case, at byte positions of the
// text itself: only ASCII letters are compared without case, as a change of case may change
// the length of other characters.
#include <cstddef>
#include <string_view>

namespace kr::platform {

// Byte position of `find` in `text` from byte `from`; npos when absent.
std::size_t findAsciiNoCase(std::string_view text, std::string_view find, std::size_t from = 0);

}  // namespace kr::platform
