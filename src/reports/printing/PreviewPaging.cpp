/*
 * Words the preview's page label and decides whether it can page back or on.
 */
#include "reports/printing/PreviewPaging.h"

namespace kr::reports {

std::string previewPageLabel(long page, long pageCount) {
  return "Page " + std::to_string(page) + " of " + std::to_string(pageCount);
}

bool canPreviewPrevious(long page) { return page > 1; }

// With 2 of 5 pages shown, page 3 allows Next (3 + 2 <= 5) and page 4 does not.
bool canPreviewNext(long page, int pagesShown, long pageCount) { return page + pagesShown <= pageCount; }

}  // namespace kr::reports
