#pragma once
// Character tests shared by the number boxes' key filters.
#include <QChar>
#include <QString>

namespace kr::shared::keys {

inline bool isBackspace(QChar key) { return key == QChar(8); }
inline bool isDigit(QChar key) { return key >= '0' && key <= '9'; }
// Backspace and digits, which every number box takes.
inline bool isBasic(QChar key) { return isBackspace(key) || isDigit(key); }
inline bool isFirstDecimalPoint(QChar key, const QString& text) { return key == '.' && !text.contains('.'); }

}  // namespace kr::shared::keys
