#pragma once
// The suite's programs are started by the Windows names the data and command lines use
// ("KR.EXE", "TRANSFER.EXE", "kr8to9.exe"); each maps to an executable in one folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kr::platform {

// The executable's name for a Windows program name, compared without regard to case:
// "KR.EXE" -> "kr", "VelmoraToWeb.exe" -> "velmoratoweb", "kr8to9.exe" -> "kr8to9"; other
// names (sibling products, outside programs) lose their ".exe" and are lower-cased.
std::string executableNameFor(std::string_view windowsName);

// The executable for a Windows program name inside `folder`, found case-insensitively;
// empty when it is not installed there.
std::optional<std::filesystem::path> findProgram(const std::filesystem::path& folder, std::string_view windowsName);

}  // namespace kr::platform
