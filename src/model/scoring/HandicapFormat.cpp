#include "model/scoring/HandicapFormat.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/Format.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace kr::model::scoring {

namespace {

constexpr double kNudge = 0.00001;
// Below this magnitude the value's 15 significant digits resolve far finer than the window.
constexpr double kDirectLimit = 1e4;
constexpr double kHalfWindow = 1e-7;

// |value| rounded to the places (halves away from zero), scaled to a whole number; none when
// the binary value is too close to a half for the decimal rounding to be certain.
std::optional<long long> scaledMagnitude(double value, bool twoDecimals) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < kDirectLimit)) return std::nullopt;
  const double scaled = magnitude * (twoDecimals ? 100 : 1);
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < kHalfWindow) return std::nullopt;
  return static_cast<long long>(whole) + (fraction > 0.5 ? 1 : 0);
}

std::string pattern(bool twoDecimals, bool plusSign) {
  if (twoDecimals) return plusSign ? "0.00;+0.00" : "0.00;-0.00";
  return plusSign ? "0;+0" : "0;-0";
}

}  // namespace

std::string formatHandicap(double value, bool twoDecimals, bool plusSign) {
  const double nudged = value + kNudge;
  const auto scaled = scaledMagnitude(nudged, twoDecimals);
  if (!scaled) return platform::Format(nudged, pattern(twoDecimals, plusSign));
  std::string text;
  if (nudged < 0) text += plusSign ? '+' : '-';
  if (!twoDecimals) return text + std::to_string(*scaled);
  text += std::to_string(*scaled / 100);
  text += '.';
  text += static_cast<char>('0' + *scaled % 100 / 10);
  text += static_cast<char>('0' + *scaled % 10);
  return text;
}

double handicapNumber(double value, bool twoDecimals) {
  const double nudged = value + kNudge;
  const auto scaled = scaledMagnitude(nudged, twoDecimals);
  if (!scaled) return platform::Val(platform::Format(nudged, pattern(twoDecimals, false)));
  const double magnitude = static_cast<double>(*scaled) / (twoDecimals ? 100 : 1);
  return nudged < 0 ? -magnitude : magnitude;
}

double numberOf(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return static_cast<double>(value);
  return platform::Val(text);
}

}  // namespace kr::model::scoring
