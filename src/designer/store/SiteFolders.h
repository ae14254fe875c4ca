#pragma once
// The designer's folders: its data folder "VNData" in the program folder, the generated site
// "website" in it (created when missing) and the shipped "templates" beside the pages. Every
// template of the designer and of the sheet editor lives in that "templates" folder.
#include <filesystem>

namespace kr::designer {

struct SiteFolders {
  std::filesystem::path data;       // VNData
  std::filesystem::path website;    // VNData/website
  std::filesystem::path templates;  // VNData/templates
};

// The folders under a program folder, each found without regard to case; creates the data
// folder and website/ when they are missing (errors are left to the first write).
SiteFolders siteFolders(const std::filesystem::path& programFolder);
// The same for a data folder given directly.
SiteFolders siteFoldersOfDataFolder(const std::filesystem::path& dataFolder);

}  // namespace kr::designer
