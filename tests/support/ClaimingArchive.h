#pragma once
// Archives of deflated entries whose directory claims other unpacked sizes than their bytes
// have: the shape of a zip bomb (a small archive that claims, or unpacks to, a lot) and of an
// archive whose directory understates an entry.
#include <zip.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace kr::testing {

struct ClaimingEntry {
  std::string name;
  std::string bytes;
  std::uint32_t claimedSize;
};

inline void writeClaimingArchive(const std::filesystem::path& file, const std::vector<ClaimingEntry>& entries) {
  int error = 0;
  zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const ClaimingEntry& entry : entries) {
    zip_file_add(archive, entry.name.c_str(), zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0), 0);
  }
  zip_close(archive);
  std::string raw;
  {
    std::ifstream in(file, std::ios::binary);
    raw.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The size field of each local header (offset 22) and directory entry (offset 24), in
  // the entries' order.
  const auto patch = [&](const char* signature, std::size_t offset) {
    std::size_t index = 0;
    for (std::size_t at = raw.find(signature, 0, 4); at != std::string::npos && index < entries.size();
         at = raw.find(signature, at + 4, 4)) {
      std::memcpy(raw.data() + at + offset, &entries[index++].claimedSize, 4);
    }
  };
  patch("PK\x03\x04", 22);
  patch("PK\x01\x02", 24);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << raw;
}

inline void writeClaimingArchive(const std::filesystem::path& file, const std::string& name, const std::string& bytes,
                                 std::uint32_t claimedSize) {
  writeClaimingArchive(file, {{name, bytes, claimedSize}});
}

}  // namespace kr::testing
