/*
 * Exercises the formatting commands; most act on the selected block, the drag handlers on column
 * or row numbers passed in. A command changes the body's cells, names its undo step and speaks
 * through the prompter when it refuses, and the tests look at these results. A refused colour
 * leaves the caption at "X", whereas a refused font size still makes a "Font" step, since the font
 * name is applied.
 */
#include "sheeteditor/SheetFormatCommands.h"

#include "SheetFixture.h"
#include "platform/grid/GridTextMeasure.h"

namespace kr::sheeteditor {

using platform::CellStyle;
using platform::GridRange;
using platform::MessageIcon;

namespace {

class SheetFormatCommandsTest : public SheetFixture {};

}  // namespace

// At first cell (2, 2) alone is bold. Its state decides for the block, so the first toggle turns
// bold off everywhere and the second turns it on, also in row 3.
TEST_F(SheetFormatCommandsTest, SwitchesFollowTheFirstCellOfTheBlock) {
  body().applyStyle(GridRange::cell(2, 2), [](CellStyle& s) { s.font.bold = true; });
  select(GridRange::block(2, 2, 3, 3));
  toggleFontSwitch(document, FontSwitch::Bold);
  for (long col = 2; col <= 3; ++col) EXPECT_FALSE(body().style(col, 3).font.bold);
  toggleFontSwitch(document, FontSwitch::Bold);
  for (long col = 2; col <= 3; ++col) EXPECT_TRUE(body().style(col, 3).font.bold);
  EXPECT_EQ(undoCaption(), "Bold");
  toggleFontSwitch(document, FontSwitch::Underline);
  EXPECT_TRUE(body().style(3, 3).font.underline);
  EXPECT_EQ(undoCaption(), "Undeline");
  alignBlock(document, platform::HAlign::Centre);
  EXPECT_EQ(body().style(3, 2).hAlign, platform::HAlign::Centre);
  EXPECT_EQ(undoCaption(), "Align Center");
}

// A new colour is compared with the block's other one: black as background meets the black text,
// white as text the white background. A refusal returns false and makes no undo step.
TEST_F(SheetFormatCommandsTest, TextAndBackgroundNeverGetTheSameColour) {
  select(GridRange::block(1, 1, 2, 2));  // black on white
  EXPECT_FALSE(setBlockBackColour(document, platform::kGridBlack));
  EXPECT_FALSE(setBlockTextColour(document, platform::kGridWhite));
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].text, "Cannot set background and text the same color");
  EXPECT_EQ(prompter.messages[1].text, "Cannot set text and background the same color");
  EXPECT_EQ(prompter.messages[0].title, "Notice");
  EXPECT_EQ(body().style(2, 2).backColour, platform::kGridWhite);
  EXPECT_EQ(undoCaption(), "X");
  EXPECT_TRUE(setBlockBackColour(document, 0x00FFFF));
  EXPECT_EQ(body().style(2, 2).backColour, 0x00FFFFu);
  EXPECT_EQ(undoCaption(), "Back Color");
  EXPECT_TRUE(setBlockTextColour(document, 0x0000FF));
  EXPECT_EQ(undoCaption(), "Text Color");
}

TEST_F(SheetFormatCommandsTest, FontSizesFrom5To144) {
  struct Case {
    std::string typed;
    double size;        // of the block afterwards
    std::string shown;  // in the size box
    bool warned;
  };
  // "1445" applies 144 without a warning, yet the box keeps the typed text. For "4", "abc" and an
  // empty text the loaded size 10 stays and is returned for the box.
  const Case cases[] = {
      {"4", 10, "10", true},        {"144", 144, "144", false}, {"5", 5, "5", false},
      {"1445", 144, "1445", false}, {"abc", 10, "10", true},    {"", 10, "10", true},
  };
  for (const Case& c : cases) {
    document.LoadSpreadSheet(folder.path(), "");
    document.setActiveGrid(kBody);
    prompter.messages.clear();
    select(GridRange::block(1, 1, 2, 1));
    EXPECT_EQ(applyFontBoxes(document, "Courier New", c.typed), c.shown) << c.typed;
    EXPECT_EQ(body().style(2, 1).font.size, c.size) << c.typed;
    EXPECT_EQ(body().style(2, 1).font.name, "Courier New") << c.typed;
    EXPECT_EQ(undoCaption(), "Font") << c.typed;
    ASSERT_EQ(prompter.messages.size(), c.warned ? 1u : 0u) << c.typed;
    if (c.warned) {
      EXPECT_EQ(prompter.messages[0].text, "Fontsize must be between 5 and 144 points.");
      EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Warning);
    }
  }
}

TEST_F(SheetFormatCommandsTest, SpansJoinTheSelectionWithAGreyOutline) {
  select(GridRange::block(2, 2, 3, 4));
  SpanSelection(document, 0);
  const platform::CellSpan* span = body().spanAt(3, 4);
  ASSERT_NE(span, nullptr);
  // A span holds its first column and row, then the number of columns and rows: columns 2 to 3 and
  // rows 2 to 4 make {2, 2, 2, 3}.
  EXPECT_EQ(*span, (platform::CellSpan{2, 2, 2, 3}));
  EXPECT_EQ(body().style(2, 2).left.style, platform::BorderStyle::Solid);
  EXPECT_EQ(body().style(2, 2).top.colour, 0xC0C0C0u);
  EXPECT_EQ(body().style(3, 4).bottom.style, platform::BorderStyle::Solid);
  // This edge lies between columns 2 and 3, inside the span, so the outline leaves it out.
  EXPECT_EQ(body().style(2, 3).right.style, platform::BorderStyle::None);
  EXPECT_EQ(undoCaption(), "Span");

  // A selection inside the span without its anchor is refused.
  select(GridRange::block(3, 3, 4, 4));
  SpanSelection(document, 0);
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "Cannot span one span into another.");
  EXPECT_EQ(*body().spanAt(2, 2), (platform::CellSpan{2, 2, 2, 3}));

  // With the anchor the old span goes and the new one is made.
  select(GridRange::block(2, 2, 5, 2));
  SpanSelection(document, 0);
  EXPECT_EQ(*body().spanAt(2, 2), (platform::CellSpan{2, 2, 4, 1}));
  EXPECT_EQ(body().spanAt(2, 4), nullptr);
  // Cell (2, 4) was the lower left corner of the old span, whose outline has to go with it.
  EXPECT_EQ(body().style(2, 4).bottom.style, platform::BorderStyle::None);
}

// The second argument picks the tip for a single cell: 0 gives one without a check box, 1 one with
// it.
TEST_F(SheetFormatCommandsTest, OneCellGetsATipInsteadOfASpan) {
  select(GridRange::cell(2, 2));
  SpanSelection(document, 0);
  SpanSelection(document, 1);
  EXPECT_TRUE(body().spans().empty());
  ASSERT_EQ(prompter.tips.size(), 2u);
  EXPECT_EQ(prompter.tips[0].title, "Cannot Span");
  EXPECT_TRUE(prompter.tips[0].checkBoxText.empty());
  EXPECT_EQ(prompter.tips[1].title, "Span picture");
  EXPECT_FALSE(prompter.tips[1].checkBoxText.empty());
  EXPECT_NE(prompter.tips[1].text.find("\r\n\r\n2. Pull down the FORMAT menu"), std::string::npos);
}

// The new sizes are already on the grid when the handler runs. It raises those under 20 twips, so
// 0 and 5 become 20 while 300 stays.
TEST_F(SheetFormatCommandsTest, DraggedSizesKeepTwentyTwips) {
  body().SetColWidth(2, 0);
  body().SetColWidth(3, 300);
  columnWidthsDragged(document, 2, 3);
  EXPECT_EQ(body().ColWidth(2), 20);
  EXPECT_EQ(body().ColWidth(3), 300);
  EXPECT_EQ(undoCaption(), "Columns width");
  body().SetRowHeight(4, 5);
  rowHeightsDragged(document, 4, 4);
  EXPECT_EQ(body().RowHeight(4), 20);
  EXPECT_EQ(undoCaption(), "Row height");
}

TEST_F(SheetFormatCommandsTest, AutoFitMeasuresTheBlockWithRoomAndAFloor) {
  const std::string wide = "A rather long line of text for one cell";
  body().SetText(2, 5, wide);
  body().SetText(3, 30, wide);  // outside the block's rows
  select(GridRange::block(2, 1, 3, 10));
  autoFitColumns(document);
  // Measured at run time instead of written down, since text widths depend on the fonts at hand.
  const long measured = platform::GridTextMeasure::current().measure(wide, body().style(2, 5).font, 0).width;
  EXPECT_EQ(body().ColWidth(2), measured + 60);
  // The long text in row 30 is outside the selected rows 1 to 10 and does not count, so column 3
  // falls to the floor of 100.
  EXPECT_EQ(body().ColWidth(3), 100);
  EXPECT_EQ(undoCaption(), "Column Width");
  autoFitRows(document);
  for (long row = 1; row <= 10; ++row) EXPECT_GE(body().RowHeight(row), 100);
  // Row 11 is just below the block and keeps its loaded height.
  EXPECT_EQ(body().RowHeight(11), 275);
  EXPECT_EQ(undoCaption(), "Row Height");
}

}  // namespace kr::sheeteditor
