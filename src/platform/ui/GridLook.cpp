/*
 * Translates the grid's own font and cell style into a QFont and Qt alignment flags.
 */
#include "platform/ui/GridLook.h"

#include "platform/ui/QtText.h"

namespace kr::platform {

QFont toQFont(const GridFont& font) {
  QFont f(platform::qs(font.name));
  // Qt accepts only point sizes above zero, so a missing or negative size becomes 8.
  f.setPointSizeF(font.size > 0 ? font.size : 8);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeout);
  return f;
}

Qt::Alignment toQtAlignment(const CellStyle& s) {
  // Every horizontal value but Right and Centre ends up left; below, every vertical value but
  // Bottom and Centre ends up at the top.
  const Qt::Alignment h = s.hAlign == HAlign::Right    ? Qt::AlignRight
                          : s.hAlign == HAlign::Centre ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
  const Qt::Alignment v = s.vAlign == VAlign::Bottom   ? Qt::AlignBottom
                          : s.vAlign == VAlign::Centre ? Qt::AlignVCenter
                                                       : Qt::AlignTop;
  return h | v;
}

}  // namespace kr::platform
