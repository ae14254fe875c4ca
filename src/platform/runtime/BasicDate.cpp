/*
 * Converts between day-count dates, calendar fields and text. The two civil helpers do the
 * calendar arithmetic on days from 1970-01-01, and kEpoch shifts that count to and from the
 * dialect's own day 0. Functions that read a part of a date go through split, which checks the
 * range and rounds the time, so the parts agree with one another. Parsing builds its result with
 * DateSerial and TimeSerial and answers refused text with an empty optional. Now, Today and
 * FileDateTime give local time.
 */
#include "platform/runtime/BasicDate.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

namespace kr::platform {

namespace {

constexpr long kSecondsPerDay = 86400;

// Days from 1970-01-01 of a proleptic Gregorian date (month 1..12).
constexpr long daysFromCivil(long y, long m, long d) {
  // The year is taken to start in March, so the leap day falls at its end and the month lengths
  // follow the 153/5 formula below. January and February therefore belong to the year before.
  y -= m <= 2;
  // An era is 400 years or 146097 days, after which the calendar repeats. The shift by 399 makes
  // the division round down for negative years, where C++ would cut toward zero.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 days lie between 0000-03-01 and 1970-01-01. For 1899-12-30 the era is 4 and doe is
  // 109511, so the result is 584388 + 109511 - 719468 = -25569, the value of kEpoch.
  return era * 146097 + doe - 719468;
}

struct Civil {
  long year;
  int month;
  int day;
};

// The inverse of daysFromCivil, with the same March years and eras; the two must be changed
// together.
Civil civilFromDays(long z) {
  z += 719468;
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return Civil{yoe + era * 400 + (m <= 2), m, d};
}

// A constant, so dates made while other files are initialised are right too.
constexpr long kEpoch = daysFromCivil(1899, 12, 30);

// The calendar day (days since 1899-12-30) and the second of that day, the time rounded to
// the nearest second. The day number is cut toward zero and the fraction read as a positive
// time, so -1.25 is 1899-12-29 06:00.
struct DayAndSecond {
  long day;
  long second;
};

DayAndSecond split(Date date) {
  // Must come before the casts, since turning NaN or a huge double into a long is undefined.
  if (!IsDateInRange(date)) return {0, 0};
  const double whole = std::trunc(date);
  long day = static_cast<long>(whole);
  long second = std::lround(std::fabs(date - whole) * kSecondsPerDay);
  // Rounding can reach a full day: 0.999999 is 86399.9 seconds, which rounds to 86400 and so
  // becomes second 0 of day 1.
  if (second >= kSecondsPerDay) {
    second -= kSecondsPerDay;
    ++day;
  }
  return {day, second};
}

Civil civil(Date date) { return civilFromDays(split(date).day + kEpoch); }

int expandYear(int year) {
  if (year >= 0 && year < 30) return year + 2000;
  if (year >= 30 && year < 100) return year + 1900;
  return year;
}

Date fromLocalTime(std::time_t moment, bool withTime) {
  std::tm local{};
  localtime_r(&moment, &local);
  Date date = DateSerial(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  if (withTime) date += TimeSerial(local.tm_hour, local.tm_min, local.tm_sec);
  return date;
}

// Reads the whole text as an unsigned number of 1 to maxDigits digits.
std::optional<int> readNumber(std::string_view text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<std::string_view> splitOn(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find_first_of(separators, start);
    // Empty pieces are kept, so 1//2 gives three parts and readNumber then refuses the middle one.
    // The views point into the caller's text.
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::optional<Date> parseDayPart(std::string_view text) {
  const std::size_t first = text.find_first_of("/-.");
  if (first == std::string_view::npos) return std::nullopt;
  // The first separator found must serve in both places: 1/2-2020 splits into two parts and is
  // refused.
  const std::vector<std::string_view> parts = splitOn(text, std::string_view(&text[first], 1));
  if (parts.size() != 3) return std::nullopt;
  const auto month = readNumber(parts[0], 2);
  const auto day = readNumber(parts[1], 2);
  const auto year = readNumber(parts[2], 4);
  if (!month || !day || !year || parts[2].size() == 3) return std::nullopt;
  const int y = parts[2].size() <= 2 ? expandYear(*year) : *year;
  if (*month < 1 || *month > 12 || *day < 1 || y < 100) return std::nullopt;
  // DateSerial rolls a day that is too large into a later month, and the comparison below notices
  // it: 2/30/2023 becomes 2 March, and 2 is not 30.
  const Date date = DateSerial(y, *month, *day);
  if (Day(date) != *day) return std::nullopt;  // 31 of a 30-day month, 29 February of a common year
  return date;
}

std::optional<Date> parseTimePart(std::string_view text) {
  int pmShift = -1;  // -1: 24-hour clock; 0: AM; 12: PM
  const std::size_t lastSpace = text.find_last_of(' ');
  std::string_view clock = text;
  if (text.size() >= 2) {
    std::string suffix(text.substr(text.size() - 2));
    for (char& c : suffix) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (suffix == "AM" || suffix == "PM") {
      pmShift = suffix == "PM" ? 12 : 0;
      clock = text.substr(0, text.size() - 2);
      while (!clock.empty() && clock.back() == ' ') clock.remove_suffix(1);
    }
  }
  if (pmShift < 0 && lastSpace != std::string_view::npos) return std::nullopt;
  const std::vector<std::string_view> parts = splitOn(clock, ":");
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  const auto hour = readNumber(parts[0], 2);
  const auto minute = readNumber(parts[1], 2);
  const auto second = parts.size() == 3 ? readNumber(parts[2], 2) : std::optional<int>(0);
  if (!hour || !minute || !second || *minute > 59 || *second > 59) return std::nullopt;
  int h = *hour;
  if (pmShift >= 0) {
    if (h < 1 || h > 12) return std::nullopt;
    // 12 counts as 0 before the shift: 12:30 AM gives hour 0, 12:30 PM gives 12 and 5:00 PM gives
    // 17.
    h = h % 12 + pmShift;
  } else if (h > 23) {
    return std::nullopt;
  }
  return TimeSerial(h, *minute, *second);
}

std::string_view trimSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

// NaN fails these comparisons, so it needs no test of its own.
bool IsDateInRange(Date date) { return date >= -657434.0 && date < 2958466.0; }

Date DateSerial(int year, int month, int day) {
  // The century is chosen before months carry into the year: (29, 13, 1) becomes 2029 and then
  // January 2030. The other way round it would land in 1930.
  long y = expandYear(year);
  long m = month - 1;
  // Rounds down for months below 1, so month 0 is December of the year before. The day is added as
  // an offset from the first, which makes day 0 the last day of the previous month.
  y += m >= 0 ? m / 12 : (m - 11) / 12;
  m = ((m % 12) + 12) % 12;
  return static_cast<Date>(daysFromCivil(y, m + 1, 1) + (day - 1) - kEpoch);
}

Date TimeSerial(int hour, int minute, int second) {
  return static_cast<double>(hour * 3600L + minute * 60L + second) / kSecondsPerDay;
}

Date Now() { return fromLocalTime(std::time(nullptr), true); }
Date Today() { return fromLocalTime(std::time(nullptr), false); }

int Year(Date date) { return static_cast<int>(civil(date).year); }
int Month(Date date) { return civil(date).month; }
int Day(Date date) { return civil(date).day; }
// Hour, Minute and Second share the rounding in split: 9:59:59.6 reads as 10, 0 and 0.
int Hour(Date date) { return static_cast<int>(split(date).second / 3600); }
int Minute(Date date) { return static_cast<int>(split(date).second / 60 % 60); }
int Second(Date date) { return static_cast<int>(split(date).second % 60); }

int Weekday(Date date) {
  const long day = split(date).day;  // day 0, 1899-12-30, was a Saturday
  // The added 7 keeps the remainder from going negative for days before 1899-12-30. Day 0 gives 6
  // + 1 = 7, Saturday, and day 1 gives 1, Sunday.
  return static_cast<int>(((day + 6) % 7 + 7) % 7) + 1;
}

std::optional<Date> ParseDate(std::string_view text) {
  text = trimSpaces(text);
  const std::size_t space = text.find(' ');
  const auto day = parseDayPart(text.substr(0, space));
  if (!day) return std::nullopt;
  if (space == std::string_view::npos) return day;
  std::string_view rest = text.substr(space);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  const auto time = parseTimePart(rest);
  if (!time) return std::nullopt;
  return *day + *time;
}

std::optional<Date> TimeValue(std::string_view text) {
  text = trimSpaces(text);
  if (text.empty()) return std::nullopt;
  return parseTimePart(text);
}

// Accepts the same values as IsDateInRange, the one split relies on, so the limits of both must
// change together.
bool isDateInRange(Date date) {
  constexpr Date kFirstDate = -657434;  // 1 Jan 100
  constexpr Date kEndDate = 2958466;    // after 31 Dec 9999
  return std::isfinite(date) && date >= kFirstDate && date < kEndDate;
}

int YearsBetween(Date from, Date to) {
  if (to < from) return -YearsBetween(to, from);
  const Civil a = civil(from);
  const Civil b = civil(to);
  int years = static_cast<int>(b.year - a.year);
  // From 29 February 2000, 28 February 2001 gives 0 years and 1 March 2001 gives 1.
  if (b.month < a.month || (b.month == a.month && b.day < a.day)) --years;
  return years;
}

std::optional<Date> FileDateTime(const std::filesystem::path& file) {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  // The file clock may count from another start than the system clock, so the time is converted
  // before to_time_t sees it.
  const auto system = std::chrono::file_clock::to_sys(written);
  return fromLocalTime(
      std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(system)),
      true);
}

}  // namespace kr::platform
