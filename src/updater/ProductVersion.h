#pragma once
// The product version a program of the suite carries: every executable holds the text
// "2012.00.0005" (major, minor, build) right behind a fixed marker (both set once in CMake),
// so the updater reads it from the file without running the program.
#include <filesystem>
#include <string>
#include <string_view>

namespace kr::updater {

// The marker that stands in front of the version in every program file.
std::string_view versionMarker();

// The installed version text of a program file's bytes: " " & major & "." & minor & "." &
// build, the build in two digits at least (" 2012.0.05" for 2012.00.0005); "" when no
// marker is followed by a version of the form dddd.dd.dddd.
std::string installedVersionOf(std::string_view bytes);

// The same of a file; "" when it cannot be read.
std::string GetInstalledVersion(const std::filesystem::path& file);

}  // namespace kr::updater
