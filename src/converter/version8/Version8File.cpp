/*
 * Reads fixed-length records by number from a file opened once. The constructor sets the
 * descriptor and the length, and the other methods rely on these two. pread takes its own offset,
 * so reads share no file position.
 */
#include "converter/version8/Version8File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "platform/runtime/ProgramFolder.h"

namespace kr::converter::version8 {

Version8File::Version8File(const std::filesystem::path& folder, std::string_view name,
                           const platform::RecordLayout& layout)
    : layout_(layout) {
  fd_ = ::open(platform::resolveInFolder(folder, name).c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  // A folder or device can be opened too; only a regular file is kept.
  if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) {
    length_ = static_cast<std::uintmax_t>(st.st_size);
  } else if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

Version8File::~Version8File() {
  if (fd_ >= 0) ::close(fd_);
}

long Version8File::wholeRecords() const {
  return static_cast<long>(length_ / static_cast<std::uintmax_t>(layout_.recordSize()));
}

std::uintmax_t Version8File::partialRecordBytes() const {
  return length_ % static_cast<std::uintmax_t>(layout_.recordSize());
}

void Version8File::read(long recordNumber, platform::RecordBuffer& buffer) const {
  const std::span<std::uint8_t> bytes = buffer.bytes();
  // Cleared first, so an early return or a short read leaves zeros and not the previous record.
  std::fill(bytes.begin(), bytes.end(), 0);
  if (fd_ < 0 || recordNumber < 1) return;
  // With 413-byte records, record 3 starts at 826.
  const auto start = static_cast<off_t>(recordNumber - 1) * static_cast<off_t>(bytes.size());
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done, start + static_cast<off_t>(done));
    // End of file or an error stops here and keeps the bytes already read.
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
}

}  // namespace kr::converter::version8
