/*
 * Gives two-digit years a fixed century. validate and dateTimeFromText both ask windowedDate first
 * and fall back to QDateEdit, so they agree on what a text means.
 */
#include "shared/ui/DateCell.h"

namespace kr::shared {

QDate DateCell::windowedDate(const QString& text) const {
  if (!displayFormat().contains("yy") || displayFormat().contains("yyyy")) return {};
  const QDate parsed = QDate::fromString(text, displayFormat());
  if (!parsed.isValid()) return {};
  const int firstYear = minimumDate().year();
  // Only the last two digits of the parsed year count. With 1980 as first year the base is 1900:
  // "85" gives 1985, while "30" gives 1930, which is too early and becomes 2030.
  int year = firstYear - firstYear % 100 + parsed.year() % 100;
  if (year < firstYear) year += 100;
  const QDate date(year, parsed.month(), parsed.day());
  return date.isValid() && date >= minimumDate() && date <= maximumDate() ? date : QDate();
}

QValidator::State DateCell::validate(QString& input, int& pos) const {
  const QValidator::State state = QDateEdit::validate(input, pos);
  if (state == QValidator::Acceptable || !windowedDate(input).isValid()) return state;
  return QValidator::Acceptable;
}

QDateTime DateCell::dateTimeFromText(const QString& text) const {
  const QDate date = windowedDate(text);
  return date.isValid() ? QDateTime(date, QTime(0, 0)) : QDateEdit::dateTimeFromText(text);
}

}  // namespace kr::shared
