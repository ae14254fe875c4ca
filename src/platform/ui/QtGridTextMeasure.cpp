#include "platform/ui/QtGridTextMeasure.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include "platform/ui/Twips.h"

namespace kr::platform {

namespace {
QFont toQFont(const GridFont& font) {
  QFont f(QString::fromStdString(font.name));
  f.setPointSizeF(font.size > 0 ? font.size : 8);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStrikeOut(font.strikeout);
  return f;
}
}  // namespace

TextExtent QtGridTextMeasure::measure(std::string_view text, const GridFont& font, long wrapWidth) const {
  const QFontMetrics metrics(toQFont(font));
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const int width = wrapWidth > 0 ? twipsToPixels(static_cast<double>(wrapWidth)) : 100000;
  const QRect box = metrics.boundingRect(QRect(0, 0, width, 100000),
                                         wrapWidth > 0 ? Qt::TextWordWrap : Qt::TextSingleLine | Qt::TextExpandTabs,
                                         qtext.isEmpty() ? QStringLiteral("X") : qtext);
  return {static_cast<long>(pixelsToTwips(box.width())), static_cast<long>(pixelsToTwips(box.height()))};
}

void QtGridTextMeasure::installForAllGrids() { GridTextMeasure::install(std::make_shared<QtGridTextMeasure>()); }

}  // namespace kr::platform
