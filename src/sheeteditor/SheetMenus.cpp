/*
 * Holds the menus as one flat table and works out, for one entry at a time, how it looks in the
 * present mode. The state starts as visible, live and with the table's caption; the rules then
 * change it in turn, and later ones can overrule earlier ones. Nothing is stored between calls, so
 * the caller has to ask again whenever the mode, the grid in use or the next undo changes. The
 * button row has its own small rules, which go by the button's index.
 */
#include "sheeteditor/SheetMenus.h"

#include <algorithm>
#include <array>

#include "sheeteditor/SheetDocument.h"
#include "sheeteditor/SheetUndo.h"

namespace kr::sheeteditor {

namespace {

using enum SheetItem;

// The order is the structure: an entry belongs to the nearest entry above it with a level one
// lower. ClearAll (2) thus hangs under Clear (1), and Clear under EditMenu (0). Moving a row can
// give it another parent, and a submenu has to move together with its parent.
constexpr std::array kEntries = {
    SheetMenuEntry{FileMenu, 0, " &File ", ""},
    SheetMenuEntry{New, 1, "&New", "Ctrl+N"},
    SheetMenuEntry{Open, 1, "&Open...", "Ctrl+O"},
    SheetMenuEntry{OpenSeparator, 1, "-", ""},
    SheetMenuEntry{ImportSpreadsheet, 1, "Import &Excel file into sheet", ""},
    SheetMenuEntry{ImportText, 1, "Import &Text file into sheet", ""},
    SheetMenuEntry{ImportSeparator, 1, "-", ""},
    SheetMenuEntry{Save, 1, "&Save", "Ctrl+S"},
    SheetMenuEntry{SaveAs, 1, "Save &As...", ""},
    SheetMenuEntry{SaveSeparator, 1, "-", ""},
    SheetMenuEntry{PrintExport, 1, "&Print or Export...", ""},
    SheetMenuEntry{ExitSeparator, 1, "-", ""},
    SheetMenuEntry{Exit, 1, "E&xit Editor", "Ctrl+E"},
    SheetMenuEntry{EditMenu, 0, " &Edit ", ""},
    SheetMenuEntry{Undo, 1, "&Undo", "Ctrl+Z"},
    SheetMenuEntry{UndoSeparator, 1, "-", ""},
    SheetMenuEntry{Cut, 1, "Cu&t", "Ctrl+X"},
    SheetMenuEntry{Copy, 1, "&Copy", "Ctrl+C"},
    SheetMenuEntry{Paste, 1, "&Paste", "Ctrl+V"},
    SheetMenuEntry{PasteSeparator, 1, "-", ""},
    SheetMenuEntry{Clear, 1, "Cle&ar", ""},
    SheetMenuEntry{ClearAll, 2, "&All", "Shift+Del"},
    SheetMenuEntry{ClearFormats, 2, "&Formats and Spaning", ""},
    SheetMenuEntry{ClearContents, 2, "&Contents", ""},
    SheetMenuEntry{Delete, 1, "&Delete", ""},
    SheetMenuEntry{DeleteRows, 2, "Entire &Row(s)", ""},
    SheetMenuEntry{DeleteColumns, 2, "Entire &Column(s)", ""},
    SheetMenuEntry{TabSeparator, 1, "-", ""},
    SheetMenuEntry{ShowHeader, 1, "Web page Header", ""},
    SheetMenuEntry{ShowTitleBody, 1, "Title && Body", ""},
    SheetMenuEntry{ShowFooter, 1, "Web page Footer", ""},
    SheetMenuEntry{InsertMenu, 0, " &Insert ", ""},
    SheetMenuEntry{InsertRows, 1, "&Rows", ""},
    SheetMenuEntry{InsertRowsAbove, 2, "&Above selected cell(s)", ""},
    SheetMenuEntry{InsertRowsBelow, 2, "&Below selected cell(s)", ""},
    SheetMenuEntry{InsertColumns, 1, "&Columns", ""},
    SheetMenuEntry{InsertColumnsLeft, 2, "&Left of selected cell(s)", ""},
    SheetMenuEntry{InsertColumnsRight, 2, "&Right of selected cell(s)", ""},
    SheetMenuEntry{InsertSeparator, 1, "-", ""},
    SheetMenuEntry{Picture, 1, "&Picture...", ""},
    SheetMenuEntry{Hyperlink, 1, "&Hyperlink...", "Ctrl+K"},
    SheetMenuEntry{FormatMenu, 0, " &Format ", ""},
    SheetMenuEntry{Cells, 1, "C&ells...", "Ctrl+Ins"},
    SheetMenuEntry{Row, 1, "&Row", ""},
    SheetMenuEntry{RowHeight, 2, "&Height", ""},
    SheetMenuEntry{RowAutoFit, 2, "&AutoFit", ""},
    SheetMenuEntry{Column, 1, "&Column", ""},
    SheetMenuEntry{ColumnWidth, 2, "&Width", ""},
    SheetMenuEntry{ColumnAutoFit, 2, "&AutoFit Selection", ""},
    SheetMenuEntry{Span, 1, "&Span across rows && cols", ""},
    SheetMenuEntry{FormatSeparator, 1, "-", ""},
    SheetMenuEntry{BodyStyle, 1, "Spreadsheet Body Style...", ""},
    SheetMenuEntry{InternetMenu, 0, "&Internet ", ""},
    SheetMenuEntry{SaveForWebsite, 1, "&Save current document for display on website", ""},
};

// Items that work on grids only.
constexpr std::array kGridOnly = {Undo, Clear, Delete, InsertRows, InsertColumns, Cells, Row, Column, Span, BodyStyle};

// The array's size is deduced, so the list of grid items can grow without a change here.
template <std::size_t N>
bool among(SheetItem item, const std::array<SheetItem, N>& items) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// The position is the button's index, from 0 for "Undo" to 17 for "Get Font Color". barButtonShown
// and barButtonEnabled use the same numbers, so a button put in between shifts their meaning too.
constexpr std::array<std::string_view, kBarButtons> kTips = {"Undo",
                                                             "New",
                                                             "Open",
                                                             "Save",
                                                             "Print",
                                                             "Cut",
                                                             "Copy",
                                                             "Paste",
                                                             "Bold",
                                                             "Italic",
                                                             "Underline",
                                                             "Align Left",
                                                             "Center",
                                                             "Align Right",
                                                             "Set Background Color",
                                                             "Get Background Color",
                                                             "Set Font Color",
                                                             "Get Font Color"};

}  // namespace

// The view refers to a constant table that lives as long as the program, so callers may keep it.
std::span<const SheetMenuEntry> sheetMenuEntries() { return kEntries; }

SheetItemState sheetItemState(const SheetMenuEntry& entry, const SheetMenuContext& context) {
  SheetItemState state{true, true, std::string(entry.caption)};
  const SheetItem item = entry.item;
  // Hosted, the items for a new or other document and for leaving the editor disappear, along with
  // the separator above Exit, which would otherwise end the menu.
  if (context.hosted) {
    if (item == FileMenu) state.caption = " Sheet ";
    if (item == New || item == Open || item == ExitSeparator || item == Exit) state.visible = false;
  }
  // Tested per entry: for a submenu such as Clear only the parent is on the list, and the entries
  // under it are still reported as live.
  if (context.textMode && (among(item, kGridOnly) || item == Picture || item == Hyperlink)) state.enabled = false;
  // Keeps the number of columns in the title from being changed by menu; its rows can still be
  // inserted and deleted.
  if (context.activeGrid == kTitle && (item == DeleteColumns || item == InsertColumns)) state.enabled = false;
  // This sets the enabled state afresh, so it must leave text mode out, or it would switch on
  // again what the grid rule above switched off. With the undo caption "Import" the item reads
  // "&Undo Import"; in text mode it keeps the plain caption from the table.
  if (item == Undo && !context.textMode) {
    const bool nothing = context.undoCaption == SheetUndo::kNothing;
    state.enabled = !nothing;
    state.caption = nothing ? "Can't Undo" : "&Undo " + context.undoCaption;
  }
  if (item == Hyperlink && !context.hyperlinks) state.visible = false;
  return state;
}

// An index outside 0 to 17 gives an empty tip instead of reading past the table.
std::string_view barButtonTip(int index) { return index >= 0 && index < kBarButtons ? kTips[index] : ""; }

// Buttons 1 to 7 run from New to Paste; Undo and the formatting buttons from 8 on are left out for
// text. The index itself is not checked against the row's length.
bool barButtonShown(int index, bool textMode) { return !textMode || (index >= 1 && index <= 7); }

// Index 1 is New, which the hosted menu hides as well.
bool barButtonEnabled(int index, bool hosted) { return index != 1 || !hosted; }

}  // namespace kr::sheeteditor
