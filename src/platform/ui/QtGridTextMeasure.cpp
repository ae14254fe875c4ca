/*
 * Measures text in pixels with the font's metrics and returns the extent in twips, the unit in
 * which the wrap width comes in.
 */
#include "platform/ui/QtGridTextMeasure.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include "platform/ui/GridLook.h"
#include "platform/ui/Twips.h"

namespace kr::platform {

TextExtent QtGridTextMeasure::measure(std::string_view text, const GridFont& font, long wrapWidth) const {
  const QFontMetrics metrics(toQFont(font));
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // 1440 twips give 96 pixels; a width of zero or less means no wrapping.
  const int width = wrapWidth > 0 ? twipsToPixels(static_cast<double>(wrapWidth)) : 100000;
  // Empty text is measured as "X", so it still has the height of a line.
  const QRect box = metrics.boundingRect(QRect(0, 0, width, 100000),
                                         wrapWidth > 0 ? Qt::TextWordWrap : Qt::TextSingleLine | Qt::TextExpandTabs,
                                         qtext.isEmpty() ? QStringLiteral("X") : qtext);
  return {static_cast<long>(pixelsToTwips(box.width())), static_cast<long>(pixelsToTwips(box.height()))};
}

void QtGridTextMeasure::installForAllGrids() { GridTextMeasure::install(std::make_shared<QtGridTextMeasure>()); }

}  // namespace kr::platform
