#pragma once
// The date cell of the date boxes. With a two-digit year the cell reads a typed year into
// the hundred years that start at its first allowed year ("85" is 1985 in a cell from 1980
// to 2079), where the plain date edit would take the century of the date it holds.
#include <QDateEdit>

namespace kr::shared {

class DateCell : public QDateEdit {
  Q_OBJECT

 public:
  using QDateEdit::QDateEdit;

  QValidator::State validate(QString& input, int& pos) const override;

 protected:
  QDateTime dateTimeFromText(const QString& text) const override;

 private:
  // The date of a complete text in the hundred years from the first allowed year; an
  // invalid date when the text is incomplete or the cell shows four-digit years.
  QDate windowedDate(const QString& text) const;
};

}  // namespace kr::shared
