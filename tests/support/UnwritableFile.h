#pragma once
// A file this process can read but not open for writing, as a read-only file is for an account
// that honours permissions: its write permissions go and, for an account that overrides them
// (root), it is made immutable where the file system allows. Both are undone when it goes.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace kr::testing {

class UnwritableFile {
 public:
  explicit UnwritableFile(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ignored;
    std::filesystem::permissions(file_, kWrite, std::filesystem::perm_options::remove, ignored);
    if (opensForWriting()) immutable_ = setImmutable(true);
  }
  ~UnwritableFile() {
    if (immutable_) setImmutable(false);
    std::error_code ignored;
    std::filesystem::permissions(file_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add,
                                 ignored);
  }
  UnwritableFile(const UnwritableFile&) = delete;
  UnwritableFile& operator=(const UnwritableFile&) = delete;

  // False on a file system where this process can write the file all the same.
  bool holds() const { return !opensForWriting(); }

 private:
  static constexpr std::filesystem::perms kWrite =
      std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write;

  bool opensForWriting() const {
    const int fd = ::open(file_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
  }
  bool setImmutable(bool on) const {
    const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::filesystem::path file_;
  bool immutable_ = false;
};

}  // namespace kr::testing
