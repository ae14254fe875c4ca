/*
 * Turns a page grid into an HTML table and sets it into a template between title, header and
 * footer texts. The row heading in column 0 selects how each row is drawn, and the note tag of a
 * cell supplies its link. tableText only reads the grid, while tablePageText also trims the header
 * and footer cells in it.
 */
#include "designer/build/TablePage.h"

#include "designer/build/HtmlText.h"
#include "designer/build/PageBuildRoutines.h"
#include "designer/store/PageId.h"
#include "designer/store/SiteFolders.h"
#include "platform/runtime/BasicText.h"

namespace kr::designer {

namespace {

constexpr long kFirstDataCol = 3;
constexpr long kFirstTableRow = 4;

void appendLinkOpening(std::string& table, const std::string& link, const std::filesystem::path& dataFolder) {
  if (isSitePageLink(dataFolder, link)) {
    // Only the id part of the link is used, so anything held behind it does not reach the address.
    table.append("<a target=_self href= \"").append(link.substr(0, kPageIdLength)).append(".htm\">");
  } else {
    table.append("<a target=_blank href= \"").append(link).append("\">");
  }
}

}  // namespace

std::string tableText(const platform::GridModel& grid, const std::filesystem::path& dataFolder) {
  const long lastCol = grid.MaxCols();
  std::string table = "<table width=100% border=1 cellspacing=0 cellpadding=3>";
  // Item rows start with class d and then alternate with c.
  bool alternate = true;
  // The last row is left out because it holds the footer text.
  for (long row = kFirstTableRow; row < grid.MaxRows(); ++row) {
    // A hidden row ends the table, even if visible rows follow; a row without text is merely
    // skipped and does not disturb the alternation.
    if (grid.RowHidden(row)) break;
    if (!RowHasText(grid, kFirstDataCol, row)) continue;
    const std::string& heading = grid.Text(0, row);
    if (platform::EqualsText(heading, "Table Header")) {
      table += "<tr>";
      for (long col = kFirstDataCol; col <= lastCol; ++col) {
        const std::string& text = grid.Text(col, row);
        table.append("<td class=a>").append(text.empty() ? "&nbsp;" : text);
      }
    } else if (platform::EqualsText(heading, "Section header")) {
      table.append("<tr><td class=b colspan=")
          .append(std::to_string(lastCol - kFirstDataCol + 1))
          .append(">")
          .append(grid.Text(kFirstDataCol, row));
    } else {
      table += "<tr>";
      for (long col = kFirstDataCol; col <= lastCol; ++col) {
        table += alternate ? "<td class=d>" : "<td class=c>";
        const std::string& link = grid.note(col, row).tag;
        if (!link.empty()) appendLinkOpening(table, link, dataFolder);
        const std::string& text = grid.Text(col, row);
        // A cell holding only blanks also gets "&nbsp;", whereas a table header cell gets it only
        // when completely empty.
        table += platform::Trim(text).empty() ? std::string("&nbsp;") : text;
      }
      // Flipped only after an item row, so header and section rows leave the sequence as it was.
      alternate = !alternate;
    }
  }
  table += "</table>";
  return table;
}

std::string tablePageText(platform::GridModel& grid, std::string page, const std::filesystem::path& dataFolder) {
  fillOptionalBlock(page, "PageTitle", grid.Text(kFirstDataCol, 1));
  fillOptionalBlock(page, "PageSubTitle", grid.Text(kFirstDataCol, 2));
  fillBoxedCell(page, "<!--PageHeader-->", grid, kFirstDataCol, 3);
  // The value is ready HTML and must not be escaped. It holds at least the table tags, so it is
  // not blank even for a grid without item rows.
  fillMarker(page, "<!--TableText-->", tableText(grid, dataFolder), false);
  fillBoxedCell(page, "<!--PageFooter-->", grid, kFirstDataCol, grid.MaxRows());
  return finishedPage(page);
}

bool buildTablePage(const SiteFolders& folders, std::string_view pageId, platform::GridModel& grid) {
  const std::optional<std::string> page = startFromTemplate(folders, kTableTemplate, pageId);
  return page && writeBuiltPage(folders, pageId, tablePageText(grid, *page, folders.data));
}

}  // namespace kr::designer
