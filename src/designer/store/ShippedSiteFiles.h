#pragma once
// The files the designer comes with, compiled in: the page templates (templates/), the
// site's style sheet (css/stylesheet.css) and its pictures (images/), which the built pages
// in website/ refer to as ../css/ and ../images/.
#include <span>

#include "reports/standard/ShippedLayouts.h"

namespace kr::reports {
std::span<const ShippedFile> shippedSiteTemplates();
std::span<const ShippedFile> shippedSiteStyleSheets();
std::span<const ShippedFile> shippedSiteImages();
}  // namespace kr::reports

namespace kr::designer {

struct SiteFolders;

// Writes each shipped file the data folder lacks (names found without regard to case); a
// file that is there is left as it is. False when one could not be written.
bool installShippedSiteFiles(const SiteFolders& folders);

}  // namespace kr::designer
