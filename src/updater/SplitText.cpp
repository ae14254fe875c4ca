/*
 * Cuts a text at each delimiter and keeps empty pieces, including the one after a trailing
 * delimiter: "a|" gives "a" and "".
 */
#include "updater/SplitText.h"

namespace kr::updater {

std::vector<std::string> splitText(std::string_view text, std::string_view delimiter) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  std::size_t start = 0;
  // The delimiter must not be empty, as the search advances by its length.
  for (std::size_t at; (at = text.find(delimiter, start)) != std::string_view::npos; start = at + delimiter.size())
    pieces.emplace_back(text.substr(start, at - start));
  pieces.emplace_back(text.substr(start));
  return pieces;
}

}  // namespace kr::updater
