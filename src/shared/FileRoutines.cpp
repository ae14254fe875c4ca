/*
 * Wraps file system calls in their error-code forms, so that a failure comes back as a plain
 * result. matchingFiles does the pattern search for both FileExists and RemoveFile. Copies are
 * read completely into memory and then written atomically. The two functions that preserve a
 * damaged file share the test for content and the choice of a free name, and differ in whether the
 * original stays. The name-splitting functions work on text alone and never touch the disk.
 */
#include "shared/FileRoutines.h"

#include <fcntl.h>
#include <fnmatch.h>
#include <sys/file.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/prompt/Prompter.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicDate.h"
#include "shared/DateStamps.h"

namespace kr::shared {

namespace fs = std::filesystem;

namespace {

bool hasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

std::size_t lastBackslash(std::string_view path) { return path.rfind('\\'); }

}  // namespace

std::vector<fs::path> matchingFiles(const fs::path& pattern) {
  std::vector<fs::path> found;
  const std::string wanted = pattern.filename().string();
  std::error_code error;
  // A bare pattern such as "*.dat" has no folder part, and an empty path cannot be opened as a
  // directory.
  const fs::path folder = pattern.has_parent_path() ? pattern.parent_path() : fs::path(".");
  // increment reports an error where ++ would throw; an error in opening or advancing ends the
  // search with the files found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // FNM_PERIOD demands that a leading dot be matched by a dot, so "*" passes over a file named
    // ".hidden".
    if (::fnmatch(wanted.c_str(), name.c_str(), FNM_CASEFOLD | FNM_PERIOD) == 0 && it->is_regular_file(error))
      found.push_back(it->path());
  }
  return found;
}

bool FileExists(const fs::path& path, int showMessage) {
  std::error_code error;
  bool exists = false;
  if (!path.empty()) {
    // A folder of the given name does not count as a file. Wildcards are looked for in the last
    // part of the path only.
    exists = hasWildcard(path.filename().string()) ? !matchingFiles(path).empty() : fs::is_regular_file(path, error);
  }
  if (!exists && showMessage != 0) {
    platform::showMessage(
        "Important program file is missing!  You must re-install software to be able to run this program correctly.",
        "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Critical);
  }
  return exists;
}

std::uintmax_t FileLength(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t length = fs::file_size(path, error);
  // On failure file_size returns the largest possible value, which must not reach the caller as a
  // length. A result of 0 can mean an empty or an unreadable file.
  return error ? 0 : length;
}

bool RenameFile(const fs::path& oldPath, const fs::path& newPath) {
  std::error_code error;
  if (!fs::exists(oldPath, error)) return false;
  // On POSIX systems this replaces an existing file at newPath, so a caller that must keep that
  // one needs a free name first, as keepDamagedAside gets from freeDamagedName.
  fs::rename(oldPath, newPath, error);
  return !error;
}

bool RemoveDirectory(const fs::path& path) {
  std::error_code error;
  // remove would delete a plain file as well, hence the test. A folder that still holds something
  // is not removed and gives false.
  if (!fs::is_directory(path, error)) return false;
  return fs::remove(path, error) && !error;
}

bool CopyFile(const fs::path& source, const fs::path& target) {
  std::error_code error;
  if (!fs::is_regular_file(source, error)) return false;
  return CopyFileBinary(source, target);
}

bool CopyFileBinary(const fs::path& source, const fs::path& target) {
  std::ifstream in(source, std::ios::binary);
  if (!in) return false;
  // The whole source is in memory before the target is touched, so a failed read leaves an
  // existing target as it was.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return false;
  return platform::writeFileAtomically(target, bytes);
}

void RemoveFile(const fs::path& path, int mode) {
  std::string text = path.string();
  // The characters are stripped from the whole path: "back*.dat" becomes "back.dat" and is then
  // treated as a plain name.
  if (mode == 1) std::erase_if(text, [](char c) { return c == '*' || c == '?'; });
  const fs::path target(text);
  std::error_code error;
  if (hasWildcard(target.filename().string())) {
    // The list is complete before the first file goes, so deleting does not disturb the directory
    // walk.
    for (const fs::path& file : matchingFiles(target)) fs::remove(file, error);
  } else if (!target.empty() && !fs::is_directory(target, error)) {
    // Reached only when the target is not a folder, since remove would delete an empty folder too.
    fs::remove(target, error);
  }
}

bool FileIsLocked(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  // A file that cannot be opened for writing, for example because its folder is missing, counts as
  // locked.
  if (fd < 0) return true;
  // LOCK_NB makes the attempt return at once instead of waiting. A lock obtained here is given up
  // by the close below, so the answer holds only for this moment.
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return locked;
}

std::string GetFilePath(std::string_view path) {
  const std::size_t slash = lastBackslash(path);
  // "C:\data\a.dat" gives "C:\data\". A text without a backslash comes back whole, here and in
  // GetFileName.
  return std::string(slash == std::string_view::npos ? path : path.substr(0, slash + 1));
}

std::string GetFileName(std::string_view path) {
  const std::size_t slash = lastBackslash(path);
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string GetFileBaseName(std::string_view path) {
  const std::string name = GetFileName(path);
  // The folder is cut off first, so a dot in a folder name is not taken for the extension. Only
  // the last extension goes: "a.b.dat" gives "a.b".
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching the end of the file does not set bad, only a real read error does; an empty file
  // gives an empty string and not an empty optional.
  if (in.bad()) return std::nullopt;
  return bytes;
}

namespace {

bool worthKeeping(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) && fs::file_size(path, error) > 0 && !error;
}

// "<name>.damaged-<stamp>", with "-2", "-3", ... when that is taken.
fs::path freeDamagedName(const fs::path& path) {
  const std::string stamp = DateToStamp(platform::Now());
  std::error_code error;
  fs::path kept = path;
  kept += ".damaged-" + stamp;
  // Stamps are exact to the second, so a second file kept within the same second finds its name
  // taken and gets "-2". Each round builds the name anew from the original path.
  for (int n = 2; fs::exists(kept, error); ++n) {
    kept = path;
    kept += ".damaged-" + stamp + "-" + std::to_string(n);
  }
  return kept;
}

}  // namespace

fs::path keepDamagedAside(const fs::path& path) {
  if (!worthKeeping(path)) return {};
  const fs::path kept = freeDamagedName(path);
  // After the rename nothing is left at the old path, and the caller can start a new file there.
  return RenameFile(path, kept) ? kept : fs::path();
}

fs::path keepDamagedCopy(const fs::path& path) {
  if (!worthKeeping(path)) return {};
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return {};
  const fs::path kept = freeDamagedName(path);
  return platform::writeFileAtomically(kept, *bytes) ? kept : fs::path();
}

}  // namespace kr::shared
