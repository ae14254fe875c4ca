#pragma once
// One value of a catalogue column for the row being built: a text, a number or True/False,
// as the data class's property gives it. A grid cell receives it as text.
#include <string>
#include <variant>

#include "platform/runtime/Basic.h"
#include "platform/runtime/Currency.h"

namespace kr::reports {

class ColumnValue {
 public:
  ColumnValue() = default;
  ColumnValue(std::string text) : value_(std::move(text)) {}
  ColumnValue(const char* text) : value_(std::string(text)) {}
  ColumnValue(bool flag) : value_(flag) {}
  ColumnValue(int number) : value_(static_cast<double>(number)) {}
  ColumnValue(long number) : value_(static_cast<double>(number)) {}
  ColumnValue(long long number) : value_(static_cast<double>(number)) {}
  ColumnValue(short number) : value_(static_cast<double>(number)) {}
  ColumnValue(double number) : value_(number) {}
  ColumnValue(platform::Single number) : value_(number) {}
  ColumnValue(platform::Currency amount) : value_(amount) {}

  bool isBoolean() const { return std::holds_alternative<bool>(value_); }

  // The text a cell shows: numbers as the dialect converts them to text, True/False as
  // "True" and "False".
  std::string text() const;

  friend bool operator==(const ColumnValue&, const ColumnValue&) = default;

 private:
  std::variant<std::string, double, platform::Single, bool, platform::Currency> value_;
};

}  // namespace kr::reports
