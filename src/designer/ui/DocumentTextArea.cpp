#include "designer/ui/DocumentTextArea.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>

#include "designer/ui/DocumentPages.h"

namespace kr::designer::ui {

DocumentTextArea::DocumentTextArea(QWidget* parent) : QTextEdit(parent) {
  setObjectName("TXTextControl1");
  setAcceptRichText(true);
}

void DocumentTextArea::setGridLines(bool on) {
  gridLines_ = on;
  viewport()->update();
}

void DocumentTextArea::paintEvent(QPaintEvent* event) {
  QTextEdit::paintEvent(event);
  QPainter painter(viewport());
  painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
  paintParagraphFrames(painter, *document());
  if (gridLines_) paintTableGridLines(painter, *document());
}

void DocumentTextArea::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() == Qt::ControlModifier &&
      (event->key() == Qt::Key_B || event->key() == Qt::Key_I || event->key() == Qt::Key_U)) {
    if (isReadOnly()) return;
    const QTextCharFormat current = textCursor().charFormat();
    QTextCharFormat change;
    if (event->key() == Qt::Key_B) change.setFontWeight(current.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    if (event->key() == Qt::Key_I) change.setFontItalic(!current.fontItalic());
    if (event->key() == Qt::Key_U) change.setFontUnderline(!current.fontUnderline());
    mergeCurrentCharFormat(change);
    emit characterFormatToggled();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Insert && !(event->modifiers() & Qt::ShiftModifier)) {
    setOverwriteMode(!overwriteMode());
    event->accept();
    return;
  }
  QTextEdit::keyPressEvent(event);
}

void DocumentTextArea::contextMenuEvent(QContextMenuEvent* event) {
  QTextCursor at = cursorForPosition(event->pos());
  bool object = false;
  for (const int position : {at.position(), at.position() + 1}) {
    QTextCursor probe(document());
    probe.setPosition(std::min(position, document()->characterCount() - 1));
    if (probe.charFormat().isImageFormat()) {
      object = true;
      at = probe;
    }
  }
  if (object) {
    at.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    setTextCursor(at);
  }
  emit popupRequested(event->globalPos(), object);
}

}  // namespace kr::designer::ui
