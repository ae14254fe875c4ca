#include "shared/RepairFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <map>
#include <string>
#include <system_error>

namespace kr::shared {

namespace fs = std::filesystem;

namespace {
// Markers this process holds, by path, with the descriptor that keeps their lock.
std::map<fs::path, int>& heldMarkers() {
  static std::map<fs::path, int> held;
  return held;
}

void release(const fs::path& marker) {
  auto& held = heldMarkers();
  if (auto it = held.find(marker); it != held.end()) {
    ::close(it->second);
    held.erase(it);
  }
}

enum class LockState { Missing, HeldByOther, Free };

// Opens an existing marker and tries to take its lock; on success `fd` holds it.
LockState lockMarker(const fs::path& marker, int& fd) {
  fd = ::open(marker.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return LockState::Missing;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    fd = -1;
    return LockState::HeldByOther;
  }
  return LockState::Free;
}

// Lays a new marker that is already locked when it appears under its name, so no other
// process can find it unlocked. -1 when the marker exists or cannot be made.
int layLockedMarker(const fs::path& marker) {
  const fs::path draft = marker.parent_path() / ("." + marker.filename().string() + "." + std::to_string(::getpid()));
  const int fd = ::open(draft.c_str(), O_RDWR | O_CLOEXEC | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
  if (fd < 0) return -1;
  const bool laid = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::link(draft.c_str(), marker.c_str()) == 0;
  ::unlink(draft.c_str());
  if (laid) return fd;
  ::close(fd);
  return -1;
}

bool isHidden(const fs::path& file) {
  const std::string name = file.filename().string();
  return !name.empty() && name.front() == '.';
}

void makeFilesWritable(const fs::path& folder, const RepairFiles::FileObserver& observer) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const fs::path file = it->path();
    std::error_code statusError;
    if (!fs::is_regular_file(it->symlink_status(statusError)) || isHidden(file)) continue;
    if (observer) observer(file);
    std::error_code ignored;
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ignored);
  }
}
}  // namespace

fs::path RepairFiles::markerPath(const std::string& CallingProgram, const fs::path& pPath) {
  return pPath / (CallingProgram + "repair.dat");
}

bool RepairFiles::RepairCheckToSeeIfNeeded(const std::string& CallingProgram, const fs::path& pPath,
                                           const FileObserver& observer) {
  const fs::path marker = markerPath(CallingProgram, pPath);
  // This run's own marker found again counts as left behind, as the check always did.
  release(marker);

  if (const int fd = layLockedMarker(marker); fd >= 0) {
    heldMarkers()[marker] = fd;
    return false;
  }
  int fd = -1;
  // A marker locked by a running copy is no unclean exit; one we can neither lay nor open
  // (a folder we cannot write) leaves nothing to repair.
  if (lockMarker(marker, fd) != LockState::Free) return false;
  makeFilesWritable(pPath, observer);
  // The old marker, now locked by us, becomes this run's own, so that a crash of this run
  // is found at the next start too.
  heldMarkers()[marker] = fd;
  return true;
}

void RepairFiles::RepairNOTNeeded(const std::string& CallingProgram, const fs::path& pPath) {
  const fs::path marker = markerPath(CallingProgram, pPath);
  std::error_code ignored;
  if (heldMarkers().count(marker)) {
    fs::remove(marker, ignored);
    release(marker);
    return;
  }
  int fd = -1;
  if (lockMarker(marker, fd) == LockState::Free) {
    fs::remove(marker, ignored);
    ::close(fd);
  }
}

}  // namespace kr::shared
