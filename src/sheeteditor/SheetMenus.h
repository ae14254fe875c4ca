#pragma once
// The menus and the button row of the sheet editor as data: the host puts the menus on its
// menu bar, and the control asks here which items show and which are live for the mode it
// is in.
#include <span>
#include <string>
#include <string_view>

namespace kr::sheeteditor {

enum class SheetItem {
  FileMenu,
  New,
  Open,
  OpenSeparator,
  ImportSpreadsheet,
  ImportText,
  ImportSeparator,
  Save,
  SaveAs,
  SaveSeparator,
  PrintExport,
  ExitSeparator,
  Exit,
  EditMenu,
  Undo,
  UndoSeparator,
  Cut,
  Copy,
  Paste,
  PasteSeparator,
  Clear,
  ClearAll,
  ClearFormats,
  ClearContents,
  Delete,
  DeleteRows,
  DeleteColumns,
  TabSeparator,
  ShowHeader,
  ShowTitleBody,
  ShowFooter,
  InsertMenu,
  InsertRows,
  InsertRowsAbove,
  InsertRowsBelow,
  InsertColumns,
  InsertColumnsLeft,
  InsertColumnsRight,
  InsertSeparator,
  Picture,
  Hyperlink,
  FormatMenu,
  Cells,
  Row,
  RowHeight,
  RowAutoFit,
  Column,
  ColumnWidth,
  ColumnAutoFit,
  Span,
  FormatSeparator,
  BodyStyle,
  InternetMenu,
  SaveForWebsite,
};

// level 0 a menu, 1 its items, 2 the items of the submenu above; a caption "-" is a
// separator. "&" marks the access key, "&&" shows one "&".
struct SheetMenuEntry {
  SheetItem item;
  int level;
  std::string_view caption;
  std::string_view shortcut;  // in the portable form: "Ctrl+N", "Shift+Del"
};
std::span<const SheetMenuEntry> sheetMenuEntries();

struct SheetMenuContext {
  bool hosted = false;
  bool textMode = false;
  int activeGrid = 1;
  std::string undoCaption = "X";  // the undo store's caption of the next undo
  bool hyperlinks = true;         // the host offers links (the editor program does not)
};

struct SheetItemState {
  bool visible = true;
  bool enabled = true;
  std::string caption;
};
SheetItemState sheetItemState(const SheetMenuEntry& entry, const SheetMenuContext& context);

// The button row: BarButton 0 to 17.
constexpr int kBarButtons = 18;
std::string_view barButtonTip(int index);
// Shown in the mode (text mode keeps only buttons 1 to 7).
bool barButtonShown(int index, bool textMode);
// Live: every button but New in hosted mode.
bool barButtonEnabled(int index, bool hosted);

}  // namespace kr::sheeteditor
