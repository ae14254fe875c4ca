/*
 * Checks the file's size against the limit before reserving memory for it, then reads it in 64 KB
 * pieces; a result with no bytes and tooLarge false means the file could not be read.
 */
#include "platform/runtime/BoundedRead.h"

#include <array>
#include <fstream>

namespace kr::platform {

BoundedRead readFileUpTo(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  BoundedRead result;
  std::ifstream in(file, std::ios::binary);
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (!in || error) return result;
  result.tooLarge = size > maxBytes;
  if (result.tooLarge) return result;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  std::array<char, 65536> buffer;
  // The length is checked again as the file is read, for one that grows meanwhile.
  while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
    const auto got = static_cast<std::size_t>(in.gcount());
    result.tooLarge = bytes.size() + got > maxBytes;
    if (result.tooLarge) return result;
    bytes.append(buffer.data(), got);
  }
  // Reaching the end also stops the loop, so bad() is what tells a real read error, and the
  // partial content is then dropped.
  if (in.bad()) return result;
  result.bytes = std::move(bytes);
  return result;
}

}  // namespace kr::platform
