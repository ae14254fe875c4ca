/*
 * Packs files into archives, totals and lists entries, and extracts them, with libzip doing the
 * work and codeFor turning its errors into ZipCode. The archive handle discards on scope exit, so
 * changes are written only where zipFiles calls zip_close. unzipAll goes through the archive
 * twice: first it checks the entry count and listed sizes, then it maps each name, checks the
 * parent folder and passes the data to extractEntry with the size noted in the first pass.
 */
#include "platform/zip/ZipArchive.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <memory>
#include <system_error>

#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/zip/FolderNames.h"
#include "platform/zip/ZipHandles.h"

namespace kr::platform {

namespace fs = std::filesystem;

namespace {

using zip_handles::Archive;
using zip_handles::Entry;

// One table from libzip's errors to the suite's codes.
ZipCode codeFor(const zip_error_t* error) {
  const int system = zip_error_code_system(error);
  switch (zip_error_code_zip(error)) {
    case ZIP_ER_OK: return ZipCode::Ok;
    case ZIP_ER_NOENT: return ZipCode::ArchiveMissing;
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_EOF:
    case ZIP_ER_COMPRESSED_DATA: return ZipCode::Corrupted;
    case ZIP_ER_MEMORY: return ZipCode::OutOfMemory;
    // The system error tells a full disk from other causes, here and for the write errors below.
    case ZIP_ER_TMPOPEN: return system == ENOSPC ? ZipCode::DiskFull : ZipCode::TemporaryFile;
    case ZIP_ER_MULTIDISK: return ZipCode::MultiDisk;
    case ZIP_ER_WRITE:
    case ZIP_ER_CLOSE:
    case ZIP_ER_RENAME: return system == ENOSPC ? ZipCode::DiskFull : ZipCode::CannotAccess;
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_RDONLY:
    case ZIP_ER_REMOVE: return ZipCode::CannotAccess;
    default: return ZipCode::Failed;
  }
}

// zip_open reports a bare number, wrapped here so that the same table serves it. For system errors
// libzip takes the current errno, so call this straight after the failed open.
ZipCode codeForNumber(int zipError) {
  zip_error_t error;
  zip_error_init_with_code(&error, zipError);
  const ZipCode code = codeFor(&error);
  zip_error_fini(&error);
  return code;
}

// Either separator marks a folder, since some zip programs write Windows paths.
bool isFolderEntry(const std::string& name) { return !name.empty() && (name.back() == '/' || name.back() == '\\'); }

bool isLinkEntry(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  // Unix programs keep the file mode in the upper 16 bits: attributes 0xA1FF0000 give mode 0xA1FF,
  // whose type bits 0xA000 are S_IFLNK.
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// True when `path` lies inside the folder `base` (canonical) once the links on the way are followed.
bool staysInside(const fs::path& base, const fs::path& path) {
  std::error_code error;
  // The weak form accepts a path whose last steps do not exist yet, as for folders still to be
  // made.
  const fs::path target = fs::weakly_canonical(path, error);
  if (error) return false;
  // Compares whole path steps, not characters: base /srv/data accepts /srv/data/in but refuses
  // /srv/database, because "database" is a different step from "data".
  const auto mismatch = std::mismatch(base.begin(), base.end(), target.begin(), target.end());
  return mismatch.first == base.end();
}

// Writes the entry through the atomic writer: a new file that appears whole and on disk, or not
// at all. More than `claimedBytes` stops it.
ZipCode extractEntry(zip_file_t* entry, const fs::path& target, std::uint64_t claimedBytes) {
  const auto writeFailure = [] { return errno == ENOSPC ? ZipCode::DiskFull : ZipCode::CannotAccess; };
  AtomicFileWriter out(target);
  if (!out.good()) return writeFailure();
  char buffer[1 << 16];
  zip_int64_t got = 0;
  std::uint64_t total = 0;
  while ((got = zip_fread(entry, buffer, sizeof buffer)) > 0) {
    total += static_cast<std::uint64_t>(got);
    // Tested before the write, so the bytes passed to the writer never exceed the listed size.
    // Returning here leaves the file uncommitted.
    if (total > claimedBytes) return ZipCode::EntryOverrun;
    if (!out.write(std::string_view(buffer, static_cast<std::size_t>(got)))) return writeFailure();
  }
  if (got < 0) return codeFor(zip_file_get_error(entry));
  return out.commit() ? ZipCode::Ok : writeFailure();
}

}  // namespace

fs::path safeEntryPath(const fs::path& folder, const std::string& entryName) {
  if (entryName.empty()) return {};
  return mapWindowsPath(folder, entryName);
}

ZipCode zipFiles(const std::vector<fs::path>& files, const fs::path& archivePath) {
  if (files.empty()) return ZipCode::NothingToDo;
  int openError = 0;
  Archive archive(zip_open(archivePath.c_str(), ZIP_CREATE, &openError));
  if (!archive) return codeForNumber(openError);
  for (const fs::path& file : files) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return ZipCode::CannotAccess;
    // libzip reads the file only during zip_close, so it must stay in place until then, and a read
    // failure may first show there.
    zip_source_t* source = zip_source_file(archive.get(), file.c_str(), 0, -1);
    if (!source) return codeFor(zip_get_error(archive.get()));
    // The archive takes over the source only when the add succeeds; after a failure it must be
    // freed here. Two files with the same bare name from different folders end as one entry, the
    // later one.
    if (zip_file_add(archive.get(), file.filename().c_str(), source, ZIP_FL_OVERWRITE) < 0) {
      zip_source_free(source);
      return codeFor(zip_get_error(archive.get()));
    }
  }
  // A successful zip_close frees the archive, so the handle must be released or it would be
  // discarded a second time. After a failure the archive is still valid: its error is read, then
  // the handle discards it.
  if (zip_close(archive.get()) != 0) return codeFor(zip_get_error(archive.get()));
  archive.release();
  return ZipCode::Ok;
}

ZipTotals zipTotals(const fs::path& archivePath) {
  ZipTotals totals;
  std::error_code error;
  if (!fs::exists(archivePath, error)) {
    totals.code = ZipCode::ArchiveMissing;
    return totals;
  }
  int openError = 0;
  Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &openError));
  if (!archive) {
    totals.code = codeForNumber(openError);
    return totals;
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
      totals.code = codeFor(zip_get_error(archive.get()));
      return totals;
    }
    ++totals.entries;
    // Added without wrapping round: a hostile size ends at the largest number.
    const auto add = [](std::uint64_t& sum, std::uint64_t more) {
      // Compares with the room left, because sum + more could already have wrapped: 5 below the
      // maximum, adding 10 gives the maximum.
      sum = more > std::numeric_limits<std::uint64_t>::max() - sum ? std::numeric_limits<std::uint64_t>::max()
                                                                   : sum + more;
    };
    // A size libzip does not know adds nothing to the total.
    if (stat.valid & ZIP_STAT_SIZE) add(totals.unpackedBytes, stat.size);
    if (stat.valid & ZIP_STAT_COMP_SIZE) add(totals.packedBytes, stat.comp_size);
  }
  totals.code = ZipCode::Ok;
  return totals;
}

ZipCode unzipAll(const fs::path& archivePath, const fs::path& folder, std::uint64_t maxUnpackedBytes) {
  std::error_code error;
  if (!fs::exists(archivePath, error)) return ZipCode::ArchiveMissing;
  int openError = 0;
  Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &openError));
  if (!archive) return codeForNumber(openError);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count <= 0) return ZipCode::Empty;
  if (static_cast<std::uint64_t>(count) > kMaxArchiveEntries) return ZipCode::TooManyEntries;
  std::vector<std::uint64_t> claimed(static_cast<std::size_t>(count), 0);
  std::uint64_t claimedTotal = 0;
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
      return ZipCode::Corrupted;
    // claimedTotal never passes maxUnpackedBytes, so the subtraction cannot wrap. With a limit of
    // 100 and 60 claimed, an entry of 50 exceeds the 40 left and is refused.
    if (stat.size > maxUnpackedBytes - claimedTotal) return ZipCode::TooLarge;
    claimed[static_cast<std::size_t>(index)] = stat.size;
    claimedTotal += stat.size;
  }
  fs::create_directories(folder, error);
  if (error) return ZipCode::CannotAccess;
  // Taken once the folder exists, with links in its own path resolved, so that staysInside
  // compares like with like.
  const fs::path base = fs::weakly_canonical(folder, error);
  if (error) return ZipCode::CannotAccess;

  FolderNames names;
  // One set of listings serves the whole run, so "Data/a" and "data/b" go into the same folder
  // even when the archive itself brings it.
  const StepResolver resolve = [&names](const fs::path& in, std::string_view step) { return names.resolve(in, step); };
  // Each folder entries go into, checked and made once: inside the folder or not. A file is
  // renamed into place, so a link in its own name's place is replaced, never followed.
  std::map<fs::path, bool> folders;
  bool skipped = false;
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    const char* rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
    const std::string name = rawName ? rawName : "";
    const fs::path target = name.empty() ? fs::path() : mapWindowsPath(folder, name, resolve);
    if (target.empty() || isLinkEntry(archive.get(), index)) {
      skipped = true;
      continue;
    }
    const fs::path parent = isFolderEntry(name) ? target : target.parent_path();
    const auto [checked, first] = folders.try_emplace(parent, false);
    // The check must come before create_directories, which would follow a link and make folders
    // outside. The result is kept in the map, so later entries with the same parent skip both
    // steps.
    if (first && (checked->second = staysInside(base, parent))) {
      fs::create_directories(parent, error);
      if (error) return ZipCode::CannotAccess;
    }
    if (!checked->second) {
      skipped = true;
      continue;
    }
    // A folder entry is finished once its folder exists, and a name that maps to the folder itself
    // has no file to write.
    if (isFolderEntry(name) || target == folder) continue;
    Entry entry(zip_fopen_index(archive.get(), index, 0));
    if (!entry) return codeFor(zip_get_error(archive.get()));
    // The first failure ends the run; files extracted before it stay in place.
    if (const ZipCode code = extractEntry(entry.get(), target, claimed[index]); code != ZipCode::Ok) return code;
  }
  return skipped ? ZipCode::Skipped : ZipCode::Ok;
}

std::vector<std::string> zipEntryNames(const fs::path& archivePath) {
  int openError = 0;
  Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &openError));
  std::vector<std::string> names;
  if (!archive) return names;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    // An entry without a readable name still adds an empty string, so positions in the list match
    // entry indexes.
    const char* name = zip_get_name(archive.get(), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
    names.emplace_back(name ? name : "");
  }
  return names;
}

}  // namespace kr::platform
