#pragma once
// Converts a site of the designer's first format into the current one, once: the old page
// headers first (OldPageHeaders), then the old site file "websitestucture.fil", which
// becomes "websitestucture.xml" with its menu and the records of the pages the designer made
// itself. With nothing old left, nothing happens.
#include <filesystem>

#include "designer/convert/OldPageHeaders.h"

namespace kr::designer {

// The second stage alone. False when there is no old site file or it does not open (it is then
// left alone); otherwise the old file is deleted after the structure file was written.
bool convertOldSiteFile(const std::filesystem::path& dataFolder, const ConversionProgress& progress = {});

struct OldSiteProgress {
  ConversionProgress headers;
  ConversionProgress siteFile;
};

// Both stages in order; true when anything old was found.
bool convertOldSite(const std::filesystem::path& dataFolder, const OldSiteProgress& progress = {});

}  // namespace kr::designer
