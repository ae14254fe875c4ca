/*
 * Shortens runs of blanks in the caller's text, then builds the result from it without CR LF
 * pairs; a lone CR or LF stays.
 */
#include "services/htmlpage/SqueezeSpaces.h"

namespace kr::services {

std::string SqueezeSpaces(std::string& text) {
  std::string squeezed;
  squeezed.reserve(text.size());
  for (char c : text) {
    // Blanks separated by a line break are not one run, so "a \r\n b" yields two blanks in the
    // result.
    if (c == ' ' && !squeezed.empty() && squeezed.back() == ' ') continue;
    squeezed += c;
  }
  text = squeezed;
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      continue;
    }
    result += text[i];
  }
  return result;
}

}  // namespace kr::services
