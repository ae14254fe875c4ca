/*
 * Keeps an amount and its text in step. SetCurrValue goes from value to text, while afterChange
 * and leaveStep go from text to value. Both getters run leaveStep first, so they answer for what
 * is typed at that moment.
 */
#include "shared/ui/CurrBox.h"

#include "platform/runtime/Format.h"
#include "platform/ui/QtText.h"
#include "shared/ui/KeyRules.h"

#include <QLineEdit>
#include <algorithm>

namespace kr::shared {

namespace {
const platform::Currency kMin = platform::Currency::fromDouble(-99999.99);
const platform::Currency kMax = platform::Currency::fromDouble(999999.99);
}  // namespace

CurrBox::CurrBox(QWidget* parent) : NumberEntryBox(9, 9, parent) { showValue(); }

std::string CurrBox::CurrText() {
  leaveStep();
  return text().toStdString();
}

platform::Currency CurrBox::CurrValue() {
  leaveStep();
  return value_;
}

void CurrBox::SetCurrValue(platform::Currency value) {
  // An amount beyond a limit becomes that limit: 1000000 is shown as 999999.99.
  value_ = std::clamp(value, kMin, kMax);
  showValue();
}

void CurrBox::showValue() { setText(platform::qs(platform::Format(value_.toDouble(), "0.00;-0.00"))); }

NumberEntryBox::KeyOutcome CurrBox::filterKey(QChar key, const QString& text) {
  if (keys::isBasic(key) || keys::isFirstDecimalPoint(key, text)) return pass(key);
  if (key == '-' && !text.contains('-')) return replaceText("-");
  return drop();
}

void CurrBox::afterChange() {
  value_ = platform::Currency::fromDouble(typedNumber(text()));
  // Unlike SetCurrValue, a typed amount out of range is not moved to the limit: the text is
  // emptied.
  if (value_ > kMax || value_ < kMin) {
    setText("");
    value_ = {};
  }
}

void CurrBox::leaveStep() {
  value_ = platform::Currency::fromDouble(typedNumber(text()));
  showValue();
}

}  // namespace kr::shared
