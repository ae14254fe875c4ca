/*
 * Puts a date cell and a calendar button side by side in one widget. The cell holds the date: the
 * value, font and colour methods all work on it, and the calendar copies its date on opening and
 * hands back the day clicked.
 */
#include "shared/ui/DateEntryBox.h"

#include "platform/ui/OleColor.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/ui/DateCell.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QToolButton>
#include <cmath>

namespace kr::shared {

namespace {
constexpr double kButtonMarginTwips = 50;

QDate toQDate(platform::Date date) { return QDate(platform::Year(date), platform::Month(date), platform::Day(date)); }
}  // namespace

DateEntryBox::DateEntryBox(const QString& displayFormat, const QDate& first, const QDate& last, QWidget* parent)
    : QWidget(parent), cell_(new DateCell(this)), button_(new QToolButton(this)), calendar_(new QCalendarWidget) {
  cell_->setObjectName("DateCell");
  cell_->setDisplayFormat(displayFormat);
  cell_->setDateRange(first, last);
  cell_->setDate(toQDate(platform::Today()));
  // Focus given to the whole box lands in the cell.
  setFocusProxy(cell_);

  button_->setObjectName("DateCalendarButton");
  button_->setText("^");
  // The button cannot take the focus away from the cell.
  button_->setFocusPolicy(Qt::NoFocus);
  connect(button_, &QToolButton::clicked, this, &DateEntryBox::showCalendar);

  // Qt::Popup makes the calendar a window of its own though this box owns it, so forEachControl
  // passes over it.
  calendar_->setParent(this, Qt::Popup);
  calendar_->setObjectName("DateCalendar");
  calendar_->setDateRange(first, last);
  connect(calendar_, &QCalendarWidget::clicked, this, [this](const QDate& date) {
    cell_->setDate(date);
    calendar_->hide();
    cell_->setFocus();
  });
  resize(platform::twipsToPixels(1500), cell_->sizeHint().height());
}

platform::Date DateEntryBox::DateValue() const {
  const QDate date = cell_->date();
  return platform::DateSerial(date.year(), date.month(), date.day());
}

void DateEntryBox::SetDateValue(platform::Date value) {
  // NaN and infinity are caught before toQDate takes them apart; they end as today's date, like an
  // invalid one.
  QDate date = std::isfinite(value) ? toQDate(value) : QDate();
  if (!date.isValid()) date = toQDate(platform::Today());
  cell_->setDate(std::clamp(date, cell_->minimumDate(), cell_->maximumDate()));
}

// The pattern does not follow the display format, so a cell showing 01/05/85 for 1985 still gives
// "01051985".
std::string DateEntryBox::cellValue() const { return cell_->date().toString("MMddyyyy").toStdString(); }

void DateEntryBox::SetFontName(const std::string& name) {
  QFont font = cell_->font();
  font.setFamily(platform::qs(name));
  cell_->setFont(font);
}

void DateEntryBox::SetBackColor(std::uint32_t oleColor) {
  QPalette palette = cell_->palette();
  palette.setColor(QPalette::Base, platform::fromOleColor(oleColor));
  cell_->setPalette(palette);
}

void DateEntryBox::showCalendar() {
  cell_->setFocus();
  // The cell may have changed since the last opening, so its date is copied each time.
  calendar_->setSelectedDate(cell_->date());
  calendar_->adjustSize();
  // A popup is placed in screen coordinates; this puts its top left corner at the cell's lower
  // left.
  calendar_->move(cell_->mapToGlobal(QPoint(0, cell_->height())));
  calendar_->show();
}

void DateEntryBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The button is a square as high as the box. It starts where the cell ends, so the margin stays
  // free at the right edge; in a very narrow box the cell shrinks to 0, not below.
  const int buttonWidth = height();
  const int cellWidth = std::max(0, width() - platform::twipsToPixels(kButtonMarginTwips) - buttonWidth);
  cell_->setGeometry(0, 0, cellWidth, height());
  button_->setGeometry(cellWidth, 0, buttonWidth, height());
}

}  // namespace kr::shared
