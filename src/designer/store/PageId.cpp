/*
 * Decides whether a text may name a page's files, and whether a link leads to a page that has any.
 */
#include "designer/store/PageId.h"

#include "designer/store/PageFiles.h"

namespace kr::designer {

bool isPageId(std::string_view id) {
  if (id.size() != kPageIdLength || id.front() != '{' || id.back() != '}') return false;
  if (id.find("..") != std::string_view::npos) return false;
  for (char c : id) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and count as
    // control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    if (std::string_view("/\\:*?").find(c) != std::string_view::npos) return false;
  }
  return true;
}

bool isSitePageLink(const std::filesystem::path& dataFolder, std::string_view link) {
  // A link shorter than 38 characters stays short here and fails isPageId.
  const std::string_view id = link.substr(0, kPageIdLength);
  return isPageId(id) && !pageFiles(dataFolder, id, true).empty();
}

}  // namespace kr::designer
