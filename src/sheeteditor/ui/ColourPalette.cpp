/*
 * Lays out a fixed colour table as a grid of squares, paints it and reports mouse presses.
 * Painting and hit testing both go through swatchRect, so what is drawn and what can be clicked
 * stay in step.
 */
#include "sheeteditor/ui/ColourPalette.h"

#include <QMouseEvent>
#include <QPainter>
#include <array>

#include "platform/ui/OleColor.h"

namespace kr::sheeteditor::ui {

namespace {

constexpr int kColumns = 8;
constexpr int kSwatch = 16;
constexpr int kGap = 4;

// Rows from dark to light; colours as 0x00BBGGRR.
constexpr std::array<std::uint32_t, 40> kColours{
    0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333, 0x000080, 0x0066FF,
    0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080, 0x0000FF, 0x0099FF, 0x00CC99, 0x669933,
    0xCCCC33, 0xFF6633, 0x800080, 0x999999, 0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00,
    0x663399, 0xC0C0C0, 0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF};

}  // namespace

ColourPalette::ColourPalette(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::PointingHandCursor);
  setFixedSize(sizeHint());
}

int ColourPalette::swatchCount() { return static_cast<int>(kColours.size()); }

QSize ColourPalette::sizeHint() const {
  // The division is exact for 40 colours in 8 columns: 5 rows, hence 164 by 104 pixels. A count
  // that is no multiple of 8 would lose its last row here.
  const int rows = swatchCount() / kColumns;
  return {kColumns * (kSwatch + kGap) + kGap, rows * (kSwatch + kGap) + kGap};
}

// Index 9 is column 1, row 1, so its square starts at (24, 24).
QRect ColourPalette::swatchRect(int index) const {
  return {kGap + (index % kColumns) * (kSwatch + kGap), kGap + (index / kColumns) * (kSwatch + kGap), kSwatch, kSwatch};
}

std::optional<std::uint32_t> ColourPalette::colourAt(const QPoint& point) const {
  for (int i = 0; i < swatchCount(); ++i)
    if (swatchRect(i).contains(point)) return kColours[static_cast<std::size_t>(i)];
  return std::nullopt;
}

void ColourPalette::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  painter.setPen(Qt::darkGray);
  for (int i = 0; i < swatchCount(); ++i) {
    const QRect r = swatchRect(i);
    painter.fillRect(r, platform::fromOleColor(kColours[static_cast<std::size_t>(i)]));
    // drawRect with a thin pen reaches one pixel beyond the given size, so the outline is shrunk
    // to stay inside the swatch.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
  }
}

// A press with any mouse button emits the signal, also between swatches, so receivers must handle
// none.
void ColourPalette::mousePressEvent(QMouseEvent* event) { emit clicked(colourAt(event->position().toPoint())); }

}  // namespace kr::sheeteditor::ui
