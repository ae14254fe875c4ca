/*
 * Cuts a Windows program name down to a bare lower-case name and looks for a regular file of that
 * name in one folder.
 */
#include "platform/process/ProgramNames.h"

#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"

#include <system_error>

namespace kr::platform {

std::string executableNameFor(std::string_view windowsName) {
  std::string name = LCase(Trim(windowsName));
  // Either slash ends the folder part: "C:\Apps\KR.EXE" is "kr.exe" after this step.
  const std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0) name.resize(name.size() - 4);
  return name;
}

std::optional<std::filesystem::path> findProgram(const std::filesystem::path& folder, std::string_view windowsName) {
  const std::string name = executableNameFor(windowsName);
  if (!isSafeFileName(name)) return std::nullopt;
  const std::filesystem::path candidate = resolveInFolder(folder, name);
  // With an error code, a file that cannot be examined counts as not found instead of throwing.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(candidate, ec)) return std::nullopt;
  return candidate;
}

std::vector<std::string> argumentListFor(const std::string& arguments) {
  if (arguments.empty()) return {};
  return {arguments};
}

}  // namespace kr::platform
