/*
 * Handles texts mostly by decoding their UTF-8 into a vector of code points, counting, slicing,
 * searching or mapping case there, and encoding the result again. Case mapping swaps one code
 * point for one other, so a position found in folded text also holds in the original. Trimming,
 * binary comparison and the ASCII route of StrCompText stay on bytes and need no decoding. Chr and
 * Asc go by way of Windows-1252.
 */
#include "platform/runtime/BasicText.h"

#include "platform/runtime/Cp1252.h"
#include "platform/runtime/Utf8.h"

#include <algorithm>
#include <vector>

namespace kr::platform {

namespace {

using CodePoints = std::vector<char32_t>;

// Letters of Windows-1252 beyond Latin-1 whose other case is also in the code page.
struct CasePair {
  char32_t upper;
  char32_t lower;
};
// The last pair has its lower case inside Latin-1, at 0xFF, but its upper case outside, which is
// why the range in toUpper ends at 0xFE.
constexpr CasePair kExtraPairs[] = {{0x0160, 0x0161}, {0x0152, 0x0153}, {0x017D, 0x017E}, {0x0178, 0x00FF}};

char32_t toUpper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // These letters lie 0x20 above their capitals; 0xF7 is the division sign and would turn into the
  // multiplication sign 0xD7.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  for (const CasePair& p : kExtraPairs)
    if (c == p.lower) return p.upper;
  return c;
}

char32_t toLower(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  for (const CasePair& p : kExtraPairs)
    if (c == p.upper) return p.lower;
  return c;
}

CodePoints mappedPoints(std::string_view text, char32_t (*map)(char32_t)) {
  CodePoints cps = toCodePoints(text);
  for (char32_t& c : cps) c = map(c);
  return cps;
}

// The code points as compared: case-folded when the comparison ignores case.
CodePoints comparable(std::string_view text, bool ignoreCase) {
  return ignoreCase ? mappedPoints(text, toLower) : toCodePoints(text);
}

std::string mapped(std::string_view text, char32_t (*map)(char32_t)) { return fromCodePoints(mappedPoints(text, map)); }

std::string slice(const CodePoints& cps, std::size_t from, std::size_t count) {
  if (from >= cps.size()) return {};
  // Cut down first, so that from + count can neither overflow nor pass the end when a caller asks
  // for far more than there is.
  count = std::min(count, cps.size() - from);
  return fromCodePoints(
      CodePoints(cps.begin() + static_cast<long>(from), cps.begin() + static_cast<long>(from + count)));
}

int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

}  // namespace

std::string ProperCase(std::string_view text) {
  CodePoints cps = toCodePoints(text);
  bool wordStart = true;
  for (char32_t& c : cps) {
    c = wordStart ? toUpper(c) : toLower(c);
    // Testing the mapped character is enough, as blanks have no case. An apostrophe or hyphen
    // starts no word: o'neil becomes O'neil.
    wordStart = c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\0';
  }
  return fromCodePoints(cps);
}

std::string UCase(std::string_view text) { return mapped(text, toUpper); }
std::string LCase(std::string_view text) { return mapped(text, toLower); }

std::string LTrim(std::string_view text) {
  // Searching bytes is enough: in UTF-8 the bytes of a longer character are all 0x80 or above, so
  // none can look like a space.
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string RTrim(std::string_view text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string Trim(std::string_view text) { return LTrim(RTrim(text)); }

std::string Left(std::string_view text, long count) {
  if (count <= 0) return {};
  return slice(toCodePoints(text), 0, static_cast<std::size_t>(count));
}

std::string Right(std::string_view text, long count) {
  if (count <= 0) return {};
  const CodePoints cps = toCodePoints(text);
  const std::size_t n = std::min(cps.size(), static_cast<std::size_t>(count));
  return slice(cps, cps.size() - n, n);
}

std::string Mid(std::string_view text, long start, long count) {
  // A start below 1 moves to the first character and leaves count as it is, so start -1 with count
  // 2 on abc gives ab.
  if (start < 1) start = 1;
  const CodePoints cps = toCodePoints(text);
  const std::size_t n = count < 0 ? cps.size() : static_cast<std::size_t>(count);
  return slice(cps, static_cast<std::size_t>(start - 1), n);
}

long Len(std::string_view text) { return static_cast<long>(toCodePoints(text).size()); }

long InStr(long start, std::string_view text, std::string_view find, bool ignoreCase) {
  if (start < 1) start = 1;
  const CodePoints hay = comparable(text, ignoreCase);
  const CodePoints needle = comparable(find, ignoreCase);
  const auto from = static_cast<std::size_t>(start - 1);
  // Must come before the search, whose starting point would otherwise lie past the end.
  if (from > hay.size()) return 0;
  // An empty find matches at start itself as long as a character stands there: in abc, start 3
  // gives 3 and start 4 gives 0.
  if (needle.empty()) return from < hay.size() ? start : 0;
  const auto it = std::search(hay.begin() + static_cast<long>(from), hay.end(), needle.begin(), needle.end());
  // Counted from the beginning of the text, not from start: b in abcabc from 3 gives 5.
  return it == hay.end() ? 0 : static_cast<long>(it - hay.begin()) + 1;
}

long InStrRev(std::string_view text, std::string_view find, bool ignoreCase) {
  const CodePoints hay = comparable(text, ignoreCase);
  const CodePoints needle = comparable(find, ignoreCase);
  // find_end returns the end for an empty pattern, which would read as absent, so this case is
  // answered first.
  if (needle.empty()) return static_cast<long>(hay.size());
  const auto it = std::find_end(hay.begin(), hay.end(), needle.begin(), needle.end());
  return it == hay.end() ? 0 : static_cast<long>(it - hay.begin()) + 1;
}

int StrCompText(std::string_view a, std::string_view b) {
  // Plain ASCII texts (pattern names, flags, most keys) compare byte by byte: a byte is then
  // its code point, so the order is the same and nothing is allocated.
  const auto ascii = [](std::string_view t) {
    return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  };
  if (ascii(a) && ascii(b)) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      // Folds to lower case as comparable does, since both routes must give one order: an
      // underscore (0x5F) sorts before the letters (0x61 up), whereas folding to upper case would
      // put it after them.
      const char32_t x = toLower(static_cast<unsigned char>(a[i]));
      const char32_t y = toLower(static_cast<unsigned char>(b[i]));
      if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (b.size() < a.size() ? 1 : 0);
  }
  const CodePoints x = comparable(a, true);
  const CodePoints y = comparable(b, true);
  return x < y ? -1 : (y < x ? 1 : 0);
}

// Bytes compare as unsigned, and UTF-8 keeps the order of code points, so this orders by character
// without decoding.
int StrCompBinary(std::string_view a, std::string_view b) { return sign(a.compare(b)); }

std::string Space(long count) { return count > 0 ? std::string(static_cast<std::size_t>(count), ' ') : std::string(); }

std::string String(long count, char ch) {
  return count > 0 ? std::string(static_cast<std::size_t>(count), ch) : std::string();
}

std::string Chr(int code) {
  if (code < 0 || code > 255) return {};
  // Code 128 becomes the euro sign, three bytes long in UTF-8; code 0 gives a text of one NUL, not
  // an empty one.
  return Cp1252ToUtf8(std::string(1, static_cast<char>(code)));
}

int Asc(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t pos = 0;
  decodeUtf8(text, pos);
  // A character that Windows-1252 lacks arrives here as a question mark, so its code reads as 63.
  const std::string ansi = Utf8ToCp1252(text.substr(0, pos));
  return static_cast<unsigned char>(ansi[0]);
}

}  // namespace kr::platform
