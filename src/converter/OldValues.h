#pragma once
// The turns the conversion gives version-8 values on their way to the current lets. Each
// gives no value where the old program's statement would fail (a value out of its type's
// range, a character code that is no character, a Single that is no number); the caller
// then leaves the field as the blank record has it.
#include <cstdint>
#include <optional>
#include <string>

namespace kr::converter {

// "Early" for 2, "Middle" for 3, "Late" for 4, "None" for any other value.
std::string preferredTimeName(int oldCode);
// The character of a code 0..255 (Windows-1252, as UTF-8).
std::optional<std::string> characterOfCode(std::int64_t code);
// A Single that is a number (not NaN, not infinite).
std::optional<float> finiteSingle(float value);
// A whole number that fits an Integer field.
std::optional<std::int16_t> fitsInteger(std::int64_t value);
// A date the current files can hold.
std::optional<double> dateInRange(double value);
// A tee time (part of a day) as "HH:MM am/pm", the time rounded to the nearest second first,
// so the Single nearest 8:30 gives "08:30 am".
std::optional<std::string> teeTimeText(float value);

}  // namespace kr::converter
