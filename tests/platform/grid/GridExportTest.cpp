/*
 * Writes small grids to files as tab text, web pages and workbooks, then reads the files back and
 * compares what they hold. The helpers at the top undo each format: they split lines or match tags
 * with regular expressions, decode the escapes and hand back rows or cells by name. An exporter
 * reports its outcome in a result whose ok is checked before the file is opened. The HTML cells
 * tests compare raw text instead, because there the exact form of the output matters.
 */
#include "platform/grid/GridExport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

#include "platform/grid/GridTestData.h"
#include "support/ZipEntry.h"

using namespace kr::platform;
using namespace kr::platform::testing;

using kr::testing::zipEntry;

namespace {
// Binary reading keeps the line ends as written; a missing or empty file gives an empty string.
std::string readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A row counts once it is closed by a carriage return and line feed; text after the last line end
// is dropped. Empty fields in the middle are kept, but getline yields nothing after a tab that
// ends the line.
std::vector<std::vector<std::string>> parseTabText(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) break;
    std::vector<std::string> fields;
    std::stringstream line(text.substr(start, end - start));
    std::string field;
    while (std::getline(line, field, '\t')) fields.push_back(field);
    rows.push_back(fields);
    start = end + 2;
  }
  return rows;
}

// The line break tag goes first, before a text's own escaped tag can decode into one. The
// ampersand goes last, since one decoded early could join the letters behind it into a second
// entity. The search resumes behind each replacement, so the loop moves on even if the new text
// contains the old.
std::string htmlUnescape(std::string text) {
  const std::pair<std::string, std::string> entities[] = {
      {"<br>", "\n"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities)
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  return text;
}

// Rows of cell texts of the first table of the page, with each cell's opening tag.
struct HtmlCell {
  std::string tag, text;
};
std::vector<std::vector<HtmlCell>> parseHtmlTable(const std::string& html) {
  std::vector<std::vector<HtmlCell>> rows;
  // The dot of this regex grammar stops at line breaks, hence the class of blanks and non-blanks.
  // The lazy repeat ends a row at the first closing tag, where a greedy one would take the whole
  // table as one row.
  const std::regex rowPattern("<tr>([\\s\\S]*?)</tr>");
  // A cell's text may hold line break tags but no other tag, so an unescaped bracket in the output
  // makes the cell drop out of the row and the count go wrong.
  const std::regex cellPattern("<td([^>]*)>([^<]*(?:<br>[^<]*)*)</td>");
  for (std::sregex_iterator r(html.begin(), html.end(), rowPattern), end; r != end; ++r) {
    // The row is copied to a named string because the iterators below point into it and a
    // temporary would be gone.
    const std::string row = (*r)[1];
    std::vector<HtmlCell> cells;
    for (std::sregex_iterator c(row.begin(), row.end(), cellPattern); c != end; ++c)
      cells.push_back({(*c)[1], htmlUnescape((*c)[2])});
    rows.push_back(cells);
  }
  return rows;
}

// As in htmlUnescape the ampersand is decoded last; a line break needs no entry, being a plain
// character in the sheet.
std::string xmlUnescape(std::string text) {
  const std::pair<std::string, std::string> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [from, to] : entities)
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  return text;
}

// Cell reference ("B2") to its type attribute and value, shared strings resolved.
struct XlsxCell {
  std::string type, value;
};
std::map<std::string, XlsxCell> readXlsxCells(const std::filesystem::path& file) {
  // The shared strings are read first and kept in file order, because the cells name them by
  // position.
  std::vector<std::string> shared;
  const std::string strings = zipEntry(file, "xl/sharedStrings.xml");
  const std::regex stringPattern("<si><t[^>]*>([^<]*)</t></si>");
  for (std::sregex_iterator s(strings.begin(), strings.end(), stringPattern), end; s != end; ++s)
    shared.push_back(xmlUnescape((*s)[1]));
  std::map<std::string, XlsxCell> cells;
  const std::string sheet = zipEntry(file, "xl/worksheets/sheet1.xml");
  // The attributes are matched lazily, so the slash of a self-closing cell is left for the next
  // group. Such a cell, or one without a value element, gets an empty value.
  const std::regex cellPattern("<c r=\"([A-Z]+[0-9]+)\"([^>]*?)(/>|>(?:<v>([^<]*)</v>)?</c>)");
  const std::regex typePattern("t=\"([a-z]+)\"");
  for (std::sregex_iterator c(sheet.begin(), sheet.end(), cellPattern), end; c != end; ++c) {
    const std::string attributes = (*c)[2];
    std::smatch type;
    // A cell without a type attribute is a number, the default of the format.
    XlsxCell cell{std::regex_search(attributes, type, typePattern) ? type[1].str() : "n", (*c)[4]};
    if (cell.type == "s") cell.value = shared.at(std::stoul(cell.value));
    cells[(*c)[1]] = cell;
  }
  return cells;
}
}  // namespace

TEST(GridExport, TabTextHoldsVisibleCellsWithHeaders) {
  const auto file = tempFile("export.txt");
  ASSERT_TRUE(exportTabText(sampleGrid(), file).ok);
  const auto rows = parseTabText(readAll(file));
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Name", "Score", "Paid"}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Smith & Sons", "72", "1"}));
  // The line break inside the cell becomes a space, which keeps the grid row in one line; the
  // empty score still takes up its field.
  EXPECT_EQ(rows[3], (std::vector<std::string>{"Line one Line two", "", "1"}));
  EXPECT_EQ(rows[4][0], "O'Neil \"Ace\"");
}

TEST(GridExport, TabTextLeavesOutHiddenRowsAndShowsRowHeadersWhenShown) {
  GridModel grid = sampleGrid();
  grid.SetDisplayRowHeaders(true);
  grid.SetDisplayColHeaders(false);
  // With row 2 hidden and no column headers, rows 1, 3 and 4 are left, and they keep their own
  // numbers.
  grid.SetRowHidden(2, true);
  const auto file = tempFile("export2.txt");
  ASSERT_TRUE(exportTabText(grid, file).ok);
  const auto rows = parseTabText(readAll(file));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"0001", "Smith & Sons", "72", "1"}));
  EXPECT_EQ(rows[1][0], "0003");
  EXPECT_FALSE(exportTabText(grid, tempFile("no/such/folder/x.txt")).ok);
}

TEST(GridExport, HtmlEscapesTextsAndCarriesLooksAndSpans) {
  GridModel grid = sampleGrid();
  grid.applyStyle(GridRange::cell(1, 1), [](CellStyle& s) {
    s.font.bold = true;
    s.backColour = 0xC0FFC0;  // light green, &HBBGGRR
    s.hAlign = HAlign::Right;
  });
  ASSERT_TRUE(grid.addSpan({2, 4, 2, 1}));
  const auto file = tempFile("export.htm");
  ASSERT_TRUE(exportHtml(grid, file).ok);
  const std::string html = readAll(file);
  // The text's own brackets must be escaped, or a browser would take them for a tag and show the
  // name in bold.
  EXPECT_EQ(html.find("<b>Jones"), std::string::npos);
  EXPECT_NE(html.find("Smith &amp; Sons"), std::string::npos);
  const auto rows = parseHtmlTable(html);
  ASSERT_EQ(rows.size(), 5u);
  ASSERT_EQ(rows[0].size(), 3u);
  EXPECT_EQ(rows[0][2].text, "Paid");
  EXPECT_EQ(rows[1][0].text, "Smith & Sons");
  EXPECT_NE(rows[1][0].tag.find("font-weight:bold"), std::string::npos);
  EXPECT_NE(rows[1][0].tag.find("background-color:#C0FFC0"), std::string::npos);
  EXPECT_NE(rows[1][0].tag.find("text-align:right"), std::string::npos);
  EXPECT_EQ(rows[2][0].text, "<b>Jones</b>");
  EXPECT_EQ(rows[3][0].text, "Line one\nLine two");
  ASSERT_EQ(rows[4].size(), 2u);  // the span covers the check box of row 4
  EXPECT_NE(rows[4][1].tag.find("colspan=\"2\""), std::string::npos);
  EXPECT_EQ(rows[4][1].text, "75");
}

TEST(GridExport, XlsxSheetHoldsTextsNumbersAndCheckBoxes) {
  const auto file = tempFile("export.xlsx");
  const GridFileResult result = exportXlsx(sampleGrid(), file);
  ASSERT_TRUE(result.ok) << result.message;
  const auto cells = readXlsxCells(file);
  ASSERT_FALSE(cells.empty());
  // Row 1 of the sheet holds the headers, so grid row 1 is found in sheet row 2.
  EXPECT_EQ(cells.at("A1").value, "Name");
  EXPECT_EQ(cells.at("C1").value, "Paid");
  EXPECT_EQ(cells.count("D1"), 0u);  // hidden column
  EXPECT_EQ(cells.at("A2").value, "Smith & Sons");
  EXPECT_EQ(cells.at("B2").type, "n");
  EXPECT_EQ(cells.at("B2").value, "72");
  EXPECT_EQ(cells.at("C2").type, "b");
  EXPECT_EQ(cells.at("C2").value, "1");
  EXPECT_EQ(cells.at("C3").value, "0");
  EXPECT_EQ(cells.at("A3").value, "<b>Jones</b>");
  EXPECT_EQ(cells.at("A4").value, "Line one\nLine two");  // a cell line break in the sheet's form
  EXPECT_TRUE(cells.at("B4").value.empty());
  EXPECT_FALSE(exportXlsx(sampleGrid(), tempFile("no/such/folder/x.xlsx")).ok);
}

TEST(GridExport, PlainNumbersAreTheTextsThatStayTheSameAsNumbers) {
  // An empty optional marks what has to stay text: a plus, a leading zero, a trailing blank or a
  // bare point would be lost in a number, and sixteen digits exceed the fifteen that a spreadsheet
  // keeps.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"76", 0},     {"-3", 0},        {"12.00", 2}, {"0", 0},
      {"0.5", 1},    {"+2.00", {}},    {"01", {}},   {"0012", {}},
      {"", {}},      {" ", {}},        {"12.", {}},  {".5", {}},
      {"1,200", {}}, {"08:00 am", {}}, {"7 ", {}},   {"1234567890123456", {}},
  };
  for (const auto& [text, decimals] : cases) EXPECT_EQ(plainNumberDecimals(text), decimals) << '"' << text << '"';
}

// The sheet's cells are text cells; the workbook still holds its scores and handicaps as
// numbers (with the decimals shown), a plus handicap and a two-digit hole as they read, and
// cells of blanks empty.
TEST(GridExport, XlsxWritesPlainNumbersOfTextCellsAsNumbers) {
  GridModel grid(6, 1);
  grid.SetDisplayColHeaders(false);
  grid.SetDisplayRowHeaders(false);
  const char* texts[] = {"76", "12.00", "+2.00", "01", " ", "Ann"};
  for (long c = 1; c <= 6; ++c) grid.SetText(c, 1, texts[c - 1]);
  const auto file = tempFile("numbers.xlsx");
  ASSERT_TRUE(exportXlsx(grid, file).ok);
  const auto cells = readXlsxCells(file);
  EXPECT_EQ(cells.at("A1").type, "n");
  EXPECT_EQ(cells.at("A1").value, "76");
  EXPECT_EQ(cells.at("B1").type, "n");
  EXPECT_EQ(cells.at("B1").value, "12");
  // The value is stored as 12, and the number format brings back the two decimals of 12.00.
  EXPECT_NE(zipEntry(file, "xl/styles.xml").find("formatCode=\"0.00\""), std::string::npos);
  EXPECT_EQ(cells.at("C1").value, "+2.00");
  EXPECT_EQ(cells.at("C1").type, "s");
  EXPECT_EQ(cells.at("D1").value, "01");
  ASSERT_EQ(cells.count("E1"), 1u);
  EXPECT_EQ(cells.at("E1").type, "n");  // written blank: no value at all
  EXPECT_EQ(cells.at("E1").value, "");
  EXPECT_EQ(cells.at("F1").type, "s");
}

TEST(GridExport, XlsxRefusesATextTheSheetCannotHold) {
  GridModel grid = sampleGrid();
  // A cell of this format holds at most 32767 characters. The whole export fails and leaves no
  // file, rather than one with a shortened text.
  grid.SetText(1, 2, std::string(40000, 'x'));
  const auto file = tempFile("long.xlsx");
  const GridFileResult result = exportXlsx(grid, file);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("could not be written"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(file));
}

// The forms the web page conversion reads: one cell a line, rows closed by "</TR>" and a
// line break, RULES, BORDER and WIDTH attributes, colours in quotes, texts as they stand.
TEST(GridExport, HtmlCellsWritesOneCellALineInTheFormsThePageConversionReads) {
  GridModel grid(3, 2);
  grid.SetDisplayColHeaders(false);
  grid.SetDisplayRowHeaders(false);
  // Fifteen grid units make one pixel: 1200 gives 80, 600 gives 40 and a height of 255 gives 17.
  // The joined cell is 80 + 40 = 120 wide.
  grid.SetColWidth(1, 1200);
  grid.SetColWidth(2, 600);
  grid.SetRowHeight(1, 255);
  grid.SetText(1, 1, "&lt;b&gt;");
  grid.applyStyle(GridRange::cell(2, 1), [](CellStyle& s) {
    s.hAlign = HAlign::Right;
    s.vAlign = VAlign::Bottom;
    s.font = GridFont{"Times", 12, true, false, false, false};
    // Colours hold red in the lowest byte and the page wants it first, so 0x0000FF comes out as
    // #FF0000.
    s.foreColour = 0x0000FF;
    s.backColour = 0xC0FFC0;
  });
  grid.SetText(2, 1, "72");
  grid.SetColHidden(3, true);
  ASSERT_TRUE(grid.addSpan({1, 2, 2, 1}));
  grid.SetText(1, 2, "joined");
  grid.SetGridShowHoriz(false);
  const auto file = tempFile("cells.htm");
  ASSERT_TRUE(exportHtmlCells(grid, file, file.parent_path()).ok);
  EXPECT_EQ(readAll(file),
            "<TABLE BORDER=1 RULES=COLS CELLSPACING=0 CELLPADDING=1>\r\n"
            "<TR>\r\n"
            "<TD WIDTH=80 HEIGHT=17 ALIGN=LEFT VALIGN=TOP><FONT SIZE=1 FACE=\"Arial\" "
            "COLOR=\"#000000\">&lt;b&gt;</FONT></TD>\r\n"
            "<TD WIDTH=40 HEIGHT=17 ALIGN=RIGHT VALIGN=BOTTOM BGCOLOR=\"#C0FFC0\"><FONT SIZE=3 FACE=\"Times\" "
            "COLOR=\"#FF0000\"><B>72</B></FONT></TD>\r\n"
            "</TR>\r\n"
            "<TR>\r\n"
            "<TD WIDTH=120 HEIGHT=17 ALIGN=LEFT VALIGN=TOP COLSPAN=2><FONT SIZE=1 FACE=\"Arial\" "
            "COLOR=\"#000000\">joined</FONT></TD>\r\n"
            "</TR>\r\n"
            "</TABLE>\r\n");
}

TEST(GridExport, HtmlCellsRulesFontSizesAndPictures) {
  // The cases cover both kinds of grid lines, one kind, and none, where the border goes to 0 as
  // well.
  struct Case {
    bool horizontal, vertical;
    const char* table;
  } rules[] = {{true, true, "<TABLE BORDER=1 RULES=ALL "},
               {true, false, "<TABLE BORDER=1 RULES=ROWS "},
               {false, false, "<TABLE BORDER=0 RULES=NONE "}};
  for (const Case& c : rules) {
    GridModel grid(1, 1);
    grid.SetGridShowHoriz(c.horizontal);
    grid.SetGridShowVert(c.vertical);
    const auto file = tempFile("rules.htm");
    ASSERT_TRUE(exportHtmlCells(grid, file, file.parent_path()).ok);
    EXPECT_TRUE(readAll(file).starts_with(c.table)) << c.table;
  }
  // Some point sizes have a step on the page's scale of 1 to 7, such as 10 with step 2; others are
  // written as whole points, 9 as 9 and 11.4 as 11. The blank behind the digits keeps SIZE=1 from
  // matching SIZE=11.
  const std::pair<double, const char*> sizes[] = {{6, "SIZE=1 "},  {8, "SIZE=1 "},  {9, "SIZE=9 "},
                                                  {10, "SIZE=2 "}, {36, "SIZE=7 "}, {11.4, "SIZE=11 "}};
  for (const auto& [points, expected] : sizes) {
    GridModel grid(1, 1);
    grid.applyStyle(GridRange::cell(1, 1), [points](CellStyle& s) { s.font.size = points; });
    const auto file = tempFile("size.htm");
    ASSERT_TRUE(exportHtmlCells(grid, file, file.parent_path()).ok);
    EXPECT_NE(readAll(file).find(std::string("<FONT ") + expected), std::string::npos) << points;
  }
  GridModel grid(1, 1);
  grid.SetDisplayColHeaders(false);
  grid.SetDisplayRowHeaders(false);
  grid.applyStyle(GridRange::cell(1, 1), [](CellStyle& s) {
    s.type = CellType::Picture;
    s.picture = "logo.gif";
  });
  const auto file = tempFile("picture.htm");
  // The folder given here and the file name in the cell are joined into the picture's address.
  ASSERT_TRUE(exportHtmlCells(grid, file, "/club/pictures").ok);
  EXPECT_NE(readAll(file).find("><IMG SRC=\"file:///club/pictures/logo.gif\"></FONT></TD>\r\n"), std::string::npos);
}
