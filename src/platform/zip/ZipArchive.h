#pragma once
// Zip archives over libzip, answering with the suite's result codes rather than messages
// (online/ZIPServices turns the codes into the user's messages).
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
#include <string>
#include <vector>

namespace kr::platform {

enum class ZipCode : int {
  Ok = 0,
  NothingToDo = 10,  // no file to add
  Skipped = 40,      // entries refused on extraction
  Empty = 50,        // the archive has no entries
  ArchiveMissing = 100,
  Corrupted = 110,
  OutOfMemory = 120,
  DiskFull = 150,
  TemporaryFile = 280,
  CannotAccess = 400,  // the archive or a file to add cannot be read or written
  MultiDisk = 410,
  Failed = 1000,  // anything else (an unsupported method, an encrypted entry)
};

// Adds the files to the archive, creating it when it does not exist.
ZipCode zipFiles(const std::vector<std::filesystem::path>& files, const std::filesystem::path& archive);

// What one extraction may write: all entries together at most `total` bytes and at most `ratio`
// times the archive's own size. Deflate packs no tighter than about 1032 to 1, so more than
// that comes of entries that share their data (a zip bomb), not of files that were zipped.
struct ZipExtractLimits {
  std::uintmax_t total = std::uintmax_t{16} << 30;
  std::uintmax_t ratio = 1100;
};
// Extracts every entry into the folder (created when missing), keeping the entries' folders.
// Names are matched without case against what the folder holds, so an entry replaces the
// file of the same name in another case. An archive that inflates past the limits is
// Corrupted; the entry that passed them is not written.
ZipCode unzipAll(const std::filesystem::path& archive, const std::filesystem::path& folder,
                 const ZipExtractLimits& limits = {});

// The entry names of an archive as read for extraction; empty when it cannot be opened.
std::vector<std::string> zipEntryNames(const std::filesystem::path& archive);

// The folder-relative path an entry extracts to, or empty when the name must be refused
// (absolute, a drive letter, a ".." step, characters no file name may hold).
std::filesystem::path safeEntryPath(const std::filesystem::path& folder, const std::string& entryName);

}  // namespace kr::platform
