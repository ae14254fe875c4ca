/*
 * Works out positions from a window's outer frame, title bar and borders included, because
 * QWidget::move places the frame's corner.
 */
#include "platform/ui/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace kr::platform {

namespace {

const QScreen* screenOf(const QWidget* window) {
  return window->screen() ? window->screen() : QApplication::primaryScreen();
}

}  // namespace

void centreOn(QWidget* window, const QRect& area) {
  QRect frame(QPoint(), window->frameGeometry().size());
  frame.moveCenter(area.center());
  window->move(frame.topLeft());
}

void keepOnScreen(QWidget* window) {
  const QScreen* screen = screenOf(window);
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  QRect frame = window->frameGeometry();
  // QRect's right() is left + width - 1, hence the + 1: in columns 0 to 1919 a frame 800 wide
  // starts at 1120 at most. A frame wider than the area keeps its left edge visible.
  frame.moveLeft(std::max(free.left(), std::min(frame.left(), free.right() - frame.width() + 1)));
  frame.moveTop(std::max(free.top(), std::min(frame.top(), free.bottom() - frame.height() + 1)));
  window->move(frame.topLeft());
}

void centreOnScreen(QWidget* window) {
  if (const QScreen* screen = screenOf(window)) centreOn(window, screen->availableGeometry());
}

}  // namespace kr::platform
