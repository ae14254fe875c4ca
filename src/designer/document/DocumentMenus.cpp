#include "designer/document/DocumentMenus.h"

#include <array>

namespace kr::designer {

namespace {

using D = DocItem;

constexpr std::array kEntries{
    DocMenuEntry{D::DocumentMenu, 0, "&Document ", ""},
    DocMenuEntry{D::ImportWord, 1, "&Import MS Word Document", "Ctrl+O"},
    DocMenuEntry{D::ImportRtf, 1, "Import Rich Text Format Document", ""},
    DocMenuEntry{D::ImportText, 1, "Import Text File", ""},
    DocMenuEntry{D::DocSep1, 1, "-", ""},
    DocMenuEntry{D::Save, 1, "&Save", "Ctrl+S"},
    DocMenuEntry{D::SaveAs, 1, "Sa&ve As...", ""},
    DocMenuEntry{D::DocSep2, 1, "-", ""},
    DocMenuEntry{D::PageSetup, 1, "Page Se&tup...", ""},
    DocMenuEntry{D::PrintPreview, 1, "P&rint Preview", ""},
    DocMenuEntry{D::Print, 1, "&Print...", "Ctrl+P"},
    DocMenuEntry{D::EditMenu, 0, "&Edit ", ""},
    DocMenuEntry{D::Undo, 1, "&Undo", "Ctrl+Z"},
    DocMenuEntry{D::Redo, 1, "&Redo", "Ctrl+Y"},
    DocMenuEntry{D::EditSep1, 1, "-", ""},
    DocMenuEntry{D::Cut, 1, "Cu&t", "Ctrl+X"},
    DocMenuEntry{D::Copy, 1, "&Copy", "Ctrl+C"},
    DocMenuEntry{D::Paste, 1, "&Paste", "Ctrl+V"},
    DocMenuEntry{D::Delete, 1, "&Delete", "Del"},
    DocMenuEntry{D::EditSep2, 1, "-", ""},
    DocMenuEntry{D::SelectAll, 1, "&Select All", "Ctrl+A"},
    DocMenuEntry{D::EditSep3, 1, "-", ""},
    DocMenuEntry{D::Find, 1, "&Find...", "Ctrl+F"},
    DocMenuEntry{D::Replace, 1, "Rep&lace...", "Ctrl+H"},
    DocMenuEntry{D::ViewMenu, 0, "&View ", ""},
    DocMenuEntry{D::Normal, 1, "&Normal", ""},
    DocMenuEntry{D::PageLayout, 1, "&Page Layout", ""},
    DocMenuEntry{D::CenteredPageLayout, 1, "&Centered Page Layout", ""},
    DocMenuEntry{D::ViewSep1, 1, "-", ""},
    DocMenuEntry{D::HeadersFooters, 1, "&Headers and Footers", ""},
    DocMenuEntry{D::ViewSep2, 1, "-", ""},
    DocMenuEntry{D::ControlCharacters, 1, "C&ontrol Characters", ""},
    DocMenuEntry{D::Zoom, 1, "&Zoom", ""},
    DocMenuEntry{D::Zoom10, 2, "10%", ""},
    DocMenuEntry{D::Zoom20, 2, "20%", ""},
    DocMenuEntry{D::Zoom25, 2, "25%", ""},
    DocMenuEntry{D::Zoom50, 2, "50%", ""},
    DocMenuEntry{D::Zoom75, 2, "75%", ""},
    DocMenuEntry{D::Zoom100, 2, "100%", ""},
    DocMenuEntry{D::Zoom150, 2, "150%", ""},
    DocMenuEntry{D::Zoom200, 2, "200%", ""},
    DocMenuEntry{D::Zoom250, 2, "250%", ""},
    DocMenuEntry{D::Zoom300, 2, "300%", ""},
    DocMenuEntry{D::Zoom400, 2, "400%", ""},
    DocMenuEntry{D::InsertMenu, 0, "&Insert ", ""},
    DocMenuEntry{D::PageBreak, 1, "&Page Break", ""},
    DocMenuEntry{D::InsertSep1, 1, "-", ""},
    DocMenuEntry{D::Picture, 1, "&Picture...", ""},
    DocMenuEntry{D::TextFile, 1, "&Text File...", ""},
    DocMenuEntry{D::Hyperlink, 1, "&Hyperlink", "Ctrl+K"},
    DocMenuEntry{D::FormatMenu, 0, "Fo&rmat ", ""},
    DocMenuEntry{D::Character, 1, "&Character...", ""},
    DocMenuEntry{D::Paragraph, 1, "&Paragraph...", ""},
    DocMenuEntry{D::Tabs, 1, "T&abs...", ""},
    DocMenuEntry{D::Styles, 1, "&Styles...", ""},
    DocMenuEntry{D::Bullets, 1, "Bullets and &Numbering", ""},
    DocMenuEntry{D::Numbers123, 2, "1, 2, 3", ""},
    DocMenuEntry{D::LettersUpper, 2, "A, B, C", ""},
    DocMenuEntry{D::LettersLower, 2, "a, b, c", ""},
    DocMenuEntry{D::RomanUpper, 2, "I, II, III, IV", ""},
    DocMenuEntry{D::RomanLower, 2, "i, ii, iii, iv", ""},
    DocMenuEntry{D::BulletList, 2, "Bullets", ""},
    DocMenuEntry{D::Image, 1, "&Image...", ""},
    DocMenuEntry{D::ParagraphFrames, 1, "Paragraph &Frames...", ""},
    DocMenuEntry{D::TextColor, 1, "&Text Color...", ""},
    DocMenuEntry{D::BackgroundColor, 1, "&Background Color...", ""},
    DocMenuEntry{D::TableMenu, 0, "&Table ", ""},
    DocMenuEntry{D::TableInsert, 1, "&Insert", ""},
    DocMenuEntry{D::InsertTable, 2, "&Table...", ""},
    DocMenuEntry{D::ColumnLeft, 2, "Column to the &Left", ""},
    DocMenuEntry{D::ColumnRight, 2, "Column to the &Right", ""},
    DocMenuEntry{D::RowAbove, 2, "Row &Above", ""},
    DocMenuEntry{D::RowBelow, 2, "Row &Below", ""},
    DocMenuEntry{D::TableDelete, 1, "&Delete", ""},
    DocMenuEntry{D::DeleteTable, 2, "&Table", ""},
    DocMenuEntry{D::DeleteColumn, 2, "&Column", ""},
    DocMenuEntry{D::DeleteRows, 2, "&Rows", ""},
    DocMenuEntry{D::TableSplit, 1, "Spl&it", ""},
    DocMenuEntry{D::SplitAbove, 2, "&Above", ""},
    DocMenuEntry{D::SplitBelow, 2, "&Below", ""},
    DocMenuEntry{D::TableSelect, 1, "&Select", ""},
    DocMenuEntry{D::SelectTable, 2, "&Table", ""},
    DocMenuEntry{D::SelectRow, 2, "&Row", ""},
    DocMenuEntry{D::SelectCell, 2, "&Cell", ""},
    DocMenuEntry{D::GridLines, 1, "&Grid Lines", ""},
    DocMenuEntry{D::TableProperties, 1, "&Properties...", ""},
};

constexpr std::array kTextPopup{
    DocMenuEntry{D::Cut, 1, "Cu&t", ""},
    DocMenuEntry{D::Copy, 1, "&Copy", ""},
    DocMenuEntry{D::Paste, 1, "&Paste", ""},
    DocMenuEntry{D::Hyperlink, 1, "&Hyperlink   (CTRL+K)", ""},
    DocMenuEntry{D::Character, 1, "C&haracter...", ""},
    DocMenuEntry{D::Paragraph, 1, "Pa&ragraph...", ""},
    DocMenuEntry{D::InsertTable, 1, "&Insert Table...", ""},
    DocMenuEntry{D::TableProperties, 1, "T&able Properties...", ""},
};

}  // namespace

std::span<const DocMenuEntry> docMenuEntries() { return kEntries; }
std::span<const DocMenuEntry> textPopupEntries() { return kTextPopup; }

std::string_view docItemShortcut(const DocMenuEntry& entry, bool pageEditor) {
  return pageEditor && entry.item == D::Print ? std::string_view() : entry.shortcut;
}

bool docItemShown(DocItem item, bool pageEditor) {
  if (!pageEditor) return true;
  switch (item) {
    case D::Normal:
    case D::PageLayout:
    case D::CenteredPageLayout:
    case D::ViewSep1:
    case D::HeadersFooters:
    case D::ViewSep2:
    case D::PageBreak:
    case D::InsertSep1: return false;
    default: return true;
  }
}

int zoomOfItem(DocItem item) {
  constexpr std::array<std::pair<DocItem, int>, 11> kZooms{{{D::Zoom10, 10},
                                                            {D::Zoom20, 20},
                                                            {D::Zoom25, 25},
                                                            {D::Zoom50, 50},
                                                            {D::Zoom75, 75},
                                                            {D::Zoom100, 100},
                                                            {D::Zoom150, 150},
                                                            {D::Zoom200, 200},
                                                            {D::Zoom250, 250},
                                                            {D::Zoom300, 300},
                                                            {D::Zoom400, 400}}};
  for (const auto& [zoomItem, zoom] : kZooms)
    if (zoomItem == item) return zoom;
  return 0;
}

}  // namespace kr::designer
