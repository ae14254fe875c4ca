#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace kr::platform {

void centreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QApplication::primaryScreen();
  if (!screen) return;
  QRect frame = window->frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

}  // namespace kr::platform
