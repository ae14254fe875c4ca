#pragma once
// Pictures the user inserts into a document page: at most 150 KB (the size in KB rounded
// with halves to even, so 154,112 bytes pass and 154,113 do not), copied into the data
// folder as "<page file>_img<n>.<ext>" with n the first free number from 1 to 1000.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace kr::designer {

inline constexpr long kMaxPictureKilobytes = 150;

// The notice for a picture of this many bytes, or nothing when it may be inserted.
std::optional<std::string> pictureTooBig(std::uintmax_t bytes);

// "<folder>/<page file>_img<n><extension>" for the first n whose file does not exist; empty
// when all 1000 are taken.
std::filesystem::path freePictureFile(const std::filesystem::path& folder, const std::string& pageFile,
                                      const std::string& extension);

}  // namespace kr::designer
