#pragma once
// A version-8 data file, which the converter only reads. The name is found in its folder
// without regard to case; a missing file reads as empty and is not created; the bytes of a
// record that lie past the end of the file read as zeros.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/runtime/RecordLayout.h"

namespace kr::converter::version8 {

class Version8File {
 public:
  Version8File(const std::filesystem::path& folder, std::string_view name, const platform::RecordLayout& layout);
  ~Version8File();
  Version8File(const Version8File&) = delete;
  Version8File& operator=(const Version8File&) = delete;

  bool exists() const { return fd_ >= 0; }
  std::uintmax_t length() const { return length_; }
  // Bytes of a last record the file holds only in part (a file cut short); 0 for a whole file.
  std::uintmax_t partialRecordBytes() const;
  // The number of whole records.
  long wholeRecords() const;
  // Reads record n (1-based) into the buffer, which must be of this file's layout.
  void read(long recordNumber, platform::RecordBuffer& buffer) const;

 private:
  const platform::RecordLayout& layout_;
  int fd_ = -1;
  std::uintmax_t length_ = 0;
};

}  // namespace kr::converter::version8
