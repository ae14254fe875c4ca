#pragma once
// Date values as the dialect kept them: a double counting days since 1899-12-30,
// the fraction being the time of day. Negative day numbers are dates before 1899-12-30
// with a positive time fraction, as the dialect stored them.
#include <filesystem>
#include <optional>
#include <string_view>

namespace kr::platform {

using Date = double;

// True for a value the calendar holds: 1 January 100 to the end of 31 December 9999. The
// parts below read any other value (not a number, infinite, far out of range, as a damaged
// record may hold) as 1899-12-30 00:00:00, and FormatDate shows it as empty text.
bool IsDateInRange(Date date);

// Months and days outside their range roll over; years 0..29 are 2000..2029 and 30..99 are
// 1930..1999, as in the dialect.
Date DateSerial(int year, int month, int day);
Date TimeSerial(int hour, int minute, int second);
Date Now();
Date Today();
// The local date and time the file was last written; empty when it cannot be read.
std::optional<Date> FileDateTime(const std::filesystem::path& file);
int Year(Date date);
int Month(Date date);
int Day(Date date);
int Hour(Date date);
int Minute(Date date);
int Second(Date date);
int Weekday(Date date);  // 1 = Sunday
// The parts above read the time rounded to the nearest second.
// Reads "MM/DD/YYYY", "MM/DD/YY", "M-D-YYYY" (any of "/", "-", ".") with an optional time
// "hh:mm[:ss] [AM|PM]"; years below 100 are 1930..2029. Empty when the text is not a date.
std::optional<Date> ParseDate(std::string_view text);
inline bool IsDate(std::string_view text) { return ParseDate(text).has_value(); }
// The time of day a text such as "5:00 PM", "17:00" or "9:30:15 am" denotes, as a fraction
// of a day; empty when the text is no time of day.
std::optional<Date> TimeValue(std::string_view text);
// True for a finite value from 1 January 100 to the end of 31 December 9999, the dates the
// dialect can hold; other values are no date and are never split into parts.
bool isDateInRange(Date date);
// Whole years between two dates, counting a year once its anniversary is reached.
int YearsBetween(Date from, Date to);

}  // namespace kr::platform
