/*
 * Checks how a grid becomes a compact web page, from the saved grid file through the HTML
 * conversion to the compressed text. The fixture saves a grid in a temporary folder, converts it
 * and, where a test wants it, compresses the result into working.htm. Conversion sets the line and
 * wrap boxes from the sheet, and compression then reads them, so a test that wants other values
 * sets them between the two. The picture and class counters are passed by reference and run on
 * over several parts of one page. Smaller tests call the helpers for style rules, tags, links and
 * blanks directly.
 */
#include "services/htmlpage/HTMLCompress.h"

#include <gtest/gtest.h>

#include "services/htmlpage/CellLink.h"
#include "services/htmlpage/HtmlTokens.h"
#include "services/htmlpage/SqueezeSpaces.h"
#include "services/htmlpage/StyleSheetBuild.h"
#include "platform/grid/GridFile.h"
#include "platform/runtime/BasicText.h"
#include "support/TempFolder.h"

namespace kr::services {
namespace {

using kr::testing::TempFolder;
using platform::CellStyle;
using platform::GridModel;
using platform::GridRange;

// Moves on by one character after a hit, so overlapping hits count too: "aa" is found twice in
// "aaa".
std::size_t count(const std::string& text, const std::string& token) {
  std::size_t n = 0;
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + 1)) ++n;
  return n;
}

// A sheet without headers, in Arial 8 black on white.
GridModel sheet(long cols, long rows) {
  GridModel grid(cols, rows);
  grid.SetDisplayColHeaders(false);
  grid.SetDisplayRowHeaders(false);
  return grid;
}

class HTMLCompressTest : public ::testing::Test {
 protected:
  TempFolder folder;
  HTMLCompress compress;
  // Kept over several convert calls in a test, so the parts of a page share one run of picture
  // numbers.
  long pictures = 0;

  std::filesystem::path convert(const GridModel& grid, const std::string& extension = ".ssb") {
    // EXPECT and not ASSERT, because ASSERT returns without a value and so does not compile in a
    // function that returns one.
    EXPECT_TRUE(platform::saveGridFile(grid, folder / ("working" + extension)).ok);
    return compress.FileConvertSStoHTM(folder.path(), "working", extension, pictures);
  }
  // Converts and compresses with standard compression; the file's text.
  std::string page(const GridModel& grid, long& classes) {
    // `classes` is read as well as written: compression names its first new class after the count
    // passed in. An empty text tells the caller that the conversion failed.
    if (convert(grid).empty()) return "";
    compress.StandardCompressionCheck = true;
    EXPECT_TRUE(compress.CompressHTMLFile(classes));
    return TempFolder::read(folder / "working.htm");
  }
};

// One letter covers 1 to 26 and two letters the next 26 * 26 = 676, up to 702, so 703 is the first
// with three. 53 is 26 + 26 + 1 and so starts the "b" pairs.
TEST(StyleSheetBuild, ClassNamesRunThroughOneTwoAndThreeLetters) {
  const std::pair<long, const char*> cases[] = {{1, "a"},   {26, "z"},   {27, "aa"},  {52, "az"},
                                                {53, "ba"}, {702, "zz"}, {703, "aaa"}};
  for (const auto& [n, name] : cases) EXPECT_EQ(StyleClassName(n), name) << n;
}

TEST(StyleSheetBuild, RulesFromAttributeTexts) {
  // Font size 2 becomes 10pt and 5 becomes 18pt, while 11 is taken as points. Attribute names
  // match in either letter case and alignments come out in capitals. An absent height, size or
  // alignment leaves its value empty, but an absent colour drops the whole property. The nowrap
  // property appears only when wrapping is off.
  struct Case {
    const char* attributes;
    bool wrap;
    const char* rule;
  } cases[] = {
      {" HEIGHT=17 ALIGN=LEFT VALIGN=TOP BGCOLOR=\"#FFFFFF\"><FONT SIZE=2 FACE=\"Arial\" COLOR=\"#000000\">", false,
       ".a {height:17;font-family:Arial;font-size:10pt;text-align:LEFT;vertical-align:TOP;background:#FFFFFF;"
       "color:#000000;white-space:nowrap;}\r\n"},
      {" valign=bottom align=right><font size=5 face=\"Times New Roman\" color=\"#FF0000\">", true,
       ".a {height:;font-family:Times New Roman;font-size:18pt;text-align:RIGHT;vertical-align:BOTTOM;"
       "color:#FF0000;}\r\n"},
      {" ALIGN=CENTER VALIGN=MIDDLE><FONT SIZE=11 FACE=\"Arial\">", true,
       ".a {height:;font-family:Arial;font-size:11pt;text-align:CENTER;vertical-align:MIDDLE;}\r\n"},
      {"><FONT FACE=\"Arial\">", true, ".a {height:;font-family:Arial;font-size:pt;text-align:;vertical-align:;}\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(StyleSheetBuild(c.attributes, 1, c.wrap), c.rule) << c.attributes;
}

TEST(HtmlTokens, GetTextToMoveStopsAtABlankOrTheTagsEnd) {
  std::size_t at = 0;
  EXPECT_EQ(services::GetTextToMove("<TABLE BORDER=1 rules=ALL>", " RULES=", at), " rules=ALL");
  // `at` goes in as the start of the search and comes back as the place of the hit: "<TABLE" takes
  // 6 characters and " BORDER=1" takes 9, so the blank before "rules" is at 15. It is set to 0
  // before each new text, because a search without a hit leaves npos in it.
  EXPECT_EQ(at, 15u);
  at = 0;
  EXPECT_EQ(services::GetTextToMove("<TD WIDTH=80>", " WIDTH=", at), " WIDTH=80");
  at = 0;
  EXPECT_EQ(services::GetTextToMove("<TD>", " WIDTH=", at), "");
  EXPECT_EQ(at, std::string::npos);
  EXPECT_EQ(services::replaceAllNoCase("a<td>b<TD>", "<TD>", "|"), "a|b|");
}

TEST_F(HTMLCompressTest, AMissingPartGivesNoPathAndWritesNothing) {
  EXPECT_TRUE(compress.FileConvertSStoHTM(folder.path(), "working", ".ssh", pictures).empty());
  // This part exists but holds no grid, unlike the first one, which is not there at all; both must
  // end without a page.
  folder.write("working.sst", "not a grid");
  EXPECT_TRUE(compress.FileConvertSStoHTM(folder.path(), "working", ".sst", pictures).empty());
  EXPECT_FALSE(std::filesystem::exists(folder / "working.htm"));
}

TEST_F(HTMLCompressTest, ConversionSetsTheBoxesFromTheSheetAndEscapesTextsOnce) {
  GridModel grid = sheet(3, 2);
  grid.SetText(1, 1, "<b>");
  grid.SetText(2, 1, "AT&T width=5");
  grid.SetText(3, 1, "one\r\ntwo");
  grid.SetText(1, 2, platform::Chr(255));
  grid.SetGridShowHoriz(true);
  grid.SetGridShowVert(false);
  grid.setTextWrap(false);
  // Set against the sheet's own setting, so finding it false later shows that the conversion wrote
  // it.
  compress.AllowWrapCheck = true;
  ASSERT_EQ(convert(grid), folder / "working.htm");
  EXPECT_TRUE(compress.ShowHorizontalLinesCheck);
  EXPECT_FALSE(compress.ShowVerticalLinesCheck);
  EXPECT_FALSE(compress.AllowWrapCheck);
  const std::string& html = compress.workingText();
  EXPECT_NE(html.find(">&lt;b&gt;</FONT>"), std::string::npos);
  // With "=" written as &#61;, cell text cannot be taken for an attribute by a search for "
  // WIDTH=" in either letter case.
  EXPECT_NE(html.find(">AT&amp;T width&#61;5</FONT>"), std::string::npos);
  EXPECT_NE(html.find(">one<br>two</FONT>"), std::string::npos);
  EXPECT_EQ(count(html, platform::Chr(255)), 0u);
}

TEST(CellLink, AddressesOfUrlFormulasBecomeLinks) {
  const struct {
    const char* formula;
    const char* html;
  } cases[] = {
      {R"f(URL("{0A1B}.htm","News"))f", R"f(<A HREF="{0A1B}.htm">x</A>)f"},
      {R"f(URL("https://club.example/?a=1&b=2","Site"))f",
       R"f(<A HREF="https://club.example/?a&#61;1&amp;b&#61;2">x</A>)f"},
      {R"f(url("club.example/say ""hi""","Q"))f", R"f(<A HREF="http://club.example/say%20&quot;hi&quot;">x</A>)f"},
      {R"f(URL("mailto:pro@club.example","Mail"))f", R"f(<A HREF="mailto:pro@club.example">x</A>)f"},
      {R"f(URL("javascript:alert(1)","Bad"))f", "x"},
      {R"f(URL("unterminated)f", "x"},
      {"SUM(A1:A3)", "x"},
      {"", "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(linkedCellHtml(cellLinkAddress(c.formula), "x"), c.html) << c.formula;
}

TEST_F(HTMLCompressTest, LinkedCellsAreWrittenAsLinks) {
  GridModel grid = sheet(2, 1);
  grid.SetText(1, 1, "Results & more");
  // The link's address comes from the formula, the second of the two texts, and the cell's own
  // text is escaped inside the link.
  grid.setNote(1, 1, {"{0A1B} - Results", R"f(URL("{0A1B}.htm","Results & more"))f"});
  grid.SetText(2, 1, "Federation");
  grid.setNote(2, 1, {"www.golf.example", R"f(URL("http://www.golf.example","Federation"))f"});
  long classes = 0;
  const std::string html = page(grid, classes);
  EXPECT_NE(html.find(R"f(<A HREF="{0A1B}.htm">Results &amp; more</A>)f"), std::string::npos) << html;
  EXPECT_NE(html.find(R"f(<A HREF="http://www.golf.example">Federation</A>)f"), std::string::npos) << html;
}

TEST_F(HTMLCompressTest, CheckBoxesNarrowAndTrailingHiddenColumns) {
  GridModel grid = sheet(5, 2);
  grid.applyStyle(GridRange::cols(1, 1), [](CellStyle& s) { s.type = platform::CellType::CheckBox; });
  grid.SetText(1, 1, "1");
  grid.SetText(1, 2, "0");
  grid.SetText(2, 1, "narrow");
  // Column 2 has no width, 4 is hidden and 5 has no width at the end, so columns 1 and 3 remain:
  // two rows of two make the 4 cells counted below.
  grid.SetColWidth(2, 0);
  grid.SetText(3, 1, "shown");
  grid.SetText(4, 1, "hidden at the end");
  grid.SetColHidden(4, true);
  grid.SetColWidth(5, 0);
  convert(grid);
  const std::string& html = compress.workingText();
  const std::string nbsp = platform::Chr(160);
  EXPECT_NE(html.find("ALIGN=CENTER"), std::string::npos);
  // Character 215 is the multiplication sign that marks a ticked box; an unticked one is filled
  // with four no-break spaces.
  EXPECT_NE(html.find(">[ " + platform::Chr(215) + " ]</FONT>"), std::string::npos);
  EXPECT_NE(html.find(">[" + nbsp + nbsp + nbsp + nbsp + "]</FONT>"), std::string::npos);
  EXPECT_EQ(html.find("narrow"), std::string::npos);
  EXPECT_EQ(html.find("hidden"), std::string::npos);
  EXPECT_EQ(count(html, "<TD "), 4u);
}

TEST_F(HTMLCompressTest, AllOptionsClearOnlyRewriteRulesBorderAndOwnLinks) {
  compress.setWorking(folder / "page.htm", "<TABLE BORDER=1 RULES=ALL>\r\n<TR>\r\n<TD>http://{abc}.htm \r\n");
  long classes = 5;
  EXPECT_TRUE(compress.CompressHTMLFile(classes));
  EXPECT_EQ(classes, 5);
  EXPECT_EQ(TempFolder::read(folder / "page.htm"), "<TABLE BORDER=0 RULES=NONE>\r\n<TR>\r\n<TD>{abc}.htm \r\n\r\n");
}

TEST_F(HTMLCompressTest, GridLineBoxesSetRulesAndBorder) {
  struct Case {
    bool vertical, horizontal;
    const char* table;
  } cases[] = {{true, true, "BORDER=1 RULES=ALL "},
               {true, false, "BORDER=1 RULES=COLS "},
               {false, true, "BORDER=1 RULES=ROWS "},
               {false, false, "BORDER=0 RULES=NONE "}};
  // Vertical lines alone give COLS and horizontal ones ROWS; the border goes to 0 only when both
  // are off. A new object each round keeps the boxes of one case out of the next.
  for (const Case& c : cases) {
    HTMLCompress options;
    options.ShowVerticalLinesCheck = c.vertical;
    options.ShowHorizontalLinesCheck = c.horizontal;
    long classes = 0;
    EXPECT_NE(options.compressText("<TABLE BORDER=0 RULES=NONE CELLSPACING=0>", classes).find(c.table),
              std::string::npos)
        << c.table;
  }
}

TEST_F(HTMLCompressTest, StandardCompressionMakesOneClassPerAttributeTextAndKeepsWidths) {
  GridModel grid = sheet(2, 3);
  // 15 units make one pixel: 1500 becomes width=100 and 750 becomes width=50.
  grid.SetColWidth(1, 1500);
  grid.SetColWidth(2, 750);
  for (long r = 1; r <= 3; ++r) {
    grid.SetText(1, r, "Name " + std::to_string(r));
    grid.SetText(2, r, std::to_string(70 + r));
  }
  // The second column's alignment gives it another attribute text, so the six cells need just two
  // classes, a and b.
  grid.applyStyle(GridRange::cols(2, 2), [](CellStyle& s) {
    s.hAlign = platform::HAlign::Right;
    s.vAlign = platform::VAlign::Bottom;
  });
  long classes = 0;
  const std::string html = page(grid, classes);
  EXPECT_EQ(classes, 2);
  EXPECT_TRUE(html.starts_with("<head>\r\n<style>\r\n<!--\r\n.a {"));
  EXPECT_NE(html.find(".b {height:17;font-family:Arial;font-size:8pt;text-align:RIGHT;vertical-align:BOTTOM;"
                      "color:#000000;}\r\n-->\r\n</style>\r\n</head>\r\n<CENTER>"),
            std::string::npos);
  EXPECT_EQ(html.find("<stylesheet>"), std::string::npos);
  EXPECT_EQ(html.find("WIDTH="), std::string::npos);
  // The width stands in the first row only; in the second row the same class is written without
  // it.
  EXPECT_NE(
      html.find("<TR>\r\n<TD class=a width=100>Name 1\r\n<TD class=b width=50>71\r\n<TR>\r\n<TD class=a>Name 2\r\n"),
      std::string::npos);
  EXPECT_EQ(count(html, "</TD>") + count(html, "</FONT>") + count(html, "</TR>"), 0u);
  EXPECT_TRUE(html.ends_with("</TABLE>\r\n</CENTER>\r\n"));
}

TEST_F(HTMLCompressTest, ClassesContinueAcrossThePartsOfAPage) {
  GridModel header = sheet(3, 1);
  for (long c = 1; c <= 3; ++c) {
    header.SetText(c, 1, "x");
    // Sizes 10, 12 and 14 make three attribute texts and so classes a to c.
    header.applyStyle(GridRange::cell(c, 1), [c](CellStyle& s) { s.font.size = 8 + 2 * c; });
  }
  long classes = 0;
  page(header, classes);
  EXPECT_EQ(classes, 3);
  GridModel title = sheet(1, 1);
  title.SetText(1, 1, "Title");
  // The count is still 3, so the title's class is the fourth, d. Starting again at a would clash
  // with the header's class on the same page.
  EXPECT_NE(page(title, classes).find("<TD class=d width=80>Title"), std::string::npos);
  classes = 26;
  EXPECT_NE(page(title, classes).find(".aa {"), std::string::npos);
}

TEST_F(HTMLCompressTest, EmptyCellsKeepAClassOnlyWithABackground) {
  GridModel grid = sheet(2, 3);
  grid.SetText(1, 1, "a");
  // Class a belongs to the cell with text, so this background gets b and keeps it although the
  // cell is empty.
  grid.applyStyle(GridRange::cell(2, 2), [](CellStyle& s) { s.backColour = 0xC0FFC0; });
  long classes = 0;
  const std::string html = page(grid, classes);
  // Row 2's first cell is empty without background, its second has one; row 3 is all empty.
  EXPECT_NE(html.find("<TR>\r\n<TD>\r\n<TD class=b>\r\n"), std::string::npos);
  // A row with neither text nor background gets a no-break space in its first cell.
  EXPECT_NE(html.find("<TR>\r\n<TD>&nbsp;\r\n<TD>\r\n</TABLE>"), std::string::npos);
}

TEST_F(HTMLCompressTest, AllGridLinesKeepNoBreakSpacesAndFillBlankLineEnds) {
  // The line ends in a no-break space and a blank. With all grid lines the first is kept and the
  // second becomes another one; without lines both go.
  const std::string text = "<TABLE BORDER=0 RULES=NONE>\r\n<TR>\r\n<TD WIDTH=10><FONT SIZE=2>&nbsp; \r\n</TR>\r\n";
  for (bool all : {true, false}) {
    HTMLCompress options;
    options.StandardCompressionCheck = true;
    options.ShowVerticalLinesCheck = options.ShowHorizontalLinesCheck = all;
    long classes = 0;
    const std::string html = options.compressText(text, classes);
    EXPECT_NE(html.find(all ? "<TD class=a width=10>&nbsp;&nbsp;\r\n" : "<TD class=a width=10>\r\n"), std::string::npos)
        << html;
  }
}

// A search that finds the same unfinished tag again and again would hang here instead of failing.
// In the second text the font tag closes on the next line, so that cell is left as it was, without
// a class.
TEST_F(HTMLCompressTest, MalformedTextsStillEnd) {
  struct Case {
    const char* name;
    std::string text;
    const char* kept;
  } cases[] = {
      {"width token at the end", "<TABLE>\r\n<TR>\r\n<TD WIDTH=10><FONT SIZE=2>x\r\n</TR>\r\n<TD WIDTH=20",
       "<TD class=a width=10>x\r\n"},
      {"font tag closed on a later line", "<TR>\r\n<TD ALIGN=LEFT><FONT SIZE=2\r\nFACE=\"Arial\">x\r\n</TR>\r\n",
       "<TD ALIGN=LEFT><FONT SIZE=2\r\n"},
  };
  for (const Case& c : cases) {
    HTMLCompress options;
    options.StandardCompressionCheck = true;
    long classes = 0;
    EXPECT_NE(options.compressText(c.text, classes).find(c.kept), std::string::npos) << c.name;
  }
}

TEST_F(HTMLCompressTest, FullCompressionSqueezesBlanksAndLineBreaks) {
  GridModel grid = sheet(1, 1);
  grid.SetText(1, 1, "a     b");
  ASSERT_FALSE(convert(grid).empty());
  compress.StandardCompressionCheck = true;
  compress.FullCompressionCheck = true;
  long classes = 0;
  ASSERT_TRUE(compress.CompressHTMLFile(classes));
  const std::string html = TempFolder::read(folder / "working.htm");
  EXPECT_EQ(count(html, "\r\n"), 1u);  // the one after the text
  // Five blanks became one, and the table's end follows the text with no line break between.
  EXPECT_NE(html.find(">a b</TABLE>"), std::string::npos);
}

TEST_F(HTMLCompressTest, PicturesAreNumberedBesideThePageAcrossItsPartsAndTheOriginalsKept) {
  TempFolder album;
  album.write("logo.gif", "GIF89a");
  GridModel grid = sheet(1, 1);
  grid.applyStyle(GridRange::cell(1, 1), [&](CellStyle& s) {
    s.type = platform::CellType::Picture;
    s.picture = (album / "logo.gif").string();
  });
  // The header part uses number 01 and the body goes on with 02, though both show the same
  // picture. The bytes are copied unchanged, so the .jpg files still hold GIF data.
  convert(grid, ".ssh");
  EXPECT_NE(compress.workingText().find("<IMG SRC=\"working01.jpg\">"), std::string::npos);
  convert(grid, ".ssb");
  EXPECT_NE(compress.workingText().find("<IMG SRC=\"working02.jpg\">"), std::string::npos);
  EXPECT_EQ(pictures, 2);
  EXPECT_EQ(TempFolder::read(folder / "working01.jpg"), "GIF89a");
  EXPECT_EQ(TempFolder::read(folder / "working02.jpg"), "GIF89a");
  EXPECT_TRUE(std::filesystem::exists(album / "logo.gif"));
}

// The function gives two results: the argument keeps its line breaks and has its blanks squeezed,
// while the returned text loses the breaks as well. Nothing replaces a break, so "b" and "c" join.
// Blanks on both sides of a break stay, which is why two stand between x and y.
TEST(SqueezeSpaces, RunsOfBlanksBecomeOneAndLineBreaksGo) {
  std::string text = "a     b\r\nc";
  EXPECT_EQ(SqueezeSpaces(text), "a bc");
  EXPECT_EQ(text, "a b\r\nc");
  std::string plain = "  x  \r\n\r\n  y ";
  EXPECT_EQ(SqueezeSpaces(plain), " x  y ");
  EXPECT_EQ(plain, " x \r\n\r\n y ");
}

}  // namespace
}  // namespace kr::services
