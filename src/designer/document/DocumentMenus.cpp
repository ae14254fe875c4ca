/*
 * Holds the editor's menu bar and text pop-up as constant tables and answers questions about their
 * items. The tables are the same in both modes; whoever builds a menu passes the mode to the query
 * functions, which decide whether an item shows and which key it has. DocItem is what links
 * everything: the tables, the mode rules and the zoom values are matched by it and not by position
 * or caption. The functions keep no state, so they can be called in any order.
 */
#include "designer/document/DocumentMenus.h"

#include <array>

namespace kr::designer {

namespace {

using Item = DocItem;

// The order of the entries is the menu structure: an entry belongs to the nearest one before it
// with a lower level. Zoom10 at level 2 thus falls under Zoom at level 1, which falls under
// ViewMenu at level 0. A new entry must stand inside its parent's run, or it ends up in another
// menu. Each separator has a DocItem of its own so that it can be hidden by itself. The & in a
// caption marks the access key, as is usual in Windows menus.
constexpr std::array kEntries{
    DocMenuEntry{Item::DocumentMenu, 0, "&Document ", ""},
    DocMenuEntry{Item::ImportWord, 1, "&Import MS Word Document", "Ctrl+O"},
    DocMenuEntry{Item::ImportRtf, 1, "Import Rich Text Format Document", ""},
    DocMenuEntry{Item::ImportText, 1, "Import Text File", ""},
    DocMenuEntry{Item::DocSep1, 1, "-", ""},
    DocMenuEntry{Item::Save, 1, "&Save", "Ctrl+S"},
    DocMenuEntry{Item::SaveAs, 1, "Sa&ve As...", ""},
    DocMenuEntry{Item::DocSep2, 1, "-", ""},
    DocMenuEntry{Item::PageSetup, 1, "Page Se&tup...", ""},
    DocMenuEntry{Item::PrintPreview, 1, "P&rint Preview", ""},
    DocMenuEntry{Item::Print, 1, "&Print...", "Ctrl+P"},
    DocMenuEntry{Item::EditMenu, 0, "&Edit ", ""},
    DocMenuEntry{Item::Undo, 1, "&Undo", "Ctrl+Z"},
    DocMenuEntry{Item::Redo, 1, "&Redo", "Ctrl+Y"},
    DocMenuEntry{Item::EditSep1, 1, "-", ""},
    DocMenuEntry{Item::Cut, 1, "Cu&t", "Ctrl+X"},
    DocMenuEntry{Item::Copy, 1, "&Copy", "Ctrl+C"},
    DocMenuEntry{Item::Paste, 1, "&Paste", "Ctrl+V"},
    DocMenuEntry{Item::Delete, 1, "&Delete", "Del"},
    DocMenuEntry{Item::EditSep2, 1, "-", ""},
    DocMenuEntry{Item::SelectAll, 1, "&Select All", "Ctrl+A"},
    DocMenuEntry{Item::EditSep3, 1, "-", ""},
    DocMenuEntry{Item::Find, 1, "&Find...", "Ctrl+F"},
    DocMenuEntry{Item::Replace, 1, "Rep&lace...", "Ctrl+H"},
    DocMenuEntry{Item::ViewMenu, 0, "&View ", ""},
    DocMenuEntry{Item::Normal, 1, "&Normal", ""},
    DocMenuEntry{Item::PageLayout, 1, "&Page Layout", ""},
    DocMenuEntry{Item::CenteredPageLayout, 1, "&Centered Page Layout", ""},
    DocMenuEntry{Item::ViewSep1, 1, "-", ""},
    DocMenuEntry{Item::HeadersFooters, 1, "&Headers and Footers", ""},
    DocMenuEntry{Item::ViewSep2, 1, "-", ""},
    DocMenuEntry{Item::ControlCharacters, 1, "C&ontrol Characters", ""},
    DocMenuEntry{Item::Zoom, 1, "&Zoom", ""},
    DocMenuEntry{Item::Zoom10, 2, "10%", ""},
    DocMenuEntry{Item::Zoom20, 2, "20%", ""},
    DocMenuEntry{Item::Zoom25, 2, "25%", ""},
    DocMenuEntry{Item::Zoom50, 2, "50%", ""},
    DocMenuEntry{Item::Zoom75, 2, "75%", ""},
    DocMenuEntry{Item::Zoom100, 2, "100%", ""},
    DocMenuEntry{Item::Zoom150, 2, "150%", ""},
    DocMenuEntry{Item::Zoom200, 2, "200%", ""},
    DocMenuEntry{Item::Zoom250, 2, "250%", ""},
    DocMenuEntry{Item::Zoom300, 2, "300%", ""},
    DocMenuEntry{Item::Zoom400, 2, "400%", ""},
    DocMenuEntry{Item::InsertMenu, 0, "&Insert ", ""},
    DocMenuEntry{Item::PageBreak, 1, "&Page Break", ""},
    DocMenuEntry{Item::InsertSep1, 1, "-", ""},
    DocMenuEntry{Item::Picture, 1, "&Picture...", ""},
    DocMenuEntry{Item::TextFile, 1, "&Text File...", ""},
    DocMenuEntry{Item::Hyperlink, 1, "&Hyperlink", "Ctrl+K"},
    DocMenuEntry{Item::FormatMenu, 0, "Fo&rmat ", ""},
    DocMenuEntry{Item::Character, 1, "&Character...", ""},
    DocMenuEntry{Item::Paragraph, 1, "&Paragraph...", ""},
    DocMenuEntry{Item::Tabs, 1, "T&abs...", ""},
    DocMenuEntry{Item::Styles, 1, "&Styles...", ""},
    DocMenuEntry{Item::Bullets, 1, "Bullets and &Numbering", ""},
    DocMenuEntry{Item::Numbers123, 2, "1, 2, 3", ""},
    DocMenuEntry{Item::LettersUpper, 2, "A, B, C", ""},
    DocMenuEntry{Item::LettersLower, 2, "a, b, c", ""},
    DocMenuEntry{Item::RomanUpper, 2, "I, II, III, IV", ""},
    DocMenuEntry{Item::RomanLower, 2, "i, ii, iii, iv", ""},
    DocMenuEntry{Item::BulletList, 2, "Bullets", ""},
    DocMenuEntry{Item::Image, 1, "&Image...", ""},
    DocMenuEntry{Item::ParagraphFrames, 1, "Paragraph &Frames...", ""},
    DocMenuEntry{Item::TextColor, 1, "&Text Color...", ""},
    DocMenuEntry{Item::BackgroundColor, 1, "&Background Color...", ""},
    DocMenuEntry{Item::TableMenu, 0, "&Table ", ""},
    DocMenuEntry{Item::TableInsert, 1, "&Insert", ""},
    DocMenuEntry{Item::InsertTable, 2, "&Table...", ""},
    DocMenuEntry{Item::ColumnLeft, 2, "Column to the &Left", ""},
    DocMenuEntry{Item::ColumnRight, 2, "Column to the &Right", ""},
    DocMenuEntry{Item::RowAbove, 2, "Row &Above", ""},
    DocMenuEntry{Item::RowBelow, 2, "Row &Below", ""},
    DocMenuEntry{Item::TableDelete, 1, "&Delete", ""},
    DocMenuEntry{Item::DeleteTable, 2, "&Table", ""},
    DocMenuEntry{Item::DeleteColumn, 2, "&Column", ""},
    DocMenuEntry{Item::DeleteRows, 2, "&Rows", ""},
    DocMenuEntry{Item::TableSplit, 1, "Spl&it", ""},
    DocMenuEntry{Item::SplitAbove, 2, "&Above", ""},
    DocMenuEntry{Item::SplitBelow, 2, "&Below", ""},
    DocMenuEntry{Item::TableSelect, 1, "&Select", ""},
    DocMenuEntry{Item::SelectTable, 2, "&Table", ""},
    DocMenuEntry{Item::SelectRow, 2, "&Row", ""},
    DocMenuEntry{Item::SelectCell, 2, "&Cell", ""},
    DocMenuEntry{Item::GridLines, 1, "&Grid Lines", ""},
    DocMenuEntry{Item::TableProperties, 1, "&Properties...", ""},
};

// A flat list, with each entry at level 1. It reuses the DocItem values of the menu bar, so a
// choice made here is the same item as there, though some captions differ. The shortcut fields are
// empty; the one key that is told, for Hyperlink, is part of its caption.
constexpr std::array kTextPopup{
    DocMenuEntry{Item::Cut, 1, "Cu&t", ""},
    DocMenuEntry{Item::Copy, 1, "&Copy", ""},
    DocMenuEntry{Item::Paste, 1, "&Paste", ""},
    DocMenuEntry{Item::Hyperlink, 1, "&Hyperlink   (CTRL+K)", ""},
    DocMenuEntry{Item::Character, 1, "C&haracter...", ""},
    DocMenuEntry{Item::Paragraph, 1, "Pa&ragraph...", ""},
    DocMenuEntry{Item::InsertTable, 1, "&Insert Table...", ""},
    DocMenuEntry{Item::TableProperties, 1, "T&able Properties...", ""},
};

}  // namespace

// Both spans point at constants that live as long as the program, so a caller may keep them
// without copying.
std::span<const DocMenuEntry> docMenuEntries() { return kEntries; }
std::span<const DocMenuEntry> textPopupEntries() { return kTextPopup; }

// The mode is applied when asked and the table stays unchanged: Print gives "Ctrl+P" outside the
// page editor and an empty view inside it, while Save gives "Ctrl+S" in both. An empty result also
// stands for an item that has no key in the table.
std::string_view docItemShortcut(const DocMenuEntry& entry, bool pageEditor) {
  return pageEditor && entry.item == Item::Print ? std::string_view() : entry.shortcut;
}

bool docItemShown(DocItem item, bool pageEditor) {
  // Outside the page editor nothing is hidden, so the list below matters for that mode alone.
  if (!pageEditor) return true;
  switch (item) {
    case Item::Normal:
    case Item::PageLayout:
    case Item::CenteredPageLayout:
    // The separators have to go together with the items they divide. Without them the View menu
    // begins directly with Control Characters and Zoom, and the Insert menu with Picture; a
    // separator left in would stand at the top with nothing above it.
    case Item::ViewSep1:
    case Item::HeadersFooters:
    case Item::ViewSep2:
    case Item::PageBreak:
    case Item::InsertSep1: return false;
    // An item added to DocItem shows in both modes until it is listed above.
    default: return true;
  }
}

int zoomOfItem(DocItem item) {
  // The steps are uneven (20, 25, 50), so the zoom is paired with its item and not worked out from
  // the item's position. A new zoom step needs a DocItem value, an entry in kEntries and a pair
  // here, with the array size raised from 11 to match; without the pair its zoom would come back
  // as 0.
  constexpr std::array<std::pair<DocItem, int>, 11> kZooms{{{Item::Zoom10, 10},
                                                            {Item::Zoom20, 20},
                                                            {Item::Zoom25, 25},
                                                            {Item::Zoom50, 50},
                                                            {Item::Zoom75, 75},
                                                            {Item::Zoom100, 100},
                                                            {Item::Zoom150, 150},
                                                            {Item::Zoom200, 200},
                                                            {Item::Zoom250, 250},
                                                            {Item::Zoom300, 300},
                                                            {Item::Zoom400, 400}}};
  for (const auto& [zoomItem, zoom] : kZooms)
    if (zoomItem == item) return zoom;
  // No pair holds 0, so a caller can use it to tell that an item sets no zoom. The Zoom entry that
  // heads the submenu gives 0 as well.
  return 0;
}

}  // namespace kr::designer
