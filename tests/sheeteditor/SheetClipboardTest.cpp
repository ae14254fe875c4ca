/*
 * Checks copy, cut and paste of cells through a SheetClip, which carries styles and spans as well
 * as a plain text form. Each test selects a range or a target cell on the body grid first, because
 * the functions work on the current selection; pasteClip fills from the selected cell to the right
 * and down.
 */
#include "sheeteditor/SheetClipboard.h"

#include "SheetFixture.h"

namespace kr::sheeteditor {

using platform::CellStyle;
using platform::GridRange;

namespace {

class SheetClipboardTest : public SheetFixture {};

}  // namespace

TEST_F(SheetClipboardTest, CellsTravelWithTheirLooksAndAsTabText) {
  body().SetText(1, 1, "a");
  body().SetText(2, 1, "b");
  body().SetText(2, 2, "c");
  body().applyStyle(GridRange::cell(2, 1), [](CellStyle& s) { s.font.bold = true; });
  ASSERT_TRUE(body().addSpan({1, 2, 2, 1}));
  select(GridRange::block(1, 1, 2, 2));
  const SheetClip clip = copySelection(body());
  // Tabs part the columns and each row ends with CR LF. Cell 1,2 is empty, so its row starts with
  // the tab.
  EXPECT_EQ(clip.text, "a\tb\r\n\tc\r\n");

  select(GridRange::cell(5, 10));
  pasteClip(document, clip);
  EXPECT_EQ(body().Text(5, 10), "a");
  EXPECT_EQ(body().Text(6, 11), "c");
  EXPECT_TRUE(body().style(6, 10).font.bold);
  ASSERT_NE(body().spanAt(6, 11), nullptr);
  // The paste moves everything by 4 columns and 9 rows, so the span at 1,2 lands on 5,11 with its
  // size kept.
  EXPECT_EQ(*body().spanAt(6, 11), (platform::CellSpan{5, 11, 2, 1}));
  EXPECT_EQ(undoCaption(), "Paste");
}

TEST_F(SheetClipboardTest, TextFromAnotherProgramFillsCellsAndStopsAtTheEdge) {
  SheetClip clip;
  clip.text = "x\ty\tz\r\n1\t2\t3\n";
  // Column 7, row 59 leaves two columns and two rows in a grid of 8 by 60, so "z" and "3" are
  // dropped and the grid does not grow.
  select(GridRange::cell(7, 59));
  pasteClip(document, clip);
  EXPECT_EQ(body().Text(7, 59), "x");
  EXPECT_EQ(body().Text(8, 59), "y");
  EXPECT_EQ(body().Text(8, 60), "2");
  EXPECT_EQ(body().MaxCols(), 8);
  EXPECT_EQ(body().MaxRows(), 60);
}

TEST_F(SheetClipboardTest, CutEmptiesTheSelectionAndPicturesBecomeEditCells) {
  body().SetText(3, 3, "moved");
  body().applyStyle(GridRange::cell(4, 3), [](CellStyle& s) { s.type = platform::CellType::Picture; });
  select(GridRange::block(3, 3, 4, 3));
  const SheetClip clip = cutSelection(document);
  EXPECT_EQ(body().Text(3, 3), "");
  EXPECT_EQ(body().cellType(4, 3), platform::CellType::Edit);
  EXPECT_EQ(undoCaption(), "Cut");
  select(GridRange::cell(1, 1));
  pasteClip(document, clip);
  EXPECT_EQ(body().Text(1, 1), "moved");
  EXPECT_EQ(body().cellType(2, 1), platform::CellType::Edit);
}

}  // namespace kr::sheeteditor
