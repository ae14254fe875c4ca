#pragma once
// What the view and layout windows share: their notices, the save questions and the key
// filter of their name boxes.
#include <string>

#include "reports/editors/BuilderSave.h"

class QLineEdit;

namespace kr::reports::ui {

// A notice with the information icon.
void tell(const std::string& text, const std::string& title = "Notice");

// Shows a refusal, or asks before replacing another file (No the default); true when the
// save may go ahead.
bool confirmSave(const BuilderSave& check);

// Typed keys pass the letters filter with spaces (letters, digits, space, backspace); the
// box holds at most 40 characters. Pasted text is checked when it is saved.
void useNameBoxRules(QLineEdit* box);

}  // namespace kr::reports::ui
