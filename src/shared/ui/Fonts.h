#pragma once
// "Font Setup": the user picks the two configured fonts, the "View Font" of grids and lists
// (fontsheet) and the "Label Font" of the other controls (fontlabel). Each pick is stored in
// the global settings document at once.
#include <QDialog>
#include <array>

class QLabel;

namespace kr::shared {

class Fonts : public QDialog {
  Q_OBJECT

 public:
  explicit Fonts(QWidget* parent = nullptr);

  // Row 1 the view font, row 2 the label font.
  QLabel* fontLabel(int row) const { return labels_[row - 1]; }
  void pickFont(int row);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadRow(int row);
  void showName(int row, const QString& name);

  std::array<QLabel*, 2> labels_{};
};

}  // namespace kr::shared
