/*
 * Copies the style sheets and pictures compiled into the program out to the css and images folders
 * of the data folder, filling in only what is missing.
 */
#include "designer/store/ShippedSiteFiles.h"

#include <filesystem>

#include "designer/store/SiteFolders.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

bool install(std::span<const reports::ShippedFile> files, const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  bool allWritten = true;
  for (const reports::ShippedFile& file : files) {
    const fs::path target = platform::resolveInFolder(folder, file.name);
    // Skipping what exists keeps a style sheet changed on this machine, and a repeated run only
    // fills gaps.
    if (fs::exists(target, error)) continue;
    if (!platform::writeFileAtomically(target, file.bytes)) allWritten = false;
  }
  return allWritten;
}

}  // namespace

bool installShippedSiteFiles(const SiteFolders& folders) {
  // Both lists are installed before the results are joined, so a failed style sheet does not keep
  // the images from being tried.
  const bool css = install(reports::shippedSiteStyleSheets(), platform::resolveInFolder(folders.data, "css"));
  const bool images = install(reports::shippedSiteImages(), platform::resolveInFolder(folders.data, "images"));
  return css && images;
}

}  // namespace kr::designer
