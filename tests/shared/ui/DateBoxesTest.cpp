/*
 * Sets dates in the two date boxes by code, by typed text and by calendar click, and reads them
 * back. DateValue() gives the date, cellValue() eight digits in the order month, day, year, and
 * dateCell() the text on screen. DateBox shows two-digit years and keeps to 1980 through 2079,
 * while DateBox4DigitYear shows the full year and reaches to 2999.
 */
#include "platform/runtime/BasicDate.h"
#include "shared/ui/DateBox.h"
#include "shared/ui/DateBox4DigitYear.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using kr::platform::DateSerial;
using kr::platform::Today;
using namespace kr::shared;

TEST(DateBoxes, CreatedWithToday) {
  DateBox box;
  EXPECT_EQ(box.DateValue(), Today());
  DateBox4DigitYear box4;
  EXPECT_EQ(box4.DateValue(), Today());
}

TEST(DateBoxes, CellHoldsMonthDayYear) {
  DateBox box;
  box.SetDateValue(DateSerial(2024, 3, 5));
  EXPECT_EQ(box.cellValue(), "03052024");
  EXPECT_EQ(box.DateValue(), DateSerial(2024, 3, 5));
  EXPECT_EQ(box.dateCell()->text(), "03/05/24");

  DateBox4DigitYear box4;
  box4.SetDateValue(DateSerial(1950, 7, 14));
  EXPECT_EQ(box4.cellValue(), "07141950");
  EXPECT_EQ(box4.dateCell()->text(), "07/14/1950");
}

TEST(DateBoxes, LimitsOfTheCell) {
  DateBox box;
  box.SetDateValue(DateSerial(1950, 7, 14));
  // A date outside the range is moved to the nearest limit and not refused.
  EXPECT_EQ(box.cellValue(), "01011980");
  box.SetDateValue(DateSerial(2100, 1, 1));
  EXPECT_EQ(box.cellValue(), "12312079");
  DateBox4DigitYear box4;
  box4.SetDateValue(DateSerial(3100, 1, 1));
  EXPECT_EQ(box4.cellValue(), "12312999");
}

TEST(DateBoxes, TwoDigitYearsFallWithinTheLimits) {
  DateBox box;
  box.SetDateValue(DateSerial(2024, 3, 5));
  QLineEdit* text = box.dateCell()->findChild<QLineEdit*>();
  ASSERT_NE(text, nullptr);
  // The range spans exactly one hundred years, so each two-digit year has one meaning: 80 is 1980,
  // the first year, and 79 is 2079, the last.
  for (const auto& [typed, shown] : {std::pair{"07/14/85", "07141985"},
                                     {"07/14/80", "07141980"},
                                     {"07/14/05", "07142005"},
                                     {"07/14/79", "07142079"}}) {
    SCOPED_TRACE(typed);
    text->setText(typed);
    EXPECT_EQ(box.cellValue(), shown);
  }
  DateBox4DigitYear box4;
  box4.dateCell()->findChild<QLineEdit*>()->setText("07/14/1885");
  EXPECT_EQ(box4.cellValue(), "07141885");
}

TEST(DateBoxes, NoDateShowsToday) {
  DateBox4DigitYear box;
  // Moves the box away from today first, since a new box already holds today and the check would
  // prove nothing.
  box.SetDateValue(DateSerial(2001, 1, 1));
  box.SetDateValue(std::nan(""));
  EXPECT_EQ(box.DateValue(), Today());
}

TEST(DateBoxes, CalendarButtonPicksADate) {
  DateBox box;
  box.SetDateValue(DateSerial(2024, 3, 5));
  box.findChild<QToolButton*>("DateCalendarButton")->click();
  ASSERT_TRUE(box.calendar()->isVisible());
  EXPECT_EQ(box.calendar()->selectedDate(), QDate(2024, 3, 5));
  // Emitting the signal stands in for a mouse click on a day, which both takes the date and hides
  // the calendar.
  emit box.calendar()->clicked(QDate(2024, 4, 1));
  EXPECT_FALSE(box.calendar()->isVisible());
  EXPECT_EQ(box.DateValue(), DateSerial(2024, 4, 1));
}

}  // namespace
