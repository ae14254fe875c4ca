#pragma once
// The pages the designer provides itself: the forum page and, with the handicap product
// installed, its login page. Each start lays their files from templates/ into the data folder:
// the record only when it is missing, the ".htm" and ".html" every time. The forum page's two
// copies carry the customer number in place of each "=#####".
#include <string_view>

namespace kr::designer {

struct SiteFolders;

inline constexpr std::string_view kCustomerMarker = "=#####";

// A missing template leaves the copy in the data folder as it was; with no copy at all there
// is nothing to fill.
void refreshProgramPages(const SiteFolders& folders, long customer, bool handicapProductInstalled);

}  // namespace kr::designer
