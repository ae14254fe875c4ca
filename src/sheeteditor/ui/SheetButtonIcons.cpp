/*
 * Paints a toolbar picture into a transparent 20 by 20 pixmap and returns it as an icon.
 * barButtonIcon sets up one painter with smoothing and a dark outline pen; the helpers draw with
 * that pen and change the brush or font as they go. Later shapes cover earlier ones, so the order
 * of the drawing calls matters.
 */
#include "sheeteditor/ui/SheetButtonIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kr::sheeteditor::ui {

namespace {

constexpr int kSize = 20;
const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 250);

// A sheet of paper whose top right corner is cut off by 4 pixels. It leaves the paper brush set,
// so a caller that fills something next must choose its own brush.
void page(QPainter& p, const QRectF& r) {
  QPainterPath path;
  path.moveTo(r.left(), r.top());
  path.lineTo(r.right() - 4, r.top());
  path.lineTo(r.right(), r.top() + 4);
  path.lineTo(r.right(), r.bottom());
  path.lineTo(r.left(), r.bottom());
  path.closeSubpath();
  p.setBrush(kPaper);
  p.drawPath(path);
}

void letter(QPainter& p, const QString& text, bool bold, bool italic, bool underline) {
  QFont font("DejaVu Sans");
  font.setPixelSize(14);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  p.setFont(font);
  p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, text);
}

void lines(QPainter& p, Qt::Alignment align) {
  const int widths[] = {14, 9, 14, 9};
  for (int i = 0; i < 4; ++i) {
    const int w = widths[i];
    const int x = align == Qt::AlignLeft ? 3 : align == Qt::AlignRight ? kSize - 3 - w : (kSize - w) / 2;
    p.drawLine(x, 5 + 3 * i, x + w, 5 + 3 * i);
  }
}

void swatch(QPainter& p, const QColor& colour) {
  p.setBrush(colour);
  p.drawRect(3, 14, 14, 4);
}

void dropper(QPainter& p) {
  p.setBrush(kInk);
  p.drawEllipse(QPointF(14, 5), 2.5, 2.5);
  p.drawLine(QPointF(13, 6), QPointF(5, 14));
  p.drawLine(QPointF(5, 14), QPointF(4, 17));
}

}  // namespace

// The colour is used by pictures 14 and 16 and ignored by the rest. An index outside 0 to 17 gives
// a blank, transparent icon.
QIcon barButtonIcon(int index, const QColor& colour) {
  QPixmap pixmap(kSize, kSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kInk, 1.2));
  switch (index) {
    case 0: {  // Undo: an arrow bending back to the left
      QPainterPath path;
      path.moveTo(15, 15);
      path.cubicTo(17, 7, 10, 4, 5, 8);
      p.setBrush(Qt::NoBrush);
      p.drawPath(path);
      p.setBrush(kInk);
      // The curve ends at (5, 8), inside this triangle, so the head covers its tip.
      p.drawPolygon(QPolygonF({QPointF(3, 5), QPointF(8, 5), QPointF(4, 10)}));
      break;
    }
    case 1: page(p, QRectF(4, 2, 12, 16)); break;
    case 2: {  // Open: a folder
      p.setBrush(QColor(235, 200, 90));
      p.drawPolygon(
          QPolygonF({QPointF(2, 5), QPointF(7, 5), QPointF(9, 7), QPointF(17, 7), QPointF(17, 16), QPointF(2, 16)}));
      break;
    }
    case 3:  // Save: a disk
      p.setBrush(QColor(70, 100, 170));
      p.drawRect(3, 3, 14, 14);
      p.setBrush(kPaper);
      p.drawRect(6, 3, 8, 5);
      p.drawRect(5, 11, 10, 6);
      break;
    case 4:  // Print: a printer with its sheet
      // The upper sheet reaches down to 9 and the grey box starts at 8, so the box must come
      // second to hide the sheet's lower edge.
      page(p, QRectF(6, 2, 8, 7));
      p.setBrush(QColor(190, 190, 190));
      p.drawRect(2, 8, 16, 7);
      page(p, QRectF(5, 13, 10, 5));
      break;
    case 5:  // Cut: scissors
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(6, 15), 2.5, 2.5);
      p.drawEllipse(QPointF(14, 15), 2.5, 2.5);
      p.drawLine(QPointF(7.5, 13), QPointF(14, 2));
      p.drawLine(QPointF(12.5, 13), QPointF(6, 2));
      break;
    case 6:  // Copy: two pages
      page(p, QRectF(2, 2, 10, 12));
      page(p, QRectF(8, 6, 10, 12));
      break;
    case 7:  // Paste: a clipboard with a page
      p.setBrush(QColor(190, 150, 90));
      p.drawRect(3, 3, 12, 15);
      p.setBrush(QColor(150, 150, 150));
      p.drawRect(6, 1, 6, 4);
      page(p, QRectF(9, 8, 9, 11));
      break;
    case 8: letter(p, "B", true, false, false); break;
    case 9: letter(p, "I", false, true, false); break;
    case 10: letter(p, "U", false, false, true); break;
    case 11: lines(p, Qt::AlignLeft); break;
    case 12: lines(p, Qt::AlignHCenter); break;
    case 13: lines(p, Qt::AlignRight); break;
    case 14:  // Set Background Color: a bucket over the colour it pours
      p.setBrush(QColor(200, 200, 200));
      p.drawPolygon(QPolygonF({QPointF(5, 4), QPointF(13, 4), QPointF(12, 12), QPointF(6, 12)}));
      swatch(p, colour);
      break;
    case 15:
      dropper(p);
      p.setBrush(QColor(200, 200, 200));
      p.drawRect(11, 12, 6, 5);
      break;
    case 16:  // Set Font Color: the letter over the colour it writes in
      // The box is moved up by 3 pixels to lift the letter clear of the swatch, which starts at
      // 14.
      p.drawText(QRect(0, -3, kSize, kSize), Qt::AlignCenter, "A");
      swatch(p, colour);
      break;
    case 17:
      dropper(p);
      p.drawText(QRect(8, 6, 12, 14), Qt::AlignCenter, "A");
      break;
    default: break;
  }
  return QIcon(pixmap);
}

}  // namespace kr::sheeteditor::ui
