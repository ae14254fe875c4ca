/*
 * Takes the link address out of a cell formula and wraps the cell's HTML in an anchor for it. The
 * address has its scheme checked first and is then escaped for the HREF, while the cell's HTML
 * goes in as it is and so must be escaped by the caller.
 */
#include "services/htmlpage/CellLink.h"

#include <cctype>

#include "platform/runtime/BasicText.h"

namespace kr::services {

namespace {

// The scheme before the first ":" when only letters stand before it; "" when there is none.
std::string schemeOf(std::string_view address) {
  const std::size_t colon = address.find(':');
  if (colon == std::string_view::npos || colon == 0) return "";
  // A dot or digit before the colon, as in a host name with a port, means that the colon does not
  // end a scheme.
  for (std::size_t i = 0; i < colon; ++i)
    if (!std::isalpha(static_cast<unsigned char>(address[i]))) return "";
  return platform::LCase(address.substr(0, colon));
}

std::string hrefText(std::string_view address) {
  std::string out;
  for (char c : address) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '=': out += "&#61;"; break;
      case ' ': out += "%20"; break;
      case '\r':
      case '\n': break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

std::string cellLinkAddress(std::string_view formula) {
  const std::string_view start = "URL(\"";
  if (formula.size() < start.size() || !platform::EqualsText(formula.substr(0, start.size()), start)) return "";
  std::string address;
  for (std::size_t i = start.size(); i < formula.size(); ++i) {
    // A doubled quote stands for one in the address: URL("a""b","x") gives a"b. A single quote
    // mark ends the address, and without one the result is empty.
    if (formula[i] != '"') {
      address += formula[i];
    } else if (i + 1 < formula.size() && formula[i + 1] == '"') {
      address += '"';
      ++i;
    } else {
      return platform::Trim(address);
    }
  }
  return "";
}

std::string linkedCellHtml(std::string_view address, const std::string& html) {
  if (address.empty()) return html;
  std::string target(address);
  if (target.front() != '{') {
    const std::string scheme = schemeOf(target);
    if (scheme.empty())
      target = "http://" + target;
    else if (scheme != "http" && scheme != "https" && scheme != "ftp" && scheme != "mailto")
      return html;
  }
  return "<A HREF=\"" + hrefText(target) + "\">" + html + "</A>";
}

}  // namespace kr::services
