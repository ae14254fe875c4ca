#pragma once
// Case-blind searching and rewriting of HTML text, as the page conversion and the upload do
// it. Every token searched for is ASCII; the text is worked on as the bytes it holds. Each
// rewrite is one pass over the text.
#include <cstddef>
#include <string>
#include <string_view>

namespace kr::services {

// Position of `token` at or after `from`, ASCII letters compared without case; npos when none.
std::size_t findNoCase(std::string_view text, std::string_view token, std::size_t from = 0);
bool matchesAt(std::string_view text, std::size_t at, std::string_view token);
// Every occurrence replaced, left to right, the search going on behind each replacement.
std::string replaceAllNoCase(std::string_view text, std::string_view find, std::string_view replacement);
// The first occurrence replaced; false when there is none.
bool replaceFirstNoCase(std::string& text, std::string_view find, std::string_view replacement);

// From position on, finds token and sets position to its start (npos when absent); returns
// the text from there up to the first blank after the token or the first ">" after its
// start, whichever comes first ("" when absent):
//   GetTextToMove("<TABLE BORDER=1 RULES=ALL>", " RULES=", at) == " RULES=ALL", at == 15
std::string GetTextToMove(std::string_view text, std::string_view token, std::size_t& position);

}  // namespace kr::services
