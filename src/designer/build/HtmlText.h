#pragma once
// Byte-level text helpers of the page builders. Pages are worked on as the bytes they hold,
// so a page keeps its encoding; every marker and tag name searched for is ASCII.
#include <cstddef>
#include <string>
#include <string_view>

namespace kr::designer {

// Position of `needle` in `text` at or after `from`, ASCII letters compared without case;
// npos when none.
std::size_t findNoCase(std::string_view text, std::string_view needle, std::size_t from = 0);
// True when `text` holds `needle` at `at`, ASCII letters compared without case.
bool matchesAt(std::string_view text, std::size_t at, std::string_view needle);
// ">" and "<" become "&gt;" and "&lt;" and CR LF becomes "<br>", as a value put into a
// template; the one character 255 stands for an empty value.
std::string escapedCellText(std::string_view text);
// Plain text for HTML: "&", "<", ">" and double quotes as entities.
std::string plainTextHtml(std::string_view text);
// Every page the site builds declares that its text is UTF-8: a page whose first 1024 bytes
// (where browsers look) name no charset gets <meta charset="utf-8"> in front.
std::string declaringCharset(std::string page);
// True when the trimmed text sorts after a blank (it holds something to show).
bool greaterThanBlank(std::string_view text);

}  // namespace kr::designer
