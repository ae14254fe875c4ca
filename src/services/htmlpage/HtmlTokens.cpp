/*
 * Searches and rewrites HTML text byte by byte, with upper and lower case of ASCII letters treated
 * as equal. findNoCase leaps from one possible first letter to the next and lets matchesAt confirm
 * the rest; the two replacing functions and GetTextToMove are built on it. Nothing is kept between
 * calls, so a caller that walks through a text has to carry the position itself.
 */
#include "services/htmlpage/HtmlTokens.h"

#include <algorithm>
#include <cstring>

namespace kr::services {

namespace {

// Folds A to Z only and ignores the locale, so the bytes of multi-byte characters compare and pass
// unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool matchesAt(std::string_view text, std::size_t at, std::string_view token) {
  // The position is tested first because the unsigned subtraction would wrap round for a position
  // behind the end.
  if (at > text.size() || text.size() - at < token.size()) return false;
  for (std::size_t k = 0; k < token.size(); ++k)
    if (lower(text[at + k]) != lower(token[k])) return false;
  return true;
}

std::size_t findNoCase(std::string_view text, std::string_view token, std::size_t from) {
  if (token.empty()) return from <= text.size() ? from : std::string_view::npos;
  if (from >= text.size() || text.size() - from < token.size()) return std::string_view::npos;
  const char a = lower(token.front()), b = upper(token.front());
  const char* const begin = text.data();
  const char* const last = begin + (text.size() - token.size());  // the last place a match can start
  for (const char* at = begin + from; at <= last;) {
    // Jump to the next byte that can start a match (either letter case).
    const auto span = static_cast<std::size_t>(last - at + 1);
    const char* nextA = static_cast<const char*>(std::memchr(at, a, span));
    // Looks for the other case only in front of nextA, so a hit here is always the earlier one. A
    // token starting with a character without case, such as "<", needs just one scan.
    const char* nextB = a == b ? nullptr : static_cast<const char*>(std::memchr(at, b, nextA ? nextA - at : span));
    const char* next = nextB ? nextB : nextA;
    if (!next) break;
    const auto position = static_cast<std::size_t>(next - begin);
    if (matchesAt(text, position, token)) return position;
    at = next + 1;
  }
  return std::string_view::npos;
}

std::string replaceAllNoCase(std::string_view text, std::string_view find, std::string_view replacement) {
  if (find.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (std::size_t at = findNoCase(text, find); at != std::string_view::npos; at = findNoCase(text, find, from)) {
    out.append(text, from, at - from).append(replacement);
    // Continues behind the match in the source text, so a replacement that contains the searched
    // token cannot be found again.
    from = at + find.size();
  }
  out.append(text, from);
  return out;
}

bool replaceFirstNoCase(std::string& text, std::string_view find, std::string_view replacement) {
  const std::size_t at = findNoCase(text, find);
  if (at == std::string::npos) return false;
  text.replace(at, find.size(), replacement);
  return true;
}

std::string GetTextToMove(std::string_view text, std::string_view token, std::size_t& position) {
  position = findNoCase(text, token, position);
  if (position == std::string_view::npos) return "";
  // The blank is sought behind the token because a token such as " RULES=" starts with one itself.
  const std::size_t blank = text.find(' ', position + token.size());
  const std::size_t close = text.find('>', position);
  // npos is the largest value, so the minimum is whichever end exists, and npos only when both are
  // missing.
  const std::size_t end = std::min(blank, close);
  return std::string(text.substr(position, end == std::string_view::npos ? std::string_view::npos : end - position));
}

}  // namespace kr::services
