/*
 * Converts between UTF-8 bytes and code points. toCodePoints() calls decodeUtf8() until the
 * position reaches the end, which it does because each call advances by at least one byte. A
 * malformed byte becomes U+FFFD, so encoding the result again does not restore it.
 */
#include "platform/runtime/Utf8.h"

namespace kr::platform {

char32_t decodeUtf8(std::string_view text, std::size_t& pos) {
  // The caller must keep pos below text.size(); it is not checked here.
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  int extra = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  // The lead byte's high bits tell how many bytes follow; minimum is the smallest code point that
  // needs that length.
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return kInvalidUtf8;
  }
  // The last byte of the sequence is at pos + extra: a three-byte lead at 0 in a two-byte text
  // gives 0 + 2 >= 2 and is refused.
  if (pos + static_cast<std::size_t>(extra) >= text.size()) {
    ++pos;
    return kInvalidUtf8;
  }
  for (int i = 1; i <= extra; ++i) {
    const auto c = static_cast<unsigned char>(text[pos + i]);
    if ((c & 0xC0) != 0x80) {
      ++pos;
      return kInvalidUtf8;
    }
    // Six bits per following byte: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    cp = (cp << 6) | (c & 0x3F);
  }
  // Refuses overlong forms (C0 80 would decode to 0, below 0x80), surrogates and values beyond
  // Unicode.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kInvalidUtf8;
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::vector<char32_t> toCodePoints(std::string_view text) {
  std::vector<char32_t> out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = decodeUtf8(text, pos);
    out.push_back(cp == kInvalidUtf8 ? U'\uFFFD' : cp);
  }
  return out;
}

std::string fromCodePoints(const std::vector<char32_t>& codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) appendUtf8(out, cp);
  return out;
}

}  // namespace kr::platform
