#pragma once
// Control behaviours the player editors share: lists selected by their text, check boxes
// grayed where several records differ, text boxes that select their text on entry, and the
// report-flags and digits-only key rules.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/QtText.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace kr::main::ui {

// Selects the item of that text (any case); no item of that text leaves no selection.
void selectComboText(QComboBox* list, const std::string& text);
std::string comboText(const QComboBox* list);
// The list's items; `shown`, when given, makes the text the user sees of each (the item's
// own text still selects it and is what comboText gives).
void setComboItems(QComboBox* list, const std::vector<std::string>& items,
                   const std::function<std::string(const std::string&)>& shown = {});

// A check box shows a value, or is grayed without one; a click on a grayed box makes it a
// plain two-state box again.
void makeGrayable(QCheckBox* box);
void setCheckValue(QCheckBox* box, std::optional<bool> value);
std::optional<bool> checkValue(const QCheckBox* box);

// The box selects its whole text whenever it gets the focus.
void selectTextOnFocus(QLineEdit* box);
// Letters (upper-cased), digits and spaces pass.
void useReportFlagsKeys(QLineEdit* box);
// Only digits pass, at most `length` of them.
void useDigitKeys(QLineEdit* box, int length);

// The control, given the name the form's design gives it.
template <class Control>
Control* named(Control* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

using platform::qs;
using platform::text;

}  // namespace kr::main::ui
