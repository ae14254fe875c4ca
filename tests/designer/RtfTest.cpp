/*
 * Tests the RTF reader on short hand-written inputs, and the writer by reading its output back.
 * The read result has no document when the input is refused; beside it come an error text, a flag
 * for input over the size bounds and a list of what was left out. Many checks use the plain text,
 * which ends paragraphs and table rows with a line break and puts tabs between cells; formats are
 * checked on the paragraphs and runs.
 */
#include <gtest/gtest.h>

#include "designer/DocumentSample.h"
#include "designer/document/RtfReader.h"
#include "designer/document/RtfWriter.h"

namespace kr::designer {
namespace {

// Throws when the index is past the end or the block is a table, so a wrong shape fails the test
// instead of reading bad memory. The reference points into document, which must outlive it.
const Paragraph& paragraphAt(const RichDocument& document, std::size_t index) {
  return std::get<Paragraph>(document.blocks.at(index));
}

TEST(RtfTest, WhatTheWriterWritesTheReaderReadsBack) {
  const RichDocument document = kr::testing::sampleDocument();
  const RtfRead read = readRtf(writeRtf(document));
  ASSERT_TRUE(read.document) << read.error;
  EXPECT_TRUE(read.hasPage);
  EXPECT_EQ(*read.document, document);
}

TEST(RtfTest, NestedGroupsKeepTheirFormatsAndUnknownGroupsAreSkipped) {
  const RtfRead read =
      readRtf(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times;}{\f1\fswiss Arial;}}{\colortbl;\red255\green0\blue0;})"
              R"({\*\generator Some Writer;}{\*\unknowngroup {nested text}}{\info{\title Hidden}})"
              R"(\pard\qc plain {\b bold {\i both} bold} {\f1\fs28\cf1 red} caf\'e9\par})");
  ASSERT_TRUE(read.document) << read.error;
  const Paragraph& paragraph = paragraphAt(*read.document, 0);
  EXPECT_EQ(plainText(*read.document), "plain bold both bold red café\n");
  EXPECT_EQ(paragraph.format.alignment, Alignment::Center);
  ASSERT_GE(paragraph.runs.size(), 6u);
  EXPECT_TRUE(paragraph.runs[1].format.bold);
  EXPECT_FALSE(paragraph.runs[1].format.italic);
  EXPECT_TRUE(paragraph.runs[2].format.bold && paragraph.runs[2].format.italic);
  // Run 4 is the single space between the two groups, so red is run 5. Its \fs28 counts half
  // points and gives 14, and \cf1 picks red because the colour table's empty first entry is number
  // 0.
  const auto& red = paragraph.runs[5];
  EXPECT_EQ(red.text, "red");
  EXPECT_EQ(red.format.font, "Arial");
  EXPECT_EQ(red.format.pointSize, 14);
  EXPECT_EQ(red.format.colour, 0xff0000u);
}

TEST(RtfTest, UnicodeSkipsItsFallback) {
  const struct {
    const char* rtf;
    const char* text;
  } cases[] = {
      {R"({\rtf1 a\u8364?b\par})", "a€b\n"},
      {R"({\rtf1\uc2 a\u8364\'80\'80b\par})", "a€b\n"},
      {R"({\rtf1\uc0 a\u-3913 b\par})",
       "a\xef\x82\xb7"
       "b\n"},
      {R"({\rtf1 x\~y\tab z\line w\par})", "x\xc2\xa0y\tz\nw\n"},
  };
  for (const auto& c : cases) {
    const RtfRead read = readRtf(c.rtf);
    ASSERT_TRUE(read.document) << c.rtf;
    EXPECT_EQ(plainText(*read.document), c.text) << c.rtf;
  }
}

TEST(RtfTest, APngPictureBecomesAPictureRun) {
  const std::string png = kr::testing::fakePng('p');
  std::string hex;
  // Bytes are taken as unsigned so that a high byte cannot give a negative index into digits. The
  // reader has to skip the spaces between the bytes.
  for (const unsigned char c : png) {
    static const char* digits = "0123456789ABCDEF";
    hex += digits[c >> 4];
    hex += digits[c & 15];
    hex += ' ';
  }
  const RtfRead read = readRtf(
      "{\\rtf1 before{\\*\\shppict{\\pict\\pngblip\\picw10\\pich10\\picwgoal600\\pichgoal300"
      "{\\*\\blipuid 0123456789abcdef}\n" +
      hex + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}after\\par}");
  ASSERT_TRUE(read.document);
  ASSERT_EQ(read.document->pictures.size(), 1u);
  // The size comes from the goal values 600 and 300, not from the 10 by 10 of picw and pich. The
  // blipuid digits must stay out of the picture's bytes, and the nonshppict fallback must not
  // become a second picture.
  EXPECT_EQ(read.document->pictures[0], (Picture{"png", png, 600, 300}));
  const Paragraph& paragraph = paragraphAt(*read.document, 0);
  ASSERT_EQ(paragraph.runs.size(), 3u);
  EXPECT_EQ(paragraph.runs[1].picture, 1);
  EXPECT_EQ(paragraph.runs[2].text, "after");
}

TEST(RtfTest, ATableIsReadRowByRow) {
  const RtfRead read = readRtf(R"({\rtf1 \trowd\cellx1000\cellx2000\pard\intbl a\cell b\cell\row)"
                               R"(\trowd\cellx1000\cellx2000\pard\intbl c\par c2\cell d\cell\row\pard after\par})");
  ASSERT_TRUE(read.document);
  ASSERT_EQ(read.document->blocks.size(), 2u);
  const Table& table = std::get<Table>(read.document->blocks[0]);
  ASSERT_EQ(table.rows.size(), 2u);
  ASSERT_EQ(table.rows[1].size(), 2u);
  // Both rows join one table although each starts with its own \trowd. The two paragraphs of this
  // cell are joined by a space in the plain text.
  EXPECT_EQ(table.rows[1][0].paragraphs.size(), 2u);
  EXPECT_EQ(plainText(*read.document), "a\tb\nc c2\td\nafter\n");
}

TEST(RtfTest, ListsAndHyperlinks) {
  const RtfRead read =
      readRtf(R"({\rtf1 \pard{\pntext 1.\tab}{\*\pn\pnlvlbody\pndec{\pntxta .}}one\par)"
              R"(\pard{\listtext\'b7\tab}\ls1 two\par)"
              R"(\pard {\field{\*\fldinst HYPERLINK "http://x.org/" \\o "tip"}{\fldrslt {\ul site}}}\par})");
  ASSERT_TRUE(read.document);
  EXPECT_EQ(paragraphAt(*read.document, 0).format.list, ListStyle::Decimal);
  EXPECT_EQ(paragraphAt(*read.document, 1).format.list, ListStyle::Bullet);
  EXPECT_NE(paragraphAt(*read.document, 0).format.listId, paragraphAt(*read.document, 1).format.listId);
  const auto& link = paragraphAt(*read.document, 2).runs.at(0);
  EXPECT_EQ(link.text, "site");
  // The double backslash in the raw string is an escaped backslash in RTF, so the field holds a \o
  // switch, whose tip text must not get into the target.
  EXPECT_EQ(link.target, "http://x.org/");
  EXPECT_EQ(link.field, 1);
  EXPECT_EQ(plainText(*read.document), "one\ntwo\nsite\n");
}

TEST(RtfTest, RefusedInput) {
  EXPECT_FALSE(readRtf("plain text").document);
  std::string deep = "{\\rtf1 ";
  for (int i = 0; i < kRtfMaxDepth + 5; ++i) deep += "{";
  EXPECT_FALSE(readRtf(deep).document);
  std::string shallow = "{\\rtf1 ";
  for (int i = 0; i < 50; ++i) shallow += "{";
  shallow += "deep";
  EXPECT_EQ(plainText(*readRtf(shallow).document), "deep\n");
}

TEST(RtfTest, ADocumentOfMoreParagraphsRunsOrTableRowsThanItMayHoldIsRefused) {
  const auto repeated = [](std::string_view piece, std::size_t times) {
    std::string rtf = "{\\rtf1 ";
    for (std::size_t i = 0; i < times; ++i) rtf += piece;
    return rtf + "}";
  };
  struct Case {
    const char* what;
    std::string_view piece;  // one paragraph, two runs or one table row
    std::size_t bound;
    // How many counted things one piece adds. The run piece turns bold on and off, so neighbouring
    // runs differ and cannot merge: bound / 2 pieces reach the bound and one more passes it.
    std::size_t perPiece;
  } cases[] = {
      {"paragraphs", "\\par ", kMaxDocumentParagraphs, 1},
      {"runs", "\\b a\\b0 a", kMaxDocumentRuns, 2},
      {"table rows", "\\trowd\\intbl a\\cell\\row ", kMaxDocumentTableRows, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RtfRead fits = readRtf(repeated(c.piece, c.bound / c.perPiece));
    ASSERT_TRUE(fits.document) << fits.error;
    EXPECT_FALSE(fits.tooLarge);
    const RtfRead over = readRtf(repeated(c.piece, c.bound / c.perPiece + 1));
    EXPECT_FALSE(over.document);
    EXPECT_TRUE(over.tooLarge);
  }
  EXPECT_EQ(
      std::get<Table>(readRtf(repeated("\\trowd\\intbl a\\cell\\row ", kMaxDocumentTableRows)).document->blocks.at(0))
          .rows.size(),
      kMaxDocumentTableRows);
}

TEST(RtfTest, StrikeoutRaisedTextLineSpacingTabStopsAndPageBreaksAreKept) {
  const RtfRead read =
      readRtf(R"({\rtf1 \pard\sl360\slmult1\tx2880\tx720 {\strike old}{\super 2}{\sub 3}{\strike0 x}\par)"
              R"(\page\pard\sl-300\slmult0 next\par\pard\pagebb own\par})");
  ASSERT_TRUE(read.document) << read.error;
  const Paragraph& first = paragraphAt(*read.document, 0);
  // With \slmult1 the value counts in 240ths of a line, so 360 is one and a half lines. The
  // negative value of the next paragraph is an exact height and keeps its sign.
  EXPECT_EQ(first.format.lineSpacing, 360);
  EXPECT_TRUE(first.format.lineMultiple);
  EXPECT_EQ(first.format.tabStops, (std::vector<long>{720, 2880}));
  EXPECT_FALSE(first.format.pageBreakBefore);
  ASSERT_EQ(first.runs.size(), 4u);
  EXPECT_TRUE(first.runs[0].format.strikeout);
  EXPECT_EQ(first.runs[1].format.baseline, Baseline::Superscript);
  EXPECT_EQ(first.runs[2].format.baseline, Baseline::Subscript);
  EXPECT_FALSE(first.runs[3].format.strikeout);
  const Paragraph& second = paragraphAt(*read.document, 1);
  EXPECT_EQ(plainText(*read.document), "old23x\nnext\nown\n");
  EXPECT_TRUE(second.format.pageBreakBefore);
  EXPECT_EQ(second.format.lineSpacing, -300);
  EXPECT_FALSE(second.format.lineMultiple);
  EXPECT_TRUE(paragraphAt(*read.document, 2).format.pageBreakBefore);
  EXPECT_TRUE(read.leftOut.empty());
}

TEST(RtfTest, WhatTheDocumentCannotKeepIsNamed) {
  const RtfRead read =
      readRtf(R"({\rtf1 {\header Club news}{\footerr page}text{\footnote a note}{\pict\wmetafile8 0102}\par})");
  ASSERT_TRUE(read.document) << read.error;
  EXPECT_EQ(plainText(*read.document), "text\n");
  // Header and footer share one entry, and the names come in alphabetical order.
  EXPECT_EQ(read.leftOut,
            (std::vector<std::string>{"footnotes", "headers and footers", "pictures other than PNG and JPEG"}));
  EXPECT_EQ(leftOutNotice(read.leftOut),
            "Left out of the document, as the editor does not keep them: footnotes, headers and footers, pictures "
            "other than PNG and JPEG.");
  EXPECT_EQ(leftOutNotice({}), "");
}

// Inputs the fuzzer found: each is read without a sanitizer report, to a document or a refusal.
TEST(RtfTest, FoundInputsEndInADocumentOrARefusal) {
  struct Case {
    std::string rtf;
    const char* text;  // the document's text; nullptr: refused
  };
  // The end of the input closes an open paragraph, cell or row. A closing brace beyond the
  // outermost group ends the reading, so "after" is dropped.
  const Case cases[] = {
      {R"({\rtf1 no paragraph end})", "no paragraph end\n"},
      {R"({\rtf1 {\b bold}})", "bold\n"},
      {R"({\rtf1 a}}}} after)", "a\n"},
      {R"({\rtf1 \intbl cell})", "cell\n"},
      {R"({\rtf1 \trowd\intbl a\cell b)", "a\tb\n"},
  };
  for (const Case& c : cases) {
    const RtfRead read = readRtf(c.rtf);
    if (!c.text) {
      EXPECT_FALSE(read.document) << c.rtf;
      EXPECT_FALSE(read.error.empty()) << c.rtf;
      continue;
    }
    ASSERT_TRUE(read.document) << c.rtf;
    EXPECT_EQ(plainText(*read.document), c.text) << c.rtf;
  }
}

TEST(RtfTest, ARowOfThousandsOfCellsIsCutToTheWidestTableRow) {
  std::string rtf = "{\\rtf1 \\trowd\\intbl a\\cell\\row\\trowd\\intbl ";
  for (int i = 0; i < 5000; ++i) rtf += "x\\cell ";
  rtf += "\\row}";
  const RtfRead read = readRtf(rtf);
  ASSERT_TRUE(read.document);
  const Table& table = std::get<Table>(read.document->blocks.at(0));
  ASSERT_EQ(table.rows.size(), 2u);
  // The one-cell row is filled up to the width of the table. Surplus cells of the long row go into
  // its last cell as paragraphs: with M columns, the first M - 1 cells take one each and the last
  // holds 5000 - (M - 1).
  EXPECT_EQ(table.rows[0].size(), static_cast<std::size_t>(kRtfMaxTableColumns));
  EXPECT_EQ(table.rows[1].size(), static_cast<std::size_t>(kRtfMaxTableColumns));
  EXPECT_EQ(table.rows[1].back().paragraphs.size(), 5000u - kRtfMaxTableColumns + 1);
}

TEST(RtfTest, PageSizeAndMarginsAreWritten) {
  RichDocument document;
  // The page lists its margins as left, top, right, bottom, while the RTF has left, right, top,
  // bottom; four different values make a mix-up show.
  document.page = {11906, 16837, 720, 1080, 1440, 1800};
  const std::string rtf = writeRtf(document);
  EXPECT_NE(rtf.find("\\paperw11906\\paperh16837\\margl720\\margr1440\\margt1080\\margb1800"), std::string::npos);
}

}  // namespace
}  // namespace kr::designer
