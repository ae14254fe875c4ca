/*
 * Picks the file to show for a page and decides where a followed link opens. Both rest on the data
 * folder: a page's file is looked up in it, and a local link stays in the control when it lies
 * below it.
 */
#include "designer/window/HtmlPageRules.h"

#include <algorithm>

#include "designer/store/SiteFolders.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::designer {

namespace fs = std::filesystem;

fs::path htmlPageFile(const fs::path& dataFolder, std::string_view pageId, bool programPage) {
  const fs::path own = platform::resolveInFolder(dataFolder, std::string(pageId) + (programPage ? ".html" : ".htm"));
  if (!pageId.empty() && fs::is_regular_file(own)) return own;
  return platform::resolveInFolder(siteFoldersOfDataFolder(dataFolder).templates, "blankhtml.html");
}

HtmlAddress htmlAddressKind(std::string_view address, bool localFile, const fs::path& localPath,
                            const fs::path& dataFolder) {
  if (address.find('#') != std::string_view::npos) return HtmlAddress::Cancelled;
  if (!localFile) return HtmlAddress::Outside;
  const fs::path file = fs::weakly_canonical(localPath);
  fs::path folder = fs::weakly_canonical(dataFolder);
  // A trailing slash adds an empty last element to the path, which would match no file's path.
  if (!folder.has_filename()) folder = folder.parent_path();
  // Compares whole path elements, not characters, so a folder "site" does not take in a file under
  // "site2".
  const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  return end == folder.end() ? HtmlAddress::InControl : HtmlAddress::Outside;
}

std::string importedPageText(std::string_view text) { return std::string(text) + "\n"; }

}  // namespace kr::designer
