/*
 * Lets a number outside the range be typed and corrects it when editing ends. validate calls such
 * a number intermediate, so Qt passes it to fixup, which remembers the typed text in limitedFrom_
 * and puts the nearest limit in its place. The editingFinished signal then runs tellLimited, which
 * shows the notice.
 */
#include "shared/ui/LimitedSpinBox.h"

#include <QApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/prompt/Prompter.h"
#include "shared/ValueLimitNotice.h"

namespace kr::shared {

LimitedSpinBox::LimitedSpinBox(QWidget* parent) : QSpinBox(parent) {
  connect(this, &QSpinBox::editingFinished, this, &LimitedSpinBox::tellLimited);
}

QValidator::State LimitedSpinBox::validate(QString& input, int& pos) const {
  const QValidator::State state = QSpinBox::validate(input, pos);
  if (state != QValidator::Invalid) return state;
  // For limits 0 and 200 this is 3 digits: 250 may stand while typing, 1000 is refused.
  const int digits = static_cast<int>(
      std::max(QString::number(std::abs(minimum())).size(), QString::number(std::abs(maximum())).size()));
  const QRegularExpression number(QString("^%1\\d{1,%2}$").arg(minimum() < 0 ? "-?" : "").arg(digits));
  return number.match(input.trimmed()).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

void LimitedSpinBox::fixup(QString& input) const {
  bool isNumber = false;
  const int typed = input.trimmed().toInt(&isNumber);
  if (!isNumber) return QSpinBox::fixup(input);
  const int held = std::clamp(typed, minimum(), maximum());
  if (held == typed) return;
  limitedFrom_ = input.trimmed();
  input = QString::number(held);
}

void LimitedSpinBox::tellLimited() {
  if (limitedFrom_.isEmpty()) return;
  // Cleared before the message opens, because the focus lost to it can signal editingFinished
  // again.
  const std::string typed = std::exchange(limitedFrom_, {}).toStdString();
  if (!isVisible()) return;
  QApplication::beep();
  platform::showMessage(valueLimitedNotice(typed, numbersRange(minimum(), maximum()), "cell", text().toStdString()),
                        kValueLimitedTitle, platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

}  // namespace kr::shared
