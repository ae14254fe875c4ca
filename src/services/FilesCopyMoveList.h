#pragma once
// Copying, moving, listing, counting and lock-testing the files that match a pattern: a
// folder and a file name with "*" and "?" ("krdata/*.k9*"). Names match without regard to
// case, hidden files included; "*.*" matches every file, with or without an extension. The
// files come in name order.
//
// A file is "in use" when another program of the suite has it open: the suite's programs
// hold a shared advisory lock (flock) on the data files they open, so a file on which an
// exclusive lock cannot be taken is busy.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kr::services {

// True when the name matches the wildcard pattern, both compared without case.
bool wildcardMatches(std::string_view pattern, std::string_view name);

class FilesCopyMoveList {
 public:
  // Copies each matching file into the folder, replacing; the first failure ends it silently.
  void FilesCopy(const std::filesystem::path& sourceFiles, const std::filesystem::path& destinationFolder);
  // As FilesCopy, and each file whose copy succeeded is deleted.
  void FilesMove(const std::filesystem::path& sourceFiles, const std::filesystem::path& destinationFolder);
  // The names (without folder) of the matching files; empty when none or the folder cannot
  // be read.
  std::vector<std::string> FilesGetList(const std::filesystem::path& filePattern);
  int FilesGetCount(const std::filesystem::path& filePattern);
  // True, after the "Cannot copy file" notice naming it, when a matching file is in use.
  bool FilesLocked(const std::filesystem::path& filePattern);

  // The matching files with their folder.
  static std::vector<std::filesystem::path> matching(const std::filesystem::path& filePattern);
  // True when another program holds the file open (see above).
  static bool inUse(const std::filesystem::path& file);

 private:
  bool copyEach(const std::filesystem::path& sourceFiles, const std::filesystem::path& destinationFolder, bool move);
};

}  // namespace kr::services
