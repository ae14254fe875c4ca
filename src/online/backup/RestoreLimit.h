#pragma once
// How a restore judges a backup archive before it writes anything. The total its directory
// gives is trusted: no entry is unpacked past its listed size and no archive of more than
// platform::kMaxArchiveEntries entries is unpacked at all. What does not fit into the free
// space of the disk is refused; a backup that unpacks to far more than the data folder holds
// today (20 times as much, and more than kRestoreQuestionFloorBytes) is restored only when
// the user says so, as after a loss of data or on a new computer.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/zip/ZipArchive.h"

namespace kr::online {

inline constexpr std::uint64_t kRestoreQuestionFloorBytes = 512ull << 20;
inline constexpr std::uint64_t kRestoreGrowth = 20;

// The bytes of the files in the folder and its sub-folders (0 when it is missing).
std::uint64_t folderBytes(const std::filesystem::path& folder);

// Why the archive may not be restored (too many entries, or more than the free space); none
// when it may. The text names the backup the user chose.
std::optional<std::string> restoreSizeRefusal(const std::string& backupName, const platform::ZipTotals& totals,
                                              std::uint64_t freeBytes);

// The question before a restore that unpacks to far more than the folder holds; none when
// the restore goes ahead without one.
std::optional<std::string> restoreSizeQuestion(std::uint64_t unpackedBytes, std::uint64_t dataBytes);

// "Backup <name> cannot be restored: <reason> Nothing was changed."
std::string restoreRefusal(const std::string& backupName, const std::string& reason);

}  // namespace kr::online
