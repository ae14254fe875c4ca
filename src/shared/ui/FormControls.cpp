#include "shared/ui/FormControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace kr::shared {

namespace {

constexpr const char* kInputBoxKinds[] = {"DateBox4DigitYear", "DateBox", "CurrBox", "HcpBox", "IndexBox",
                                          "SlopeBox", "RatingBox", "IntegerBox", "Working"};

bool showsOwnValue(const QWidget* widget) {
  return inputBoxKind(widget) || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QLabel*>(widget);
}

void walk(QWidget* parent, const std::function<void(QWidget*)>& visit) {
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget->isWindow()) continue;
    visit(widget);
    if (!showsOwnValue(widget)) walk(widget, visit);
  }
}

}  // namespace

void forEachControl(QWidget* form, const std::function<void(QWidget*)>& visit) {
  if (form) walk(form, visit);
}

const char* inputBoxKind(const QWidget* widget) {
  for (const char* kind : kInputBoxKinds)
    if (widget->inherits(kind)) return kind;
  return nullptr;
}

}  // namespace kr::shared
