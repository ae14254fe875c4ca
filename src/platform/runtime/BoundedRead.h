#pragma once
// Reading a whole file that came from outside, refusing one longer than the caller allows
// instead of taking it into memory.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kr::platform {

struct BoundedRead {
  std::optional<std::string> bytes;  // none when the file cannot be read or is too long
  bool tooLarge = false;             // the file is longer than the limit
};

BoundedRead readFileUpTo(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace kr::platform
