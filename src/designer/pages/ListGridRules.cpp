/*
 * Keeps a LIST page's grid and the sub-items of its menu item in step. Filling writes the
 * sub-items' texts and numbers into groups of three rows, and a clicked row is traced back through
 * the stored number. Renames are matched by position alone, so they must be applied before
 * sub-items are added, removed or moved. The grid must have been laid out by layoutListGrid, with
 * the footer as its last row.
 */
#include "designer/pages/ListGridRules.h"

#include <algorithm>

#include "designer/pages/PageGridLooks.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"

namespace kr::designer {

using platform::GridModel;

namespace {

constexpr long kFirstSectionRow = 5;

// Page row of the nth sub-item, counted from 1: the first is row 6, the hundredth row 303. With n
// = 0 it gives 3, so pageRowOf(n) + 2 is the first unused row even for an empty list.
long pageRowOf(long n) { return 3 * n + 3; }

bool isSectionRow(long row, long footer) { return row >= kFirstSectionRow && row < footer && (row - 2) % 3 == 0; }

}  // namespace

std::vector<ListLink> listLinks(const SiteMenu& menu, long listItem) {
  std::vector<ListLink> links;
  if (listItem <= 0 || !menu.item(listItem)) return links;
  for (long number : menu.subItems(listItem)) {
    const SiteMenu::Item* sub = menu.item(number);
    links.push_back({sub->text, sub->pageId});
  }
  return links;
}

void fillListGrid(GridModel& grid, const SiteMenu& menu, long listItem, long heightLimit) {
  const bool redraw = grid.ReDraw();
  grid.SetReDraw(false);
  const long footer = grid.MaxRows();
  std::vector<long> subItems = listItem > 0 && menu.item(listItem) ? menu.subItems(listItem) : std::vector<long>{};
  // A 101st sub-item would need section row 305, which is the footer.
  if (subItems.size() > 100) subItems.resize(100);
  long n = 0;
  for (long number : subItems) {
    ++n;
    const long section = pageRowOf(n) - 1;
    for (long row = section; row < section + 3; ++row) grid.SetRowHidden(row, false);
    styleSectionRow(grid, section, true);
    grid.SetText(kListLinkCol, pageRowOf(n), menu.item(number)->text);
    grid.SetRowItemData(pageRowOf(n), number);
  }
  for (long row = pageRowOf(n) + 2; row < footer; ++row) grid.SetRowHidden(row, true);
  // Numbers left from a longer list are cleared, so listSubItemOfRow answers 0 there. Going from
  // three sub-items to two clears rows 11 to 304, with the old number in row 12.
  for (long row = pageRowOf(n) + 2; row < footer; ++row) grid.SetRowItemData(row, 0);
  fitRowToText(grid, 3, 0, heightLimit);
  fitRowToText(grid, footer, 0, heightLimit);
  grid.SetActiveCell(1, 1);
  grid.SetReDraw(redraw);
}

bool applyListRenames(const GridModel& grid, SiteMenu& menu, long listItem, std::string_view listPageId) {
  const SiteMenu::Item* own = listItem > 0 ? menu.item(listItem) : nullptr;
  if (!own || own->pageId.empty() || !platform::EqualsText(own->pageId, listPageId)) return false;
  bool renamed = false;
  long n = 0;
  for (long number : menu.subItems(listItem)) {
    const long row = pageRowOf(++n);
    if (row >= grid.MaxRows()) break;
    const std::string& text = grid.Text(kListLinkCol, row);
    SiteMenu::Item* sub = menu.item(number);
    if (text.empty() || text == sub->text) continue;
    sub->text = text;
    renamed = true;
  }
  return renamed;
}

bool checkRoomForListLink(const GridModel& grid) {
  if (grid.RowHidden(grid.MaxRows() - 1)) return true;
  platform::showMessage("Maximum number of report links allowed is 100.", "Cannot add new link.",
                        platform::MessageButtons::Ok, platform::MessageIcon::Information);
  return false;
}

long listSubItemOfRow(const GridModel& grid, long row) {
  const long footer = grid.MaxRows();
  if (row < kFirstSectionRow || row >= footer) return 0;
  // The three rows of a group give the same n: rows 5 to 7 give 1, row 8 gives 2.
  const long n = (row - kFirstSectionRow) / 3 + 1;
  return grid.RowItemData(pageRowOf(n));
}

bool moveListSection(GridModel& grid, long row, bool up) {
  const long footer = grid.MaxRows();
  if (!isSectionRow(row, footer)) return false;
  const long other = up ? row - 3 : row + 3;
  // Up from row 5 leads to row 2 and down from row 302 to the footer, neither a section row. A
  // hidden row lies past the last sub-item.
  if (!isSectionRow(other, footer) || grid.RowHidden(other)) return false;
  std::string text = grid.Text(kListLinkCol, row);
  grid.SetText(kListLinkCol, row, grid.Text(kListLinkCol, other));
  grid.SetText(kListLinkCol, other, std::move(text));
  for (long r : {row, other})
    grid.applyStyle(platform::GridRange::block(kListLinkCol, r, kListCols, r),
                    [](platform::CellStyle& s) { s.backColour = platform::kGridWhite; });
  return true;
}

long listCellColumn(const GridModel& grid, long col, long row) {
  if (row == kListAddRow || grid.cellType(col, row) == platform::CellType::Button) return col;
  // Header rows and footer span from column 1, section and page rows from column 3, so the active
  // cell lands on the start of the span.
  return row <= 3 || row == grid.MaxRows() ? 1 : kListLinkCol;
}

}  // namespace kr::designer
