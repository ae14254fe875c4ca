#pragma once
// Test support: records built byte by byte as the original program wrote them (little-endian,
// space-padded ANSI texts), and a temporary data folder per test.
#include "support/TempFolder.h"
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace kr::model::testing {

struct RawRecord {
  std::vector<std::uint8_t> bytes;

  explicit RawRecord(std::size_t size, std::uint8_t fill = ' ') : bytes(size, fill) {}

  template <typename T>
  RawRecord& put(std::size_t offset, T value) {
    std::uint8_t le[sizeof(T)];
    std::memcpy(le, &value, sizeof(T));  // the test machine is little-endian like the files
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes.at(offset + i) = le[i];
    return *this;
  }
  RawRecord& i16(std::size_t offset, std::int16_t v) { return put(offset, v); }
  RawRecord& i32(std::size_t offset, std::int32_t v) { return put(offset, v); }
  RawRecord& f32(std::size_t offset, float v) { return put(offset, v); }
  RawRecord& f64(std::size_t offset, double v) { return put(offset, v); }
  RawRecord& u8(std::size_t offset, std::uint8_t v) { return put(offset, v); }
  // Text left-justified in a field of `width` bytes, padded with spaces.
  RawRecord& text(std::size_t offset, std::size_t width, std::string_view ansi) {
    for (std::size_t i = 0; i < width; ++i) bytes.at(offset + i) = i < ansi.size() ? std::uint8_t(ansi[i]) : ' ';
    return *this;
  }
  // Arbitrary non-blank bytes in a reserved area, to show they survive a round trip.
  RawRecord& pattern(std::size_t offset, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) bytes.at(offset + i) = std::uint8_t(0x21 + (i * 7) % 90);
    return *this;
  }
};

inline void writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using kr::testing::TempFolder;

}  // namespace kr::model::testing
