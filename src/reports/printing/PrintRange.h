#pragma once
// Which pages a print covers and how many copies, from the page-range and copies choices.
#include <string_view>

namespace kr::reports {

// The copies box as a whole number; blank, 0 or less prints once.
int copiesToPrint(std::string_view copiesText);

// The page boxes when they are left: a start below 1 or past the end page becomes 1, an
// end below 1 becomes 1.
long startPageOnLeave(long start, long end);
long endPageOnLeave(long end);

enum class RangeOption { AllPages, PagesFrom, CurrentPage };

struct PageSpan {
  long first = 1, last = 1;
  bool all = true;  // every page, the normal way
};

// The pages to print of pageCount: "Current Page" that page alone, "Pages from" the range
// with its start and end brought inside 1..pageCount and the end not below the start (a
// range of every page prints everything), "All Pages" everything.
PageSpan resolvePrintRange(RangeOption option, long start, long end, long currentPage, long pageCount);

}  // namespace kr::reports
