#include "updater/UpdateFolders.h"

#include <system_error>

#include "platform/process/ProgramNames.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::updater {

namespace fs = std::filesystem;

namespace {

fs::path resolved(const fs::path& path) {
  std::error_code ec;
  const fs::path full = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? fs::path() : full;
}

bool isProgramName(std::string_view name) {
  return name.find_first_of("\\/") == std::string_view::npos && name.size() > 4 &&
         platform::EqualsText(name.substr(name.size() - 4), ".exe");
}

}  // namespace

bool staysInside(const fs::path& path, const fs::path& folder) {
  const fs::path full = resolved(path);
  const fs::path base = resolved(folder);
  if (full.empty() || base.empty()) return false;
  auto step = full.begin();
  for (auto baseStep = base.begin(); baseStep != base.end(); ++baseStep, ++step) {
    if (baseStep->empty()) continue;  // the trailing "" of a folder ending in "/"
    if (step == full.end() || *step != *baseStep) return false;
  }
  return true;
}

bool UpdateFolders::canInstall() const {
  std::error_code ec;
  return fs::equivalent(programsFolder, installFolder(), ec);
}

std::string UpdateFolders::cannotInstallText() const {
  return "Quorrel installs updates only into " + installFolder().string() + ", where \"make install-user\" puts " +
         "the programs. This Quorrel runs from " + programsFolder.string() + ", so it shows the versions but " +
         "installs nothing.";
}

std::optional<fs::path> serverPathTarget(const fs::path& root, const fs::path& programs, std::string_view windowsPath,
                                         std::string& refusal) {
  refusal.clear();
  const std::string quoted = "\"" + std::string(windowsPath) + "\"";
  fs::path target;
  fs::path folder = root;
  if (isProgramName(windowsPath)) {
    const std::string name = platform::executableNameFor(windowsPath);
    if (platform::isSafeFileName(name)) target = platform::resolveInFolder(programs, name);
    folder = programs;
  } else {
    target = platform::mapWindowsPath(root, windowsPath);
  }
  if (target.empty()) {
    refusal = "The path " + quoted + " is refused: it is absolute, names a drive, steps out with \"..\" or " +
              "holds a character no file name may hold.";
    return std::nullopt;
  }
  if (!staysInside(target, folder)) {
    refusal = "The path " + quoted + " is refused: it leads out of " + folder.string() + ".";
    return std::nullopt;
  }
  return target;
}

}  // namespace kr::updater
