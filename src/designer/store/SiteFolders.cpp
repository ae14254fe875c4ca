/*
 * Derives the site's folder paths from a program folder or from a given data folder, and tries to
 * create the website folder.
 */
#include "designer/store/SiteFolders.h"

#include <system_error>

#include "platform/runtime/ProgramFolder.h"

namespace kr::designer {

namespace fs = std::filesystem;

SiteFolders siteFolders(const fs::path& programFolder) {
  return siteFoldersOfDataFolder(platform::resolveInFolder(programFolder, "VNData"));
}

SiteFolders siteFoldersOfDataFolder(const fs::path& dataFolder) {
  SiteFolders folders;
  folders.data = dataFolder;
  folders.website = platform::resolveInFolder(dataFolder, "website");
  folders.templates = platform::resolveInFolder(dataFolder, "templates");
  std::error_code ignored;
  // Missing parents are created too, so this line also makes the data folder; templates is only
  // named here.
  fs::create_directories(folders.website, ignored);
  return folders;
}

}  // namespace kr::designer
