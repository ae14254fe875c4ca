/*
 * Produces the form in which a hyperlink's address is stored.
 */
#include "designer/document/DocumentLinks.h"

namespace kr::designer {

std::string storedLinkAddress(std::string_view address) {
  // The 38 characters kept are a GUID of 36 characters and its two braces; any title after them is
  // dropped.
  if (!address.empty() && address.front() == '{') return std::string(address.substr(0, 38)) + ".htm";
  return std::string(address);
}

}  // namespace kr::designer
