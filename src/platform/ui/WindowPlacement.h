#pragma once
// Where a window of a program started by another program of the suite opens. The caller's
// main window fills the screen's free area, so centred over the caller is centred there.
class QWidget;

namespace kr::platform {

void centreOnScreen(QWidget* window);

}  // namespace kr::platform
