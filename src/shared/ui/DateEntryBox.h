#pragma once
// What the two date boxes share: one date cell shown month/day/year between two limits,
// today's date to begin with, and the button "^" that opens a calendar for the cell.
#include "platform/runtime/BasicDate.h"

#include <QWidget>
#include <cstdint>
#include <string>

class QCalendarWidget;
class QDateEdit;
class QToolButton;

namespace kr::shared {

class DateEntryBox : public QWidget {
  Q_OBJECT

 public:
  platform::Date DateValue() const;
  // A value that is no date shows today's date; one outside the cell's limits the nearest limit.
  void SetDateValue(platform::Date value);
  void SetFontName(const std::string& name);
  void SetBackColor(std::uint32_t oleColor);
  // The cell's value, "MMDDYYYY".
  std::string cellValue() const;

  QDateEdit* dateCell() const { return cell_; }
  QCalendarWidget* calendar() const { return calendar_; }

 protected:
  DateEntryBox(const QString& displayFormat, const QDate& first, const QDate& last, QWidget* parent);
  void resizeEvent(QResizeEvent* event) override;

 private:
  void showCalendar();

  QDateEdit* cell_;
  QToolButton* button_;
  QCalendarWidget* calendar_;
};

}  // namespace kr::shared
