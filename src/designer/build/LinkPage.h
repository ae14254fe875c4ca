#pragma once
// A LINK page: its menu item leads straight to a page of the site or an internet address, and
// its built page forwards the browser there.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/grid/GridModel.h"

namespace kr::designer {

struct SiteFolders;

struct PageLink {
  std::string address;
  std::string target;  // "main", "_top" or "_blank"
};

// Reads the link of the page grid: the target is the last six characters of row 6, column 2,
// trimmed ("main" when empty); a link held by row 2, column 1 whose first 38 characters name a
// page of the site (a page id with a file of that name in the data folder) gives that page's
// "<id>.htm", any other the text of row 2, column 1; without a link the address is empty.
PageLink readPageLink(const platform::GridModel& grid, const std::filesystem::path& dataFolder);
// The forwarding page, exactly.
std::string linkPageText(const PageLink& link);
bool buildLinkPage(const SiteFolders& folders, std::string_view pageId, const PageLink& link);

}  // namespace kr::designer
