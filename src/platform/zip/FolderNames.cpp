/*
 * Resolves names against folder listings kept in memory, read from disk on first use and extended
 * with the names given out.
 */
#include "platform/zip/FolderNames.h"

#include <system_error>

#include "platform/runtime/BasicText.h"

namespace kr::platform {

namespace fs = std::filesystem;

void FolderNames::add(Listing& listing, const std::string& name) {
  listing.exact.insert(name);
  const auto [at, added] = listing.folded.emplace(LCase(name), name);
  // Directory order is arbitrary, so the smallest name is kept: of "Readme" and "README", the
  // latter.
  if (!added && name < at->second) at->second = name;
}

FolderNames::Listing& FolderNames::listing(const fs::path& folder) {
  const auto [at, added] = folders_.try_emplace(folder);
  if (added) {
    std::error_code error;
    // A missing folder gives an empty listing, not a failure.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
      add(at->second, it->path().filename().string());
  }
  return at->second;
}

fs::path FolderNames::resolve(const fs::path& folder, std::string_view name) {
  Listing& names = listing(folder);
  const std::string given(name);
  if (names.exact.contains(given)) return folder / given;
  if (const auto found = names.folded.find(LCase(given)); found != names.folded.end()) return folder / found->second;
  // A later "DATA" then finds "data" before it exists on disk.
  add(names, given);
  return folder / given;
}

}  // namespace kr::platform
