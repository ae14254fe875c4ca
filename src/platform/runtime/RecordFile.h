#pragma once
// A random-access file of fixed-length records, as the data files of the suite are kept:
// 1-based record numbers, whole records read and written, shared (no locking), created
// empty when missing. Reading past the end gives a record of zero bytes and false.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <system_error>

namespace kr::platform {

class RecordFile {
 public:
  RecordFile() = default;
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;

  // Opens read-write, creating an empty file when none exists. False when it cannot be opened
  // so (a folder or file that cannot be written, a folder in place of the file); openError()
  // then says why.
  bool open(const std::filesystem::path& path, std::size_t recordLength);
  const std::error_code& openError() const { return openError_; }
  void close();
  bool isOpen() const { return fd_ >= 0; }
  const std::filesystem::path& path() const { return path_; }
  std::size_t recordLength() const { return recordLength_; }

  // Number of whole records in the file (a trailing partial record does not count).
  long recordCount() const;
  // The file's size and modification time: a different stamp means the file was written.
  struct Stamp {
    long long size = -1;
    long long modifiedNs = -1;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };
  Stamp stamp() const;
  // Bytes of a last record the file holds only in part (a file cut short); 0 for a whole file.
  std::size_t partialRecordBytes() const;
  // Reads record n (1-based) into the buffer, which must be recordLength() bytes, and gives
  // the number of its bytes the file holds: recordLength() for a whole record, fewer for a
  // record cut short at the end of the file, 0 past the end or for n < 1. Bytes the file does
  // not hold read as zeros.
  std::size_t read(long recordNumber, std::span<std::uint8_t> buffer) const;
  // Writes record n (1-based); writing beyond the end extends the file with zero bytes.
  bool write(long recordNumber, std::span<const std::uint8_t> buffer);
  // Completes a last record held only in part with the missing bytes of the given whole
  // record; the bytes the file holds stay as they are. True when the file is whole afterwards.
  bool completePartialRecord(std::span<const std::uint8_t> filler);
  // Cuts the file to the given number of records.
  bool truncate(long records);
  bool flush();

 private:
  std::size_t fileBytes() const;

  int fd_ = -1;
  std::size_t recordLength_ = 0;
  std::filesystem::path path_;
  std::error_code openError_;
};

}  // namespace kr::platform
