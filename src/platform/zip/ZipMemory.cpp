/*
 * Reads chosen entries of a small archive into a map and writes such a map back as a new archive.
 * Reading filters names before opening an entry and empties the map on failure, so a caller gets
 * no partial result. Writing builds the archive in a memory buffer and touches the target path
 * only in the last step.
 */
#include "platform/zip/ZipMemory.h"

#include <memory>

#include "platform/runtime/AtomicFile.h"
#include "platform/zip/ZipHandles.h"

namespace kr::platform {

namespace fs = std::filesystem;

namespace {

using zip_handles::Archive;
using zip_handles::Entry;

bool isNamePart(const std::string& part) {
  if (part.empty() || part == "." || part == "..") return false;
  // Without the cast, bytes above 127 would be negative where char is signed, and UTF-8 names
  // would be refused as control characters.
  for (const char c : part)
    if (c == ':' || c == '\\' || static_cast<unsigned char>(c) < 32) return false;
  return true;
}

}  // namespace

bool isPlainEntryName(const std::string& name) {
  const auto slash = name.find('/');
  if (slash == std::string::npos) return isNamePart(name);
  // "/a" and "a/" fail on an empty part, "a/b/c" on its second slash.
  return isNamePart(name.substr(0, slash)) && isNamePart(name.substr(slash + 1)) &&
         name.find('/', slash + 1) == std::string::npos;
}

namespace detail {

ZipContents readZipEntriesIf(const fs::path& path, bool (*wanted)(const std::string&, void*), void* context,
                             const ZipReadLimits& limits) {
  ZipContents contents;
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    contents.code = ZipCode::ArchiveMissing;
    return contents;
  }
  int openError = 0;
  Archive archive(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &openError));
  if (!archive) {
    contents.code =
        openError == ZIP_ER_NOZIP || openError == ZIP_ER_INCONS ? ZipCode::Corrupted : ZipCode::CannotAccess;
    return contents;
  }
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count <= 0) {
    contents.code = ZipCode::Empty;
    return contents;
  }
  // The code is still Failed, its default, as it is when a size limit is passed below.
  if (static_cast<std::uint64_t>(count) > limits.entries) return contents;
  std::uintmax_t total = 0;
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    const char* raw = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
    const std::string name = raw ? raw : "";
    // Of entries with the same name, the first is kept.
    if (!isPlainEntryName(name) || !wanted(name, context) || contents.entries.count(name)) continue;
    Entry entry(zip_fopen_index(archive.get(), index, 0));
    if (!entry) {
      contents.code = ZipCode::Corrupted;
      contents.entries.clear();
      return contents;
    }
    std::string bytes;
    char buffer[1 << 16];
    zip_int64_t got = 0;
    while ((got = zip_fread(entry.get(), buffer, sizeof buffer)) > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
      total += static_cast<std::uintmax_t>(got);
      // Checked after each read, so at most one 64 KiB buffer beyond a limit is held in memory.
      if (bytes.size() > limits.perEntry || total > limits.total) {
        contents.entries.clear();
        return contents;
      }
    }
    if (got < 0) {
      contents.code = ZipCode::Corrupted;
      contents.entries.clear();
      return contents;
    }
    contents.entries.emplace(name, std::move(bytes));
  }
  contents.code = ZipCode::Ok;
  return contents;
}

}  // namespace detail

ZipCode writeZipEntries(const fs::path& path, const std::map<std::string, std::string>& entries) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!buffer) return ZipCode::OutOfMemory;
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_source_free(buffer);
    return ZipCode::Failed;
  }
  // The archive owns the buffer once opened and drops it in zip_close. This extra reference keeps
  // the finished bytes readable afterwards and is given back by zip_source_free.
  zip_source_keep(buffer);
  bool ok = true;
  for (const auto& [name, bytes] : entries) {
    // The bytes are not copied, so `entries` must stay unchanged until zip_close has read them.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
      if (source) zip_source_free(source);
      ok = false;
      break;
    }
  }
  // A failed zip_close leaves the archive open, so both cases discard it.
  if (!ok || zip_close(archive) != 0) {
    zip_discard(archive);
    zip_source_free(buffer);
    return ZipCode::Failed;
  }
  std::string bytes;
  zip_stat_t stat;
  if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
    bytes.resize(static_cast<std::size_t>(stat.size));
    const zip_int64_t got = zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    if (got != static_cast<zip_int64_t>(stat.size)) ok = false;
  } else {
    ok = false;
  }
  zip_source_free(buffer);
  if (!ok) return ZipCode::Failed;
  return writeFileAtomically(path, bytes) ? ZipCode::Ok : ZipCode::CannotAccess;
}

}  // namespace kr::platform
