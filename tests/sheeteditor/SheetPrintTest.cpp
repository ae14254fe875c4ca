/*
 * Checks what is prepared for printing: the page header made from the title grid, the copy of the
 * body that is printed, and the text file for a text sheet. The first three title columns become
 * the left, centre and right parts of a header line. The header is then written as a string of
 * slash codes, which the copied body carries in its print settings.
 */
#include "sheeteditor/SheetPrint.h"

#include <gtest/gtest.h>

#include "platform/grid/GridModel.h"
#include "support/TempFolder.h"

namespace kr::sheeteditor {

using platform::GridFont;
using platform::GridModel;
using platform::GridRange;
using platform::HeaderAlign;

namespace {

// Four columns and three rows: one column more than a header line has parts, to show that the
// fourth is left out.
GridModel titleGrid() {
  GridModel title(4, 3);
  return title;
}

// Replaces the whole font of one cell, so members not given in the call fall back to their
// defaults.
void setFont(GridModel& grid, long col, long row, GridFont font) {
  grid.applyStyle(GridRange::cell(col, row), [&](platform::CellStyle& s) { s.font = font; });
}

}  // namespace

TEST(PrintHeaderFromTitle, CentredBoldTitleIsOnePart) {
  GridModel title = titleGrid();
  title.SetText(2, 1, "Scores");
  setFont(title, 2, 1, {"Arial", 15, true});
  const platform::PageHeader header = printHeaderFromTitle(title);
  ASSERT_FALSE(header.lines().empty());
  const platform::HeaderLine& line = header.lines()[0];
  ASSERT_EQ(line.parts.size(), 1u);
  EXPECT_EQ(line.parts[0].align, HeaderAlign::Centre);
  ASSERT_EQ(line.parts[0].runs.size(), 1u);
  EXPECT_EQ(line.parts[0].runs[0].text, "Scores");
  EXPECT_EQ(line.parts[0].runs[0].font, (GridFont{"Arial", 15, true}));
  // The line's alignment comes first, then the complete font with its switched-off attributes,
  // then the text, and /n closes the line.
  EXPECT_EQ(header.codes(), R"(/c/fn"Arial"/fz"15"/fb1/fi0/fu0/fk0Scores/n)");
}

TEST(PrintHeaderFromTitle, TextsAreNeverCodesAndEmptyRowsAddNoLine) {
  GridModel title = titleGrid();
  // The slash would look like the start of a code, so the header is written out and read back to
  // show that it survives as text. The blanks around it are dropped.
  title.SetText(1, 1, " 1/2 ");
  // The # stands for the page number, which is why asking for page 7 gives "Page: 7".
  title.SetText(3, 1, "page: #");
  title.SetText(4, 1, "column four");  // beyond the third column
  title.SetText(1, 3, "/p/n");
  const platform::PageHeader header = printHeaderFromTitle(title);
  const platform::PageHeader read = platform::PageHeader::fromCodes(header.codes());
  ASSERT_EQ(read.lines().size(), 3u);  // row 2 is empty; the last line is the closing break
  EXPECT_EQ(read.lines()[0].part(HeaderAlign::Left)->textOnPage(7), "1/2");
  EXPECT_EQ(read.lines()[0].part(HeaderAlign::Right)->textOnPage(7), "Page: 7");
  EXPECT_EQ(read.lines()[1].part(HeaderAlign::Left)->textOnPage(7), "/p/n");
  EXPECT_EQ(header.codes().find("column four"), std::string::npos);
}

TEST(BodyForPrinting, CopyCarriesTheHeaderAndLeavesTheBodyAlone) {
  GridModel body(5, 40);
  // The only text is in row 12, so the copy is cut from 40 rows to 12. The body itself must keep
  // its 40 rows, its column headers and its empty print header.
  body.SetText(2, 12, "last");
  GridModel title = titleGrid();
  title.SetText(2, 1, "Scores");
  const GridModel copy = bodyForPrinting(body, title);
  EXPECT_EQ(copy.MaxRows(), 12);
  EXPECT_FALSE(copy.DisplayColHeaders());
  EXPECT_NE(copy.printSettings().header.find("Scores"), std::string::npos);
  EXPECT_EQ(body.MaxRows(), 40);
  EXPECT_TRUE(body.DisplayColHeaders());
  EXPECT_TRUE(body.printSettings().header.empty());
}

TEST(WriteTextForPrinting, TextEndsWithCarriageReturnLineFeed) {
  testing::TempFolder folder;
  ASSERT_TRUE(writeTextForPrinting(folder / "GOLF.TXT", "abc"));
  EXPECT_EQ(testing::TempFolder::read(folder / "GOLF.TXT"), "abc\r\n");
  // A missing folder is not created; the call reports failure.
  EXPECT_FALSE(writeTextForPrinting(folder / "missing" / "GOLF.TXT", "abc"));
}

}  // namespace kr::sheeteditor
