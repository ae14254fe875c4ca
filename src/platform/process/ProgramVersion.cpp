#include "platform/process/ProgramVersion.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <string_view>

namespace kr::platform {

namespace {

constexpr std::string_view kKey = "KRProductVersion=";
constexpr std::size_t kLongestValue = 32;

// The project version of the build (src/CMakeLists.txt passes it to this file).
constexpr VersionNumbers kThisVersion{KR_VERSION_MAJOR, KR_VERSION_MINOR, KR_VERSION_PATCH};
static_assert(kThisVersion.major >= 0 && kThisVersion.major < 8000 && kThisVersion.minor >= 0 &&
                  kThisVersion.minor < 100 && kThisVersion.patch >= 0 && kThisVersion.patch < 10000,
              "the product version has four, two and four digits");

// The key, the version and the ending zero byte.
constexpr std::array<char, kKey.size() + 13> markOf(std::array<char, 12> version) {
  std::array<char, kKey.size() + 13> mark{};
  std::copy(kKey.begin(), kKey.end(), mark.begin());
  std::copy(version.begin(), version.end(), mark.begin() + kKey.size());
  return mark;
}

}  // namespace

// The linker keeps the mark in every program (see src/CMakeLists.txt).
extern "C" {
extern const std::array<char, kKey.size() + 13> krProductVersionMark;
[[gnu::used]] constinit const std::array<char, kKey.size() + 13> krProductVersionMark =
    markOf(productVersionText(kThisVersion));
}

std::string displayVersionText(VersionNumbers version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." + std::to_string(version.patch);
}

std::string thisProgramDisplayVersion() { return displayVersionText(kThisVersion); }

std::string thisProgramVersion() {
  const auto text = productVersionText(kThisVersion);
  return std::string(text.begin(), text.end());
}

std::string programVersionText(const std::filesystem::path& programFile) {
  std::ifstream in(programFile, std::ios::binary);
  if (!in) return {};
  // Read in blocks that overlap by a key and a value, so a mark across a block's end is found.
  constexpr std::size_t kBlock = 1 << 16;
  const std::size_t overlap = kKey.size() + kLongestValue;
  std::string window;
  char buffer[kBlock];
  while (in.read(buffer, kBlock) || in.gcount() > 0) {
    window.append(buffer, static_cast<std::size_t>(in.gcount()));
    for (std::size_t at = window.find(kKey); at != std::string::npos; at = window.find(kKey, at + 1)) {
      const std::size_t value = at + kKey.size();
      // The key as this reader spells it is followed by a zero byte, the mark by a digit.
      if (value >= window.size() || !std::isdigit(static_cast<unsigned char>(window[value]))) continue;
      const std::size_t end = window.find('\0', value);
      if (end == std::string::npos && in) break;  // the rest comes with the next block
      return window.substr(value, std::min(end, window.size()) - value);
    }
    if (window.size() > overlap) window.erase(0, window.size() - overlap);
  }
  return {};
}

long programMajorVersion(const std::filesystem::path& programFile) {
  const std::string text = programVersionText(programFile);
  long major = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    major = major * 10 + (c - '0');
    if (major > 99999) return 0;
  }
  return major;
}

}  // namespace kr::platform
