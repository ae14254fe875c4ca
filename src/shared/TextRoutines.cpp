/*
 * Replaces, pads, encodes and range-checks text, mostly through the runtime's Basic-style string
 * functions, whose positions count from 1. Functions that take a non-const reference also change
 * the caller's variable.
 */
#include "shared/TextRoutines.h"

#include <cctype>
#include <cstdio>

#include "platform/runtime/BasicText.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/Format.h"

namespace kr::shared {

using namespace kr::platform;

namespace {

// Moves each Windows-1252 code by its position counted from 1: "AAA" becomes "BCD" with direction
// 1, and direction -1 turns it back. Adding 256 before the second remainder keeps the result from
// being negative, so -1 wraps to 255.
std::string shiftCodes(std::string_view text, int direction) {
  std::string codes = Utf8ToCp1252(text);
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int code = static_cast<unsigned char>(codes[i]) + direction * static_cast<int>(i + 1);
    codes[i] = static_cast<char>(((code % 256) + 256) % 256);
  }
  return Cp1252ToUtf8(codes);
}

}  // namespace

std::string ReplaceText(std::string_view text, std::string_view find, std::string_view replacement, int mode) {
  if (mode == 1) {
    std::string out(text);
    for (char& c : out)
      if (c >= '0' && c <= '9') c = '#';
    return out;
  }
  if (find.empty()) return std::string(text);
  const bool ignoreCase = mode == 2;
  const long findLength = Len(find);
  const long replacementLength = Len(replacement);
  std::string out(text);
  // The search resumes behind the inserted text; otherwise replacing "a" with "aa" would never
  // end.
  for (long at = InStr(1, out, find, ignoreCase); at > 0; at = InStr(at + replacementLength, out, find, ignoreCase)) {
    out = Left(out, at - 1) + std::string(replacement) + Mid(out, at + findLength);
  }
  return out;
}

bool ReplaceTemplateTag(std::string& value, std::string_view tag, std::string& htmlTemplate, bool escape) {
  // Escaping must come before the line breaks are turned into "<br>", or those tags would be
  // escaped too.
  if (escape) value = ReplaceText(ReplaceText(value, ">", "&gt;"), "<", "&lt;");
  if (Trim(value).empty()) return false;
  // Chr(255) asks for an empty value: it removes the tag, while a blank value has already returned
  // false and left the template as it was.
  if (value == Chr(255)) value.clear();
  value = ReplaceText(value, "\r\n", "<br>");
  const long at = InStr(1, htmlTemplate, tag, true);
  if (at > 0) htmlTemplate = Left(htmlTemplate, at - 1) + value + Mid(htmlTemplate, at + Len(tag));
  return true;
}

std::string PadWithZeros(std::string_view text, long width) {
  // Text longer than the width loses its left end: at width 3, "7" gives "007" and "12345" gives
  // "345".
  return Right(String(width, '0') + std::string(text), width);
}

std::string CenterText(long width, std::string_view text) {
  std::string line = Space(width);
  const long nul = InStr(1, text, std::string_view("\0", 1));
  const long length = nul > 0 ? nul : Len(Trim(text));
  // Width 10 and length 4 give 5 - 2 + 1 = 4, so three blanks stand on either side.
  const long start = width / 2 - length / 2 + 1;
  if (start < 1 || start > width) return line;
  return Left(line, start - 1) + Left(text, width - start + 1) + Mid(line, start + Len(Left(text, width - start + 1)));
}

std::string UrlEncode(std::string_view text) {
  std::string out;
  for (char c : Utf8ToCp1252(text)) {
    const auto code = static_cast<unsigned char>(c);
    // The 0x80 bound keeps the outcome independent of the locale; "é" goes out as its Windows-1252
    // byte, "%E9".
    if (std::isalnum(code) && code < 0x80) {
      out += c;
    } else if (code == ' ') {
      out += "%20";
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", code);
      out += hex;
    }
  }
  return out;
}

bool EmailAddressValid(std::string& text) {
  text = Trim(text);
  return text.empty() || (text.find('@') != std::string::npos && text.find('.') != std::string::npos);
}

std::string EncodeText(std::string_view text) { return shiftCodes(text, 1); }

std::string DecodeText(std::string_view text) { return shiftCodes(text, -1); }

std::string FormatInRange(double& value, double minimum, double maximum, std::string_view format,
                          std::optional<double> valueIfBelow, std::optional<double> valueIfAbove) {
  // A substitute is checked as well: with limits 1 and 10, a value of 0 and a valueIfBelow of 20,
  // the second test brings it down to 10 unless valueIfAbove supplies another value.
  if (value < minimum) {
    if (valueIfBelow) value = *valueIfBelow;
    if (value < minimum) value = minimum;
  }
  if (value > maximum) {
    if (valueIfAbove) value = *valueIfAbove;
    if (value > maximum) value = maximum;
  }
  return Right(Format(value, format), Len(format));
}

}  // namespace kr::shared
