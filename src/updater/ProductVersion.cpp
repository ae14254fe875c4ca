#include "updater/ProductVersion.h"

#include <cctype>

#include "platform/runtime/Basic.h"
#include "platform/runtime/Format.h"
#include "shared/FileRoutines.h"

#ifndef KR_VERSION_MARKER
#error "KR_VERSION_MARKER comes from the build"
#endif

namespace kr::updater {

namespace {

constexpr std::string_view kVersionShape = "dddd.dd.dddd";

bool hasVersionShape(std::string_view text) {
  if (text.size() < kVersionShape.size()) return false;
  for (std::size_t i = 0; i < kVersionShape.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kVersionShape[i] == 'd' ? !digit : text[i] != '.') return false;
  }
  return true;
}

}  // namespace

std::string_view versionMarker() { return KR_VERSION_MARKER; }

std::string installedVersionOf(std::string_view bytes) {
  const std::string_view marker = versionMarker();
  // The reader's own copy of the marker (in the updater's file) is followed by no version.
  for (std::size_t at = bytes.find(marker); at != std::string_view::npos; at = bytes.find(marker, at + 1)) {
    const std::string_view value = bytes.substr(at + marker.size(), kVersionShape.size());
    if (!hasVersionShape(value)) continue;
    const double major = platform::Val(value.substr(0, 4));
    const double minor = platform::Val(value.substr(5, 2));
    const double build = platform::Val(value.substr(8, 4));
    return platform::Format(major, " 0") + "." + platform::Format(minor, "0") + "." + platform::Format(build, "00");
  }
  return {};
}

std::string GetInstalledVersion(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = shared::ReadWholeFile(file);
  return bytes ? installedVersionOf(*bytes) : std::string();
}

}  // namespace kr::updater
