/*
 * Edits a cell's text with plain newlines inside and CR LF outside, converting in setCellText()
 * and cellText().
 */
#include "platform/ui/GridMultiLineEditor.h"

#include <QKeyEvent>
#include <algorithm>

namespace kr::platform {

// Clamped before the cast, so the limit fits an int and is at least 1.
GridMultiLineEditor::GridMultiLineEditor(long maxLength, QWidget* parent)
    : QPlainTextEdit(parent), maxLength_(static_cast<int>(std::clamp(maxLength, 1L, 32767L))) {
  setObjectName("GridMultiLineEditor");
  setTabChangesFocus(true);
  setFrameShape(QFrame::NoFrame);
}

void GridMultiLineEditor::setCellText(const QString& text) {
  QString lines = text;
  lines.replace("\r\n", "\n");
  setPlainText(lines);
  moveCursor(QTextCursor::End);
}

QString GridMultiLineEditor::cellText() const {
  QString text = toPlainText();
  text.replace("\n", "\r\n");
  // Cut after the conversion, so each line break counts as two characters.
  return text.left(maxLength_);
}

bool GridMultiLineEditor::endsEdit(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         !(key.modifiers() & (Qt::ShiftModifier | Qt::AltModifier));
}

void GridMultiLineEditor::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return QPlainTextEdit::keyPressEvent(event);
  // Left unaccepted, so that Qt passes the key on to the parent widget.
  if (endsEdit(*event)) return event->ignore();
  // The 2 is the break's CR LF: with a limit of 10, a single line of 8 characters still takes one,
  // a line of 9 does not.
  if (toPlainText().size() + 2 <= maxLength_) insertPlainText("\n");
  event->accept();
}

}  // namespace kr::platform
