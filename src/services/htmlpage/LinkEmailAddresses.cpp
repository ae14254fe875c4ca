/*
 * Walks once through the HTML with two states, inside a tag and inside a link, and wraps addresses
 * found in plain text in mail links. At an "@" it widens the range in both directions until a
 * delimiter, then copies the pending text and the link to the output. Text is copied only when a
 * link is made, and the remainder at the end.
 */
#include "services/htmlpage/LinkEmailAddresses.h"

#include <array>

#include "services/htmlpage/HtmlTokens.h"

namespace kr::services {

namespace {

bool endsAddressBackwards(char c) { return c == ' ' || c == '>' || c == '<' || c == ';' || c == '\r' || c == '\n'; }
bool endsAddressForwards(char c) { return c == ' ' || c == '>' || c == '<' || c == '\r' || c == '\n'; }

// Tags after which the text is no longer inside a link that was left open.
constexpr std::array<std::string_view, 9> kLinkEnds{"</a", "<a ",  "<a>", "<td",    "</td",
                                                    "<tr", "</tr", "<th", "</table"};

bool opensLink(std::string_view text, std::size_t at) {
  return matchesAt(text, at, "<a ") || matchesAt(text, at, "<a>");
}

bool endsLink(std::string_view text, std::size_t at) {
  for (std::string_view end : kLinkEnds)
    if (matchesAt(text, at, end)) return true;
  return false;
}

std::string attributeValue(std::string_view address) {
  std::string value;
  for (char c : address)
    value += c == '"' ? std::string("&quot;") : c == '\'' ? std::string("&#39;") : std::string(1, c);
  return value;
}

}  // namespace

std::string LinkEmailAddresses(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  std::size_t copied = 0;  // text before this position is in `out`
  bool inTag = false;
  bool inLink = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (inTag) {
      if (c == '>') inTag = false;
      continue;
    }
    if (c == '<') {
      // The end is tested before the opening because "<a " is in both sets: a new link closes one
      // left open and then starts its own.
      if (inLink && endsLink(text, at)) inLink = false;
      if (opensLink(text, at)) inLink = true;
      inTag = true;
      continue;
    }
    if (c != '@' || inLink) continue;

    // Reaching back stops at copied, so text already written to the output is never taken a second
    // time.
    std::size_t start = at;
    while (start > copied && !endsAddressBackwards(text[start - 1])) --start;
    std::size_t end = at + 1;
    bool dot = false;
    for (; end < text.size() && !endsAddressForwards(text[end]); ++end)
      if (text[end] == '.') dot = true;
    // The dot may stand anywhere behind the "@"; a rejected candidate stays in the pending text
    // and is copied later unchanged.
    if (start == at || end == at + 1 || !dot) continue;

    const std::string_view address = text.substr(start, end - start);
    out.append(text.substr(copied, start - copied));
    out.append("<a href=\"mailto:").append(attributeValue(address)).append("\">").append(address).append("</a>");
    copied = end;
    // The loop's increment then lands on the delimiter itself, which may be a "<" that must still
    // switch the tag state.
    at = end - 1;
  }
  out.append(text.substr(copied));
  return out;
}

}  // namespace kr::services
