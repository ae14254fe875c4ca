#pragma once
// What a LIST page's grid does beyond its layout: its rows follow the sub-items of the page's
// menu item (section row 3n+2, page row 3n+3 with the sub-item's number as item data, button
// row 3n+4), renamed sub-items go back to the menu, and its buttons add, open, remove and
// move sub-items.
#include <string_view>
#include <vector>

#include "designer/build/ListPage.h"
#include "designer/store/SiteMenu.h"
#include "platform/grid/GridModel.h"

namespace kr::designer {

inline constexpr long kListAddRow = 4;

// The sub-items of the menu item as the built page links them.
std::vector<ListLink> listLinks(const SiteMenu& menu, long listItem);
// Shows and fills three rows per sub-item, hides the rest up to the footer, fits the header
// and footer rows (at most `heightLimit` twips, none when 0), active cell at column 1, row 1.
void fillListGrid(platform::GridModel& grid, const SiteMenu& menu, long listItem, long heightLimit);
// Gives each sub-item the text of its page row when that is not empty and differs. Only
// when `listItem` is the item of this LIST page: with any other item selected the rows
// belong to another page and nothing is written. True when a sub-item got a new text.
bool applyListRenames(const platform::GridModel& grid, SiteMenu& menu, long listItem, std::string_view listPageId);
// True when another sub-item fits; otherwise says the most is 100 and answers false.
bool checkRoomForListLink(const platform::GridModel& grid);
// The menu number of the sub-item that a button row (or page row) belongs to; 0 for none.
long listSubItemOfRow(const platform::GridModel& grid, long row);
// A section row's move button: exchanges its heading with the one three rows up or down
// (both made white); false when there is none (past the first or the last sub-item).
bool moveListSection(platform::GridModel& grid, long row, bool up);
// The column the active cell goes to when it moves to (col, row).
long listCellColumn(const platform::GridModel& grid, long col, long row);

}  // namespace kr::designer
