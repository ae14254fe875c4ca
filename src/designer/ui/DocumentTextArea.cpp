/*
 * Steps in around QTextEdit's own event handling. A key press runs through checks in order, and
 * one that handles the key returns at once; what remains reaches QTextEdit, after
 * leaveLinkAtItsEnd has settled the format for typing. Painting works the other way round:
 * QTextEdit draws first and the lines go over its text.
 */
#include "designer/ui/DocumentTextArea.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextTable>

#include "designer/ui/DocumentPages.h"
#include "designer/ui/TextDocumentBridge.h"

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
  // The frame painters use document coordinates: scrolled down by 300, a paragraph at 320 is drawn
  // at 20.
  painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
  paintParagraphFrames(painter, *document());
  if (gridLines_) paintTableGridLines(painter, *document());
}

void DocumentTextArea::keyPressEvent(QKeyEvent* event) {
  // The modifiers must be Ctrl alone, so Ctrl+Shift+B isn't taken here.
  if (event->modifiers() == Qt::ControlModifier &&
      (event->key() == Qt::Key_B || event->key() == Qt::Key_I || event->key() == Qt::Key_U)) {
    if (isReadOnly()) return;
    const QTextCharFormat current = textCursor().charFormat();
    // Holds just the switched attribute, so merging leaves font, size and colour of the selection
    // alone.
    QTextCharFormat change;
    if (event->key() == Qt::Key_B)
      change.setFontWeight(current.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    if (event->key() == Qt::Key_I) change.setFontItalic(!current.fontItalic());
    if (event->key() == Qt::Key_U) change.setFontUnderline(!current.fontUnderline());
    mergeCurrentCharFormat(change);
    emit characterFormatToggled();
    event->accept();
    return;
  }
  // Shift+Insert passes through to QTextEdit, where it pastes.
  if (event->key() == Qt::Key_Insert && !(event->modifiers() & Qt::ShiftModifier)) {
    setOverwriteMode(!overwriteMode());
    event->accept();
    return;
  }
  // moveToNextCell comes last because it acts as it is tested; outside a table it returns false
  // and Tab goes on to QTextEdit.
  if (!isReadOnly() && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
      moveToNextCell(event->key() == Qt::Key_Backtab)) {
    event->accept();
    return;
  }
  // Must run before QTextEdit inserts the text. Arrow keys carry no text and are left out.
  if (!isReadOnly() && !event->text().isEmpty() && !(event->modifiers() & Qt::ControlModifier)) leaveLinkAtItsEnd();
  QTextEdit::keyPressEvent(event);
}

void DocumentTextArea::leaveLinkAtItsEnd() {
  const QTextCursor cursor = textCursor();
  // The format at a cursor is that of the character before it, so a cursor just in front of a link
  // doesn't count as in it.
  if (cursor.hasSelection() || !cursor.charFormat().isAnchor()) return;
  QTextCursor after = cursor;
  if (!cursor.atBlockEnd()) {
    // Stepping over the next character makes the format that of this character.
    after.movePosition(QTextCursor::NextCharacter);
    const QTextCharFormat next = after.charFormat();
    // Address and field must both match: where two different links touch, the first one ends here.
    if (next.isAnchor() && next.anchorHref() == cursor.charFormat().anchorHref() &&
        next.property(kFieldProperty) == cursor.charFormat().property(kFieldProperty))
      return;  // inside the link: typing changes its text
  }
  // Starts from the link's format, so typing keeps its font and size and loses the link, underline
  // and colour.
  QTextCharFormat plain = cursor.charFormat();
  plain.setAnchor(false);
  plain.clearProperty(QTextFormat::AnchorHref);
  plain.clearProperty(kFieldProperty);
  plain.setFontUnderline(false);
  plain.clearForeground();
  setCurrentCharFormat(plain);
}

bool DocumentTextArea::moveToNextCell(bool backwards) {
  QTextCursor cursor = textCursor();
  QTextTable* table = cursor.currentTable();
  if (!table) return false;
  const QTextTableCell cell = table->cellAt(cursor);
  int row = cell.row();
  // Steps over merged columns: from column 1 with a span of 2 to column 3.
  int column = backwards ? cell.column() - 1 : cell.column() + cell.columnSpan();
  if (column >= table->columns()) {
    column = 0;
    row += cell.rowSpan();
  } else if (column < 0) {
    // Shift+Tab in the first cell stays put but counts as handled, so no tab is inserted.
    if (row == 0) return true;
    column = table->columns() - 1;
    --row;
  }
  // Must come before cellAt, which has no valid cell past the last row. In a table of 2 rows, Tab
  // in the last cell gives row 2 and adds it.
  if (row >= table->rows()) table->appendRows(1);
  const QTextTableCell next = table->cellAt(row, column);
  cursor.setPosition(next.firstCursorPosition().position());
  // Selects the cell's content, so typing replaces it.
  cursor.setPosition(next.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  return true;
}

void DocumentTextArea::contextMenuEvent(QContextMenuEvent* event) {
  QTextCursor at = cursorForPosition(event->pos());
  bool object = false;
  // A click gives a position between two characters, and the picture may be on either side;
  // probing the next position tests the character to the right.
  for (const int position : {at.position(), at.position() + 1}) {
    QTextCursor probe(document());
    // characterCount includes the final paragraph mark, so one less is the last valid position; in
    // an empty document that is 0.
    probe.setPosition(std::min(position, document()->characterCount() - 1));
    if (probe.charFormat().isImageFormat()) {
      object = true;
      at = probe;
    }
  }
  if (object) {
    // The probe stands just after the picture; one step back selects it.
    at.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    setTextCursor(at);
  }
  emit popupRequested(event->globalPos(), object);
}

}  // namespace kr::designer::ui
