#include "designer/pages/PageGridFile.h"

#include <string>

#include "designer/store/PageId.h"
#include "platform/grid/GridFile.h"
#include "platform/prompt/Prompter.h"
#include "shared/FileRoutines.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

// A page's grid is a few hundred rows of a few columns (a list page 306 rows of 7, a table page
// 206 rows of the columns inserted one by one): a file asking for far more is damaged, not a
// page to build in seconds.
constexpr platform::GridFileLimits kPageGridLimits{.maxCols = 250, .maxCells = 60'000};

void notice(const std::string& text, const std::string& title) {
  platform::showMessage(text, title, platform::MessageButtons::Ok, platform::MessageIcon::Critical);
}

}  // namespace

fs::path pageGridPath(const fs::path& dataFolder, std::string_view pageId) {
  return dataFolder / (std::string(pageId) + ".ssp");
}

bool loadPageGrid(platform::GridModel& grid, const fs::path& dataFolder, std::string_view pageId) {
  grid.assignContents(platform::GridModel());
  if (!isPageId(pageId)) return false;
  const fs::path file = pageGridPath(dataFolder, pageId);
  std::error_code error;
  if (!fs::exists(file, error)) return false;
  const platform::GridFileResult result = platform::loadGridFile(grid, file, kPageGridLimits);
  if (result.ok) return true;
  grid.assignContents(platform::GridModel());
  const fs::path aside = shared::keepDamagedAside(file);
  if (!aside.empty())
    notice("The page file " + file.string() + " cannot be read (" + result.message + "). It is kept as " +
               aside.string() + " and the page starts new.",
           "Damaged file");
  return false;
}

bool savePageGrid(const platform::GridModel& grid, const fs::path& dataFolder, std::string_view pageId) {
  if (!isPageId(pageId)) return false;
  const platform::GridFileResult result = platform::saveGridFile(grid, pageGridPath(dataFolder, pageId));
  if (!result.ok) notice("The page could not be saved: " + result.message, "Notice");
  return result.ok;
}

}  // namespace kr::designer
