#pragma once
// The layouts of the page grid for the four page types edited in it. A page's ".ssp" keeps
// only its content that matters; loading lays the fixed layout over it, so row roles, looks,
// sizes, spans and buttons always come from here.
//
//   ANNOUNCEMENT  2 columns,  93 rows: title, sub-title, 30 headlines with their texts
//   TABLE         6+ columns, 205 rows: title, sub-title, header, table header, 100 section
//                 and item row pairs (rows 5..204), footer; data columns from 3
//   LIST          7 columns, 305 rows: title, sub-title, header, "Add new link", 100
//                 section/page/button row triples (rows 5..304), footer
//   LINK          4 columns,  9 rows
#include <string>
#include <string_view>

#include "platform/grid/GridModel.h"

namespace kr::designer {

inline constexpr long kAnnouncementRows = 93;
inline constexpr long kTableRows = 205;
inline constexpr long kTableNewCols = 6;
inline constexpr long kTableFirstDataCol = 3;
inline constexpr long kListRows = 305;
inline constexpr long kListCols = 6;
inline constexpr long kListLinkCol = 3;
inline constexpr long kLinkRows = 9;
inline constexpr long kLinkCols = 3;

inline constexpr platform::GridColour kTitleText = 0x215e21;
inline constexpr platform::GridColour kGold = 0x00D7FF;
inline constexpr platform::GridColour kPaleGreen = 0xE7F3E7;
inline constexpr platform::GridColour kSectionGreen = 0x006600;

// Button looks of the move buttons (column 1 moves down, column 2 up).
inline constexpr std::string_view kMoveDownText = "\xE2\x96\xBC";  // ▼
inline constexpr std::string_view kMoveUpText = "\xE2\x96\xB2";    // ▲

// The three targets of a LINK page: a description, 30 blanks and the target code.
std::string linkTargetChoice(int index);  // 0 "main", 1 "_top", 2 "_blank"

void layoutAnnouncementGrid(platform::GridModel& grid);
// A new announcement page's texts.
void startNewAnnouncement(platform::GridModel& grid);
// Keeps a loaded page's column count (6 for an empty grid).
void layoutTableGrid(platform::GridModel& grid);
void layoutListGrid(platform::GridModel& grid);
void layoutLinkGrid(platform::GridModel& grid);

// A section row of a TABLE (spanning from column 3) or LIST page (column 3) in its empty or
// filled look; filled section rows carry the two move buttons, empty ones plain locked cells.
void styleSectionRow(platform::GridModel& grid, long row, bool listPage);
// A TABLE item row's data cells: linked cells green and underlined, others black.
void colourLinkedCells(platform::GridModel& grid, long row);
// Row height that fits the row's text, at most `limit` twips (no limit when 0).
void fitRowToText(platform::GridModel& grid, long row, long minimum, long limit);

// A LINK page's link as the hyperlink dialog chose it: the "Link to" row shows an internet
// address itself and a page link's name part (after its 38-character id) and holds the link.
// An empty link clears both.
void setLinkPageLink(platform::GridModel& grid, std::string_view link);

// The tip over a cell that holds a link: " Press CTRL+K to change or remove link to --> ",
// the link (of a page link the part after its "}") and a carriage return. Empty without link.
std::string linkTip(std::string_view link);

}  // namespace kr::designer
