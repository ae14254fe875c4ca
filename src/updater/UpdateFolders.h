#pragma once
// Where the updater reads and writes: the program folder (the suite's data, with updates/),
// the folder its programs run from, and where a path named by the update server lands.
//
// Updates are installed only into <program folder>/bin/, the per-user installation; an
// updater that runs from anywhere else (the build tree, a system folder) shows the versions
// of the programs beside it but installs nothing.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kr::updater {

struct UpdateFolders {
  std::filesystem::path programFolder;
  std::filesystem::path programsFolder;  // the folder of the running updater
  std::filesystem::path updaterFile;     // the running updater itself

  std::filesystem::path updatesFolder() const { return programFolder / "updates"; }
  std::filesystem::path installFolder() const { return programFolder / "bin"; }
  // True when the programs run from the install folder (links resolved).
  bool canInstall() const;
  // Why nothing is installed, naming both folders.
  std::string cannotInstallText() const;
};

// Where a relative Windows path of the update server lands: a program name without a folder
// ("KR.EXE", any case) is that program's executable in `programs`; any other path is
// resolved step by step under `root`. Refused (with the reason in `refusal`): an absolute
// path, a drive, a ".." step, a name that is no file name, or a target whose links lead out
// of the folder it was placed in.
std::optional<std::filesystem::path> serverPathTarget(const std::filesystem::path& root,
                                                      const std::filesystem::path& programs,
                                                      std::string_view windowsPath, std::string& refusal);

// Where a file of an update lands (serverPathTarget under the program folder, programs in the
// install folder), refused unless the destination is one where the suite keeps what it ships:
// the programs and bin/, the program folder's own program and help files, templates/,
// navigator/ and help/. A data folder (krdata, avdata, pndata, VNData, XML, ...), updates/,
// or a settings, customer or data file of the program folder is refused with the reason.
std::optional<std::filesystem::path> installTarget(const UpdateFolders& folders, std::string_view windowsPath,
                                                   std::string& refusal);

// True when the path, with its links resolved, lies inside the folder (also resolved).
bool staysInside(const std::filesystem::path& path, const std::filesystem::path& folder);

}  // namespace kr::updater
