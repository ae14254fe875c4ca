#include "shared/ui/HandicapEntryBox.h"

#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "platform/ui/QtText.h"
#include "shared/ui/KeyRules.h"

#include <algorithm>

namespace kr::shared {

namespace {
constexpr platform::Single kMin = -9.99f;
constexpr platform::Single kMax = 99.99f;

// The typed number; a "+" anywhere makes it a plus handicap.
double signedNumber(const QString& text, double number) { return text.contains('+') ? -number : number; }

std::string suffixOf(const QString& text) {
  if (text.contains("NL")) return "NL";
  if (text.contains('L')) return "L";
  if (text.contains('N')) return "N";
  return "";
}
}  // namespace

HandicapEntryBox::HandicapEntryBox(int maxLength, const char* format, QWidget* parent)
    : NumberEntryBox(maxLength, maxLength, parent), format_(format) {}

std::string HandicapEntryBox::handicapText() {
  leaveStep();
  return text().toStdString();
}

void HandicapEntryBox::setHandicapText(const std::string& text) { setText(platform::qs(text)); }

platform::Single HandicapEntryBox::handicapValue() {
  leaveStep();
  return value_;
}

void HandicapEntryBox::setHandicapValue(platform::Single value) {
  value_ = std::clamp(value, kMin, kMax);
  setText(platform::qs(platform::Format(value_, format_)));
}

NumberEntryBox::KeyOutcome HandicapEntryBox::filterKey(QChar key, const QString& text) {
  if (keysBlocked_) return drop();
  key = key.toUpper();
  if (keys::isBasic(key) || key == ' ' || keys::isFirstDecimalPoint(key, text)) return pass(key);
  if ((key == '+' || key == '-') && !text.contains('+')) return replaceText("+");
  if (text.isEmpty()) return drop();
  if ((key == 'N' || key == 'L') && !text.contains(key)) return pass(key);
  if (key == 'J' && !text.contains("NL")) return pass(key);
  return drop();
}

// A number beyond the range stays as typed until the box is left, where it is limited in view
// of the user (it was once emptied while typing and saved as 0).
void HandicapEntryBox::afterChange() { value_ = typedValue(); }

platform::Single HandicapEntryBox::typedValue() const {
  return platform::CSng(signedNumber(text(), typedNumber(text())));
}

void HandicapEntryBox::leaveStep() {
  const QString typed = text();
  const std::string suffix = suffixOf(typed);
  const double number = signedNumber(typed, typedNumber(typed));
  const bool limited = number > 99.999 || number < -9.999;
  value_ = std::clamp(platform::CSng(number), kMin, kMax);
  // Empty, or nothing but characters that sort before "*": left as it is.
  if (platform::StrCompBinary(platform::Trim(typed.toStdString()), "*") <= 0) return;
  setText(platform::qs(platform::Format(value_, format_) + suffix));
  if (limited) tellLimited(typed, text(), "the values +9.99 to 99.99");
}

}  // namespace kr::shared
