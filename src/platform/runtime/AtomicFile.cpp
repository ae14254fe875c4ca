/*
 * Fills a temporary file beside the target and renames it over the target, so a reader sees the
 * old content or the whole new one. Writes come first, then one commit; a negative fd_ marks a
 * writer that failed or has finished, and its later writes and commits return false. Without a
 * commit the destructor removes the temporary file.
 */
#include "platform/runtime/AtomicFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>

namespace kr::platform {

namespace {

// The same folder keeps the rename within one file system; process id and counter keep concurrent
// writers apart.
std::filesystem::path temporaryNameFor(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  std::string name = ".";
  name += target.filename().string();
  name += '.';
  name += std::to_string(::getpid());
  name += '.';
  name += std::to_string(counter++);
  name += ".tmp";
  return target.parent_path() / name;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only some of the bytes; the loop goes on with the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, bool ownerOnly)
    : target_(std::move(target)), temporary_(temporaryNameFor(target_)) {
  fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
  if (fd_ < 0) return;
  struct stat existing {};
  if (ownerOnly)
    ::fchmod(fd_, 0600);
  else if (::stat(target_.c_str(), &existing) == 0)
    ::fchmod(fd_, existing.st_mode & 07777);
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

bool AtomicFileWriter::write(std::string_view bytes) {
  if (fd_ < 0) return false;
  if (writeAll(fd_, bytes)) return true;
  // Closing and unlinking may change errno, so the caller's reason is kept.
  const int failure = errno;
  discard();
  errno = failure;
  return false;
}

bool AtomicFileWriter::commit() {
  if (fd_ < 0) return false;
  // The data must reach the disk before the rename makes it the target's content.
  bool done = ::fsync(fd_) == 0;
  int failure = done ? 0 : errno;
  if (::close(fd_) != 0 && done) {
    done = false;
    failure = errno;
  }
  fd_ = -1;
  if (done && std::rename(temporary_.c_str(), target_.c_str()) == 0) return true;
  if (done) failure = errno;
  ::unlink(temporary_.c_str());
  errno = failure;
  return false;
}

void AtomicFileWriter::discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(temporary_.c_str());
}

bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes, bool ownerOnly) {
  AtomicFileWriter writer(target, ownerOnly);
  return writer.write(bytes) && writer.commit();
}

}  // namespace kr::platform
