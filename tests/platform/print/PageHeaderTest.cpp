/*
 * Checks a page header that can be built part by part or read from a string of slash codes. The
 * codes set fonts and alignment, insert the page number and start new lines; the rest is text,
 * gathered into runs of one font within a part for each alignment. Most tests go from the builder
 * to codes and back, and compare the whole header or the text it gives on a page.
 */
#include "platform/print/PageHeader.h"

#include <gtest/gtest.h>

using namespace kr::platform;

namespace {
const GridFont kArial14{"Arial", 14, true};
const GridFont kArial12{"Arial", 12, true};

// The header of a list with both titles, page number and date, as codes.
const char* kListCodes =
    "/fn\"Arial\"/fz\"14\"/fb1/fi0/fu0/fk0/fs1/fn\"Arial\"/fz\"12\"/fb1/fi0/fu0/fk0/fs2"
    "/f2/lPage: /p/r12/17/26/f1/cMembership/f1/n/cMen and Ladies";

// A run is either text or the page number; the flag tells which, and a page number run has no text
// of its own.
HeaderRun text(const GridFont& font, std::string t) { return HeaderRun{font, false, std::move(t)}; }
HeaderRun pageNumber(const GridFont& font) { return HeaderRun{font, true, {}}; }
}  // namespace

// The codes first keep two fonts under the numbers 1 and 2, then /f1 and /f2 switch between them.
// The font chosen last stays in force across /n, so the second line is in Arial 14 without naming
// it again.
TEST(PageHeaderTest, ReadsFontsAlignmentsPageNumberAndLinesFromCodes) {
  const PageHeader header = PageHeader::fromCodes(kListCodes);
  ASSERT_EQ(header.lines().size(), 2u);
  const HeaderLine& first = header.lines()[0];
  ASSERT_EQ(first.parts.size(), 3u);
  const HeaderPart* left = first.part(HeaderAlign::Left);
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->runs, (std::vector<HeaderRun>{text(kArial12, "Page: "), pageNumber(kArial12)}));
  // The number is filled in only when the text for a page is asked for, so one header serves all
  // pages.
  EXPECT_EQ(left->textOnPage(7), "Page: 7");
  // A "/" not followed by a code letter is text: the date keeps its slashes.
  EXPECT_EQ(first.part(HeaderAlign::Right)->runs, (std::vector<HeaderRun>{text(kArial12, "12/17/26")}));
  EXPECT_EQ(first.part(HeaderAlign::Centre)->runs, (std::vector<HeaderRun>{text(kArial14, "Membership")}));
  const HeaderLine& second = header.lines()[1];
  ASSERT_EQ(second.parts.size(), 1u);
  EXPECT_EQ(second.part(HeaderAlign::Centre)->runs, (std::vector<HeaderRun>{text(kArial14, "Men and Ladies")}));
}

// Titles may contain the codes' own characters. If "2/p" were read as codes, page 3 would show
// "23"; the builder has to write it so that it reads back as "2/p".
TEST(PageHeaderTest, TextsGivenToTheBuilderAreNeverReadAsCodes) {
  for (const char* title : {"Men/Ladies", "2/p", "a//b", "/n/c/fb1", "/"}) {
    PageHeader header;
    header.addText(HeaderAlign::Centre, kArial14, title);
    const PageHeader back = PageHeader::fromCodes(header.codes());
    EXPECT_EQ(back, header) << title << " as " << header.codes();
    ASSERT_EQ(back.lines().size(), 1u);
    EXPECT_EQ(back.lines()[0].part(HeaderAlign::Centre)->textOnPage(3), title);
  }
}

TEST(PageHeaderTest, CodesWrittenByTheBuilderReadBackPartByPart) {
  PageHeader header;
  header.addText(HeaderAlign::Left, kArial12, "Page: ");
  header.addPageNumber(HeaderAlign::Left, kArial12);
  header.addText(HeaderAlign::Right, GridFont{"DejaVu Sans", 9.5, false, true, true, true}, "today");
  header.newLine();
  header.addText(HeaderAlign::Centre, kArial14, "Line 2");
  // The comparison covers fonts as well, so the half point in 9.5 and each style flag must survive
  // the codes.
  EXPECT_EQ(PageHeader::fromCodes(header.codes()), header);
  EXPECT_FALSE(header.empty());
}

TEST(PageHeaderTest, EmptyAndOddCodes) {
  EXPECT_TRUE(PageHeader::fromCodes("").empty());
  // Fonts and alignments alone put nothing on the page, so such a header still counts as empty.
  EXPECT_TRUE(PageHeader::fromCodes("/fb1/c/r/fs3").empty());
  // Unknown codes and an unclosed font name stay text; text before any alignment stands left.
  const PageHeader odd = PageHeader::fromCodes("50/x /fn\"Arial");
  ASSERT_EQ(odd.lines().size(), 1u);
  EXPECT_EQ(odd.lines()[0].part(HeaderAlign::Left)->textOnPage(1), "50/x /fn\"Arial");
  EXPECT_EQ(odd.lines()[0].part(HeaderAlign::Left)->runs[0].font, PageHeader::defaultFont());
  // A font taken by number before it was kept leaves the current font.
  const PageHeader unknownSlot = PageHeader::fromCodes("/fz\"20\"/f7x");
  // Nothing was kept under 7, so the size of 20 set just before still applies to the "x".
  EXPECT_EQ(unknownSlot.lines()[0].parts[0].runs[0].font.size, 20);
}
