#pragma once
// The suite's programs are started by the Windows names the data and command lines use
// ("KR.EXE", "TRANSFER.EXE", "kr8to9.exe"); each maps to an executable in one folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kr::platform {

// The executable's name for a Windows program name, compared without regard to case:
// "KR.EXE" -> "kr", "VelmoraToWeb.exe" -> "velmoratoweb", "kr8to9.exe" -> "kr8to9"; other
// names (sibling products, outside programs) lose their ".exe" and are lower-cased.
std::string executableNameFor(std::string_view windowsName);

// The executable for a Windows program name inside `folder`, found case-insensitively;
// empty when it is not installed there.
std::optional<std::filesystem::path> findProgram(const std::filesystem::path& folder, std::string_view windowsName);

// A program to start by its Windows name, with the argument text it is given.
struct ProgramStart {
  std::string windowsName;
  std::string arguments;
  bool operator==(const ProgramStart&) const = default;
};

// What a started program receives: nothing for an empty text, else the whole text as one
// argument (the suite's programs read their command line as one text).
std::vector<std::string> argumentListFor(const std::string& arguments);

}  // namespace kr::platform
