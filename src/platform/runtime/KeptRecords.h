#pragma once
// Records of one record file kept in memory for a run, so that a record read again and again
// (a course for every player and round, a tournament player and his golfer) costs one read of
// the file. The owner keeps what it writes itself and forgets all when it opens or closes
// the file; a write by another program is noticed by the file's stamp, looked at no more than
// once a second so that a run of reads makes no system call each.
#include <chrono>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/runtime/RecordFile.h"

namespace kr::platform {

class KeptRecords {
 public:
  explicit KeptRecords(const RecordFile& file) : file_(file) {}

  // Copies record n into the buffer, from memory when it is kept, else from the file (and keeps
  // it). False, with the buffer as the file read left it, when the file has no record n.
  bool read(long n, std::span<std::uint8_t> buffer);
  // Copies record n into the buffer when it is kept; false, with the buffer untouched, when not.
  bool recall(long n, std::span<std::uint8_t> buffer);
  // Whether the buffer holds record n exactly as kept.
  bool holds(long n, std::span<const std::uint8_t> buffer);
  // Record n as the owner just wrote it.
  void keep(long n, std::span<const std::uint8_t> record);
  // Record n as the owner just read or wrote it past this store: kept only when it was kept.
  void update(long n, std::span<const std::uint8_t> record);
  void forget();
  const RecordFile& file() const { return file_; }

 private:
  void forgetWhenChangedElsewhere();

  const RecordFile& file_;
  std::unordered_map<long, std::vector<std::uint8_t>> records_;
  RecordFile::Stamp stamp_;
  std::chrono::steady_clock::time_point checked_{};
};

}  // namespace kr::platform
