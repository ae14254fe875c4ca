/*
 * Reads one byte ahead with peek(), both to notice the end of the file and to find zeros after a
 * piece.
 */
#include "services/FilePieces.h"

namespace kr::services {

FilePieces::FilePieces(const std::filesystem::path& file, std::size_t pieceSize)
    : in_(file, std::ios::binary), pieceSize_(pieceSize) {
  std::error_code error;
  length_ = std::filesystem::file_size(file, error);
  if (error) in_.close();
}

bool FilePieces::next(std::string& piece) {
  if (!in_.is_open() || in_.peek() == std::ifstream::traits_type::eof()) return false;
  piece.resize(pieceSize_);
  in_.read(piece.data(), static_cast<std::streamsize>(pieceSize_));
  piece.resize(static_cast<std::size_t>(in_.gcount()));
  if (piece.size() < pieceSize_) return true;
  // With size 4, the bytes "abcd", 0, 0, "ef" give a first piece of 6 bytes, and 6 stays the size.
  while (in_.peek() == 0) {
    piece += static_cast<char>(in_.get());
    ++pieceSize_;
  }
  return true;
}

}  // namespace kr::services
