/*
 * Checks the helpers that turn a layout's stored numbers and texts into looks, column rules and
 * header lines, using bare grids and plain structs with no viewer or data folder. Style codes are
 * first decoded into a small description and then applied to a range of cells, so the tests look
 * at both halves. Header settings and the facts of the tournament go in together and come out as
 * cells for the screen and as a header for print. Row fitting runs last on a grid, after its
 * texts, fonts and joined cells are in place.
 */
#include <gtest/gtest.h>

#include "platform/grid/GridModel.h"
#include "platform/print/PageHeader.h"
#include "reports/standard/viewer/LayoutKeys.h"
#include "reports/standard/viewer/ReportHeaderLines.h"
#include "reports/standard/viewer/ReportStyles.h"

namespace kr::reports {
namespace {

using platform::HAlign;

TEST(ReportStyles, TextStyleCodes) {
  struct Case {
    std::int32_t style;
    TextLook look;
  };
  // The last two digits are the font size: 890 is 90 points and 108 is 8 points. The digits before
  // them choose the alignment and the bold, italic and underline switches, where nullopt means
  // that the code leaves the switch alone.
  const Case cases[] = {
      {2410, {10, HAlign::Centre, true, false, false}},
      {10, {10, HAlign::Left, false, false, false}},
      {1512, {12, HAlign::Right, true, true, false}},
      {890, {90, HAlign::Left, std::nullopt, std::nullopt, std::nullopt}},
      {2908, {8, HAlign::Centre, std::nullopt, std::nullopt, std::nullopt}},
      {714, {14, HAlign::Left, true, true, true}},
      {108, {8, HAlign::Left, false, false, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(decodeTextStyle(c.style), c.look) << c.style;
}

TEST(ReportStyles, EmphasisEightLeavesTheSwitchesAsTheyWere) {
  platform::GridModel grid(2, 2);
  const auto cell = platform::GridRange::cell(1, 1);
  // The cell starts out bold, italic and right-aligned, so the test can tell what the code
  // changes, size and alignment, from what it must leave.
  grid.applyStyle(cell, [](platform::CellStyle& s) {
    s.font.bold = true;
    s.font.italic = true;
    s.hAlign = HAlign::Right;
  });
  applyTextLook(grid, cell, decodeTextStyle(890));
  const platform::CellStyle& s = grid.style(1, 1);
  EXPECT_EQ(s.font.size, 90);
  EXPECT_EQ(s.hAlign, HAlign::Left);
  EXPECT_TRUE(s.font.bold);
  EXPECT_TRUE(s.font.italic);
  EXPECT_FALSE(s.font.underline);
}

TEST(ReportStyles, RowStyleCodes) {
  using platform::BorderStyle;
  struct Case {
    int index, code;
    std::optional<platform::GridColour> background;
    bool top, bottom, left;
    // Compared only where a top or bottom line is expected, so its value does not matter in the
    // rows without lines.
    platform::GridColour line;
  };
  // The code decides the background and which edges get a line, and the index gives the line its
  // colour: 1 is 0xE0E0E0, 2 is 0xC0C0C0 and 4 is black. A row without a background of its own
  // stays white.
  const Case cases[] = {
      {4, 5096, 0xC0C0C0, true, false, false, 0x000000},   // silver band with a top line
      {4, 4096, 0x00C0C0, false, false, false, 0},         // olive, no line
      {4, 16, std::nullopt, true, true, true, 0x000000},   // outline of every cell
      {2, 8, std::nullopt, false, true, false, 0xC0C0C0},  // silver bottom line
      {4, 32, 0xE0E0E0, true, false, false, 0x000000},     // grey band with a top line
      {4, 1024, 0x80FFFF, false, false, false, 0},         // yellow
      {1, 4, std::nullopt, true, false, false, 0xE0E0E0},
  };
  for (const Case& c : cases) {
    platform::GridModel grid(3, 2);
    const auto row = platform::GridRange::block(1, 1, 3, 1);
    // The colour is an optional and is dereferenced unchecked, so the indexes in the table must
    // lie between 1 and 4; 0 and 5 give no colour, as the checks after the loop show.
    applyRowLook(grid, row, decodeRowStyle(c.code), *borderColourOfIndex(c.index));
    for (long col = 1; col <= 3; ++col) {
      const platform::CellStyle& s = grid.style(col, 1);
      EXPECT_EQ(s.backColour, c.background.value_or(platform::kGridWhite)) << c.code;
      EXPECT_EQ(s.top.style == BorderStyle::Solid, c.top) << c.code;
      EXPECT_EQ(s.bottom.style == BorderStyle::Solid, c.bottom) << c.code;
      EXPECT_EQ(s.left.style == BorderStyle::Solid, c.left) << c.code;
      if (c.top) {
        EXPECT_EQ(s.top.colour, c.line) << c.code;
      }
      if (c.bottom) {
        EXPECT_EQ(s.bottom.colour, c.line) << c.code;
      }
    }
    // A bottom line is kept in the row's own cells and not as the top of the next row, which must
    // stay equal to an untouched cell.
    EXPECT_EQ(grid.style(1, 2), platform::CellStyle()) << "the row below stays as it was, code " << c.code;
  }
  EXPECT_FALSE(borderColourOfIndex(0));
  EXPECT_FALSE(borderColourOfIndex(5));
  EXPECT_EQ(borderColourOfIndex(3), 0x808080u);
}

TEST(ReportStyles, BorderWithoutColourRemovesTheLines) {
  platform::GridModel grid(1, 3);
  const auto col = platform::GridRange::block(1, 1, 1, 3);
  applyBorder(grid, col, kOutlineCells, platform::kGridBlack);
  // Without this check the test could pass on a grid that never had lines to remove.
  ASSERT_EQ(grid.style(1, 2).left.style, platform::BorderStyle::Solid);
  applyBorder(grid, col, kOutlineCells, std::nullopt);
  for (long row = 1; row <= 3; ++row) {
    const platform::CellStyle& s = grid.style(1, row);
    EXPECT_EQ(s.left.style, platform::BorderStyle::None);
    EXPECT_EQ(s.right.style, platform::BorderStyle::None);
    EXPECT_EQ(s.top.style, platform::BorderStyle::None);
    EXPECT_EQ(s.bottom.style, platform::BorderStyle::None);
  }
}

TEST(LayoutKeys, ReadingKeys) {
  EXPECT_TRUE(isHoleKey("THoleGrossScore073"));
  // The hole is the two digits before the last one: "073" is hole 7 of round 3, and "180" is hole
  // 18 with round 0.
  EXPECT_EQ(holeOfKey("THoleGrossScore073"), 7);
  EXPECT_EQ(holeOfKey("THoleTeamGrossScore180"), 18);
  // Flight keys are recognised in any mix of upper and lower case, and with or without the word
  // Team in front.
  EXPECT_TRUE(isFlightKey("TEAMFLIGHT0"));
  EXPECT_TRUE(isFlightKey("tflight2"));
  EXPECT_FALSE(isFlightKey("LFName"));
  EXPECT_TRUE(isNameKey("LFName"));
  EXPECT_TRUE(isRoundTotalKey("TGrossTotal0"));
  EXPECT_TRUE(isRoundTotalKey("TGrossTeamTotal0"));
  // A front nine total also has Total in its key but is not the total of a round, so the two tests
  // must not overlap here.
  EXPECT_FALSE(isRoundTotalKey("TGrossFrontTotal0"));
  EXPECT_TRUE(isFrontKey("TGrossFrontTotal0"));
  EXPECT_TRUE(isBackKey("TNetBackTotal2"));
}

TEST(LayoutKeys, ColumnsOfRoundsNotYetPlayed) {
  struct Case {
    const char* key;
    int activeRound;
    bool hidden;
  };
  // A column hides when the round at the end of its key is later than the active one: "014" is
  // hole 1 of round 4, hidden while round 3 is active. TGrossTotal0 and the keys without a round
  // stay visible, and so does RHandicap5, although it ends in 5 and round 1 is active.
  const Case cases[] = {
      {"TGrossTotal3", 2, true},       {"TGrossTotal3", 3, false}, {"TGrossTotal0", 1, false}, {"TeamFlight", 1, false},
      {"THoleGrossScore014", 3, true}, {"tnettotal5", 4, true},    {"LFName", 1, false},       {"RHandicap5", 1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(hiddenBeforeItsRound(c.key, c.activeRound), c.hidden) << c.key;
}

HeaderFacts facts() {
  HeaderFacts f;
  // The roster choice carries leading spaces, then padding and a number after the name; only
  // "Wednesday Men" may reach the header. The tournament name has a trailing space for the same
  // reason.
  f.rosterChoice = "  Wednesday Men" + std::string(60, ' ') + "007";
  f.tournamentName = "Spring Cup ";
  f.courseName = "Fixture Links";
  f.roundDate = "05/14/24";
  f.activeRound = 2;
  f.today = "06/01/24";
  return f;
}

TEST(ReportHeader, TitleLines) {
  struct Case {
    std::array<std::string, 3> titles;
    std::array<std::string, 3> centre;
    int rows;
  };
  const Case cases[] = {
      {{"Results", "", "(No line)"}, {"Results", "", ""}, 1},
      {{"Results", "", ""}, {"Results", "", ""}, 2},  // a blank line 3 still takes a row
      {{"", "Men/Ladies", "(No line)"}, {"Men/Ladies", "", ""}, 1},
      {{"(No line)", "(Tournament Name)", "(Current Round)"}, {"Spring Cup", "Round #2 on 05/14/24", ""}, 2},
      {{"(Roster Name)", "(Course Name Played)", "(Date - <Round>)"},
       {"Wednesday Men", "Fixture Links", "05/14/24"},
       3},
      {{"  2/p  ", "(Roster Name) extra", "(No line)"}, {"2/p", "(Roster Name) extra", ""}, 2},
  };
  for (const Case& c : cases) {
    // Only the titles are set, so the number of rows depends on them alone and not on a report
    // number, page or date beside them.
    HeaderSettings settings;
    settings.titles = c.titles;
    const ReportHeaderTexts texts = buildReportHeaderTexts(settings, facts());
    EXPECT_EQ(texts.rowsInUse, c.rows) << c.titles[0] << "|" << c.titles[1];
    for (int row = 0; row < 3; ++row) EXPECT_EQ(texts.cells[row][1], c.centre[row]) << c.titles[0] << " row " << row;
  }
}

TEST(ReportHeader, NumberPageAndDatePrintAsParts) {
  HeaderSettings settings;
  settings.titles = {"Men/Ladies", "2/p", "(No line)"};
  settings.reportNumber = "7";
  settings.reportNumberOn = settings.pageNumber = settings.reportDate = true;
  settings.titleFont = {"Arial", 12, true};
  const ReportHeaderTexts texts = buildReportHeaderTexts(settings, facts());
  // Cells are indexed by row and then by part, 0 for left, 1 for centre and 2 for right. The
  // report number takes the left of the first row, so the page number moves to the second.
  EXPECT_EQ(texts.cells[0][0], "Rpt#7");
  EXPECT_EQ(texts.cells[0][2], "06/01/24");
  EXPECT_EQ(texts.cells[1][0], "Page: #");
  EXPECT_EQ(texts.rowsInUse, 2);

  // Read back from the codes the grid keeps, as the print engine reads them.
  const platform::PageHeader printed = platform::PageHeader::fromCodes(texts.printHeader.codes());
  ASSERT_EQ(printed.lines().size(), 2u);
  const platform::HeaderLine& first = printed.lines()[0];
  // A part can be absent from a line, so its presence is asserted before it is dereferenced.
  ASSERT_TRUE(first.part(platform::HeaderAlign::Left));
  EXPECT_EQ(first.part(platform::HeaderAlign::Left)->textOnPage(3), "Rpt#7");
  EXPECT_EQ(first.part(platform::HeaderAlign::Right)->textOnPage(3), "06/01/24");
  EXPECT_EQ(first.part(platform::HeaderAlign::Centre)->textOnPage(3), "Men/Ladies");
  const platform::HeaderLine& second = printed.lines()[1];
  EXPECT_EQ(second.part(platform::HeaderAlign::Left)->textOnPage(3), "Page: 3");
  EXPECT_EQ(second.part(platform::HeaderAlign::Centre)->textOnPage(3), "2/p");
  // The number, page and date print in the title's font as well, not only the titles.
  for (const platform::HeaderLine& line : printed.lines()) {
    for (const platform::HeaderPart& part : line.parts) {
      for (const platform::HeaderRun& run : part.runs) EXPECT_EQ(run.font, settings.titleFont);
    }
  }
}

// The test measure gives a line 1.2 times the font size: 240 twips at 10 points, 336 at 14.
TEST(ReportStyles, RowsLeftAtTheDefaultHeightGrowToTheirTallestText) {
  struct Case {
    const char* what;
    long height;  // 0: left at the grid's default
    double size;
    const char* text;
    bool hidden;
    long spanCols, spanRows;  // the cell joined with its neighbours
    bool multiLine;
    long expected;
  };
  const long kDefault = platform::GridModel::kDefaultRowHeight;
  // Only a row that is visible and still at the default height grows, and it never shrinks. The
  // long text shows the wrapping: within its own column it needs three lines, 3 x 240 = 720, and
  // joined with the next column two lines, 480. A cell joined over two rows already has the height
  // of both, so it does not enlarge the first.
  const Case cases[] = {
      {"a 14-point title grows its row", 0, 14, "Title", false, 1, 1, false, 336},
      {"a small font never shrinks it", 0, 8, "Name", false, 1, 1, false, kDefault},
      {"an empty cell's font does not count", 0, 14, "", false, 1, 1, false, kDefault},
      {"a row sized for its stock keeps its height", 230, 14, "Label", false, 1, 1, false, 230},
      {"a hidden row stays hidden", 0, 14, "Title", true, 1, 1, false, kDefault},
      {"a cell joined over two rows has their height", 0, 14, "Title", false, 1, 2, false, kDefault},
      {"a wrapped text takes its lines", 0, 10, "one two three four five six", false, 1, 1, true, 720},
      {"joined across, it wraps at the joined width", 0, 10, "one two three four five six", false, 2, 1, true, 480},
  };
  for (const Case& c : cases) {
    platform::GridModel grid(3, 3);
    // A fixed width makes the point where the text wraps predictable.
    grid.SetColWidth(2, 1000);
    // The height is set only when the case asks for one, because a row given its own height no
    // longer counts as default and would be left out of the fitting.
    if (c.height > 0) grid.SetRowHeight(2, c.height);
    grid.SetText(2, 2, c.text);
    grid.SetText(3, 2, "x");  // an 8-point neighbour
    grid.applyStyle(platform::GridRange::cell(2, 2), [&c](platform::CellStyle& s) {
      s.font.size = c.size;
      s.multiLine = c.multiLine;
    });
    if (c.spanCols > 1 || c.spanRows > 1) grid.addSpan(platform::CellSpan{2, 2, c.spanCols, c.spanRows});
    grid.SetRowHidden(2, c.hidden);
    fitDefaultRowsToText(grid);
    EXPECT_EQ(grid.RowHeight(2), c.expected) << c.what;
    // Row 1 has no text, so it shows that growing row 2 does not touch its neighbour.
    EXPECT_EQ(grid.RowHeight(1), kDefault) << c.what;
  }
}

TEST(ReportHeader, PageNumberAloneStandsInRowOne) {
  HeaderSettings settings;
  settings.titles = {"Results", "(No line)", "(No line)"};
  settings.pageNumber = true;
  const ReportHeaderTexts texts = buildReportHeaderTexts(settings, facts());
  // Without a report number the left of the first row is free, so the page number goes there and
  // the header stays one line high, on screen and in print.
  EXPECT_EQ(texts.cells[0][0], "Page: #");
  EXPECT_EQ(texts.rowsInUse, 1);
  EXPECT_EQ(texts.printHeader.lines().size(), 1u);
}

}  // namespace
}  // namespace kr::reports
