#pragma once
// How much a restore may write into a product's data folder. A backup archive comes from a
// disk or from the backup service, so what it unpacks to is checked against its directory
// before anything is written: no more than 20 times the data folder as it is now (the
// largest backup this program would make of it), and never less than kRestoreFloorBytes, so
// that a club's data can still be moved onto a computer whose folder is empty. 512 MiB holds
// about 280,000 golfer records or 170,000 tournament-player records, far beyond any club.
// The archive must also fit into the free space of the disk.
//
// The share of packed to unpacked bytes is not judged: deflate stops near 1:1030, and the
// suite's blank-padded record files reach some hundreds to one; the ceiling is what bounds.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/zip/ZipArchive.h"

namespace kr::online {

inline constexpr std::uint64_t kRestoreFloorBytes = 512ull << 20;
inline constexpr std::uint64_t kRestoreGrowth = 20;

// The most a restore may unpack into a data folder that now holds `dataBytes`.
std::uint64_t restoreLimitBytes(std::uint64_t dataBytes);

// The bytes of the files directly in the folder (0 when it is missing).
std::uint64_t folderBytes(const std::filesystem::path& folder);

// Why the archive may not be restored (its totals against the limit and the free space);
// none when it may. The text names the archive and both figures in MB.
std::optional<std::string> restoreSizeRefusal(const std::string& archiveName, const platform::ZipTotals& totals,
                                              std::uint64_t limitBytes, std::uint64_t freeBytes);

}  // namespace kr::online
