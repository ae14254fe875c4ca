#pragma once
// The built page of a TABLE page from its page grid: title, sub-title and header text (rows 1
// to 3), the table from row 4 (the column headings, section rows and item rows, up to the
// first hidden row) and the footer text (last row). Data columns are 3 onwards.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/grid/GridModel.h"

namespace kr::designer {

struct SiteFolders;

inline constexpr std::string_view kTableTemplate = "table.wtp";

// The HTML of the table. A cell link whose first 38 characters name a page of the site (a page
// id with a file of that name in the data folder) opens that page in the frame; any other
// link opens in a new window. Cell texts go in as they are.
std::string tableText(const platform::GridModel& grid, const std::filesystem::path& dataFolder);
// The finished page text from the template's text; the header and footer cells lose their
// trailing line breaks.
std::string tablePageText(platform::GridModel& grid, std::string page, const std::filesystem::path& dataFolder);
bool buildTablePage(const SiteFolders& folders, std::string_view pageId, platform::GridModel& grid);

}  // namespace kr::designer
