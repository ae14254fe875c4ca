#pragma once
// The values of the Format Cells dialog (ui/SpreadSheetEditorFormatCells) without a
// window: read from the selected block, where a value that differs between the block's
// cells is undecided, and applied back with only the settled values.
#include <optional>
#include <string>

#include "platform/grid/GridTypes.h"

namespace kr::platform {
class GridModel;
}

namespace kr::sheeteditor {

// Font style names in the order of the dialog's list.
inline constexpr const char* kFontStyles[] = {"Regular", "Italic", "Bold", "Bold Italic"};
inline constexpr const char* kNoColourChange = "No color change";

struct FormatColour {
  platform::GridColour original = platform::kGridBlack;
  platform::GridColour chosen = platform::kGridBlack;
  bool unchanged = false;  // "No color change": the cells keep their own colours
  bool operator==(const FormatColour&) const = default;
};

// An empty optional or text is undecided.
struct FormatCellsValues {
  std::optional<platform::HAlign> horizontal;  // Left, Centre or Right
  std::optional<platform::VAlign> vertical;    // Top or Centre
  std::optional<bool> wrap;
  std::optional<bool> underline;
  std::string fontName;
  std::string fontStyle;    // one of kFontStyles
  std::string fontSize;     // a whole number of points
  FormatColour fore, back;  // text and fill colour
  bool operator==(const FormatCellsValues&) const = default;
};

// The values of the grid's selection (the current cell when nothing is selected).
FormatCellsValues readFormatCells(const platform::GridModel& grid);
// Applies the settled values to the grid's selection, whole rows and columns included.
void applyFormatCells(platform::GridModel& grid, const FormatCellsValues& values);

// The size box left with a whole number outside 5 to 144: "12" (the caller warns);
// otherwise the text as it is. An empty box stays empty (undecided).
std::optional<std::string> refusedFontSize(const std::string& text);
inline constexpr const char* kFontSizeWarning = "Fontsize must be between 5 and 144 points.";

// A click on palette i (0 text, 1 fill) that hit a swatch of `colour` (none: between
// swatches). Picked: the new colour is taken, and a colour that was "No color change"
// becomes the original too. SameAsOther: refused, the other new colour is that colour.
enum class PaletteOutcome { Picked, SameAsOther, Nothing };
PaletteOutcome pickPaletteColour(FormatCellsValues& values, int which, std::optional<platform::GridColour> colour);
inline constexpr const char* kSameColourMessage = "The font and fill color cannot be the same.";

}  // namespace kr::sheeteditor
