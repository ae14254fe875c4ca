/*
 * Turns the print choices into a copy count and a page span, bringing input that is out of range
 * to a usable value instead of refusing it.
 */
#include "reports/printing/PrintRange.h"

#include <algorithm>

#include "platform/runtime/Basic.h"

namespace kr::reports {

int copiesToPrint(std::string_view copiesText) {
  const double copies = platform::Val(copiesText);
  // The cap at 99 comes before the cast, so a huge number cannot overflow the int; "2.7" gives 2.
  return copies >= 1 ? static_cast<int>(std::min(copies, 99.0)) : 1;
}

long startPageOnLeave(long start, long end) { return start < 1 || start > end ? 1 : start; }

long endPageOnLeave(long end) { return end < 1 ? 1 : end; }

PageSpan resolvePrintRange(RangeOption option, long start, long end, long currentPage, long pageCount) {
  // A report of no pages counts as one, since clamp needs its low bound at or below its high one.
  const long count = std::max(1L, pageCount);
  PageSpan all{1, count, true};
  switch (option) {
    case RangeOption::AllPages: return all;
    case RangeOption::CurrentPage: {
      const long page = std::clamp(currentPage, 1L, count);
      return {page, page, false};
    }
    case RangeOption::PagesFrom: {
      const long first = std::clamp(start, 1L, count);
      // The low bound is first, so pages 8 to 3 of 10 give page 8 alone.
      const long last = std::clamp(end, first, count);
      if (first == 1 && last == count) return all;
      return {first, last, false};
    }
  }
  return all;
}

}  // namespace kr::reports
