#pragma once
// Where a window opens: centred over another window or over the screen's free area.
class QRect;
class QWidget;

namespace kr::platform {

// Moves `window` so that its frame is centred on `area`.
void centreOn(QWidget* window, const QRect& area);
// Moves `window` as little as needs be for its frame to lie on its screen's free area.
void keepOnScreen(QWidget* window);
// A window of a program started by another program of the suite: the caller's main window
// fills the screen's free area, so centred over the caller is centred there.
void centreOnScreen(QWidget* window);

}  // namespace kr::platform
