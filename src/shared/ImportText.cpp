/*
 * Chooses between UTF-8 and Windows-1252 for each line by testing whether its bytes decode, so one
 * file may mix both.
 */
#include "shared/ImportText.h"

#include <algorithm>

#include "platform/runtime/Cp1252.h"
#include "platform/runtime/Utf8.h"

namespace kr::shared {

namespace {

bool isUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();)
    if (platform::decodeUtf8(bytes, pos) == platform::kInvalidUtf8) return false;
  return true;
}

}  // namespace

std::string importLineText(std::string_view bytes) {
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // A lone byte 0xE9 is not well-formed UTF-8, so that line is converted.
  if (ascii || isUtf8(bytes)) return std::string(bytes);
  return platform::Cp1252ToUtf8(bytes);
}

}  // namespace kr::shared
