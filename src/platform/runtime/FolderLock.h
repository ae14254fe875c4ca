#pragma once
// An exclusive lock on a folder that other processes of the suite respect: programs that
// share a file in the folder hold it while they reread, change and replace the file, so no
// program writes back an old copy over another's change. The lock is advisory and leaves no
// file behind.
#include <filesystem>

namespace kr::platform {

class FolderLock {
 public:
  // Waits up to about two seconds for the lock; after that (a program that hangs holding
  // it) the holder goes on unlocked rather than stopping. An empty path locks nothing.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int fd_ = -1;
  bool locked_ = false;
};

}  // namespace kr::platform
