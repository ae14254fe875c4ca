#pragma once
// Where the parts of the sheet editor go, in twips, for the control's inner width W, its
// height H and the selected tab. On the title and body tab the header and footer are
// hidden, the title is 1200 high at 1400 and the body takes the rest below it. On the
// header or footer tab all four grids show: header 2000 at 1400, then the title and the
// body sharing H - 5500 (the title at most 1200), then the footer 2000. The text body
// stands 25 twips above the body grid with its height.
namespace kr::sheeteditor {

enum class SheetTab { Header = 1, TitleAndBody = 2, Footer = 3 };

struct SheetPlace {
  bool visible = true;
  long top = 0;
  long height = 0;
  long width = 0;
  bool operator==(const SheetPlace&) const = default;
};

struct SheetLayout {
  SheetPlace head, title, body, foot, text;
  long barWidth = 0;    // the title label and the button row
  long entryWidth = 0;  // the entry box
};

SheetLayout layoutSheet(long width, long height, SheetTab tab);

}  // namespace kr::sheeteditor
