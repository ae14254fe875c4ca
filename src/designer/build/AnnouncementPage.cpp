/*
 * Fills the announcement template from a page grid and writes the result as a site page. The
 * titles and the first headline and text go to markers in the template; the rest is appended as
 * new blocks.
 */
#include "designer/build/AnnouncementPage.h"

#include "designer/build/HtmlText.h"
#include "designer/build/PageBuildRoutines.h"
#include "platform/runtime/BasicText.h"

namespace kr::designer {

namespace {

constexpr long kContentCol = 1;
constexpr int kHeadlines = 30;

}  // namespace

std::string announcementPageText(const platform::GridModel& grid, std::string page) {
  fillMarker(page, "<!--PageTitle-->", grid.Text(kContentCol, 1), true);
  fillMarker(page, "<!--PageSubTitle-->", grid.Text(kContentCol, 2), true);
  // The template holds this block inside an HTML comment; removing both ends makes it visible.
  if (fillMarker(page, "<Header0>", grid.Text(kContentCol, 4), true)) {
    removeMarker(page, "<!--Header0");
    removeMarker(page, "Header0-->");
  }
  // Repeated so that a text without a headline uncovers the block too.
  if (fillMarker(page, "<Text0>", grid.Text(kContentCol, 5), true)) {
    removeMarker(page, "<!--Header0");
    removeMarker(page, "Header0-->");
  }
  // Starts at 1 because entry 0 went into the template: i = 1 reads rows 7 and 8, i = 29 rows 91
  // and 92.
  for (long i = 1; i < kHeadlines; ++i) {
    const std::string headline = escapedCellText(platform::Trim(grid.Text(kContentCol, 3 * i + 4)));
    if (greaterThanBlank(headline)) page.append("<h2 class=H2LightGreenLongBckgrd>").append(headline).append("</h2>");
    const std::string text = escapedCellText(platform::Trim(grid.Text(kContentCol, 3 * i + 5)));
    if (greaterThanBlank(text)) page.append("<p>").append(text).append("</p><br><br>");
  }
  // Closes the page after the appended blocks.
  page.append("</body></html>");
  return finishedPage(page);
}

bool buildAnnouncementPage(const SiteFolders& folders, std::string_view pageId, const platform::GridModel& grid) {
  const std::optional<std::string> page = startFromTemplate(folders, kAnnouncementTemplate, pageId, true);
  // Without a template the right side is not evaluated, so nothing is written.
  return page && writeBuiltPage(folders, pageId, announcementPageText(grid, *page));
}

}  // namespace kr::designer
