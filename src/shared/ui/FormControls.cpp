/*
 * Visits the controls of a form, a parent before its children, and tells which widgets are the
 * program's own input boxes. Font setting and form binding both rely on this walk, so a change
 * here alters which controls they reach.
 */
#include "shared/ui/FormControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "shared/ui/DateEntryBox.h"
#include "shared/ui/NumberEntryBox.h"
#include "shared/ui/Working.h"

namespace kr::shared {

namespace {

// Marks where the walk stops, so a combo box's inner line edit is not taken for a control. Group
// boxes are not listed, so their contents are visited.
bool showsOwnValue(const QWidget* widget) {
  return isInputBox(widget) || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
         qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractItemView*>(widget) ||
         qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QLabel*>(widget);
}

void walk(QWidget* parent, const std::function<void(QWidget*)>& visit) {
  for (QObject* child : parent->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // Child windows, such as a popup calendar, are skipped with all they contain.
    if (!widget || widget->isWindow()) continue;
    // The visitor must not add or remove children of this parent, as the loop runs over its live
    // list.
    visit(widget);
    if (!showsOwnValue(widget)) walk(widget, visit);
  }
}

}  // namespace

void forEachControl(QWidget* form, const std::function<void(QWidget*)>& visit) {
  if (form) walk(form, visit);
}

bool isInputBox(const QWidget* widget) {
  return qobject_cast<const NumberEntryBox*>(widget) || qobject_cast<const DateEntryBox*>(widget) ||
         qobject_cast<const Working*>(widget);
}

}  // namespace kr::shared
