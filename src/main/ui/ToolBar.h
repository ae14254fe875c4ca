#pragma once
// The main window's tool bar: a frame "IconFrame" holding the picture buttons of the control
// array "ToolBarButton"; a click raises ToolBarButtonClick with the button's index.
#include <QFrame>
#include <QString>
#include <map>

class QToolButton;

namespace kr::main {

class ToolBar : public QFrame {
  Q_OBJECT

 public:
  explicit ToolBar(QWidget* parent = nullptr);

  QToolButton* button(int index) const;

 signals:
  void ToolBarButtonClick(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QFrame* iconFrame_;
  std::map<int, QToolButton*> buttons_;
};

}  // namespace kr::main
