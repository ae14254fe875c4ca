#pragma once
// The menus of the document editor as data: the host puts them on its menu bar; the
// control asks here which items show in its mode.
#include <span>
#include <string_view>

namespace kr::designer {

enum class DocItem {
  DocumentMenu,
  ImportWord,
  ImportRtf,
  ImportText,
  DocSep1,
  Save,
  SaveAs,
  DocSep2,
  PageSetup,
  PrintPreview,
  Print,
  EditMenu,
  Undo,
  Redo,
  EditSep1,
  Cut,
  Copy,
  Paste,
  Delete,
  EditSep2,
  SelectAll,
  EditSep3,
  Find,
  Replace,
  ViewMenu,
  Normal,
  PageLayout,
  CenteredPageLayout,
  ViewSep1,
  HeadersFooters,
  ViewSep2,
  ControlCharacters,
  Zoom,
  Zoom10,
  Zoom20,
  Zoom25,
  Zoom50,
  Zoom75,
  Zoom100,
  Zoom150,
  Zoom200,
  Zoom250,
  Zoom300,
  Zoom400,
  InsertMenu,
  PageBreak,
  InsertSep1,
  Picture,
  TextFile,
  Hyperlink,
  FormatMenu,
  Character,
  Paragraph,
  Tabs,
  Styles,
  Bullets,
  Numbers123,
  LettersUpper,
  LettersLower,
  RomanUpper,
  RomanLower,
  BulletList,
  Image,
  ParagraphFrames,
  TextColor,
  BackgroundColor,
  TableMenu,
  TableInsert,
  InsertTable,
  ColumnLeft,
  ColumnRight,
  RowAbove,
  RowBelow,
  TableDelete,
  DeleteTable,
  DeleteColumn,
  DeleteRows,
  TableSplit,
  SplitAbove,
  SplitBelow,
  TableSelect,
  SelectTable,
  SelectRow,
  SelectCell,
  GridLines,
  TableProperties,
};

// level 0 a menu, 1 its items, 2 the items of the submenu above; caption "-" a separator.
struct DocMenuEntry {
  DocItem item;
  int level;
  std::string_view caption;
  std::string_view shortcut;
};
std::span<const DocMenuEntry> docMenuEntries();

// Hidden in page-editor mode: the page views, headers and footers, the page break and their
// separators.
bool docItemShown(DocItem item, bool pageEditor);
// The item's key. In page-editor mode Print has none: the designer's preview holds Ctrl+P,
// and Print stays on its menu item.
std::string_view docItemShortcut(const DocMenuEntry& entry, bool pageEditor);
// The zoom of a Zoom item in per cent; 0 for other items.
int zoomOfItem(DocItem item);

// The pop-up menu of the text, in order.
std::span<const DocMenuEntry> textPopupEntries();

}  // namespace kr::designer
