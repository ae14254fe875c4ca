/*
 * Checks the reading of .xls workbooks at three levels: the formatting of a single number, a whole
 * file read into a sheet, and the extraction of a named stream from its container. Most whole-file
 * tests build a workbook in memory with XlsFileWriter, save its bytes in a temporary folder and
 * read them back, so writer and reader must agree on the format. A fixture workbook and refused or
 * damaged inputs complete them.
 */
#include "sheeteditor/xlsreader/XlsFileReader.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "sheeteditor/XlsFileWriter.h"
#include "sheeteditor/xlsreader/CellNumberFormat.h"
#include "sheeteditor/xlsreader/CompoundFile.h"

namespace kr::sheeteditor {
namespace {

using testing::XlsFileWriter;

const XlsCell* cellAt(const XlsSheet& sheet, long row, long col) {
  for (const XlsCell& cell : sheet.cells)
    if (cell.row == row && cell.col == col) return &cell;
  return nullptr;
}

TEST(CellNumberFormatTest, NumbersAndDatesAsTheFileShowsThem) {
  struct Case {
    double value;
    const char* code;
    bool date1904;
    const char* shown;
  };
  // Serial 45000 is 15 March 2023 and its fraction is the time of day: .75 of 24 hours gives
  // 18:00. The second section of a code takes negatives without a minus sign, so -3 becomes (3).
  // Fraction and exponent codes are expected to fall back to the plain number, as 1.5 does for "#
  // ?/?".
  const Case cases[] = {
      {12, "General", false, "12"},
      {71.5, "General", false, "71.5"},
      {1234.5, "#,##0.00", false, "1,234.50"},
      {0.25, "0%", false, "25%"},
      {-3, "0;(0)", false, "(3)"},
      {-1234, "#,##0_);[Red](#,##0)", false, "(1,234)"},
      {3.5, "\"Score \"0.0", false, "Score 3.5"},
      {45000, "d-mmm-yy", false, "15-Mar-23"},
      {45000, "[$-409]mmmm d, yyyy;@", false, "March 15, 2023"},
      {45000, "dd/mm/yyyy", false, "15/03/2023"},
      {45000.75, "m/d/yyyy h:mm", false, "3/15/2023 18:00"},
      {0.5, "h:mm AM/PM", false, "12:00 PM"},
      {43538, "d-mmm-yy", true, "15-Mar-23"},
      {1.5, "# ?/?", false, "1.5"},
      {12345.678, "0.00E+00", false, "12345.678"},
      {7, "@", false, "7"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formatCellNumber(c.value, c.code, c.date1904), c.shown) << c.value << " " << c.code;
}

class XlsFileReaderTest : public ::testing::Test {
 protected:
  XlsFileRead read(const XlsFileWriter& workbook) { return readXlsFile(folder.write("book.xls", workbook.bytes())); }
  kr::testing::TempFolder folder;
};

TEST_F(XlsFileReaderTest, CellsKeepTheirLookFormatsAndFormulaResults) {
  XlsFileWriter book;
  const std::uint16_t boldRed = book.addFont({.bold = true, .colour = 10});
  const std::uint16_t italicStruck = book.addFont({.italic = true, .underline = true, .strikeout = true});
  book.addFormat(164, "dd/mm/yyyy");
  const std::uint16_t heading = book.addLook({.font = boldRed, .align = 2, .fill = 13});
  const std::uint16_t money = book.addLook({.format = 4, .align = 3});
  const std::uint16_t day = book.addLook({.format = 164});
  const std::uint16_t shortDay = book.addLook({.font = italicStruck, .format = 15});
  // The writer counts rows and columns from 0 and the sheet from 1, so the text written at 0, 0 is
  // expected at 1, 1.
  book.text(0, 0, "Player", heading);
  book.number(1, 0, 1234.5, money);
  book.rk(1, 1, 45000, day);
  book.number(1, 2, 45000, shortDay);
  book.formula(2, 0, 42);
  book.textFormula(2, 1, "Done");
  // A cell without a value must still come back, with empty text, because its look carries
  // alignment and fill.
  book.blank(2, 2, heading);
  book.rk(3, 0, 7);
  const XlsFileRead result = read(book);
  ASSERT_EQ(result.exit, kXlsRead);
  const XlsSheet& sheet = result.sheet;
  EXPECT_EQ(sheet.sheetNames, std::vector<std::string>{"Sheet1"});
  EXPECT_EQ(sheet.rows, 4);
  EXPECT_EQ(sheet.cols, 3);

  struct Expected {
    long row, col;
    const char* text;
    XlsCellLook look;
  };
  const XlsCellLook headingLook{true, false, false, false, 'C', 0xFF0000u, 0xFFFF00u};
  const Expected expected[] = {
      {1, 1, "Player", headingLook},
      {2, 1, "1,234.50", {.align = 'R'}},
      {2, 2, "15/03/2023", {}},
      {2, 3, "15-Mar-23", {false, true, true, true, 0, std::nullopt, std::nullopt}},
      {3, 1, "42", {}},
      {3, 2, "Done", {}},
      {3, 3, "", headingLook},
      {4, 1, "7", {}},
  };
  for (const Expected& e : expected) {
    const XlsCell* cell = cellAt(sheet, e.row, e.col);
    ASSERT_NE(cell, nullptr) << e.row << "," << e.col;
    EXPECT_EQ(cell->text, e.text) << e.row << "," << e.col;
    // A cell holds an index into the sheet's looks; the assertion ends the test before an index
    // out of range is used.
    ASSERT_LT(cell->look, sheet.looks.size());
    EXPECT_EQ(sheet.looks[cell->look], e.look) << e.row << "," << e.col;
  }
  EXPECT_EQ(sheet.looks.front(), XlsCellLook{});
}

TEST_F(XlsFileReaderTest, DatesOfThe1904SystemAndTheFixtureWorkbook) {
  XlsFileWriter book;
  book.date1904();
  // Serials of the 1904 system run 1462 days behind: 43538 + 1462 = 45000, the same 15 March 2023
  // as above.
  book.number(0, 0, 43538, book.addLook({.format = 14}));
  const XlsFileRead result = read(book);
  ASSERT_EQ(result.exit, kXlsRead);
  ASSERT_NE(cellAt(result.sheet, 1, 1), nullptr);
  EXPECT_EQ(cellAt(result.sheet, 1, 1)->text, "3/15/2023");

  const XlsFileRead fixture = readXlsFile(std::filesystem::path(KR_FIXTURES) / "sheeteditor" / "import.xls");
  ASSERT_EQ(fixture.exit, kXlsRead);
  EXPECT_EQ(fixture.sheet.sheetNames, (std::vector<std::string>{"Scores", "Notes"}));
  EXPECT_EQ(cellAt(fixture.sheet, 2, 3)->text, "71.5");
}

TEST_F(XlsFileReaderTest, RefusedFiles) {
  EXPECT_EQ(readXlsFile(folder.write("text.xls", "not a workbook")).exit, kXlsNotAWorkbook);
  EXPECT_EQ(readXlsFile(folder / "missing.xls").exit, kXlsNotAWorkbook);
}

TEST(CompoundFileTest, DamagedContainersGiveNoStream) {
  XlsFileWriter book;
  book.text(0, 0, "x");
  const std::string whole = book.bytes();
  // The lower-case name must find the stream too, so the lookup ignores case.
  ASSERT_TRUE(compoundStream(whole, "workbook"));
  EXPECT_FALSE(compoundStream(whole, "Book"));
  EXPECT_FALSE(compoundStream(whole.substr(0, 600), "Workbook"));
  std::string looping = whole;
  // The header takes 512 bytes and each table entry 4, so this sets entry 2 to 2, low byte first;
  // a reader that followed the chain unchecked would never reach its end.
  looping[512 + 2 * 4] = 2;  // the stream's first sector links to itself
  looping[512 + 2 * 4 + 1] = looping[512 + 2 * 4 + 2] = looping[512 + 2 * 4 + 3] = 0;
  EXPECT_FALSE(compoundStream(looping, "Workbook"));
}

}  // namespace
}  // namespace kr::sheeteditor
