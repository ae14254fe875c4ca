/*
 * Walks the text once from left to right and copies each piece into its own string.
 */
#include "platform/runtime/Split.h"

namespace kr::platform {

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    // Added before the end is tested, so "a:" gives "a" and "".
    fields.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

}  // namespace kr::platform
