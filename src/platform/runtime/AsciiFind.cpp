/*
 * Searches the text's own bytes, folding only A to Z while comparing.
 */
#include "platform/runtime/AsciiFind.h"

#include <algorithm>

namespace kr::platform {

std::size_t findAsciiNoCase(std::string_view text, std::string_view find, std::size_t from) {
  if (from > text.size()) return std::string_view::npos;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), find.begin(), find.end(),
                                 [&](char a, char b) { return lower(a) == lower(b); });
  // An empty `find` matches where the search starts: in "abc" from 3 the answer is 3, not npos.
  if (found == text.end() && !find.empty()) return std::string_view::npos;
  return static_cast<std::size_t>(found - text.begin());
}

}  // namespace kr::platform
