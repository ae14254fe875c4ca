#pragma once
// An archive of one deflated entry whose directory claims another unpacked size than its
// bytes have: the shape of a zip bomb (a small archive that claims, or unpacks to, a lot).
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kr::testing {

inline void writeClaimingArchive(const std::filesystem::path& file, const std::string& name, const std::string& bytes,
                                 std::uint32_t claimedSize) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
  zip_file_add(archive, name.c_str(), source, 0);
  zip_close(archive);
  std::string raw;
  {
    std::ifstream in(file, std::ios::binary);
    raw.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The size field of the local header (offset 22) and of the directory entry (offset 24).
  const auto patch = [&](const char* signature, std::size_t offset) {
    for (std::size_t at = raw.find(signature, 0, 4); at != std::string::npos; at = raw.find(signature, at + 4, 4)) {
      std::memcpy(raw.data() + at + offset, &claimedSize, 4);
    }
  };
  patch("PK\x03\x04", 22);
  patch("PK\x01\x02", 24);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << raw;
}

}  // namespace kr::testing
