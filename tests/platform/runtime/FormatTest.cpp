/*
 * Checks the text that Format and FormatDate make from a value and a pattern. The tables cover
 * digit places, grouping, literals and named formats, then the choice between sections split by
 * semicolons, then date and time codes. Number rounding here sends halves away from zero, unlike
 * CInt and RoundHalfEven.
 */
#include "platform/runtime/Format.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicDate.h"

#include <gtest/gtest.h>

namespace kr::platform {
namespace {

struct NumberCase {
  double value;
  const char* pattern;
  const char* expected;
};

TEST(FormatTest, NumberPatterns) {
  // Rounding follows the decimal digits and not the binary value: 1.005 is stored slightly below
  // that, yet gives 1.01. A 0 forces a digit and a # does not, so 0 under "#" is empty, while
  // "#.##" keeps its point in "1.". Surplus digits are never cut: 123456 under "0000" stays whole.
  const NumberCase cases[] = {
      {7, "0", "7"},
      {2.5, "0", "3"},
      {3.5, "0", "4"},
      {-2.5, "0", "-3"},
      {0.125, "0.00", "0.13"},
      {1.005, "0.00", "1.01"},
      {2.675, "0.00", "2.68"},
      {-0.4, "0", "-0"},
      {0.4, "0", "0"},
      {9.96, "0.0", "10.0"},
      {0.99, "0", "1"},
      {12.345, "0.0", "12.3"},
      {-12.35, "0.0", "-12.4"},
      {13, "0.00", "13.00"},
      {7, "0000", "0007"},
      {123, "00000", "00123"},
      {123456, "0000", "123456"},
      {42, "#", "42"},
      {0, "#", ""},
      {0.5, "#.00", ".50"},
      {0.5, "0.00", "0.50"},
      {1.5, ".00", "1.50"},
      {1, "#.##", "1."},
      {1.5, "0.##", "1.5"},
      {1.25, "0.0#", "1.25"},
      {1.2, "0.0#", "1.2"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {999.999, "#,##0.00", "1,000.00"},
      {-1234.5, "#,##0.00", "-1,234.50"},
      {0, "#,##0.00", "0.00"},
      {0.256, "0.0%", "25.6%"},
      {5, "$0", "$5"},
      {-5, "$0", "-$5"},
      {3, "\"Hole \"0", "Hole 3"},
      {3, "\\#0", "#3"},
      {5, "0 pts", "5 pts"},
      {5, "pts 0", "pts 5"},
      {123456789, "000-00-0000", "123-45-6789"},
      {1e20, "0", "100000000000000000000"},
      {1234.5, "Standard", "1,234.50"},
      {0.5, "Percent", "50.00%"},
      {3.14159, "Fixed", "3.14"},
      {10.4, "General Number", "10.4"},
      {10.4, "", "10.4"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(FormatTest, SectionsChosenBySign) {
  // The value picks its section before rounding, so -0.4 uses the second one and 0.001 does not
  // use the zero section. The second section gets no minus of its own: -3 under "0;+0" is "+3".
  // When it is empty, a negative number falls back to the first section with its sign. A semicolon
  // inside quotes does not split.
  const NumberCase cases[] = {
      {3, "0;+0", "3"},
      {-3, "0;+0", "+3"},
      {0, "0;+0", "0"},
      {-0.4, "0;+0", "+0"},
      {-2.5, "0.00;+0.00", "+2.50"},
      {4.25, "0.00;+0.00", "4.25"},
      {0, "#0; ; ", " "},
      {5, "#0; ; ", "5"},
      {-5, "#0; ; ", " "},
      {0, "0;;", ""},
      {-5, "0;;", "-5"},
      {7, "0;;", "7"},
      {-5, "0;(0)", "(5)"},
      {0.001, "0.00;-0.00;zero", "0.00"},
      {0, "0.00;-0.00;\"zero\"", "zero"},
      {-1, "\"a;b\"0;x0", "x1"},
  };
  for (const NumberCase& c : cases) EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(FormatTest, SingleValuesFormatTheirDoubleValue) {
  const Single net = CSng(13) * CSng(0.8);
  EXPECT_EQ(Format(net, "0.0"), "10.4");
  // The value is widened to double, 10.4000005722046, so six decimals show the Single's error that
  // one decimal hides.
  EXPECT_EQ(Format(net, "0.000000"), "10.400001");
}

TEST(FormatTest, DatePatterns) {
  const Date date = DateSerial(2023, 7, 4) + TimeSerial(13, 5, 9);
  struct Case {
    const char* pattern;
    const char* expected;
  };
  // The code mm means minutes after an hour or before seconds, and the month elsewhere. An AM/PM
  // mark turns hh into a 12-hour clock. In "y q w", 4 July is day 181 + 4 = 185, in quarter 3, and
  // Tuesday is weekday 3.
  const Case cases[] = {
      {"mm/dd/yyyy", "07/04/2023"}, {"m/d/yy", "7/4/23"},
      {"MM/DD/YYYY", "07/04/2023"}, {"yyyymmddhhnnss", "20230704130509"},
      {"hh:nn AM/PM", "01:05 PM"},  {"h:mm AM/PM", "1:05 PM"},
      {"h:mm am/pm", "1:05 pm"},    {"h:mm a/p", "1:05 p"},
      {"hh:mm AMPM", "01:05 PM"},   {"hh:nn:ss", "13:05:09"},
      {"mm:ss", "05:09"},           {"dddd", "Tuesday"},
      {"ddd d mmm", "Tue 4 Jul"},   {"mmmm d, yyyy", "July 4, 2023"},
      {"Short Date", "07/04/2023"}, {"Long Date", "Tuesday, July 4, 2023"},
      {"Long Time", "1:05:09 PM"},  {"y q w", "185 3 3"},
      {"\"Day\" d", "Day 4"},       {"", "07/04/2023 1:05:09 PM"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDate(date, c.pattern), c.expected) << c.pattern;
  EXPECT_EQ(Format(date, "yyyymmddhhnnss"), "20230704130509");
}

TEST(FormatTest, DateEdges) {
  EXPECT_EQ(FormatDate(DateSerial(2024, 1, 1), "h:mm AM/PM"), "12:00 AM");
  EXPECT_EQ(FormatDate(DateSerial(2024, 1, 1) + TimeSerial(12, 0, 0), "h:mm AM/PM"), "12:00 PM");
  // An empty pattern shows only the parts that are there: no time at midnight, and no date for a
  // bare time, whose day number is 0.
  EXPECT_EQ(FormatDate(DateSerial(2024, 1, 1), ""), "01/01/2024");
  EXPECT_EQ(FormatDate(TimeSerial(9, 30, 0), ""), "9:30:00 AM");
  EXPECT_EQ(FormatDate(0, "yyyymmddhhnnss"), "18991230000000");
  EXPECT_EQ(FormatDate(DateSerial(1900, 1, 1), "yyyymmddhhnnss"), "19000101000000");
  // A time a hair short of midnight shows as the next day.
  EXPECT_EQ(FormatDate(DateSerial(2024, 2, 28) + 0.9999999, "yyyymmddhhnnss"), "20240229000000");
}

}  // namespace
}  // namespace kr::platform
