#pragma once
// Small routines for forms and their controls.
#include <span>

#include "platform/runtime/Basic.h"

class QCheckBox;
class QRadioButton;

namespace kr::shared {

// Selects the text (up to 199 characters from the start) of the control that has the focus.
void SelectAllText();

// Index (0..19) of the option button that is on, the highest when several are; 0 when none.
// Null entries stand for indexes the group does not use.
int GetOptionIndex(std::span<QRadioButton* const> options);
void SetOptionIndex(int index, std::span<QRadioButton* const> options);

// mask 0: true when the box is ticked or grayed. Otherwise sets (ticked or grayed) or clears
// the mask bits in flags and returns false.
bool CheckBoxFlag(const QCheckBox& checkBox, int mask, int& flags);

// Closes every window but the active one (UnloadOtherForms) or all of them, the last made
// first. A window with Qt::WA_DeleteOnClose is released as it closes.
void UnloadOtherForms();
void UnloadAllForms();
// Closes every window, lets the message loop run once and ends the program's event loop.
void EndProgram();

// Waits the given number of seconds; with yield not 0 the message loop runs meanwhile.
void Pause(platform::Single seconds, int yield);

}  // namespace kr::shared
