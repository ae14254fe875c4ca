/*
 * Exports small grids to files and reads them back, so that the HTML, tab text and spreadsheet
 * results are judged by what lies on disk. The tests that write files share one sample grid, whose
 * last two columns are hidden, and compare the output with its visible cells. The ending of the
 * file name alone picks the format, and a name without a known ending must leave no file behind.
 * The page test also compares the caller's grid before and after, because the export takes out
 * columns and rewrites cells for the page.
 */
#include "reports/printing/GridFileExport.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "support/TempFolder.h"
#include "support/ZipEntry.h"

using namespace kr::reports;
using kr::platform::CellStyle;
using kr::platform::CellType;
using kr::platform::GridModel;
using kr::platform::GridRange;
using kr::testing::TempFolder;
using kr::testing::zipEntry;

namespace {
// Name | Paid (check box) | Note | (hidden) | (hidden); two rows.
GridModel listGrid() {
  GridModel grid(5, 2);
  grid.SetDisplayRowHeaders(false);
  grid.SetText(1, 0, "Name");
  grid.SetText(2, 0, "Paid");
  grid.SetText(3, 0, "Note");
  // The cells of column 2 store "1" and "0" but are shown as check boxes, so HTML has to draw a
  // mark where tab text keeps the digit.
  grid.applyStyle(GridRange::cols(2, 2), [](CellStyle& s) { s.type = CellType::CheckBox; });
  grid.applyStyle(GridRange::all(), [](CellStyle& s) { s.locked = true; });
  grid.SetText(1, 1, "Smith & Sons");
  grid.SetText(2, 1, "1");
  grid.SetText(3, 1, "a < b");
  grid.SetText(1, 2, "Jones");
  grid.SetText(2, 2, "0");
  // Column 4 is hidden below, so this word in an exported page would mean that hidden data got
  // out.
  grid.SetText(4, 1, "secret");
  grid.SetColHidden(4, true);
  grid.SetColHidden(5, true);
  return grid;
}

// Returns the td contents in page order, still escaped. The pattern admits no tag but <br> inside
// a cell, so a cell with other markup drops out of the list and the comparison or count in the
// test fails.
std::vector<std::string> htmlCells(const std::string& html) {
  std::vector<std::string> cells;
  const std::regex cell("<td[^>]*>([^<]*(?:<br>[^<]*)*)</td>");
  for (std::sregex_iterator c(html.begin(), html.end(), cell), end; c != end; ++c) cells.push_back((*c)[1]);
  return cells;
}
}  // namespace

TEST(GridFileExportTest, FormatFollowsTheNamesEnding) {
  // Case is ignored, and the dot must belong to the last part of the path: "dir.txt/list" has no
  // ending.
  const std::pair<const char*, ExportFormat> cases[] = {
      {"GolfList.xls", ExportFormat::Spreadsheet},
      {"a.XLSX", ExportFormat::Spreadsheet},
      {"page.htm", ExportFormat::Html},
      {"page.Html", ExportFormat::Html},
      {"list.TXT", ExportFormat::TabText},
      {"list.csv", ExportFormat::None},
      {"GolfList", ExportFormat::None},
      {"dir.txt/list", ExportFormat::None},
  };
  for (const auto& [name, format] : cases) EXPECT_EQ(exportFormatOf(name), format) << name;
}

TEST(GridFileExportTest, HtmlCellTransformation) {
  CellStyle check;
  check.type = CellType::CheckBox;
  const CellStyle text;
  const std::string nbsp4 = "\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0";
  // The table holds references to the two styles, so they have to outlive it. Any non-zero number
  // ticks the box, as "-1" shows, and an empty text counts as unticked. A lone U+00FF turns into
  // nothing while two of them stay. Markup and line ends pass through unchanged here, since
  // escaping belongs to the writing of the page.
  const struct {
    const CellStyle& style;
    std::string in, out;
  } cases[] = {
      {check, "1", "[ \xC3\x97 ]"},   {check, "-1", "[ \xC3\x97 ]"}, {check, "0", "[" + nbsp4 + "]"},
      {check, "", "[" + nbsp4 + "]"}, {text, "\xC3\xBF", ""},        {text, "\xC3\xBF\xC3\xBF", "\xC3\xBF\xC3\xBF"},
      {text, "   ", "   "},           {text, "a\r\nb", "a\r\nb"},    {text, "<i>", "<i>"},
  };
  for (const auto& c : cases) EXPECT_EQ(htmlExportText(c.style, c.in), c.out) << c.in;
}

TEST(GridFileExportTest, HtmlPageEscapesAndWorksOnACopy) {
  TempFolder folder;
  GridModel grid = listGrid();
  grid.SetText(3, 2, "line 1\r\nline 2 \"q\"");
  grid.SetColWidth(3, 0);  // narrower than a twip: left out of the page
  // Taken after the edits above, so a difference found later can only come from the export.
  const GridModel before = grid;
  const auto file = folder / "GolfList.htm";
  ASSERT_TRUE(exportGridToFile(grid, file).ok);
  const std::string html = TempFolder::read(file);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  // With column 3 at width 0 and columns 4 and 5 hidden, two columns times three rows, header
  // included, give six cells.
  EXPECT_EQ(htmlCells(html), (std::vector<std::string>{"Name", "Paid", "Smith &amp; Sons", "[ \xC3\x97 ]", "Jones",
                                                       "[\xC2\xA0\xC2\xA0\xC2\xA0\xC2\xA0]"}));
  EXPECT_EQ(html.find("secret"), std::string::npos);
  // The caller's grid keeps its cells, protection, widths and columns; no scratch file is left.
  EXPECT_EQ(grid.MaxCols(), 5);
  EXPECT_TRUE(grid.Protect());
  EXPECT_EQ(grid.Text(2, 1), "1");
  EXPECT_EQ(grid.cellType(2, 1), CellType::CheckBox);
  EXPECT_FALSE(grid.ColHidden(3));
  EXPECT_EQ(kr::platform::gridToText(grid), kr::platform::gridToText(before));
  EXPECT_FALSE(std::filesystem::exists("temp.tmp"));

  // Once it has a width, column 3 is back: three columns times three rows make nine cells. Index 5
  // is therefore row 1, column 3, and index 8 is row 2, column 3.
  grid.SetColWidth(3, 900);
  ASSERT_TRUE(exportGridToFile(grid, file).ok);
  const auto cells = htmlCells(TempFolder::read(file));
  ASSERT_EQ(cells.size(), 9u);
  EXPECT_EQ(cells[5], "a &lt; b");
  EXPECT_EQ(cells[8], "line 1<br>line 2 &quot;q&quot;");
}

TEST(GridFileExportTest, TabTextAndSpreadsheetReadBack) {
  TempFolder folder;
  const GridModel grid = listGrid();
  const auto text = folder / "GolfList.txt";
  ASSERT_TRUE(exportGridToFile(grid, text).ok);
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(TempFolder::read(text));
  for (std::string line; std::getline(lines, line);) {
    // getline splits at the line feed only, so the carriage return of a CR LF line end would
    // otherwise stick to the last field.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    rows.push_back(fields);
  }
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Name", "Paid", "Note"}));
  // Text output keeps the raw values: the check box stays "1", and "&" and "<" are not escaped.
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Smith & Sons", "1", "a < b"}));

  for (const char* name : {"GolfList.xls", "GolfList.xlsx"}) {
    const auto book = folder / name;
    const auto result = exportGridToFile(grid, book);
    ASSERT_TRUE(result.ok) << result.message;
    // Both endings are opened as a zip package with the same entries, so ".xls" gets the same kind
    // of content as ".xlsx".
    const std::string sheet = zipEntry(book, "xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<c r=\"A1\""), std::string::npos) << name;
    // The header takes sheet row 1, which puts grid row 1, column 2 at B2. The check box is stored
    // as a boolean cell, not as text.
    EXPECT_TRUE(std::regex_search(sheet, std::regex("<c r=\"B2\"[^>]*t=\"b\"><v>1</v>"))) << sheet;
    EXPECT_EQ(sheet.find("<c r=\"D"), std::string::npos);  // trailing hidden columns are dropped
    EXPECT_NE(zipEntry(book, "xl/sharedStrings.xml").find("Smith &amp; Sons"), std::string::npos);
  }
}

TEST(GridFileExportTest, ANameOfNoKnownFormatWritesNothing) {
  TempFolder folder;
  EXPECT_FALSE(exportGridToFile(listGrid(), folder / "GolfList.csv").ok);
  EXPECT_FALSE(std::filesystem::exists(folder / "GolfList.csv"));
}
