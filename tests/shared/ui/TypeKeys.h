/*
 * Sends each character to the widget as a key press and release, without going through the focus.
 * Host shows its window at once, and its enter and leave let pending events run before they
 * return, so a QApplication has to exist first.
 */
#pragma once
// Typing into widgets off-screen, and a window that hosts a box beside a second control so
// the box can be entered and left.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

namespace kr::testing {

inline void typeKey(QWidget* target, QChar c) {
  // Character 8, "\b" in the tests, is the backspace. For letters the Qt key code is that of the
  // upper-case character, so 'a' gives Qt::Key_A.
  const int key = c == QChar(8) ? int(Qt::Key_Backspace) : int(c.toUpper().unicode());
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
  QApplication::sendEvent(target, &release);
}

inline void typeKeys(QWidget* target, const QString& keys) {
  for (QChar c : keys) typeKey(target, c);
}

template <typename Box>
class Host {
 public:
  Host() : window_(std::make_unique<QWidget>()) {
    // The window owns both controls, so these pointers are good only while the Host lives.
    box = new Box(window_.get());
    other = new QLineEdit(window_.get());
    auto* layout = new QVBoxLayout(window_.get());
    layout->addWidget(box);
    layout->addWidget(other);
    window_->show();
    window_->activateWindow();
    QApplication::setActiveWindow(window_.get());
    QApplication::processEvents();
  }
  void enter(QWidget* field) {
    // A field that already has the focus would get no new focus event, so the focus is moved away
    // first.
    if (field->hasFocus()) leave();
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }
  void leave() {
    other->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
  }

  Box* box;
  QLineEdit* other;

 private:
  std::unique_ptr<QWidget> window_;
};

}  // namespace kr::testing
