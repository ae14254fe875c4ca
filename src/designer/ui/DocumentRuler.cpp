/*
 * Keeps the lengths last given to show and draws the whole ruler from them at each paint: the
 * white band, the inch scale, then the markers on top.
 */
#include "designer/ui/DocumentRuler.h"

#include <QPainter>
#include <QPolygonF>

namespace kr::designer::ui {

DocumentRuler::DocumentRuler(QWidget* parent) : QWidget(parent) {
  setObjectName("TXRuler1");
  setMinimumHeight(22);
}

// Hides QWidget::show(), so making the ruler visible through this type needs the base class's name
// or setVisible.
void DocumentRuler::show(double textWidth, double left, double right, double first, double offset) {
  textWidth_ = textWidth;
  left_ = left;
  right_ = right;
  first_ = first;
  offset_ = offset;
  update();
}

void DocumentRuler::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().window());
  const QRectF band(offset_, 3, textWidth_, height() - 6);
  painter.fillRect(band, Qt::white);
  painter.setPen(palette().windowText().color());
  QFont font = painter.font();
  font.setPixelSize(9);
  painter.setFont(font);
  constexpr double kInch = 96.0;
  // Steps of 12 pixels that stop short of the band's end: a width of 624 draws up to step 51, at
  // 612.
  for (int eighth = 1; eighth * kInch / 8 < textWidth_; ++eighth) {
    const double x = offset_ + eighth * kInch / 8;
    if (eighth % 8 == 0) {
      painter.drawText(QRectF(x - 10, band.top(), 20, band.height()), Qt::AlignCenter, QString::number(eighth / 8));
    } else {
      // Half inches get the longer tick.
      const double tick = eighth % 4 == 0 ? 5 : 2;
      painter.drawLine(QPointF(x, band.center().y() - tick / 2), QPointF(x, band.center().y() + tick / 2));
    }
  }
  painter.setBrush(palette().button());
  const auto marker = [&](double x, bool up) {
    const double y = up ? band.bottom() : band.top();
    const double tip = up ? y - 5 : y + 5;
    painter.drawPolygon(QPolygonF({QPointF(x - 4, y), QPointF(x + 4, y), QPointF(x, tip)}));
  };
  // The first line counts from the left indent: offset 4, left 48 and first -24 put it at 28.
  marker(offset_ + left_ + first_, false);
  marker(offset_ + left_, true);
  // The right indent counts back from the text's end: 4 + 624 - 48 is 580.
  marker(offset_ + textWidth_ - right_, true);
}

}  // namespace kr::designer::ui
