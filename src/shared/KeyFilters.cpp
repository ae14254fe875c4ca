/*
 * Decides whether a key press passes, upper-casing it first where asked. The filters each build
 * one condition and hand it to keep, which zeroes the caller's code on refusal, so the reference
 * and the return value agree. Backspace passes in all of them, or the user could not delete.
 */
#include "shared/KeyFilters.h"

#include <string_view>

namespace kr::shared {

namespace {

bool isDigit(int code) { return code >= '0' && code <= '9'; }
bool isUpper(int code) { return code >= 'A' && code <= 'Z'; }
bool isLower(int code) { return code >= 'a' && code <= 'z'; }
bool isLetter(int code) { return isUpper(code) || isLower(code); }
// The range test comes before the cast, which would fold larger codes onto ASCII: 296 would turn
// into 40, "(".
bool isOneOf(int code, std::string_view characters) {
  return code > 0 && code < 128 && characters.find(static_cast<char>(code)) != std::string_view::npos;
}

int keep(int& keyCode, bool passes) {
  if (!passes) keyCode = 0;
  return keyCode;
}

}  // namespace

int KeyFilterLetters(int& keyCode, int flags) {
  // Flags add up: 3 turns "a" (97) into 65 and also lets spaces pass.
  if (isLower(keyCode) && (flags & 2)) keyCode -= 'a' - 'A';
  return keep(keyCode, keyCode == kKeyBackspace || isLetter(keyCode) || (isDigit(keyCode) && !(flags & 4)) ||
                           (keyCode == kKeySpace && (flags & 1)));
}

int KeyFilterNumber(int& keyCode, int flags) {
  // Upper-casing comes first so that a typed "j" matches "JLN".
  if (isLower(keyCode)) keyCode -= 'a' - 'A';
  return keep(keyCode, keyCode == kKeyBackspace || isDigit(keyCode) || (keyCode == '.' && (flags & 1)) ||
                           (keyCode == '-' && (flags & 2)) || (keyCode == '+' && (flags & 4)) ||
                           (isOneOf(keyCode, "JLN") && (flags & 8)));
}

int KeyFilterName(int& keyCode) {
  return keep(keyCode, keyCode == kKeyBackspace || keyCode == kKeySpace || isDigit(keyCode) || isLetter(keyCode) ||
                           isOneOf(keyCode, "()-_"));
}

int KeyFilterAddress(int& keyCode) {
  return keep(keyCode, keyCode == kKeyBackspace || keyCode == kKeySpace || isDigit(keyCode) || isLetter(keyCode) ||
                           isOneOf(keyCode, "#()+,-.:;@_"));
}

}  // namespace kr::shared
