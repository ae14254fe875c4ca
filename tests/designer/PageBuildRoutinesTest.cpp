/*
 * Checks how filled grids turn into HTML pages, from small text helpers up to whole announcement
 * and table pages. Cells are addressed column first, then row, and a cell's link sits in its note
 * rather than in its text. The page tests fill a grid, pass it on, mostly with a short template
 * string, and compare the HTML, so a changed space or tag can fail them. One test runs the
 * file-writing build, with its folders under a temporary folder and its messages caught by a
 * scripted prompter.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "designer/build/AnnouncementPage.h"
#include "designer/build/PageBuildRoutines.h"
#include "designer/build/TablePage.h"
#include "designer/store/SiteFolders.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::designer {

namespace fs = std::filesystem;
using testing::TempFolder;

TEST(PageBuildRoutines, TrimsTrailingLineBreaksAndBoxesText) {
  EXPECT_EQ(TrimTrailingNewlines("abc\r\n\r\n"), "abc");
  EXPECT_EQ(TrimTrailingNewlines("abc\n"), "abc\n");
  EXPECT_EQ(TrimTrailingNewlines("a\r\nb"), "a\r\nb");
  EXPECT_EQ(greenBox("T"),
            "<table width=\"100%\" cellpadding=\"12\" bgcolor=\"#E7F3E7\"><tr><td><p class=\"GreenPastelBackground\" "
            "style=\"font-size:11pt\">T</table>");
}

TEST(PageBuildRoutines, AnOptionalBlockShowsOnlyWithAValue) {
  const std::string page = "A<!--PageTitle <h1><PageTitle></h1> PageTitle-->B";
  std::string filled = page;
  fillOptionalBlock(filled, "PageTitle", "Fish & <Chips>");
  // The markers go but the spaces inside them stay. Angle brackets are escaped, while & passes
  // through unchanged.
  EXPECT_EQ(filled, "A <h1>Fish & &lt;Chips&gt;</h1> B");
  std::string blank = page;
  // Blanks count as no value: the block keeps its markers and so remains an HTML comment that a
  // browser does not show.
  fillOptionalBlock(blank, "PageTitle", "   ");
  EXPECT_EQ(blank, page);
}

namespace {

platform::GridModel announcementGrid() {
  platform::GridModel grid(1, 93);
  return grid;
}

}  // namespace

TEST(AnnouncementPage, FillsTheFirstHeadlineAndAppendsTheOthers) {
  platform::GridModel grid = announcementGrid();
  grid.SetText(1, 1, "Club <News>");
  grid.SetText(1, 4, "Opening day");
  grid.SetText(1, 5, "Line 1\r\nLine 2");
  // Headline n sits in row 3n+4 and its text in row 3n+5, so headline 3 is row 13 and text 5 is
  // row 20.
  grid.SetText(1, 3 * 3 + 4, "  Third  ");
  grid.SetText(1, 3 * 5 + 5, "Fifth text, ask ann@x.org");
  const std::string page = announcementPageText(
      grid, "<h1><!--PageTitle--></h1><!--PageSubTitle--><!--Header0<h2><Header0></h2><p><Text0></p>Header0-->");
  // The unused subtitle marker stays. Headline 3 is trimmed and gets no paragraph, and text 5 gets
  // no heading.
  EXPECT_EQ(page,
            "<h1>Club &lt;News&gt;</h1><!--PageSubTitle--><h2>Opening day</h2><p>Line 1<br>Line 2</p>"
            "<h2 class=H2LightGreenLongBckgrd>Third</h2>"
            "<p>Fifth text, ask <a href=\"mailto:ann@x.org\">ann@x.org</a></p><br><br></body></html>");
}

TEST(AnnouncementPage, OnlyHeadlineThreeGivesOneHeadlineAndNoParagraph) {
  platform::GridModel grid = announcementGrid();
  grid.SetText(1, 3 * 3 + 4, "Only three");
  const std::string page = announcementPageText(grid, "<!--Header0<Header0><Text0>Header0-->");
  EXPECT_EQ(page,
            "<!--Header0<Header0><Text0>Header0--><h2 class=H2LightGreenLongBckgrd>Only three</h2></body></html>");
}

TEST(AnnouncementPage, AMissingTemplateWritesNothing) {
  TempFolder program;
  const SiteFolders folders = siteFolders(program.path());
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  const std::string id = "{11111111-2222-3333-4444-555555555555}";
  EXPECT_FALSE(buildAnnouncementPage(folders, id, announcementGrid()));
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_FALSE(fs::exists(folders.website / (id + ".htm")));
  fs::create_directories(folders.templates);
  std::ofstream(folders.templates / "ANNOUNCE.WTP") << "<body><!--PageTitle-->  x  ";
  EXPECT_TRUE(buildAnnouncementPage(folders, id, announcementGrid()));
  // A template that declares no charset still gives a page that does.
  EXPECT_EQ(TempFolder::read(folders.website / (id + ".htm")),
            "<meta charset=\"utf-8\"><body><!--PageTitle--> x </body></html>");
}

namespace {

const std::string kSitePage = "{11111111-2222-3333-4444-555555555555}";

// A small table page: 2 data columns (3 and 4), the table rows 4 to 9, the footer row 10.
platform::GridModel tableGrid() {
  platform::GridModel grid(4, 10);
  grid.SetText(0, 4, "Table Header");
  // Row 10 is first labelled "Table Item 3", as (9 - 3) / 2 = 3, and then becomes the footer, so
  // the footer label must be set after the loop.
  for (long row = 5; row <= 9; row += 2) {
    grid.SetText(0, row, "Section header");
    grid.SetText(0, row + 1, "Table Item " + std::to_string((row - 3) / 2));
  }
  grid.SetText(0, 10, "Footer text");
  return grid;
}

}  // namespace

TEST(TablePage, WritesHeadingsSectionsAndAlternatingItemRows) {
  TempFolder data;
  data.write(kSitePage + ".webs", "<webpage/>");
  platform::GridModel grid = tableGrid();
  grid.SetText(3, 4, "Name");
  grid.SetText(3, 5, "Week 1");
  grid.SetText(3, 6, "Ann");
  // The link is the page id followed by the page's name. The .webs file written above makes it a
  // site page, so the HTML names id.htm and opens it in the same frame.
  grid.setNote(4, 6, platform::CellNote{kSitePage + "Results page", ""});
  grid.SetText(4, 6, "Results");
  grid.SetText(3, 8, "Bob");
  grid.setNote(3, 8, platform::CellNote{"http://example.org/a", ""});
  // Text in column 4 alone makes section row 9 count as used, yet a section prints just column 3,
  // so an empty spanning row comes out. Row 7 has no text and is left out.
  grid.SetText(4, 9, "Cy");
  EXPECT_EQ(tableText(grid, data.path()),
            "<table width=100% border=1 cellspacing=0 cellpadding=3><tr><td class=a>Name<td class=a>&nbsp;"
            "<tr><td class=b colspan=2>Week 1"
            "<tr><td class=d>Ann<td class=d><a target=_self href= \"" +
                kSitePage +
                ".htm\">Results"
                "<tr><td class=c><a target=_blank href= \"http://example.org/a\">Bob<td class=c>&nbsp;"
                "<tr><td class=b colspan=2>"
                "</table>");
}

TEST(TablePage, ALinkNamesASitePageOnlyWhenItStartsWithAPageIdThatHasAFile) {
  TempFolder data;
  data.write("{../../aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa}.webs", "");
  // The first link has a well-formed id but no .webs file; the second has path parts in place of
  // an id. Both must come out unchanged, as outside addresses.
  const std::string cases[] = {kSitePage + "Name", "{../../aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa}"};
  for (const std::string& link : cases) {
    platform::GridModel grid = tableGrid();
    grid.SetText(3, 6, "x");
    grid.setNote(3, 6, platform::CellNote{link, ""});
    EXPECT_NE(tableText(grid, data.path()).find("<a target=_blank href= \"" + link + "\">"), std::string::npos) << link;
  }
}

TEST(TablePage, StopsAtTheFirstHiddenRowAndFillsTheTemplate) {
  TempFolder data;
  platform::GridModel grid = tableGrid();
  grid.SetText(3, 1, "Fixtures");
  grid.SetText(3, 3, "Read <this>\r\n\r\n");
  grid.SetText(3, 6, "Ann");
  // Hiding row 7 ends the table there, so row 8 is left out although it has text; the footer in
  // row 10 is still written, below the table.
  grid.SetRowHidden(7, true);
  grid.SetText(3, 8, "Hidden Bob");
  grid.SetText(3, 10, "Call joe@club.com");
  const std::string page =
      tablePageText(grid,
                    "<!--PageTitle<h1><PageTitle></h1>PageTitle--><!--PageSubTitle<PageSubTitle>PageSubTitle-->"
                    "<!--PageHeader--><!--TableText--><!--PageFooter-->",
                    data.path());
  // Building also changes the grid: the header's trailing line breaks are cut in the cell itself.
  EXPECT_EQ(grid.Text(3, 3), "Read <this>");
  EXPECT_EQ(page, "<h1>Fixtures</h1><!--PageSubTitle<PageSubTitle>PageSubTitle-->" + greenBox("Read &lt;this&gt;") +
                      "<table width=100% border=1 cellspacing=0 cellpadding=3><tr><td class=d>Ann<td class=d>&nbsp;"
                      "</table>" +
                      greenBox("Call <a href=\"mailto:joe@club.com\">joe@club.com</a>"));
}

}  // namespace kr::designer
