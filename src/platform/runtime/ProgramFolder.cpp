/*
 * Finds the data folder and turns stored Windows names into paths. The folder comes from a
 * process-wide override guarded by a mutex, else from the environment, else from the user's home.
 * Mapping a relative path splits it into steps, gives up on the whole path at the first step that
 * is no valid file name, and lets a resolver match the others against the disk.
 */
#include "platform/runtime/ProgramFolder.h"

#include "platform/runtime/BasicText.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace kr::platform {

namespace fs = std::filesystem;

namespace {

std::mutex folderMutex;
fs::path folderOverride;

// An empty HOME counts as unset; the user's account entry comes next, and the temporary folder is
// the last resort.
fs::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return fs::temp_directory_path();
}

fs::path defaultFolder() {
  if (const char* configured = std::getenv("KESTRUN_HOME"); configured && *configured) return configured;
  return homeFolder() / ".local" / "share" / "kestrun";
}

}  // namespace

fs::path programFolderLocation() {
  const std::lock_guard lock(folderMutex);
  return folderOverride.empty() ? defaultFolder() : folderOverride;
}

fs::path programFolder() {
  const fs::path folder = programFolderLocation();
  // A failed creation is not reported here; the caller gets the path either way.
  std::error_code ec;
  fs::create_directories(folder, ec);
  return folder;
}

void setProgramFolder(const fs::path& folder) {
  const std::lock_guard lock(folderMutex);
  folderOverride = folder;
}

fs::path resolveInFolder(const fs::path& folder, std::string_view name) {
  const fs::path asGiven = folder / fs::path(std::string(name));
  std::error_code ec;
  if (fs::exists(asGiven, ec)) return asGiven;
  // Among several entries differing only in case, the first by name, so the choice is stable.
  fs::path found;
  // An error while opening or stepping through the folder ends the scan with whatever was found so
  // far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& entry = it->path();
    if (EqualsText(entry.filename().string(), name) && (found.empty() || entry.filename() < found.filename()))
      found = entry;
  }
  return found.empty() ? asGiven : found;
}

fs::path mapWindowsPath(const fs::path& base, std::string_view windowsPath) {
  return mapWindowsPath(base, windowsPath, resolveInFolder);
}

fs::path mapWindowsPath(const fs::path& base, std::string_view windowsPath, const StepResolver& resolveStep) {
  if (windowsPath.empty() || windowsPath.front() == '\\' || windowsPath.front() == '/') return {};
  fs::path result = base;
  std::size_t start = 0;
  while (start <= windowsPath.size()) {
    // The last step has no separator after it; min turns npos into the end of the text, and start
    // then passes it and ends the loop.
    const std::size_t end = std::min(windowsPath.find_first_of("\\/", start), windowsPath.size());
    const std::string_view step = windowsPath.substr(start, end - start);
    start = end + 1;
    if (step.empty() || step == ".") continue;
    // This stops ".." as well as drive letters, since a colon is not allowed in a name.
    if (!isSafeFileName(step)) return {};
    result = resolveStep(result, step);
  }
  return result;
}

namespace {

bool fileNameCanHold(char c) {
  // Without the cast, bytes of UTF-8 letters could compare as negative and be refused.
  return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F &&
         std::string_view("/\\<>:\"|?*").find(c) == std::string_view::npos;
}

}  // namespace

bool isSafeFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return std::all_of(name.begin(), name.end(), fileNameCanHold);
}

std::string safeFileNameFrom(std::string_view text, std::string_view fallback) {
  std::string name = Trim(text);
  for (char& c : name)
    if (!fileNameCanHold(c)) c = '_';
  // After the replacement only an empty name, "." and ".." can still fail.
  return isSafeFileName(name) ? name : std::string(fallback);
}

bool windowsCanStore(std::string_view name) {
  if (!isSafeFileName(name) || name.back() == '.' || name.back() == ' ') return false;
  // The stem ends at the first dot, so "nul.tar.gz" is tested as "NUL".
  const std::string stem = UCase(name.substr(0, name.find('.')));
  if (stem == "CON" || stem == "PRN" || stem == "AUX" || stem == "NUL") return false;
  const bool numbered = stem.size() == 4 && (stem.starts_with("COM") || stem.starts_with("LPT"));
  return !(numbered && stem[3] >= '1' && stem[3] <= '9');
}

}  // namespace kr::platform
