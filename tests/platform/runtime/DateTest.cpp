/*
 * Checks dates kept as a double, with whole days counted from 1899-12-30 and the time of day as
 * the fraction. DateSerial and TimeSerial build the values that the other tests take apart, parse
 * and compare, so the first test pins their day numbers to plain constants.
 */
#include "platform/runtime/BasicDate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kr::platform {
namespace {

TEST(DateTest, DayNumbersCountFrom1899December30) {
  struct Case {
    int year, month, day;
    double expected;
  };
  // Months and days outside their range carry over: month 13 of 2023 is January 2024, and day 0 of
  // March 2024 is 29 February. Two-digit years get a century, so 99 is 1999 and 29 is 2029.
  const Case cases[] = {{1899, 12, 30, 0},   {1899, 12, 31, 1},    {1900, 1, 1, 2},     {1899, 12, 29, -1},
                        {2000, 1, 1, 36526}, {2024, 2, 29, 45351}, {1900, 3, 1, 61},    {2023, 13, 1, 45292},
                        {2024, 3, 0, 45351}, {2024, 1, -1, 45290}, {2024, 0, 1, 45261}, {99, 1, 1, 36161},
                        {29, 1, 1, 47119}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(DateSerial(c.year, c.month, c.day), c.expected) << c.year << "-" << c.month << "-" << c.day;
}

TEST(DateTest, PartsOfADate) {
  const Date d = DateSerial(2024, 2, 29) + TimeSerial(23, 59, 58);
  EXPECT_EQ(Year(d), 2024);
  EXPECT_EQ(Month(d), 2);
  EXPECT_EQ(Day(d), 29);
  EXPECT_EQ(Hour(d), 23);
  EXPECT_EQ(Minute(d), 59);
  EXPECT_EQ(Second(d), 58);
  EXPECT_EQ(Weekday(d), 5);  // Thursday
  EXPECT_EQ(Weekday(0), 7);  // Saturday
  // Weekdays run from 1 for Sunday to 7 for Saturday, also for days before day 0.
  EXPECT_EQ(Weekday(1), 1);
  EXPECT_EQ(Weekday(-1), 6);
  // Before 1899-12-30 the fraction is still a positive time of day.
  EXPECT_EQ(Day(-1.25), 29);
  // -1.25 is day -1, 29 December, plus a quarter of a day, so 6 o'clock. Rounding down to -2 would
  // give the wrong day.
  EXPECT_EQ(Hour(-1.25), 6);
  EXPECT_EQ(Year(-1.25), 1899);
}

TEST(DateTest, ParsesDateTexts) {
  struct Case {
    const char* text;
    double expected;
  };
  // The month comes first. Two-digit years split between 29, read as 2029, and 30, read as 1930.
  const Case cases[] = {
      {"07/04/2023", DateSerial(2023, 7, 4)},
      {"7/4/2023", DateSerial(2023, 7, 4)},
      {"7-4-23", DateSerial(2023, 7, 4)},
      {"07.04.1999", DateSerial(1999, 7, 4)},
      {"1/1/29", DateSerial(2029, 1, 1)},
      {"1/1/30", DateSerial(1930, 1, 1)},
      {" 02/29/2024 ", DateSerial(2024, 2, 29)},
      {"07/04/2023 13:05", DateSerial(2023, 7, 4) + TimeSerial(13, 5, 0)},
      {"07/04/2023 1:05:09 PM", DateSerial(2023, 7, 4) + TimeSerial(13, 5, 9)},
      {"07/04/2023 12:00 am", DateSerial(2023, 7, 4)},
      {"07/04/2023 12:30PM", DateSerial(2023, 7, 4) + TimeSerial(12, 30, 0)},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseDate(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    // The tolerance is in days; 1e-9 is under a tenth of a millisecond, enough for rounding in the
    // fractions.
    EXPECT_NEAR(*parsed, c.expected, 1e-9) << c.text;
  }
  // The two separators must match, a year of three digits is refused, and an hour above 12 may not
  // carry AM or PM.
  for (const char* bad : {"", "abc", "13/01/2023", "02/30/2023", "02/29/2023", "0/1/2023", "1/1/123", "1/2-2023",
                          "1/2/2023 25:00", "1/2/2023 13:00 PM", "1/2/2023 10:60", "1/2/2023 junk", "1//2023", "12/25"})
    EXPECT_FALSE(IsDate(bad)) << bad;
}

TEST(DateTest, TimeValueReadsTwelveAndTwentyFourHourClocks) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"5:00 PM", TimeSerial(17, 0, 0)},
      {"17:00", TimeSerial(17, 0, 0)},
      {" 9:30:15 am ", TimeSerial(9, 30, 15)},
      {"12:00 AM", 0.0},
      {"12:15 pm", TimeSerial(12, 15, 0)},
      {"7:05PM", TimeSerial(19, 5, 0)},
      {"0:00", 0.0},
      {"23:59:59", TimeSerial(23, 59, 59)},
  };
  for (const Case& c : cases) {
    const auto time = TimeValue(c.text);
    ASSERT_TRUE(time.has_value()) << c.text;
    EXPECT_NEAR(*time, c.expected, 1e-9) << c.text;
  }
  // A time needs at least hours and minutes, so "5" is refused, and so is a text with a date. With
  // AM or PM the hour 0 is not accepted; midnight is 12:00 AM.
  for (const char* bad :
       {"", "soon", "25:00", "13:00 PM", "0:30 AM", "10:60", "5", "5:00 XM", "07/04/2023 5:00", "1:2:3:4", "5 :00"})
    EXPECT_FALSE(TimeValue(bad).has_value()) << bad;
}

TEST(DateTest, YearsCountOnceTheAnniversaryIsReached) {
  const Date born = DateSerial(1980, 6, 15);
  EXPECT_EQ(YearsBetween(born, DateSerial(2020, 6, 14)), 39);
  EXPECT_EQ(YearsBetween(born, DateSerial(2020, 6, 15)), 40);
  EXPECT_EQ(YearsBetween(born, born), 0);
  // Someone born on 29 February completes a year on 1 March when the year has no such day.
  EXPECT_EQ(YearsBetween(DateSerial(2000, 2, 29), DateSerial(2001, 2, 28)), 0);
  EXPECT_EQ(YearsBetween(DateSerial(2000, 2, 29), DateSerial(2001, 3, 1)), 1);
  EXPECT_EQ(YearsBetween(DateSerial(2020, 6, 15), born), -40);
}

TEST(DateTest, TodayHasNoTimeAndNowIsLater) {
  // Today must be read before Now: if midnight passes between the calls, now is still not less
  // than today, and the difference is only a little over 1, which the bound of 1.0001 allows.
  const Date today = Today();
  const Date now = Now();
  EXPECT_EQ(today, std::trunc(today));
  EXPECT_GE(now, today);
  EXPECT_LT(now - today, 1.0001);
  EXPECT_GT(Year(today), 2020);
}

}  // namespace
}  // namespace kr::platform
