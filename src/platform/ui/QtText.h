#pragma once
// The suite keeps its texts as UTF-8 std::string; Qt's controls take and give QString.
#include <QString>
#include <string>
#include <string_view>

class QLineEdit;

namespace kr::platform {

inline QString qs(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The text of a text box, as UTF-8.
std::string text(const QLineEdit* box);

}  // namespace kr::platform
