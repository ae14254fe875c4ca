/*
 * Turns a program's fixed-width version mark into the shorter text the updater shows, giving an
 * empty text when the mark does not fit the shape. The shape is checked before the fields are cut
 * out by position.
 */
#include "updater/ProductVersion.h"

#include <cctype>

#include "platform/process/ProgramVersion.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/Format.h"

namespace kr::updater {

namespace {

constexpr std::string_view kVersionShape = "dddd.dd.dddd";

bool hasVersionShape(std::string_view text) {
  // Only the first twelve characters are checked, so a longer mark passes and its tail is ignored.
  if (text.size() < kVersionShape.size()) return false;
  for (std::size_t i = 0; i < kVersionShape.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (kVersionShape[i] == 'd' ? !digit : text[i] != '.') return false;
  }
  return true;
}

}  // namespace

std::string installedVersionOf(std::string_view versionMark) {
  if (!hasVersionShape(versionMark)) return {};
  const double major = platform::Val(versionMark.substr(0, 4));
  const double minor = platform::Val(versionMark.substr(5, 2));
  const double build = platform::Val(versionMark.substr(8, 4));
  // The space in the first format lets a caller join a name and the major version directly.
  return platform::Format(major, " 0") + "." + platform::Format(minor, "0") + "." + platform::Format(build, "00");
}

std::string GetInstalledVersion(const std::filesystem::path& file) {
  return installedVersionOf(platform::programVersionText(file));
}

}  // namespace kr::updater
