#pragma once
// The files of the site that the built pages in website/ refer to outside it, compiled in:
// the style sheet css/stylesheet.css and the pictures in images/ (../css/ and ../images/ as
// the pages name them).
#include <span>

#include "reports/standard/ShippedLayouts.h"

namespace kr::reports {
std::span<const ShippedFile> shippedSiteStyleSheets();
std::span<const ShippedFile> shippedSiteImages();
}  // namespace kr::reports

namespace kr::designer {

struct SiteFolders;

// Writes each shipped file the data folder lacks (names found without regard to case); a
// file that is there is left as it is. False when one could not be written.
bool installShippedSiteFiles(const SiteFolders& folders);

}  // namespace kr::designer
