#pragma once
// What the pairing windows share: their push buttons, and the "Cancel changes?" question that
// Cancel and Escape ask before a window is closed without storing.
#include <QString>

class QPushButton;
class QWidget;

namespace kr::pairings::ui {

// A button named for the window's design that Enter does not press by default.
QPushButton* dialogButton(QWidget* parent, const char* name, const QString& caption);
// True when the user answers Yes to "Cancel changes?".
bool cancelChangesConfirmed();

}  // namespace kr::pairings::ui
