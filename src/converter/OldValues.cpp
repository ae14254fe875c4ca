/*
 * Turns single version-8 values into forms the current files accept. The functions share no state,
 * and those returning an optional give nothing for a value out of range, which tells the caller to
 * skip its let.
 */
#include "converter/OldValues.h"

#include <cmath>
#include <limits>

#include "platform/runtime/BasicDate.h"
#include "platform/runtime/Cp1252.h"
#include "platform/runtime/Format.h"

namespace kr::converter {

std::string preferredTimeName(int oldCode) {
  switch (oldCode) {
    case 2: return "Early";
    case 3: return "Middle";
    case 4: return "Late";
    default: return "None";
  }
}

std::optional<std::string> characterOfCode(std::int64_t code) {
  if (code < 0 || code > 255) return std::nullopt;
  // Codes above 127 become more than one byte in UTF-8, so the result can be longer than one char.
  return platform::Cp1252ToUtf8(std::string(1, static_cast<char>(code)));
}

std::optional<float> finiteSingle(float value) {
  return std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
}

std::optional<std::int16_t> fitsInteger(std::int64_t value) {
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(value);
}

std::optional<double> dateInRange(double value) {
  return platform::isDateInRange(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<std::string> teeTimeText(float value) {
  if (!platform::isDateInRange(value)) return std::nullopt;
  // 8:30 is about 0.3541667 of a day; times 86400 it rounds to exactly 30600 seconds.
  const double seconds = std::round(static_cast<double>(value) * 86400.0);
  return platform::FormatDate(seconds / 86400.0, "HH:MM am/pm");
}

}  // namespace kr::converter
