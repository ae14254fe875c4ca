#pragma once
// A palette of colour swatches: a click on a swatch picks its colour, a click between
// swatches picks nothing.
#include <QWidget>
#include <cstdint>
#include <optional>

namespace kr::sheeteditor::ui {

class ColourPalette : public QWidget {
  Q_OBJECT

 public:
  explicit ColourPalette(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  // The colour (0x00BBGGRR) of the swatch under the point, or none between swatches.
  std::optional<std::uint32_t> colourAt(const QPoint& point) const;
  QRect swatchRect(int index) const;
  static int swatchCount();

 signals:
  void clicked(std::optional<std::uint32_t> colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace kr::sheeteditor::ui
