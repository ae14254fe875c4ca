/*
 * Helpers that act on the controls and windows the application has at the moment: they select text
 * in the focused editor, read and set option groups, turn a check box into flag bits, close
 * windows and wait. Both closing routines go through unloadForms, which can spare one window.
 * EndProgram closes everything that way, handles the pending events and only then asks the event
 * loop to end. No state is kept between calls.
 */
#include "shared/ui/FormRoutines.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

#include <chrono>
#include <thread>

namespace kr::shared {

namespace {

constexpr int kMaxOptions = 20;
constexpr int kSelectLength = 199;

// Serves QPlainTextEdit and QTextEdit, which offer the same cursor calls without a common class
// for them. The cursor is a copy, so nothing is selected until it is set back.
template <typename Edit>
void selectStart(Edit* edit) {
  QTextCursor cursor = edit->textCursor();
  cursor.setPosition(0);
  cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, kSelectLength);
  edit->setTextCursor(cursor);
}

bool isForm(const QWidget* widget) {
  const Qt::WindowType type = widget->windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet;
}

void unloadForms(const QWidget* keep) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    QWidget* window = *it;
    if (!isForm(window) || window == keep) continue;
    // Windows that share the kept window's object name stay open too.
    if (keep && window->objectName() == keep->objectName()) continue;
    window->close();
  }
}

}  // namespace

void SelectAllText() {
  QWidget* focus = QApplication::focusWidget();
  if (auto* line = qobject_cast<QLineEdit*>(focus)) {
    line->setSelection(0, kSelectLength);
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
    selectStart(plain);
  } else if (auto* rich = qobject_cast<QTextEdit*>(focus)) {
    selectStart(rich);
  } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus)) {
    spin->selectAll();
  }
}

int GetOptionIndex(std::span<QRadioButton* const> options) {
  int on = 0;
  for (int i = 0; i < kMaxOptions && i < static_cast<int>(options.size()); ++i)
    if (options[static_cast<std::size_t>(i)] && options[static_cast<std::size_t>(i)]->isChecked()) on = i;
  return on;
}

void SetOptionIndex(int index, std::span<QRadioButton* const> options) {
  if (index < 0 || index >= kMaxOptions || index >= static_cast<int>(options.size())) return;
  if (QRadioButton* option = options[static_cast<std::size_t>(index)]) option->setChecked(true);
}

bool CheckBoxFlag(const QCheckBox& checkBox, int mask, int& flags) {
  const bool set = checkBox.checkState() != Qt::Unchecked;
  if (mask == 0) return set;
  // With mask 4, flags 3 becomes 7 when the box is set, and 7 becomes 3 when it is not.
  flags = set ? (flags | mask) : (flags & ~mask);
  return false;
}

void UnloadOtherForms() {
  QWidget* active = QApplication::activeWindow();
  // A null window would make unloadForms close all forms, so without an active window nothing is
  // done.
  if (!active) return;
  unloadForms(active);
}

void UnloadAllForms() { unloadForms(nullptr); }

void EndProgram() {
  UnloadAllForms();
  QCoreApplication::processEvents();
  QCoreApplication::exit(0);
}

void Pause(platform::Single seconds, int yield) {
  using Clock = std::chrono::steady_clock;
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < end) {
    if (yield != 0) QCoreApplication::processEvents();
    // The short sleep keeps the wait from using a whole processor core; the wait can overrun by
    // about that much.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace kr::shared
