/*
 * Keeps outside text literal in labels, captions and tool tips.
 */
#include "platform/ui/TextLabel.h"

#include <QTextDocument>

#include "platform/ui/QtText.h"

namespace kr::platform {

TextLabel::TextLabel(QWidget* parent) : TextLabel(QString(), parent) {}

TextLabel::TextLabel(const QString& text, QWidget* parent) : QLabel(parent) {
  // Set before the text, so the text is never tried as markup.
  setTextFormat(Qt::PlainText);
  setText(text);
}

// "A & B" becomes "A && B".
QString captionText(std::string_view text) { return qs(text).replace('&', "&&"); }

QString tipText(const QString& text) { return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text; }

}  // namespace kr::platform
