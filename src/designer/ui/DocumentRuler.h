#pragma once
// The ruler over the text area: inches of the text width, with marks for the current
// paragraph's left and right indents and first line.
#include <QWidget>

namespace kr::designer::ui {

class DocumentRuler : public QWidget {
  Q_OBJECT

 public:
  explicit DocumentRuler(QWidget* parent = nullptr);
  // Lengths in pixels of the text area: the text width and the paragraph's indents.
  void show(double textWidth, double left, double right, double first, double offset);

 protected:
  void paintEvent(QPaintEvent* event) override;
  QSize sizeHint() const override { return {400, 22}; }

 private:
  double textWidth_ = 624;
  double left_ = 0, right_ = 0, first_ = 0, offset_ = 4;
};

}  // namespace kr::designer::ui
