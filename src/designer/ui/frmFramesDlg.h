#pragma once
// "Paragraph Frames": which lines frame the selected paragraphs, single or double,
// connected, and the line width and distance to the text in points.
#include <QDialog>
#include <optional>

#include "designer/document/RichDocument.h"

class QCheckBox;
class QComboBox;

namespace kr::designer::ui {

class frmFramesDlg : public QDialog {
  Q_OBJECT

 public:
  explicit frmFramesDlg(QWidget* parent = nullptr);
  // The selection's frame; a width or distance the selected paragraphs do not share is empty.
  void setFrame(int style, std::optional<long> lineWidth, std::optional<long> distance);
  // After "OK": the style, and the width and distance when their boxes were not empty.
  int style() const;
  std::optional<long> lineWidth() const;
  std::optional<long> distance() const;

  QCheckBox* part(int index) const { return parts_[index]; }  // left, right, top, bottom, tab lines, double, connected
  QComboBox* widthBox() const { return LineWidth; }
  QComboBox* distanceBox() const { return TextDistance; }

 private:
  QCheckBox* parts_[7] = {};
  QComboBox* LineWidth = nullptr;
  QComboBox* TextDistance = nullptr;
};

}  // namespace kr::designer::ui
