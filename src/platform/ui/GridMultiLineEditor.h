#pragma once
// The editor of a multi-line cell. Shift+Enter and Alt+Enter put a line break into the text,
// as spreadsheets do; Enter and Ctrl+Enter end the edit (the grid's delegate commits it) and
// go on to the grid like the one-line editor's Enter. The cell keeps its line breaks as
// CR LF; the text is held to the cell's length.
#include <QPlainTextEdit>

class QKeyEvent;

namespace kr::platform {

class GridMultiLineEditor : public QPlainTextEdit {
  Q_OBJECT

 public:
  GridMultiLineEditor(long maxLength, QWidget* parent);

  void setCellText(const QString& text);
  QString cellText() const;
  // Enter or Ctrl+Enter, without Shift or Alt.
  static bool endsEdit(const QKeyEvent& key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int maxLength_;
};

}  // namespace kr::platform
