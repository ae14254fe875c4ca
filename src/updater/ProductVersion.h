#pragma once
// The installed version of a program of the suite as the updater shows and compares it, from
// the product version mark every program carries (platform/process/ProgramVersion.h), read
// from the file without running the program.
#include <filesystem>
#include <string>
#include <string_view>

namespace kr::updater {

// " " & major & "." & minor & "." & build, the build in two digits at least (" 2012.0.05" for
// the mark "2012.00.0005"); "" unless the mark has the form dddd.dd.dddd.
std::string installedVersionOf(std::string_view versionMark);

// The same of a program file; "" when it is missing or carries no mark.
std::string GetInstalledVersion(const std::filesystem::path& file);

}  // namespace kr::updater
