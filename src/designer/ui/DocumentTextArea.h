#pragma once
// The text area of the document editor: a QTextEdit that also paints paragraph frames and,
// when asked, the grid lines of tables without lines; Ctrl+B, Ctrl+I and Ctrl+U toggle bold,
// italic and underline, and Insert toggles overwriting. Text typed at the end of a hyperlink
// (Enter too) is not part of it; Tab in a table goes to the next cell (a new row after the
// last), Shift+Tab to the one before.
#include <QTextEdit>

namespace kr::designer::ui {

class DocumentTextArea : public QTextEdit {
  Q_OBJECT

 public:
  explicit DocumentTextArea(QWidget* parent = nullptr);

  void setGridLines(bool on);
  bool gridLines() const { return gridLines_; }

 signals:
  // A right click: on a picture (object true) or in the text.
  void popupRequested(const QPoint& globalPosition, bool object);
  void characterFormatToggled();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void leaveLinkAtItsEnd();
  // False outside a table.
  bool moveToNextCell(bool backwards);

  bool gridLines_ = true;
};

}  // namespace kr::designer::ui
