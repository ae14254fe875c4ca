#include "online/backup/RestoreLimit.h"

#include <algorithm>
#include <limits>
#include <system_error>

namespace kr::online {

namespace fs = std::filesystem;

namespace {

// Whole MB, rounded up, so that a figure over the limit never reads as equal to it.
std::string megabytes(std::uint64_t bytes) { return std::to_string(bytes / (1 << 20) + (bytes % (1 << 20) ? 1 : 0)); }

}  // namespace

std::uint64_t restoreLimitBytes(std::uint64_t dataBytes) {
  const std::uint64_t grown = dataBytes > std::numeric_limits<std::uint64_t>::max() / kRestoreGrowth
                                  ? std::numeric_limits<std::uint64_t>::max()
                                  : dataBytes * kRestoreGrowth;
  return std::max(kRestoreFloorBytes, grown);
}

std::uint64_t folderBytes(const fs::path& folder) {
  std::uint64_t total = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code sizeError;
    if (it->is_regular_file(sizeError)) {
      const std::uintmax_t size = it->file_size(sizeError);
      if (!sizeError) total += size;
    }
  }
  return total;
}

std::optional<std::string> restoreSizeRefusal(const std::string& archiveName, const platform::ZipTotals& totals,
                                              std::uint64_t limitBytes, std::uint64_t freeBytes) {
  const std::string head = "Backup " + archiveName + " cannot be restored: its " + std::to_string(totals.entries) +
                           " files unpack to " + megabytes(totals.unpackedBytes) + " MB, ";
  if (totals.unpackedBytes > limitBytes)
    return head + "more than the " + megabytes(limitBytes) +
           " MB a restore may write (20 times the data there now, at least " + megabytes(kRestoreFloorBytes) +
           " MB). It is no backup this program made. Nothing was changed.";
  if (totals.unpackedBytes > freeBytes)
    return head + "more than the " + megabytes(freeBytes) + " MB free on the disk. Nothing was changed.";
  return std::nullopt;
}

}  // namespace kr::online
