#pragma once
// Zip archives over libzip, answering with the suite's result codes rather than messages
// (services/ZIPServices turns the codes into the user's messages).
//
//   zipFiles({data / "KRGOLFER.K9D"}, archive)   adds the file as "KRGOLFER.K9D"
//   unzipAll(archive, data)                      writes every entry below `data`
//
// Entries are stored by the file's bare name; adding a name the archive holds already
// replaces that entry. Extraction never writes outside its folder: an entry with an absolute
// path, a drive letter, a ".." step (with either separator) or the attributes of a link is
// skipped and the result is ZipCode::Skipped. Entry names without the UTF-8 flag that are
// not UTF-8 are read as code page 437, as older zip programs wrote them. Files are extracted
// through a temporary file renamed into place, so an existing file is replaced whole or not
// at all; memory use does not grow with the size of the files.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace kr::platform {

// What any archive of the suite may hold: no backup, update or transaction archive has more
// entries, and none unpacks to more than the default ceiling.
inline constexpr std::uint64_t kMaxArchiveEntries = 20000;
inline constexpr std::uint64_t kMaxUnpackedBytes = std::uint64_t{16} << 30;

enum class ZipCode : int {
  Ok = 0,
  NothingToDo = 10,  // no file to add
  Skipped = 40,      // entries refused on extraction
  Empty = 50,        // the archive has no entries
  ArchiveMissing = 100,
  Corrupted = 110,
  EntryOverrun = 115,  // an entry inflates to more than its listed size
  OutOfMemory = 120,
  DiskFull = 150,
  TemporaryFile = 280,
  TooLarge = 130,        // the entries together pass the limit given for extraction
  TooManyEntries = 135,  // more than kMaxArchiveEntries
  CannotAccess = 400,    // the archive or a file to add cannot be read or written
  MultiDisk = 410,
  Failed = 1000,  // anything else (an unsupported method, an encrypted entry)
};

// Adds the files to the archive, creating it when it does not exist.
ZipCode zipFiles(const std::vector<std::filesystem::path>& files, const std::filesystem::path& archive);

// What an archive says it holds, read from its directory without extracting anything.
struct ZipTotals {
  ZipCode code = ZipCode::Failed;  // Ok when the archive opened
  std::uint64_t entries = 0;
  std::uint64_t unpackedBytes = 0;  // the entries' sizes, added up
  std::uint64_t packedBytes = 0;    // their compressed sizes
};
ZipTotals zipTotals(const std::filesystem::path& archive);

// Extracts every entry into the folder (created when missing), keeping the entries' folders.
// Names are matched without case against what the folder holds, so an entry replaces the
// file of the same name in another case. An archive of more than kMaxArchiveEntries entries
// (TooManyEntries), or whose entries claim more than `maxUnpackedBytes` together (TooLarge),
// is refused before anything is written, and an entry that inflates to more than it claims
// stops the extraction (EntryOverrun).
ZipCode unzipAll(const std::filesystem::path& archive, const std::filesystem::path& folder,
                 std::uint64_t maxUnpackedBytes = kMaxUnpackedBytes);

// The entry names of an archive as read for extraction; empty when it cannot be opened.
std::vector<std::string> zipEntryNames(const std::filesystem::path& archive);

// The folder-relative path an entry extracts to, or empty when the name must be refused
// (absolute, a drive letter, a ".." step, characters no file name may hold).
std::filesystem::path safeEntryPath(const std::filesystem::path& folder, const std::string& entryName);

}  // namespace kr::platform
