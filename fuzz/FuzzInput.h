#pragma once
// What several fuzz targets share: the fuzzer's bytes as text, the first byte choosing which of
// a few files the rest becomes, and the bytes laid down as a file in a folder emptied first.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace kr::fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The first byte picks one of `choices`; the rest is that choice's content.
struct ChosenInput {
  std::size_t choice = 0;
  std::string_view content;
};

inline ChosenInput chooseInput(const std::uint8_t* data, std::size_t size, std::size_t choices) {
  if (size == 0) return {};
  return {data[0] % choices, textOf(data + 1, size - 1)};
}

// Empties the folder: the readers keep damaged files aside beside the file, which must not
// pile up over millions of runs.
inline void emptyFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder, ignored);
}

inline void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace kr::fuzz
