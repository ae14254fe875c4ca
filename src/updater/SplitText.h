#pragma once
// The pieces of the updater's texts between their delimiters (CR LF between lines, "|"
// between fields): "a||b" by "|" gives "a", "", "b"; an empty text gives no pieces.
#include <string>
#include <string_view>
#include <vector>

namespace kr::updater {

std::vector<std::string> splitText(std::string_view text, std::string_view delimiter);

}  // namespace kr::updater
