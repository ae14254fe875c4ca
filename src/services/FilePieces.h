#pragma once
// Cuts a file into the pieces of a chunked upload, reading it piece by piece. A piece takes
// the piece size (what is left at the end); while the byte after it is 0 the piece grows by
// one byte, and the grown size stays for all later pieces, so no piece but the first
// begins with a 0 byte. A run of zeros is taken in one pass, however long.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace kr::services {

class FilePieces {
 public:
  FilePieces(const std::filesystem::path& file, std::size_t pieceSize);

  bool opened() const { return in_.is_open(); }
  std::uint64_t length() const { return length_; }
  // Puts the next piece into `piece`; false when every byte has been given.
  bool next(std::string& piece);

 private:
  std::ifstream in_;
  std::uint64_t length_ = 0;
  std::size_t pieceSize_;
};

}  // namespace kr::services
