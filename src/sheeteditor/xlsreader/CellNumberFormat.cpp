/*
 * Turns a cell's number into the text its format code asks for. The code is split into sections,
 * and each is rewritten for the platform's formatting functions. A date code goes to the date
 * formatter using the first section alone; other codes are joined again and go to the number
 * formatter. Whatever the rewriting marks as unsupported falls back to a plain rendering of the
 * value.
 */
#include "sheeteditor/xlsreader/CellNumberFormat.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"

namespace kr::sheeteditor {

namespace {

// Days between the two date systems: day 0 of the 1904 system is day 1462 of the other.
constexpr double k1904Offset = 1462;

std::string generalText(double value) {
  // Whole numbers print all their digits with no exponent. The bound also keeps the cast within
  // the range of long long.
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
    return std::to_string(static_cast<long long>(value));
  return platform::CStr(value);
}

// The code in the pattern language of platform::Format.
std::string translated(std::string_view code, bool& date, bool& unsupported) {
  // `date` is set anew by each call, while `unsupported` is only ever raised, so one flag can
  // gather the result of several sections.
  std::string out;
  bool digits = false, dateLetters = false;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char c = code[i];
    if (c == '"') {
      // Quoted text is copied whole, so its letters are not taken for date letters. A missing
      // closing quote is added.
      const std::size_t end = code.find('"', i + 1);
      const std::size_t stop = end == std::string_view::npos ? code.size() : end;
      out += code.substr(i, stop - i + 1);
      if (end == std::string_view::npos) out += '"';
      i = stop;
    } else if (c == '\\' && i + 1 < code.size()) {
      out += code.substr(i, 2);
      ++i;
    } else if (c == '[') {
      const std::size_t end = code.find(']', i);
      if (end == std::string_view::npos) break;
      const std::string_view inside = code.substr(i + 1, end - i - 1);
      // Elapsed hours, minutes or seconds show like the plain ones below a day.
      if (!inside.empty() && (inside[0] == 'h' || inside[0] == 'm' || inside[0] == 's')) {
        out += inside;
        dateLetters = true;
      }
      i = end;
    } else if (c == '_' && i + 1 < code.size()) {
      // An underscore reserves the width of the next character; one space stands in for it. A
      // star, which repeats the next character as filler, is dropped along with it.
      out += ' ';
      ++i;
    } else if (c == '*' && i + 1 < code.size()) {
      ++i;
    } else if (c == '?' || (c == '/' && digits)) {
      // A slash means a fraction only after a digit placeholder; in "m/d/yyyy" it stays a date
      // separator.
      unsupported = true;
      out += c;
    } else if ((c == 'E' || c == 'e') && i + 1 < code.size() && (code[i + 1] == '+' || code[i + 1] == '-')) {
      unsupported = true;
      out += c;
    } else if (c == '@') {
      unsupported = true;
    } else {
      if (c == '0' || c == '#') digits = true;
      const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (lower == 'd' || lower == 'm' || lower == 'y' || lower == 'h' || lower == 's') dateLetters = true;
      out += c;
    }
  }
  if (platform::EqualsText(platform::Trim(out), "General")) unsupported = true;
  // A digit placeholder outweighs date letters, so a code with both is treated as a number code.
  date = dateLetters && !digits;
  return out;
}

}  // namespace

std::string formatCellNumber(double value, std::string_view code, bool date1904) {
  if (!std::isfinite(value)) return generalText(value);
  // The sections for positive, negative and zero values (a fourth, for text, is passed over).
  std::vector<std::string_view> sections;
  bool quoted = false;
  std::size_t start = 0;
  // Runs one step past the end so that the last section is stored too. Even an empty code gives
  // one section, which makes front() valid. Semicolons within quotes do not split.
  for (std::size_t i = 0; i <= code.size() && sections.size() < 3; ++i) {
    if (i < code.size() && code[i] == '"') quoted = !quoted;
    if (i == code.size() || (!quoted && code[i] == ';')) {
      sections.push_back(code.substr(start, i - start));
      start = i + 1;
    }
  }
  bool date = false, unsupported = false;
  const std::string first = translated(sections.front(), date, unsupported);
  if (date && !unsupported) {
    const std::string shown = platform::FormatDate(value + (date1904 ? k1904Offset : 0), first);
    return shown.empty() ? generalText(value) : shown;
  }
  // For example "$#,##0_);[Red]($#,##0)" becomes "$#,##0 ;($#,##0)".
  std::string pattern = first;
  for (std::size_t i = 1; i < sections.size(); ++i) {
    bool sectionDate = false;
    pattern += ";" + translated(sections[i], sectionDate, unsupported);
  }
  // One unsupported section is enough to give up the whole pattern, even if this value would use
  // another.
  if (unsupported || first.empty()) return generalText(value);
  return platform::Format(value, pattern);
}

}  // namespace kr::sheeteditor
