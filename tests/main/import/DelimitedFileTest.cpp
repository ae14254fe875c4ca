/*
 * Checks how delimited text becomes cells, rows and preview text, from a single line up to whole
 * files on disk. The line splitter runs against a table of cases, with no file involved. The
 * parser and preview tests write small files into a temporary folder and read them back, covering
 * start rows, line ends, encoding, width and failures. Time limits are tested with a hand-driven
 * clock, so no test waits.
 */
#include "main/import/DelimitedFile.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kr::main::import {
namespace {

using Cells = std::vector<std::string>;

struct SplitCase {
  // Becomes the suffix of the test's name, so it must be unique in the list and use only letters,
  // digits and underscores.
  const char* name;
  std::string line;
  char delimiter;
  // Zero means that no character qualifies text, so quotes stay in the cells.
  char qualifier;
  Cells cells;
};

class SplitLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLineTest, GivesTheCells) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(splitDelimitedLine(c.line, c.delimiter, c.qualifier), c.cells);
}

// A qualifier without a partner counts as plain text: Smith,"John,12 gives Smith, "John and 12, so
// the delimiter after it still splits. The bytes C3 BF are character 255 in UTF-8. Its literal is
// broken before the b because a hex escape would otherwise take that b as another digit.
INSTANTIATE_TEST_SUITE_P(
    Lines, SplitLineTest,
    ::testing::Values(
        SplitCase{"QualifiedComma", R"("Smith, John","12.4",X)", ',', '"', {"Smith, John", "12.4", "X"}},
        SplitCase{"NoQualifier", R"("Smith, John","12.4",X)", ',', 0, {"\"Smith", " John\"", "\"12.4\"", "X"}},
        SplitCase{"DoubledQualifierDropped", R"("a""b",c)", ',', '"', {"ab", "c"}},
        SplitCase{"EmptyLine", "", ',', '"', {""}}, SplitCase{"TrailingDelimiter", "a,b,", ',', '"', {"a", "b", ""}},
        SplitCase{"NoDelimiter", "one cell", ',', '"', {"one cell"}},
        SplitCase{"Character255StaysItself",
                  "a\xC3\xBF"
                  "b,c",
                  ',',
                  '"',
                  {"a\xC3\xBF"
                   "b",
                   "c"}},
        SplitCase{"Character255InQualifiedText", "\"x\xC3\xBF,y\",z", ',', '"', {"x\xC3\xBF,y", "z"}},
        SplitCase{"UnclosedQualifierKeptAndSplit", "Smith,\"John,12", ',', '"', {"Smith", "\"John", "12"}},
        SplitCase{"UnclosedAfterClosedText", "\"a,b\",\"c,d", ',', '"', {"a,b", "\"c", "d"}},
        SplitCase{"QualifiedTextInsideACell", "ab\"c;d\"e;f", ';', '"', {"abc;de", "f"}},
        SplitCase{"Apostrophe", "'O,K',\"q\"", ',', '\'', {"O,K", "\"q\""}},
        SplitCase{"Tab", "a\tb c\t", '\t', 0, {"a", "b c", ""}},
        SplitCase{"Space", "a b  c", ' ', 0, {"a", "b", "", "c"}}),
    [](const auto& info) { return info.param.name; });

class DelimitedFileTest : public ::testing::Test {
 protected:
  // Google Test builds a new fixture for each test, so the tests can reuse the name a.txt.
  testing::TempFolder folder;
};

TEST_F(DelimitedFileTest, StartRowSkipsLinesInTheTableAndThePreview) {
  const auto file = folder.write("a.txt", "title\r\nheads\r\n1,2\r\n3,4\r\n");
  // The start row counts from one: 3 skips two lines, and 1,2 becomes row 0.
  const ParseResult result = parseDelimitedFile(file, {',', 0, 3});
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(result.table.rowCount(), 2);
  EXPECT_EQ(result.table.cell(0, 0), "1");
  EXPECT_EQ(result.table.cell(1, 1), "4");
  EXPECT_EQ(filePreview(file, 3), "1,2\n3,4\n");
}

TEST_F(DelimitedFileTest, LinesEndAtCrLfLfOrCrAndTheLastNeedsNoEnd) {
  const ParseResult result = parseDelimitedFile(folder.write("a.txt", "a\r\nb\nc\rd"), {});
  ASSERT_TRUE(result.ok);
  ASSERT_EQ(result.table.rowCount(), 4);
  EXPECT_EQ(result.table.cell(3, 0), "d");
}

TEST_F(DelimitedFileTest, RowsKeepTheirOwnCellCountsAndTheTableTheMost) {
  // The default options split at tabs. The last line starts with one, so it has an empty first
  // cell and sets the width of three; reading past the end of the short row gives empty text.
  const ParseResult result = parseDelimitedFile(folder.write("a.txt", "a\tb\nc\n\td\te\n"), {});
  EXPECT_EQ(result.table.columnCount(), 3);
  EXPECT_EQ(result.table.cellCount(1), 1);
  EXPECT_EQ(result.table.cell(1, 2), "");
  EXPECT_EQ(result.table.cell(2, 2), "e");
}

TEST_F(DelimitedFileTest, WindowsTextIsReadAsWindows1252AndByte255StaysData) {
  // FC and FF are single Windows-1252 bytes and must come out as two-byte UTF-8.
  const ParseResult result = parseDelimitedFile(folder.write("a.txt",
                                                             "M\xFC"
                                                             "ller\xFF,x\n"),
                                                {',', '"', 1});
  ASSERT_EQ(result.table.columnCount(), 2);
  EXPECT_EQ(result.table.cell(0, 0),
            "M\xC3\xBC"
            "ller\xC3\xBF");
}

TEST_F(DelimitedFileTest, AFileThatCannotBeReadOrIsTooWideFails) {
  EXPECT_FALSE(parseDelimitedFile(folder / "missing.txt", {}).ok);
  EXPECT_FALSE(parseDelimitedFile(folder.path(), {}).ok);
  // A line of n delimiters has n + 1 cells, so this one is a column over the limit and the next is
  // exactly at it.
  EXPECT_FALSE(parseDelimitedFile(folder.write("wide.txt", std::string(kMostColumns, ',')), {',', 0, 1}).ok);
  EXPECT_TRUE(parseDelimitedFile(folder.write("edge.txt", std::string(kMostColumns - 1, ',')), {',', 0, 1}).ok);
}

TEST_F(DelimitedFileTest, PreviewStopsAtItsTimeLimitWithARowSayingSo) {
  std::string lines;
  for (int i = 0; i < 10; ++i) lines += "row\n";
  const auto file = folder.write("a.txt", lines);
  auto now = std::chrono::steady_clock::time_point();
  // Every call moves the clock on by 3 s, so the expected row count depends on how often the
  // parser reads it.
  PreviewLimit limit{[&now] { return now += std::chrono::seconds(3); }, std::chrono::seconds(10)};
  const ParseResult preview = parseDelimitedFile(file, {}, &limit);
  ASSERT_TRUE(preview.ok);
  EXPECT_TRUE(preview.cut);
  // The clock reads 3 s at the start and 6, 9, 12, 15 s after the rows: the fourth row is
  // read 12 s after the start.
  ASSERT_EQ(preview.table.rowCount(), 5);
  EXPECT_EQ(preview.table.cell(3, 0), "row");
  // The notice is an extra row after the four that were read, which makes five.
  EXPECT_EQ(preview.table.cell(4, 0), kPreviewCutText);
  const ParseResult whole = parseDelimitedFile(file, {});
  EXPECT_FALSE(whole.cut);
  EXPECT_EQ(whole.table.rowCount(), 10);
}

TEST_F(DelimitedFileTest, PreviewShowsFiftyLinesAndSaysWhenTheFileGoesOn) {
  std::string lines;
  for (int i = 1; i <= 50; ++i) lines += std::to_string(i) + "\n";
  const std::string fifty = filePreview(folder.write("fifty.txt", lines), 1);
  EXPECT_EQ(fifty.find(kPreviewLinesText), std::string::npos);
  const std::string more = filePreview(folder.write("more.txt", lines + "51\n"), 1);
  EXPECT_EQ(more, lines + kPreviewLinesText + "\n");
  EXPECT_EQ(filePreview(folder / "missing.txt", 1), "");
}

}  // namespace
}  // namespace kr::main::import
