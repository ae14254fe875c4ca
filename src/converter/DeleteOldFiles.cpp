/*
 * Moves the version-8 files that match the pattern table out of the program and data folders into
 * one stamped folder. A file that cannot be moved stays where it is and is reported with the
 * reason, and the loop goes on.
 */
#include "converter/DeleteOldFiles.h"

#include <string>
#include <system_error>

#include "shared/FileRoutines.h"

namespace kr::converter {

namespace fs = std::filesystem;

namespace {

// An empty path or a failed comparison counts as a different file.
bool isSameFile(const fs::path& a, const fs::path& b) {
  std::error_code error;
  return !b.empty() && fs::equivalent(a, b, error) && !error;
}

// The name in the folder that no file has yet: the name itself, else "name (2)", "name (3)" ...
fs::path freeName(const fs::path& folder, const fs::path& name) {
  std::error_code error;
  fs::path target = folder / name;
  // If "krsetup.dat" is taken, the next name tried is "krsetup (2).dat".
  for (int n = 2; fs::exists(target, error); ++n)
    target = folder / (name.stem().string() + " (" + std::to_string(n) + ")" + name.extension().string());
  return target;
}

}  // namespace

fs::path oldFilesFolder(const fs::path& dataFolder, std::string_view stamp) {
  return dataFolder / ("version8-" + std::string(stamp));
}

OldFilesAside DeleteOldFiles(const fs::path& programFolder, const fs::path& dataFolder, const fs::path& ownExecutable,
                             std::string_view stamp) {
  OldFilesAside result{oldFilesFolder(dataFolder, stamp), {}};
  for (const OldFilePattern& pattern : kOldFilePatterns) {
    const fs::path folder = pattern.inProgramFolder ? programFolder : dataFolder;
    for (const fs::path& file : shared::matchingFiles(folder / pattern.name)) {
      // The pattern "kr8*.*" can match the running converter itself.
      if (isSameFile(file, ownExecutable)) continue;
      std::error_code error;
      // Made only once a file has matched; for later files the existing folder is no error.
      fs::create_directories(result.folder, error);
      if (!error) fs::rename(file, freeName(result.folder, file.filename()), error);
      if (error) result.notMoved.push_back({file, error.message()});
    }
  }
  return result;
}

}  // namespace kr::converter
