/*
 * Wraps words that look like mail addresses in mailto links and copies the rest unchanged. A word
 * runs from wordStart, just behind the last separator, to wordEnd; copied marks how far the source
 * has already gone into the result.
 */
#include "online/tarvish/LinkEmailAddresses.h"

namespace kr::online {

namespace {

bool endsWordForward(char c) { return c == ' ' || c == '>' || c == '<' || c == '\r' || c == '\n'; }
bool endsWordBack(char c) { return endsWordForward(c) || c == ';'; }

std::string attributeValue(std::string_view word) {
  std::string value;
  for (char c : word) value += c == '"' ? std::string("&quot;") : c == '\'' ? std::string("&#39;") : std::string(1, c);
  return value;
}

}  // namespace

std::string LinkEmailAddresses(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0, wordStart = 0;
  // The forward end of the word last measured and its last ".", kept while "@"s of one word
  // are looked at, so that each character is measured once.
  std::size_t wordEnd = 0, lastDot = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (endsWordBack(text[i])) {
      wordStart = i + 1;
      continue;
    }
    if (text[i] != '@') continue;
    if (i >= wordEnd) {
      lastDot = std::string_view::npos;
      for (wordEnd = i + 1; wordEnd < text.size() && !endsWordForward(text[wordEnd]); ++wordEnd)
        if (text[wordEnd] == '.') lastDot = wordEnd;
    }
    const bool dotAfter = lastDot != std::string_view::npos && lastDot > i;
    if (i == wordStart || wordEnd == i + 1 || !dotAfter) continue;
    const std::string_view word = text.substr(wordStart, wordEnd - wordStart);
    out.append(text, copied, wordStart - copied);
    out += "<a href=\"mailto:" + attributeValue(word) + "\">";
    out.append(word).append("</a>");
    copied = wordEnd;
    // The loop's increment then lands on the separator, which starts the next word.
    i = wordEnd - 1;
  }
  out.append(text, copied);
  return out;
}

}  // namespace kr::online
