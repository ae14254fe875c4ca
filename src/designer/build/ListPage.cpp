/*
 * Builds a list page by filling the markers of a template from the page grid and the given links,
 * then finishing and writing the text. The grid is changed on the way: link texts are written into
 * it, and the header and footer cells lose trailing line breaks.
 */
#include "designer/build/ListPage.h"

#include "designer/build/HtmlText.h"
#include "designer/build/PageBuildRoutines.h"

namespace kr::designer {

namespace {

constexpr long kTextCol = 1;
constexpr long kLinkCol = 3;
constexpr std::string_view kLinkMarker = "<!--LINK-->";

}  // namespace

std::string listPageText(platform::GridModel& grid, std::string page, const std::vector<ListLink>& links) {
  fillOptionalBlock(page, "PageTitle", grid.Text(kTextCol, 1));
  fillOptionalBlock(page, "PageSubTitle", grid.Text(kTextCol, 2));
  fillBoxedCell(page, "<!--PageHeader-->", grid, kTextCol, 3);

  std::string items;
  for (std::size_t i = 0; i < links.size(); ++i) {
    const long n = static_cast<long>(i) + 1;
    // Link 1 has its heading in row 5 and its text in row 6, link 2 in rows 8 and 9.
    const std::string& heading = grid.Text(kLinkCol, 3 * n + 2);
    if (greaterThanBlank(heading)) {
      if (n > 1) items += "<br>";
      items.append("<h3 class=\"H3GreenLongBckgrd\" style=\"text-align:left\">&nbsp;").append(heading).append("</h3>");
    }
    grid.SetText(kLinkCol, 3 * n + 3, links[i].text);
    items.append("<h4><a href=\"").append(links[i].pageId).append(".htm\">").append(links[i].text).append("</a></h4>");
  }
  // The marker is put back behind the items, and without links it is left untouched.
  if (!items.empty()) fillMarker(page, kLinkMarker, items + std::string(kLinkMarker), false);

  fillBoxedCell(page, "<!--PageFooter-->", grid, kTextCol, grid.MaxRows());
  return finishedPage(page);
}

bool buildListPage(const SiteFolders& folders, std::string_view pageId, platform::GridModel& grid,
                   const std::vector<ListLink>& links) {
  const std::optional<std::string> page = startFromTemplate(folders, kListTemplate, pageId);
  // Without a template text the grid stays unchanged, as listPageText is not reached.
  return page && writeBuiltPage(folders, pageId, listPageText(grid, *page, links));
}

}  // namespace kr::designer
