/*
 * Converts between dates, held as a day number with the time as its fraction, and 14-digit stamps,
 * and builds the local date pattern. Writing replaces a zero or invalid date by the present moment
 * before formatting; reading checks every part before it computes a date. The two pattern
 * functions share one cached system text and leave the search for the separator to
 * localDateFormatFor.
 */
#include "shared/DateStamps.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "platform/runtime/Basic.h"

namespace kr::shared {

using namespace kr::platform;

namespace {

// The day numbers of 01/01/0100 and 12/31/9999, the range the dialect's dates cover.
constexpr double kFirstDate = -657434.0;
// Day 2958465 is 12/31/9999; the bound is the day after it and is excluded, so that any time on
// that last day still passes.
constexpr double kLastDate = 2958466.0;

bool isValidDate(Date date) { return std::isfinite(date) && date >= kFirstDate && date < kLastDate; }

std::string stampOf(Date date) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", Year(date), Month(date), Day(date), Hour(date),
                Minute(date), Second(date));
  return text;
}

// The whole number of a run of digits; -1 when the run is empty or holds anything else.
int digitsValue(std::string_view text) {
  // The -1 falls outside every range StampToDate tests, so a bad part needs no check of its own.
  // The parts passed in have at most four digits and cannot overflow.
  if (text.empty()) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The month must be 1 to 12, as it indexes the table. 2000 is a leap year by the rule of 400, 1900
// is not.
int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// substr throws when it starts past the end; the empty view given instead turns into -1 in
// digitsValue, so a short stamp ends in the default date.
std::string_view part(std::string_view text, std::size_t from, std::size_t count) {
  return from >= text.size() ? std::string_view() : text.substr(from, count);
}

std::string systemShortDateOfToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::ostringstream out;
  // The empty name selects the locale of the user's environment, and the constructor throws when
  // the system lacks it; localDateFormat catches that and uses a date with slashes.
  out.imbue(std::locale(""));
  out << std::put_time(&local, "%x");
  return out.str();
}

// Read from the system once per run: building the system's locale costs far more than the
// date it formats, and every date a record shows asks for the pattern.
std::string localDateFormat(bool fourDigitYear) {
  static const std::string shortDateText = [] {
    try {
      return systemShortDateOfToday();
    } catch (const std::exception&) {
      return std::string("01/01/2000");
    }
  }();
  return localDateFormatFor(shortDateText, fourDigitYear);
}

}  // namespace

std::string DateToStamp(Date& date) {
  // The caller's variable receives the same moment that is stamped. The cast below selects the
  // const overload; without it this function would call itself without end.
  if (date == 0) date = Now();
  return DateToStamp(static_cast<const Date&>(date));
}

// Day number 0 is a real date, 12/30/1899, but stands for "no date" here.
std::string DateToStamp(const Date& date) { return stampOf(date == 0 || !isValidDate(date) ? Now() : date); }

Date StampToDate(std::string_view stamp, Date defaultDate) {
  const int year = digitsValue(part(stamp, 0, 4));
  const int month = digitsValue(part(stamp, 4, 2));
  const int day = digitsValue(part(stamp, 6, 2));
  const int hour = digitsValue(part(stamp, 8, 2));
  const int minute = digitsValue(part(stamp, 10, 2));
  // The seconds are the last two characters, wherever the stamp ends; with 14 characters those are
  // positions 12 and 13.
  const int second = stamp.size() >= 2 ? digitsValue(stamp.substr(stamp.size() - 2)) : -1;
  // The month is tested before daysInMonth is called, which keeps its table index in range.
  if (year < 100 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0 || hour > 23 ||
      minute < 0 || minute > 59 || second < 0 || second > 59)
    return defaultDate;
  const Date date = DateSerial(year, month, day);
  const Date time = TimeSerial(hour, minute, second);
  // In dates before day 0 the fraction still counts forward from midnight, so it is subtracted:
  // 12/29/1899 06:00 is -1 - 0.25 = -1.25.
  return date >= 0 ? date + time : date - time;
}

std::string StampToDateText(std::string_view stamp) {
  // Only the length is checked; the characters are rearranged as they are, "20240315" to
  // "03/15/2024".
  if (stamp.size() < 8) return "Bad Date";
  std::string text(stamp.substr(4, 2));
  text += '/';
  text += stamp.substr(6, 2);
  text += '/';
  text += stamp.substr(0, 4);
  return text;
}

std::string localDateFormatFor(std::string_view shortDateText, bool fourDigitYear) {
  const std::size_t look = fourDigitYear ? 10 : 8;
  std::string separator = "/";
  // The first character that is no digit is the separator: "15.03.2024" gives "mm.dd.yyyy". Only
  // the separator is taken over, the order stays month, day, year. Without one the slash remains.
  for (std::size_t i = 0; i < shortDateText.size() && i < look; ++i) {
    const char c = shortDateText[i];
    if (c < '0' || c > '9') {
      separator = std::string(1, c);
      break;
    }
  }
  return "mm" + separator + "dd" + separator + (fourDigitYear ? "yyyy" : "yy");
}

std::string LocalDateFormat2() { return localDateFormat(false); }

std::string LocalDateFormat4() { return localDateFormat(true); }

}  // namespace kr::shared
