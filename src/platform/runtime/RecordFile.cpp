/*
 * Keeps one file descriptor and turns 1-based record numbers into byte offsets, so that records
 * are read and written in place with pread and pwrite, without relying on a file position. open()
 * has to succeed first: while the descriptor is -1, reads and counts give 0 and changes give
 * false. Sizes come from fstat at each call and are not cached, so growth by another program shows
 * at once.
 */
#include "platform/runtime/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kr::platform {

namespace {
// Both factors are widened first, so the product is formed in off_t. With 100-byte records, record
// 4 starts at bytesOf(3, 100) = 300.
off_t bytesOf(long records, std::size_t recordLength) {
  return static_cast<off_t>(records) * static_cast<off_t>(recordLength);
}
}  // namespace

RecordFile::~RecordFile() { close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_), recordLength_(other.recordLength_), path_(std::move(other.path_)) {
  // Otherwise both objects would own the descriptor and the first destructor to run would close it
  // for the other.
  other.fd_ = -1;
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  // Assigning an object to itself would close its file and then lose the descriptor.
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
  openError_.clear();
  // recordCount() and partialRecordBytes() divide by the length, so an open file never has a
  // length of zero.
  if (recordLength == 0) {
    openError_ = std::make_error_code(std::errc::invalid_argument);
    return false;
  }
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    openError_ = std::error_code(errno, std::generic_category());
    return false;
  }
  // Shared: programs that open the file together never block one another, but the backup,
  // which asks for an exclusive lock, sees that the file is in use.
  ::flock(fd_, LOCK_SH | LOCK_NB);
  recordLength_ = recordLength;
  path_ = path;
  return true;
}

void RecordFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::size_t RecordFile::fileBytes() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
  return static_cast<std::size_t>(st.st_size);
}

RecordFile::Stamp RecordFile::stamp() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return {};
  return {static_cast<long long>(st.st_size),
          static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

long RecordFile::recordCount() const {
  if (fd_ < 0) return 0;
  return static_cast<long>(fileBytes() / recordLength_);
}

std::size_t RecordFile::partialRecordBytes() const { return fd_ < 0 ? 0 : fileBytes() % recordLength_; }

std::size_t RecordFile::read(long recordNumber, std::span<std::uint8_t> buffer) const {
  // Cleared before the checks, so a refused read leaves zeros and not the record read before.
  std::fill(buffer.begin(), buffer.end(), 0);
  if (fd_ < 0 || recordNumber < 1 || buffer.size() != recordLength_) return 0;
  const off_t offset = bytesOf(recordNumber - 1, recordLength_);
  std::size_t done = 0;
  // pread may deliver less than asked for; the loop goes on until the record is full, the file
  // ends (0) or an error occurs (-1).
  while (done < recordLength_) {
    const ssize_t got = ::pread(fd_, buffer.data() + done, recordLength_ - done, offset + done);
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

bool RecordFile::write(long recordNumber, std::span<const std::uint8_t> buffer) {
  if (fd_ < 0 || recordNumber < 1 || buffer.size() != recordLength_) return false;
  const off_t offset = bytesOf(recordNumber - 1, recordLength_);
  std::size_t done = 0;
  while (done < recordLength_) {
    const ssize_t put = ::pwrite(fd_, buffer.data() + done, recordLength_ - done, offset + done);
    // After false, the first part of the record may already be in the file.
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

bool RecordFile::completePartialRecord(std::span<const std::uint8_t> filler) {
  if (fd_ < 0 || filler.size() != recordLength_) return false;
  // Example with 100-byte records and a file of 250 bytes: held is 50, and bytes 50 to 99 of the
  // filler go to offset 250, which ends the file at 300.
  const std::size_t held = partialRecordBytes();
  if (held == 0) return true;
  const off_t start = static_cast<off_t>(fileBytes());
  std::size_t done = 0;
  while (held + done < recordLength_) {
    const ssize_t put = ::pwrite(fd_, filler.data() + held + done, recordLength_ - held - done, start + done);
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

bool RecordFile::truncate(long records) {
  if (fd_ < 0 || records < 0) return false;
  // ftruncate also lengthens: a number above the present count adds records of zero bytes.
  return ::ftruncate(fd_, bytesOf(records, recordLength_)) == 0;
}

bool RecordFile::flush() { return fd_ >= 0 && ::fsync(fd_) == 0; }

}  // namespace kr::platform
