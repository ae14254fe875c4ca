/*
 * Checks how the look of a selection is read into one set of values and written back: a value that
 * differs between the cells is undecided on reading and skipped on writing. The fixture tests
 * style cells and read them, and those that apply the values then look at the cells again. The
 * font size check, the palette pick and the grid line style are tested without a document.
 */
#include "sheeteditor/SheetFormatCells.h"

#include "SheetFixture.h"
#include "sheeteditor/SheetGridStyle.h"

namespace kr::sheeteditor {

using platform::CellStyle;
using platform::GridRange;
using platform::HAlign;

namespace {

class SheetFormatCellsTest : public SheetFixture {
 protected:
  void look(long col, long row, const std::function<void(CellStyle&)>& change) {
    body().applyStyle(GridRange::cell(col, row), change);
  }
};

}  // namespace

TEST_F(SheetFormatCellsTest, OneCellShowsAllItsValues) {
  look(2, 2, [](CellStyle& s) {
    s.hAlign = HAlign::Right;
    s.vAlign = platform::VAlign::Bottom;
    s.font = {"Serif", 10.5, true, true, true};
    s.multiLine = true;
    s.foreColour = 0x0000FF;
    s.backColour = 0x00FFFF;
  });
  // The test selects no block, so the values come from the active cell.
  body().SetActiveCell(2, 2);
  const FormatCellsValues v = readFormatCells(body());
  EXPECT_EQ(v.horizontal, HAlign::Right);
  EXPECT_EQ(v.vertical, platform::VAlign::Top);
  EXPECT_EQ(v.wrap, true);
  EXPECT_EQ(v.underline, true);
  EXPECT_EQ(v.fontName, "Serif");
  EXPECT_EQ(v.fontStyle, "Bold Italic");
  EXPECT_EQ(v.fontSize, "10");  // 10.5 rounds to even
  EXPECT_EQ(v.fore, (FormatColour{0x0000FF, 0x0000FF, false}));
  EXPECT_EQ(v.back, (FormatColour{0x00FFFF, 0x00FFFF, false}));
}

TEST_F(SheetFormatCellsTest, DifferentFontsStayWhileTheSettledValuesApply) {
  look(1, 1, [](CellStyle& s) { s.font.name = "Sans"; });
  look(2, 1, [](CellStyle& s) {
    s.font.name = "Serif";
    s.foreColour = 0x0000FF;
  });
  select(GridRange::block(1, 1, 2, 1));
  FormatCellsValues v = readFormatCells(body());
  EXPECT_EQ(v.fontName, "");
  EXPECT_EQ(v.fontStyle, "Regular");
  // The two cells have text colours 0 and 0x0000FF, so the colour is marked unchanged and applying
  // leaves each its own. The background agrees, so the colour chosen below reaches both.
  EXPECT_TRUE(v.fore.unchanged);
  EXPECT_FALSE(v.back.unchanged);

  v.horizontal = HAlign::Centre;
  v.fontSize = "14";
  v.back.chosen = 0x00FF00;
  applyFormatCells(body(), v);
  EXPECT_EQ(body().style(1, 1).font.name, "Sans");
  EXPECT_EQ(body().style(2, 1).font.name, "Serif");
  EXPECT_EQ(body().style(1, 1).foreColour, 0u);
  EXPECT_EQ(body().style(2, 1).foreColour, 0x0000FFu);
  for (long col = 1; col <= 2; ++col) {
    EXPECT_EQ(body().style(col, 1).hAlign, HAlign::Centre);
    EXPECT_EQ(body().style(col, 1).font.size, 14);
    EXPECT_EQ(body().style(col, 1).backColour, 0x00FF00u);
  }
}

// Row 1 is styled and row 2 is not, so alignment and wrap come back empty and the font style as an
// empty text. Underline is off in both and therefore decided. Writing the values back unedited
// must not spread one cell's look to the other.
TEST_F(SheetFormatCellsTest, UndecidedSwitchesAndListsChangeNothing) {
  look(1, 1, [](CellStyle& s) {
    s.hAlign = HAlign::Right;
    s.font.bold = true;
    s.multiLine = true;
  });
  select(GridRange::block(1, 1, 1, 2));
  const FormatCellsValues v = readFormatCells(body());
  EXPECT_FALSE(v.horizontal);
  EXPECT_FALSE(v.wrap);
  EXPECT_EQ(v.fontStyle, "");
  EXPECT_EQ(v.underline, false);
  applyFormatCells(body(), v);
  EXPECT_EQ(body().style(1, 1).hAlign, HAlign::Right);
  EXPECT_TRUE(body().style(1, 1).font.bold);
  EXPECT_TRUE(body().style(1, 1).multiLine);
  EXPECT_FALSE(body().style(1, 2).font.bold);
}

TEST_F(SheetFormatCellsTest, WholeColumnsReachEveryRow) {
  select(GridRange::cols(2, 2));
  FormatCellsValues v = readFormatCells(body());
  v.fontStyle = "Bold";
  applyFormatCells(body(), v);
  // The last row shows that a column selection is carried all the way down.
  EXPECT_TRUE(body().style(2, body().MaxRows()).font.bold);
  EXPECT_FALSE(body().style(1, 1).font.bold);
}

// The result is the text to put in place of a refused size; no value means the typed text stands.
TEST(RefusedFontSize, OutsideFiveTo144BecomesTwelve) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"145", "12"},       {"4", "12"},           {"0", "12"},           {"abc", "12"},
      {"5", std::nullopt}, {"144", std::nullopt}, {"4.6", std::nullopt},  // rounds to 5
      {"", std::nullopt},                                                 // undecided stays undecided
  };
  for (const auto& [text, result] : cases) EXPECT_EQ(refusedFontSize(text), result) << text;
}

// Index 0 is the text colour, 1 the background, and an empty swatch is a gap. White is refused for
// the text because the background has it. Picking for a colour marked unchanged replaces both
// stored values and drops the mark; for a settled one it replaces just the chosen value.
TEST(PickPaletteColour, SwatchesPickGapsDoNothingAndTheOtherColourIsRefused) {
  FormatCellsValues v;
  v.fore = {0x000000, 0x000000, false};
  v.back = {0xFFFFFF, 0xFFFFFF, true};
  EXPECT_EQ(pickPaletteColour(v, 0, std::nullopt), PaletteOutcome::Nothing);
  EXPECT_EQ(pickPaletteColour(v, 0, 0xFFFFFF), PaletteOutcome::SameAsOther);
  EXPECT_EQ(v.fore.chosen, 0u);
  EXPECT_EQ(pickPaletteColour(v, 1, 0x00FF00), PaletteOutcome::Picked);
  EXPECT_EQ(v.back, (FormatColour{0x00FF00, 0x00FF00, false}));
  EXPECT_EQ(pickPaletteColour(v, 0, 0x0000FF), PaletteOutcome::Picked);
  EXPECT_EQ(v.fore, (FormatColour{0x000000, 0x0000FF, false}));
}

TEST(SheetGridStyle, LinesColourSolidityAndWrapRoundTrip) {
  platform::GridModel grid(3, 3);
  SheetGridStyle style = readGridStyle(grid);
  EXPECT_EQ(style, (SheetGridStyle{true, true, false, true}));
  style = {false, false, true, false};
  EXPECT_FALSE(style.colourListShown());
  applyGridStyle(grid, style);
  EXPECT_FALSE(grid.GridShowVert());
  EXPECT_FALSE(grid.GridShowHoriz());
  EXPECT_EQ(grid.GridColor(), 0u);  // kept while both lines are off
  EXPECT_FALSE(grid.GridSolid());
  EXPECT_FALSE(grid.textWrap());
  // Turning the lines on again lets the colour through: it goes from 0 to 0xC0C0C0.
  applyGridStyle(grid, {true, true, false, true});
  EXPECT_EQ(grid.GridColor(), 0xC0C0C0u);
  EXPECT_TRUE(grid.GridSolid());
}

}  // namespace kr::sheeteditor
