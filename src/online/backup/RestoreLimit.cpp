/*
 * Measures a restore before it starts and words the refusals and the question about its size. A
 * refusal is final, while the question leaves the choice to the user; both are built here and
 * shown by the caller.
 */
#include "online/backup/RestoreLimit.h"

#include <system_error>

#include "platform/runtime/Format.h"
#include "services/ZIPServices.h"

namespace kr::online {

namespace fs = std::filesystem;

namespace {

// Whole MB with thousands grouped, rounded up, so that a figure over a limit never reads as
// equal to it.
std::string megabytes(std::uint64_t bytes) {
  // 1,048,576 bytes give "1 MB" and one byte more gives "2 MB". Testing the remainder avoids the
  // overflow that adding before the division could cause.
  return platform::Format(static_cast<double>(bytes / (1 << 20) + (bytes % (1 << 20) ? 1 : 0)), "#,##0") + " MB";
}

}  // namespace

// A missing folder counts as 0 bytes. A file whose size cannot be read is left out, and an error
// in the walk ends it with the total so far.
std::uint64_t folderBytes(const fs::path& folder) {
  std::uint64_t total = 0;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code sizeError;
    if (it->is_regular_file(sizeError)) {
      const std::uintmax_t size = it->file_size(sizeError);
      if (!sizeError) total += size;
    }
  }
  return total;
}

std::string restoreRefusal(const std::string& backupName, const std::string& reason) {
  return "Backup " + backupName + " cannot be restored: " + reason + " Nothing was changed.";
}

std::optional<std::string> restoreSizeRefusal(const std::string& backupName, const platform::ZipTotals& totals,
                                              std::uint64_t freeBytes) {
  if (totals.entries > platform::kMaxArchiveEntries)
    return restoreRefusal(backupName, services::ZIPServices::refusalReason(platform::ZipCode::TooManyEntries));
  if (totals.unpackedBytes > freeBytes)
    return restoreRefusal(backupName, "its " + std::to_string(totals.entries) + " files unpack to " +
                                          megabytes(totals.unpackedBytes) + ", more than the " + megabytes(freeBytes) +
                                          " free on the disk.");
  return std::nullopt;
}

std::optional<std::string> restoreSizeQuestion(std::uint64_t unpackedBytes, std::uint64_t dataBytes) {
  // Both the floor and the growth must be exceeded. Dividing the unpacked size avoids an overflow
  // from multiplying the folder's size.
  if (unpackedBytes <= kRestoreQuestionFloorBytes || unpackedBytes / kRestoreGrowth <= dataBytes) return std::nullopt;
  return "This backup unpacks to " + megabytes(unpackedBytes) + "; the data folder holds " + megabytes(dataBytes) +
         " now. Restore it?";
}

}  // namespace kr::online
