#pragma once
// The built page of an ANNOUNCEMENT page from its page grid: the title (row 1) and sub-title
// (row 2), the first headline and text (rows 4 and 5) in the template's places, and the
// other 29 headlines and texts (rows 3i+4, 3i+5) after it. Content is in column 1.
#include <string>
#include <string_view>

#include "platform/grid/GridModel.h"

namespace kr::designer {

struct SiteFolders;

inline constexpr std::string_view kAnnouncementTemplate = "announce.wtp";

// The finished page text from the template's text.
std::string announcementPageText(const platform::GridModel& grid, std::string page);
// Builds website/<pageId>.htm from templates/announce.wtp; false (with the missing-file
// notice) when the template is missing, or when the page could not be written.
bool buildAnnouncementPage(const SiteFolders& folders, std::string_view pageId, const platform::GridModel& grid);

}  // namespace kr::designer
