/*
 * Text helpers for the page builders: searching markup without case, escaping cell text and
 * preparing a page's encoding. findNoCase rests on matchesAt, and both fold letters through lower.
 */
#include "designer/build/HtmlText.h"

#include "services/exchange/ExchangeFileXML.h"
#include "platform/runtime/BasicText.h"

namespace kr::designer {

namespace {

// Folds ASCII letters only, so the bytes of multi-byte characters compare exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool matchesAt(std::string_view text, std::size_t at, std::string_view needle) {
  // The order matters: subtracting first could wrap around when at lies past the end.
  if (at > text.size() || text.size() - at < needle.size()) return false;
  for (std::size_t k = 0; k < needle.size(); ++k)
    if (lower(text[at + k]) != lower(needle[k])) return false;
  return true;
}

std::size_t findNoCase(std::string_view text, std::string_view needle, std::size_t from) {
  if (needle.empty()) return from <= text.size() ? from : std::string_view::npos;
  const char first = lower(needle.front());
  for (std::size_t at = from; at + needle.size() <= text.size(); ++at)
    if (lower(text[at]) == first && matchesAt(text, at, needle)) return at;
  return std::string_view::npos;
}

std::string escapedCellText(std::string_view text) {
  std::string out;
  // A cell holding just Chr(255) counts as empty.
  if (text == platform::Chr(255)) return out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '>') {
      out += "&gt;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += "<br>";
      // Skips the line feed already covered by the <br>; a lone CR or LF is copied as it is.
      ++i;
    } else {
      out += c;
    }
  }
  return out;
}

std::string plainTextHtml(std::string_view text) { return services::xmlAttributeText(text); }

std::string declaringCharset(std::string page) {
  // Browsers look for the encoding in the first 1024 bytes, so a later mention does not count.
  if (findNoCase(std::string_view(page).substr(0, 1024), "charset") == std::string_view::npos)
    page.insert(0, "<meta charset=\"utf-8\">");
  return page;
}

// An empty string sorts below one space, and so does text that starts with a control character.
bool greaterThanBlank(std::string_view text) { return platform::Trim(text) > std::string(" "); }

}  // namespace kr::designer
