#pragma once
// The update catalogue ("/infofromweb/updates.txt"): groups of a kind line ("PROGRAM" or
// "UTILITY"), the program file that tells the installed version, the display name, the
// description and one version line per release ("version|date|file list|what's new|info").
// Reading it fills the product grid and the download list: which products are installed at
// which version, which have a newer build of their major version (to download) and which
// have a newer major version (a button to what's new).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/grid/GridModel.h"

namespace kr::updater {

// A product to update: the address of the file list of its newer version, and its installed
// build (the last two characters of its installed version text).
struct DownloadEntry {
  std::string fileListAddress;
  std::string installedBuild;
  bool operator==(const DownloadEntry&) const = default;
};

// The installed version text of a catalogue's program file ("" when not installed), or none
// when the path is refused; `refusal` then says why.
using InstalledVersionReader =
    std::function<std::optional<std::string>(const std::string& programFile, std::string& refusal)>;

// Lays the grid out and fills it from the catalogue text, appending to the download list.
// The error text: "Cannot find a valid update file" for a text of four lines or fewer, the
// refusal of a program file's path, else "".
std::string readCatalogue(const std::string& text, const InstalledVersionReader& installedVersion,
                          platform::GridModel& grid, std::vector<DownloadEntry>& downloads);

}  // namespace kr::updater
