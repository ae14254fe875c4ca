#pragma once
// Cell values as both imports read them: the leading number of the text (0 when none), and
// the checks a stored number must pass.
#include <functional>
#include <optional>
#include <string_view>

namespace kr::main::import {

// An index or handicap as files write it: a leading "+" marks a plus handicap, held as a
// negative number as the handicap box holds it ("+3" is -3; "-3" stays -3).
std::optional<double> handicapValue(std::string_view cell);
// The number the cell starts with, when it fits a Currency.
std::optional<double> currencyValue(std::string_view cell);
// The number the cell starts with, when it fits an Integer (rounded as stored).
std::optional<int> integerValue(std::string_view cell);
// The ID number of the first 9 characters of the cell, rounded as stored.
long idValue(std::string_view cell);
// An index or handicap shown as `shown` that is above 99 is stored as 99, one below -9 as 0;
// others are left alone.
void limitHandicap(std::string_view shown, const std::function<void(double)>& store);

}  // namespace kr::main::import
