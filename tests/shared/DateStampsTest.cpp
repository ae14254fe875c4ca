/*
 * Checks dates against their 14-digit stamps (year, month, day, hour, minute, second), the text
 * shown for a stamp, and the local date patterns. Input that cannot be converted gives a
 * substitute: the present time, the caller's default or a fixed text.
 */
#include "shared/DateStamps.h"

#include <cmath>

#include <gtest/gtest.h>

namespace kr::shared {
namespace {

using platform::Date;
using platform::DateSerial;
using platform::TimeSerial;

TEST(DateStamps, DateToStampAndBack) {
  const Date date = DateSerial(2026, 7, 4) + TimeSerial(13, 5, 9);
  EXPECT_EQ(DateToStamp(date), "20260704130509");
  // 1e-6 of a day is about 0.09 seconds, so rounding passes but a stamp one second off fails.
  EXPECT_NEAR(StampToDate("20260704130509", 0), date, 1e-6);
  EXPECT_EQ(DateToStamp(DateSerial(1900, 1, 1)), kNeverStamp);
}

TEST(DateStamps, ZeroBecomesNowInPlace) {
  Date date = 0;
  // The date is passed by reference and 0 is replaced by the present time, so the second call
  // below gives the same stamp.
  const std::string stamp = DateToStamp(date);
  EXPECT_NE(date, 0);
  EXPECT_EQ(stamp, DateToStamp(date));
  EXPECT_LT(std::fabs(date - platform::Now()), 5.0 / 86400);
  EXPECT_EQ(stamp.size(), 14u);
}

TEST(DateStamps, InvalidDatesGiveTheStampOfNow) {
  const Date outOfRange = 1e9;
  EXPECT_EQ(DateToStamp(outOfRange).substr(0, 8), DateToStamp(platform::Now()).substr(0, 8));
}

TEST(DateStamps, StampToDateFallsBackToTheDefault) {
  const Date fallback = 12345;
  // Seven digits, no text, month 13, 30 February, hour 25, letters and minute 60 are among the
  // refused stamps.
  for (const char* stamp : {"2026070", "", "20261301000000", "20260230000000", "20260101250000", "2026010112xx00",
                            "abcd0101000000", "20260101126000"}) {
    EXPECT_EQ(StampToDate(stamp, fallback), fallback) << stamp;
  }
  EXPECT_NEAR(StampToDate("20240229235959", fallback), DateSerial(2024, 2, 29) + TimeSerial(23, 59, 59), 1e-6);
}

TEST(DateStamps, StampToDateText) {
  EXPECT_EQ(StampToDateText("20260704130509"), "07/04/2026");
  EXPECT_EQ(StampToDateText("20260704"), "07/04/2026");
  EXPECT_EQ(StampToDateText("2026"), "Bad Date");
}

TEST(DateStamps, LocalDateFormatsFollowTheSystemSeparator) {
  // Only the separator comes from the sample: the month is first even for 17.12.26, and a sample
  // without one gives slashes.
  EXPECT_EQ(localDateFormatFor("17.12.26", false), "mm.dd.yy");
  EXPECT_EQ(localDateFormatFor("12/17/2026", true), "mm/dd/yyyy");
  EXPECT_EQ(localDateFormatFor("2026-12-17", true), "mm-dd-yyyy");
  EXPECT_EQ(localDateFormatFor("17122026", false), "mm/dd/yy");
  EXPECT_EQ(LocalDateFormat2().size(), 8u);
  EXPECT_EQ(LocalDateFormat4().size(), 10u);
}

}  // namespace
}  // namespace kr::shared
