/*
 * Converts between packed colours and QColor one byte at a time: 0x000000FF is pure red, and the
 * top byte is ignored on reading and zero on writing.
 */
#pragma once
// Colours as the suite stores them: 0x00BBGGRR.
#include <QColor>
#include <cstdint>

namespace kr::platform {

inline QColor fromOleColor(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

inline std::uint32_t toOleColor(const QColor& color) {
  return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
         (static_cast<std::uint32_t>(color.blue()) << 16);
}

}  // namespace kr::platform
