/*
 * Rebuilds the whole line on every call from texts kept in a static array, so sections set earlier
 * stay.
 */
#include "shared/StatusLevelText.h"

#include <array>

namespace kr::shared {

namespace {
constexpr int kSections = 10;
constexpr std::string_view kSeparator = "    |    ";
}  // namespace

std::string StatusLevelText(int level, std::string_view text) {
  static std::array<std::string, kSections> sections;
  // Level 0 does not store its text; levels outside 0 to 10 change nothing.
  if (level == 0) {
    for (auto& section : sections) section.clear();
  } else if (level >= 1 && level <= kSections) {
    sections[level - 1] = text;
  }
  std::string line = " ";
  for (const auto& section : sections) {
    if (section.empty()) continue;
    line += section;
    line += kSeparator;
  }
  return line;
}

}  // namespace kr::shared
