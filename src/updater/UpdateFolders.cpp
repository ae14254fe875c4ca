#include "updater/UpdateFolders.h"

#include <algorithm>
#include <iterator>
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

// The folders below the program folder into which an update may write.
constexpr std::string_view kShippedFolders[] = {"bin", "templates", "navigator", "help"};
// The kinds of file the suite ships into the program folder itself: its programs and their
// help files. Whatever else lies there (settings, the customer file, backups, the text files
// the programs write, such as the last-backup date or the import log) is none of them.
constexpr std::string_view kShippedFileTypes[] = {".exe", ".dll", ".ocx", ".chm", ".hlp"};

bool isProgramName(std::string_view name) {
  return name.find_first_of("\\/") == std::string_view::npos && name.size() > 4 &&
         platform::EqualsText(name.substr(name.size() - 4), ".exe");
}

// The first step of a Windows path ("templates" of "templates\\a\\b.wtp"); the whole name when
// it has one step only, with `single` set.
std::string firstStep(std::string_view windowsPath, bool& single) {
  const std::size_t end = windowsPath.find_first_of("\\/");
  single = end == std::string_view::npos;
  return std::string(windowsPath.substr(0, end));
}

bool isShipped(std::string_view windowsPath) {
  bool single = false;
  const std::string step = firstStep(windowsPath, single);
  if (single) {
    if (isProgramName(step)) return true;
    const std::size_t dot = step.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string_view type = std::string_view(step).substr(dot);
    return std::any_of(std::begin(kShippedFileTypes), std::end(kShippedFileTypes),
                       [&](std::string_view shipped) { return platform::EqualsText(type, shipped); });
  }
  return std::any_of(std::begin(kShippedFolders), std::end(kShippedFolders),
                     [&](std::string_view folder) { return platform::EqualsText(step, folder); });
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

namespace kr::updater {

std::optional<fs::path> installTarget(const UpdateFolders& folders, std::string_view windowsPath,
                                      std::string& refusal) {
  auto target = serverPathTarget(folders.programFolder, folders.installFolder(), windowsPath, refusal);
  if (!target) return target;
  if (!isShipped(windowsPath)) {
    refusal = "The path \"" + std::string(windowsPath) + "\" is refused: an update installs only programs and " +
              "the files the suite ships (bin, templates, navigator, help), never data, settings or customer files.";
    return std::nullopt;
  }
  return target;
}

}  // namespace kr::updater
