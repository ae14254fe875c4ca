#pragma once
// Small archives read and written whole in memory: a container file of a few named entries.
// Reading is bounded: only the entries the caller names are read, each up to its limit and
// all together up to a total, counting the bytes actually inflated (the sizes an archive
// claims are not trusted). An entry name that is not a plain relative name is never read.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "platform/zip/ZipArchive.h"

namespace kr::platform {

struct ZipReadLimits {
  std::uintmax_t perEntry = 32u << 20;
  std::uintmax_t total = 64u << 20;
  std::size_t entries = 1000;  // more entries than this: the archive is refused
};

// Entry name -> bytes. Failed when a wanted entry is larger than its limit, the archive
// holds more entries than allowed, or the entries together pass the total.
struct ZipContents {
  ZipCode code = ZipCode::Failed;
  std::map<std::string, std::string> entries;
};

// Reads the entries whose names `wanted` accepts.
template <typename Wanted>
ZipContents readZipEntries(const std::filesystem::path& archive, Wanted wanted, const ZipReadLimits& limits = {});

// Writes the entries (name -> bytes) as a new archive that replaces the file whole, or
// leaves it untouched when anything fails.
ZipCode writeZipEntries(const std::filesystem::path& archive, const std::map<std::string, std::string>& entries);

// True for names of the form "word" or "word/word" without "..", drive letters, leading
// separators or backslashes.
bool isPlainEntryName(const std::string& name);

namespace detail {
ZipContents readZipEntriesIf(const std::filesystem::path& archive, bool (*wanted)(const std::string&, void*),
                             void* context, const ZipReadLimits& limits);
}

template <typename Wanted>
ZipContents readZipEntries(const std::filesystem::path& archive, Wanted wanted, const ZipReadLimits& limits) {
  return detail::readZipEntriesIf(
      archive, [](const std::string& name, void* context) { return (*static_cast<Wanted*>(context))(name); }, &wanted,
      limits);
}

}  // namespace kr::platform
