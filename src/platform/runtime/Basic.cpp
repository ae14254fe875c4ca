/*
 * Reads numbers out of text and writes them back as text by the dialect's rules. Val and IsNumeric
 * share two scanners, radixValue after an & prefix and decimalLength otherwise. Val takes as much
 * of the start of the text as fits and gives 0 when nothing does, while IsNumeric demands that the
 * scan reach the end of the trimmed text. The text functions go through formatSignificant, which
 * fixes the number of digits.
 */
#include "platform/runtime/Basic.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace kr::platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c; }

// 36 stands for no digit: it fails the test against the base, as does a digit too large for it,
// such as 8 in octal, and both come back as -1.
int digitValue(char c, int base) {
  int v = 36;
  if (isDigit(c))
    v = c - '0';
  else if (upper(c) >= 'A' && upper(c) <= 'F')
    v = upper(c) - 'A' + 10;
  return v < base ? v : -1;
}

// The text without the blanks the dialect skips inside a number.
std::string withoutBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (!isBlank(c)) out += c;
  return out;
}

// "&H" / "&O" numbers: values that fit 16 bits read as an Integer, 32 bits as a Long,
// so "&HFFFF" is -1 as in the dialect.
double radixValue(std::string_view digits, int base, std::size_t* used) {
  std::uint64_t value = 0;
  std::size_t i = 0;
  for (; i < digits.size(); ++i) {
    const int d = digitValue(digits[i], base);
    // Stops before another digit could push the value past 64 bits; the digits left over then make
    // IsNumeric refuse the text.
    if (d < 0 || value > (std::numeric_limits<std::uint64_t>::max() >> 4)) break;
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(d);
  }
  if (used) *used = i;
  if (value <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
  if (value <= 0xFFFFFFFF) return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  return static_cast<double>(value);
}

// Length of the decimal number at the start of `s` (sign, digits, point, exponent); 0 when none.
std::size_t decimalLength(std::string_view s, bool* hasDigits) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  *hasDigits = digits > 0;
  if (digits == 0) return 0;
  // An exponent letter counts only with a digit after it, so 1E+ has length 1 and 1E+5 has length
  // 4.
  if (i < s.size() && (upper(s[i]) == 'E' || upper(s[i]) == 'D')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && isDigit(s[j])) {
      while (j < s.size() && isDigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

// from_chars accepts neither a leading plus nor the exponent letter D, so both are dealt with
// first. The text must not be empty. A number outside the range of a double, such as 1E999, gives
// 0.
double parseDecimal(std::string s) {
  for (char& c : s)
    if (upper(c) == 'D') c = 'E';
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  double value = 0;
  const auto result = std::from_chars(first, s.data() + s.size(), value);
  return result.ec == std::errc() ? value : 0.0;
}

std::string formatSignificant(double value, int digits) {
  // Also keeps negative zero from printing as -0.
  if (value == 0 || !std::isfinite(value)) return "0";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
  return buffer;
}

}  // namespace

double Val(std::string_view text) {
  const std::string s = withoutBlanks(text);
  if (s.size() >= 2 && s[0] == '&') {
    const char kind = upper(s[1]);
    if (kind == 'H') return radixValue(std::string_view(s).substr(2), 16, nullptr);
    if (kind == 'O') return radixValue(std::string_view(s).substr(2), 8, nullptr);
    return 0;
  }
  bool hasDigits = false;
  const std::size_t length = decimalLength(s, &hasDigits);
  return length == 0 ? 0.0 : parseDecimal(s.substr(0, length));
}

// rint rounds as nearbyint does (halves to even) without saving the floating-point state.
double RoundHalfEven(double value, int decimals) {
  if (decimals <= 0) return std::rint(value);
  if (decimals > 15) return value;
  const double scale = std::pow(10.0, decimals);
  // 0.125 to 2 decimals becomes 12.5, then 12, then 0.12.
  return std::rint(value * scale) / scale;
}

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

std::string CStr(double value) { return formatSignificant(value, 15); }
// Seven digits hide the error of a Single: 0.1 prints as 0.1, where 15 digits would show
// 0.100000001490116.
std::string CStr(Single value) { return formatSignificant(value, 7); }
std::string Str(double value) { return value < 0 ? CStr(value) : " " + CStr(value); }

bool IsNumeric(std::string_view text) {
  // Blanks inside the number are not skipped here, so 1 000 is refused although Val reads it as
  // 1000.
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  const std::string_view s = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  if (s.size() >= 3 && s[0] == '&' && (upper(s[1]) == 'H' || upper(s[1]) == 'O')) {
    std::size_t used = 0;
    radixValue(s.substr(2), upper(s[1]) == 'H' ? 16 : 8, &used);
    return used == s.size() - 2;
  }
  bool hasDigits = false;
  const std::size_t length = decimalLength(s, &hasDigits);
  return hasDigits && length == s.size();
}

}  // namespace kr::platform
