/*
 * Reads a link out of a page grid and writes a small page that forwards the browser to it. Unlike
 * the list and table pages, it uses no template and skips finishedPage.
 */
#include "designer/build/LinkPage.h"

#include "designer/build/PageBuildRoutines.h"
#include "designer/store/PageId.h"
#include "platform/runtime/BasicText.h"

namespace kr::designer {

PageLink readPageLink(const platform::GridModel& grid, const std::filesystem::path& dataFolder) {
  PageLink link;
  // "window  _top" gives "  _top", trimmed to "_top".
  link.target = platform::Trim(platform::Right(grid.Text(2, 6), 6));
  if (link.target.empty()) link.target = "main";
  // The tag decides whether there is a link at all; the cell text alone does not make one.
  const std::string& held = grid.note(1, 2).tag;
  if (isSitePageLink(dataFolder, held)) {
    link.address = held.substr(0, kPageIdLength) + ".htm";
  } else if (!held.empty()) {
    link.address = grid.Text(1, 2);
  }
  return link;
}

std::string linkPageText(const PageLink& link) {
  return "<head><meta HTTP-EQUIV=\"REFRESH\" CONTENT=\"0; URL=" + link.address +
         "\"></head><body><a target=" + link.target + " href= \"" + link.address +
         "\"> Loading page. If page does not load, click here.</a></body>";
}

bool buildLinkPage(const SiteFolders& folders, std::string_view pageId, const PageLink& link) {
  return writeBuiltPage(folders, pageId, linkPageText(link));
}

}  // namespace kr::designer
