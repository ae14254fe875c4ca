#include "platform/runtime/RecordFile.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kr::platform {

namespace {
off_t bytesOf(long records, std::size_t recordLength) {
  return static_cast<off_t>(records) * static_cast<off_t>(recordLength);
}
}  // namespace

RecordFile::~RecordFile() { close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_), recordLength_(other.recordLength_), path_(std::move(other.path_)) {
  other.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = other.fd_;
    recordLength_ = other.recordLength_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

bool RecordFile::open(const std::filesystem::path& path, std::size_t recordLength) {
  close();
  if (recordLength == 0) return false;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return false;
  recordLength_ = recordLength;
  path_ = path;
  return true;
}

void RecordFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

long RecordFile::recordCount() const {
  if (fd_ < 0) return 0;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return 0;
  return static_cast<long>(static_cast<std::size_t>(st.st_size) / recordLength_);
}

RecordFile::Stamp RecordFile::stamp() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return {};
  return {static_cast<long long>(st.st_size),
          static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

bool RecordFile::read(long recordNumber, std::span<std::uint8_t> buffer) const {
  if (fd_ < 0 || recordNumber < 1 || buffer.size() != recordLength_) {
    std::fill(buffer.begin(), buffer.end(), 0);
    return false;
  }
  const off_t offset = bytesOf(recordNumber - 1, recordLength_);
  std::size_t done = 0;
  while (done < recordLength_) {
    const ssize_t got = ::pread(fd_, buffer.data() + done, recordLength_ - done, offset + done);
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  if (done == recordLength_) return true;
  std::fill(buffer.begin(), buffer.end(), 0);
  return false;
}

bool RecordFile::write(long recordNumber, std::span<const std::uint8_t> buffer) {
  if (fd_ < 0 || recordNumber < 1 || buffer.size() != recordLength_) return false;
  const off_t offset = bytesOf(recordNumber - 1, recordLength_);
  std::size_t done = 0;
  while (done < recordLength_) {
    const ssize_t put = ::pwrite(fd_, buffer.data() + done, recordLength_ - done, offset + done);
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

bool RecordFile::truncate(long records) {
  if (fd_ < 0 || records < 0) return false;
  return ::ftruncate(fd_, bytesOf(records, recordLength_)) == 0;
}

bool RecordFile::flush() { return fd_ >= 0 && ::fsync(fd_) == 0; }

}  // namespace kr::platform
