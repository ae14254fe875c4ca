/*
 * Finds, tests and removes view and layout files in the data folder. Single files are reached
 * through one helper that turns a name into a path, or into an empty path when the name is not
 * acceptable; the listing walks the folder itself and reads the start of each matching file.
 */
#include "reports/editors/ViewList.h"

#include <algorithm>

#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/CommaFile.h"

namespace kr::reports {
namespace fs = std::filesystem;
namespace {

// An empty result means the name is blank or not a plain file name; callers must test for it
// before touching the disk.
fs::path viewFile(const fs::path& dataFolder, std::string_view name, std::string_view extension) {
  const std::string file = platform::Trim(name) + std::string(extension) + "1";
  if (platform::Trim(name).empty() || !platform::isSafeFileName(file)) return {};
  return platform::resolveInFolder(dataFolder, file);
}

}  // namespace

bool isPermanentName(std::string_view name) { return name.starts_with('('); }

ViewListing listViews(const fs::path& dataFolder, std::string_view extension) {
  ViewListing listing;
  const std::string suffix = std::string(extension) + "1";
  std::error_code error;
  // A folder that cannot be opened or read further ends the loop, and what was gathered so far is
  // returned.
  for (fs::directory_iterator it(dataFolder, error), end; !error && it != end; it.increment(error)) {
    const std::string file = it->path().filename().string();
    if (platform::Len(file) <= 4 || !platform::EqualsText(platform::Right(file, platform::Len(suffix)), suffix))
      continue;
    if (file.starts_with('~') || file.starts_with(')')) continue;
    std::error_code ignored;
    if (!fs::is_regular_file(it->path(), ignored)) continue;
    // Drops the suffix of four characters: "Main.lm1" becomes "Main". The length test above keeps
    // out files with nothing before it.
    const std::string name = platform::Left(file, platform::Len(file) - 4);
    auto reader = shared::CommaFileReader::Open(it->path());
    // The file's first value is its column count; a file without one is listed as unreadable.
    const auto count = reader ? reader->Integer() : std::nullopt;
    if (!count) {
      listing.unreadable.push_back(name);
      continue;
    }
    listing.rows.push_back({std::to_string(*count) + " cols", name, isPermanentName(name) ? "S" : "C"});
  }
  std::sort(listing.rows.begin(), listing.rows.end(), [](const ViewRow& a, const ViewRow& b) {
    // Style decides first, so "C" rows come before the permanent "S" rows, and names order the
    // rows within each.
    if (const int style = platform::StrCompText(a.style, b.style); style != 0) return style < 0;
    return platform::StrCompText(a.name, b.name) < 0;
  });
  std::sort(listing.unreadable.begin(), listing.unreadable.end());
  return listing;
}

bool viewFileExists(const fs::path& dataFolder, std::string_view name, std::string_view extension) {
  const fs::path file = viewFile(dataFolder, name, extension);
  std::error_code error;
  return !file.empty() && fs::is_regular_file(file, error);
}

bool removeViewFile(const fs::path& dataFolder, std::string_view name, std::string_view extension) {
  const fs::path file = viewFile(dataFolder, name, extension);
  if (file.empty()) return false;
  std::error_code error;
  fs::remove(file, error);
  // Success means the file is gone afterwards, so removing one that was already missing also
  // returns true.
  return !fs::exists(file, error);
}

}  // namespace kr::reports
