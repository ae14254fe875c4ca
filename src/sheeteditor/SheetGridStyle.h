#pragma once
// The values of the Spreadsheet Style dialog (ui/SpreadSheetEditorDialog) without a
// window: a grid's vertical and horizontal lines, their colour, and its wrap option.
namespace kr::platform {
class GridModel;
}

namespace kr::sheeteditor {

inline constexpr const char* kGrayGridLines = "Gray Grid Lines";
inline constexpr const char* kBlackGridLines = "Black Grid Lines";

struct SheetGridStyle {
  bool vertical = true;
  bool horizontal = true;
  bool blackLines = false;
  bool wrap = true;
  // The colour list shows while either line is ticked; its choice is kept regardless.
  bool colourListShown() const { return vertical || horizontal; }
  bool operator==(const SheetGridStyle&) const = default;
};

SheetGridStyle readGridStyle(const platform::GridModel& grid);
// Lines as ticked, black (&H0) or grey (&HC0C0C0), solid lines when both are ticked, and the
// wrap option.
void applyGridStyle(platform::GridModel& grid, const SheetGridStyle& style);

}  // namespace kr::sheeteditor
