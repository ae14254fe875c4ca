/*
 * Checks the rules that turn the print dialog's entries into a number of copies and a span of
 * pages, with tables of typed values and expected results.
 */
#include "reports/printing/PrintRange.h"

#include <gtest/gtest.h>

using namespace kr::reports;

TEST(PrintRangeTest, Copies) {
  // The result stays within 1 to 99. Digits at the start count, so "2x" gives 2, and text without
  // a usable number gives 1.
  const std::pair<const char*, int> cases[] = {{"", 1},    {"0", 1},  {"  ", 1}, {"1", 1},   {"3", 3},
                                               {"12", 12}, {"-4", 1}, {"2x", 2}, {"150", 99}};
  for (const auto& [text, copies] : cases) EXPECT_EQ(copiesToPrint(text), copies) << '"' << text << '"';
}

TEST(PrintRangeTest, PageBoxesWhenLeft) {
  EXPECT_EQ(startPageOnLeave(0, 5), 1);
  // A start page past the count goes back to 1, not to the last page. The end page has no upper
  // limit at this point; resolvePrintRange cuts it to the count.
  EXPECT_EQ(startPageOnLeave(6, 5), 1);
  EXPECT_EQ(startPageOnLeave(3, 5), 3);
  EXPECT_EQ(endPageOnLeave(0), 1);
  EXPECT_EQ(endPageOnLeave(9), 9);
}

TEST(PrintRangeTest, PagesToPrint) {
  struct Case {
    RangeOption option;
    long start, end, current, count;
    PageSpan expected;
  };
  // The typed start and end matter only for PagesFrom, and the current page only for CurrentPage.
  const Case cases[] = {
      {RangeOption::AllPages, 3, 4, 2, 5, {1, 5, true}},
      {RangeOption::CurrentPage, 1, 5, 2, 5, {2, 2, false}},
      {RangeOption::PagesFrom, 2, 4, 1, 5, {2, 4, false}},
      {RangeOption::PagesFrom, 1, 5, 1, 5, {1, 5, true}},   // every page: printed the normal way
      {RangeOption::PagesFrom, 3, 9, 1, 5, {3, 5, false}},  // an end past the count
      {RangeOption::PagesFrom, 4, 2, 1, 5, {4, 4, false}},  // an end below the start
      {RangeOption::PagesFrom, 8, 9, 1, 5, {5, 5, false}},  // a start past the count
      {RangeOption::CurrentPage, 1, 1, 7, 5, {5, 5, false}},
  };
  for (const Case& c : cases) {
    const PageSpan span = resolvePrintRange(c.option, c.start, c.end, c.current, c.count);
    EXPECT_EQ(span.first, c.expected.first);
    EXPECT_EQ(span.last, c.expected.last);
    EXPECT_EQ(span.all, c.expected.all);
  }
}
