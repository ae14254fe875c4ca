/*
 * Turns typed digits into a 16-bit number between min_ and max_. leaveStep converts and limits the
 * text and writes the result back; wholeValue runs it before reading, while inRange sees only the
 * number last stored.
 */
#include "shared/ui/WholeNumberBox.h"

#include "platform/runtime/Basic.h"
#include "shared/ValueLimitNotice.h"
#include "shared/ui/KeyRules.h"

#include <algorithm>
#include <string>

namespace kr::shared {

WholeNumberBox::WholeNumberBox(int maxLength, int selectOnFocus, std::int16_t min, std::int16_t max, QWidget* parent)
    : NumberEntryBox(maxLength, selectOnFocus, parent), min_(min), max_(max) {
  setText("0");
}

std::int16_t WholeNumberBox::wholeValue() {
  leaveStep();
  return value_;
}

void WholeNumberBox::setWholeValue(std::int16_t value) {
  // std::clamp needs an upper bound no lower than the lower one; with min 10 and max 5 the result
  // is 10.
  value_ = std::clamp(value, min_, std::max(min_, max_));
  setText(QString::number(value_));
}

// The stored number is not limited again until the next leaveStep or setWholeValue.
void WholeNumberBox::setRange(std::int16_t min, std::int16_t max) {
  min_ = min;
  max_ = max;
}

NumberEntryBox::KeyOutcome WholeNumberBox::filterKey(QChar key, const QString&) {
  return keys::isBasic(key) ? pass(key) : drop();
}

void WholeNumberBox::leaveStep() {
  const QString typedText = text();
  std::int16_t typed = platform::CInt(typedNumber(typedText));
  const bool limited = typed < min_ || typed > max_;
  if (typed < min_)
    typed = min_;
  else if (typed > max_)
    typed = max_;
  value_ = typed;
  setText(QString::number(value_));
  if (limited) tellLimited(typedText, text(), numbersRange(min_, max_));
}

}  // namespace kr::shared
