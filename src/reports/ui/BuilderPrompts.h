#pragma once
// What the view and layout windows share: their notices, the save questions, the key
// filter of their name boxes and their row of buttons.
#include <functional>
#include <string>

#include "reports/editors/BuilderSave.h"

class QBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kr::reports::ui {

// A notice with the information icon.
void tell(const std::string& text, const std::string& title = "Notice");

// Shows a refusal, or asks before replacing another file (No the default); true when the
// save may go ahead.
bool confirmSave(const BuilderSave& check);

// Typed keys pass the letters filter with spaces (letters, digits, space, backspace); the
// box holds at most 40 characters. Pasted text is checked when it is saved.
void useNameBoxRules(QLineEdit* box);

// The builders' button row at the foot of the layout: the reset button on the left, then
// Save, "&Cancel" and "Help" on the right (named "ResetButton", "SaveButton", "CancelButton",
// "Help"), none of them a default button. Gives the reset button.
struct BuilderButtonActions {
  std::function<void()> reset, save, cancel, help;
};
QPushButton* addBuilderButtons(QWidget* window, QBoxLayout* layout, const QString& resetCaption,
                               const QString& saveCaption, const BuilderButtonActions& actions);

}  // namespace kr::reports::ui
