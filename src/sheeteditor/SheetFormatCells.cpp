/*
 * Turns the look of the selected cells into dialog values and back. Reading starts from the first
 * cell's values and compares every cell of the block with them, emptying or flagging whatever
 * differs. Applying skips those undecided values, so cells that differed keep their own. In
 * between, the size box and palette clicks are checked without touching the grid, and no undo step
 * is recorded here.
 */
#include "sheeteditor/SheetFormatCells.h"

#include "platform/grid/GridModel.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "sheeteditor/SheetSelection.h"

namespace kr::sheeteditor {

using platform::CellStyle;
using platform::GridModel;
using platform::HAlign;
using platform::VAlign;

namespace {

constexpr long kSmallestFontSize = 5;
constexpr long kLargestFontSize = 144;

template <class T>
void settle(std::optional<T>& value, const T& other) {
  // Once emptied, the value stays empty, even if later cells agree with the first one.
  if (value && *value != other) value.reset();
}
void settle(std::string& value, const std::string& other) {
  if (value != other) value.clear();
}

std::string styleName(const platform::GridFont& font) {
  // Bold counts 2 and italic 1, so the sum is the index in kFontStyles: bold with italic gives 3,
  // "Bold Italic".
  return kFontStyles[(font.bold ? 2 : 0) + (font.italic ? 1 : 0)];
}

FormatCellsValues valuesOf(const CellStyle& s) {
  FormatCellsValues v;
  // Any alignment other than centre or right is read as left, and below any vertical one other
  // than centre as top.
  v.horizontal = s.hAlign == HAlign::Centre ? HAlign::Centre : s.hAlign == HAlign::Right ? HAlign::Right : HAlign::Left;
  v.vertical = s.vAlign == VAlign::Centre ? VAlign::Centre : VAlign::Top;
  v.wrap = s.multiLine;
  v.underline = s.font.underline;
  v.fontName = s.font.name;
  v.fontStyle = styleName(s.font);
  // Sizes are compared as whole points, so cells of 9.75 and 10 points both read "10" and count as
  // equal.
  v.fontSize = std::to_string(platform::CLng(s.font.size));
  v.fore = {s.foreColour, s.foreColour, false};
  v.back = {s.backColour, s.backColour, false};
  return v;
}

}  // namespace

FormatCellsValues readFormatCells(const GridModel& grid) {
  const platform::GridRange block = selectedBlock(grid);
  FormatCellsValues first = valuesOf(grid.style(block.col1, block.row1));
  for (long row = block.row1; row <= block.row2; ++row)
    for (long col = block.col1; col <= block.col2; ++col) {
      const FormatCellsValues other = valuesOf(grid.style(col, row));
      // The four optionals of other can be read without a test because valuesOf fills them for
      // every cell.
      settle(first.horizontal, *other.horizontal);
      settle(first.vertical, *other.vertical);
      settle(first.wrap, *other.wrap);
      settle(first.underline, *other.underline);
      settle(first.fontName, other.fontName);
      settle(first.fontStyle, other.fontStyle);
      settle(first.fontSize, other.fontSize);
      // A colour has no empty state: original stays that of the first cell and the flag alone
      // marks the difference.
      if (other.fore.original != first.fore.original) first.fore.unchanged = true;
      if (other.back.original != first.back.original) first.back.unchanged = true;
    }
  return first;
}

void applyFormatCells(GridModel& grid, const FormatCellsValues& v) {
  const std::string fontName = platform::Trim(v.fontName);
  const double size = platform::Val(v.fontSize);
  // Stays -1 for an empty or unknown style name, which leaves bold and italic as they are.
  int styleIndex = -1;
  for (int i = 0; i < 4; ++i)
    if (v.fontStyle == kFontStyles[i]) styleIndex = i;
  grid.applyStyle(sheetSelection(grid), [&](CellStyle& s) {
    if (v.horizontal) s.hAlign = *v.horizontal;
    if (v.vertical) s.vAlign = *v.vertical;
    if (v.wrap) s.multiLine = *v.wrap;
    if (!fontName.empty()) s.font.name = fontName;
    if (styleIndex >= 0) {
      // Reverses styleName: 1 is italic, 2 is bold and 3 is both.
      s.font.bold = styleIndex >= 2;
      s.font.italic = styleIndex % 2 == 1;
    }
    // An undecided size reads as 0 and is skipped. The upper limit is tested in refusedFontSize,
    // not here.
    if (size > 4) s.font.size = size;
    if (v.underline) s.font.underline = *v.underline;
    if (!v.fore.unchanged) s.foreColour = v.fore.chosen;
    if (!v.back.unchanged) s.backColour = v.back.chosen;
  });
}

std::optional<std::string> refusedFontSize(const std::string& text) {
  if (platform::Trim(text).empty()) return std::nullopt;
  // Rounded before the test, so "4.6" passes as 5 while "4" is refused and replaced by "12".
  const long size = platform::CLng(platform::Val(text));
  if (size >= kSmallestFontSize && size <= kLargestFontSize) return std::nullopt;
  return std::string("12");
}

PaletteOutcome pickPaletteColour(FormatCellsValues& values, int which, std::optional<platform::GridColour> colour) {
  if (!colour) return PaletteOutcome::Nothing;
  FormatColour& mine = which == 0 ? values.fore : values.back;
  const FormatColour& other = which == 0 ? values.back : values.fore;
  // Compared before anything is written, so a refused click leaves both colours untouched.
  if (*colour == other.chosen) return PaletteOutcome::SameAsOther;
  mine.chosen = *colour;
  if (mine.unchanged) {
    mine.unchanged = false;
    mine.original = *colour;
  }
  return PaletteOutcome::Picked;
}

}  // namespace kr::sheeteditor
