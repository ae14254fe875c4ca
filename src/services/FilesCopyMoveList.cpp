/*
 * Expands a folder and name pattern into a sorted list of regular files and runs each operation
 * over that list. The list is complete before the first file is touched, so files that appear
 * during a copy are not picked up. The class holds no state, and copying does not test for locks:
 * a caller that must not copy open files has to ask FilesLocked first.
 */
#include "services/FilesCopyMoveList.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "platform/prompt/Prompter.h"
#include "shared/FileRoutines.h"

namespace kr::services {

namespace fs = std::filesystem;

namespace {

bool sameLetter(char a, char b) {
  return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
}

std::string lockedMessage(const std::string& name) {
  return "The following file: " + name + "  is opened by another program and a copy cannot be made.\r\n\r\n" +
         "Close the other program and try again.\r\n\r\n" +
         "Note: If you are on a network, make sure NO other computers are accessing the database.  An easy way to "
         "make sure no other programs are accessing the database...reboot the computer the database resides on "
         "and try again.";
}

}  // namespace

bool wildcardMatches(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") return true;
  // Greedy matching with one back-track point, the usual way for "*" and "?".
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && sameLetter(pattern[p], name[n])))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // Remembers the star and tries it as empty first; each later mismatch lets it swallow one
      // more character. "*.k9*" on "a.b.k9x" fails at "b" after the first dot, goes back, and
      // matches from the second dot on.
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Pattern text left over means no match: "ab?" on "ab" stops at 2 of 3.
  return p == pattern.size();
}

std::vector<fs::path> FilesCopyMoveList::matching(const fs::path& filePattern) {
  std::vector<fs::path> found;
  const std::string wanted = filePattern.filename().string();
  const fs::path folder = filePattern.has_parent_path() ? filePattern.parent_path() : fs::path(".");
  std::error_code error;
  // A folder that cannot be read gives an empty list, and an error midway ends the walk with the
  // names found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (it->is_regular_file(kind) && wildcardMatches(wanted, it->path().filename().string()))
      found.push_back(it->path());
  }
  std::sort(found.begin(), found.end());
  return found;
}

bool FilesCopyMoveList::inUse(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  // A file that cannot be opened counts as busy; O_NOFOLLOW makes that so for a symbolic link as
  // well.
  if (fd < 0) return true;
  // LOCK_NB makes the test answer at once instead of waiting for the other program. Closing the
  // descriptor gives the lock up again.
  const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  ::close(fd);
  return busy;
}

bool FilesCopyMoveList::copyEach(const fs::path& sourceFiles, const fs::path& destinationFolder, bool move) {
  for (const fs::path& file : matching(sourceFiles)) {
    if (!shared::CopyFile(file, destinationFolder / file.filename())) return false;
    if (move) {
      std::error_code ignored;
      // Reached only after the copy succeeded; a source that cannot be deleted stays, and the move
      // goes on.
      fs::remove(file, ignored);
    }
  }
  return true;
}

void FilesCopyMoveList::FilesCopy(const fs::path& sourceFiles, const fs::path& destinationFolder) {
  copyEach(sourceFiles, destinationFolder, false);
}

void FilesCopyMoveList::FilesMove(const fs::path& sourceFiles, const fs::path& destinationFolder) {
  copyEach(sourceFiles, destinationFolder, true);
}

std::vector<std::string> FilesCopyMoveList::FilesGetList(const fs::path& filePattern) {
  std::vector<std::string> names;
  for (const fs::path& file : matching(filePattern)) names.push_back(file.filename().string());
  return names;
}

int FilesCopyMoveList::FilesGetCount(const fs::path& filePattern) {
  return static_cast<int>(std::min<std::size_t>(matching(filePattern).size(), 32767));
}

bool FilesCopyMoveList::FilesLocked(const fs::path& filePattern) {
  for (const fs::path& file : matching(filePattern)) {
    if (!inUse(file)) continue;
    platform::showMessage(lockedMessage(file.filename().string()), "Cannot copy file", platform::MessageButtons::Ok,
                          platform::MessageIcon::Critical);
    return true;
  }
  return false;
}

}  // namespace kr::services
