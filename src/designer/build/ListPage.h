#pragma once
// The built page of a LIST page: title, sub-title and header text (rows 1 to 3, column 1),
// one link per sub-item of the page's menu item with its optional section heading (rows
// 3n+2 and 3n+3, column 3), and the footer text (last row, column 1).
#include <string>
#include <string_view>
#include <vector>

#include "platform/grid/GridModel.h"

namespace kr::designer {

struct SiteFolders;

inline constexpr std::string_view kListTemplate = "reportlist.wtp";

// A sub-item of the LIST page's menu item, in menu order.
struct ListLink {
  std::string text;
  std::string pageId;
};

// The finished page text from the template's text. Each sub-item's text is written into its
// page row; headings and link texts go in as they are.
std::string listPageText(platform::GridModel& grid, std::string page, const std::vector<ListLink>& links);
bool buildListPage(const SiteFolders& folders, std::string_view pageId, platform::GridModel& grid,
                   const std::vector<ListLink>& links);

}  // namespace kr::designer
