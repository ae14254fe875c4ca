/*
 * Turns cell text into numbers with Val and gives nothing when the number does not fit the type it
 * is meant for. idValue makes no such check, and limitHandicap reports through its callback
 * instead of a result.
 */
#include "main/import/ImportValues.h"

#include <cfloat>
#include <cmath>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::main::import {

namespace {
// The number the cell starts with, when it fits a Single.
std::optional<double> singleValue(std::string_view cell) {
  const double value = platform::Val(cell);
  if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return std::nullopt;
  return value;
}
}  // namespace

std::optional<double> handicapValue(std::string_view cell) {
  const std::size_t start = cell.find_first_not_of(" \t");
  // A blank cell has no first character, so that test must come before cell[start]. " +3.4"
  // continues after the sign and becomes -3.4.
  if (start == std::string_view::npos || cell[start] != '+') return singleValue(cell);
  const std::optional<double> value = singleValue(cell.substr(start + 1));
  if (!value) return value;
  return -*value;
}

std::optional<double> currencyValue(std::string_view cell) {
  constexpr double kLargestCurrency = 922337203685477.0;
  const double value = platform::Val(cell);
  if (!std::isfinite(value) || std::fabs(value) > kLargestCurrency) return std::nullopt;
  return value;
}

std::optional<int> integerValue(std::string_view cell) {
  // Rounding comes before the range check: 32767.4 is accepted as 32767, while 32767.5 rounds to
  // 32768 and is refused.
  const double value = platform::RoundHalfEven(platform::Val(cell));
  if (!std::isfinite(value) || value < -32768 || value > 32767) return std::nullopt;
  return static_cast<int>(value);
}

// Further characters are ignored, so "1234567890" reads as 123456789.
long idValue(std::string_view cell) { return platform::CLng(platform::Val(platform::Left(cell, 9))); }

void limitHandicap(std::string_view shown, const std::function<void(double)>& store) {
  const double value = platform::Val(shown);
  // 99 and -9 themselves are within range and do not call `store`.
  if (value > 99) store(99);
  if (value < -9) store(0);
}

}  // namespace kr::main::import
