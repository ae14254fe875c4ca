#pragma once
// UTF-8 decoding and encoding shared by the text routines and the code-page conversion.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kr::platform {

// Marks a byte that does not start a well-formed UTF-8 sequence.
inline constexpr char32_t kInvalidUtf8 = 0xFFFFFFFF;

// The code point at `pos`, advancing `pos` past it; a malformed byte gives kInvalidUtf8
// and advances by one byte.
char32_t decodeUtf8(std::string_view text, std::size_t& pos);
void appendUtf8(std::string& out, char32_t codePoint);
std::vector<char32_t> toCodePoints(std::string_view text);
std::string fromCodePoints(const std::vector<char32_t>& codePoints);

}  // namespace kr::platform
