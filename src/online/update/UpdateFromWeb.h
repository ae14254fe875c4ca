#pragma once
// The program update of a sibling product: its catalogue "<code><version>update.xml" and
// archive "<code><version>update.zip" are fetched from the folder "infofromweb" of the
// information site; a newer release is unpacked into the program folder's updates/<code>/
// for the outside installer UPDATE.EXE, which a later call starts.
//
// The catalogue's root holds password (the web-service password), version, release,
// updatefilesize (the archive's length) and sha256 (the archive's SHA-256 digest, 64
// hexadecimal digits). An archive whose length or digest differs is not unpacked.
//
// The product's machine file (<code>MachineConfig.xml) keeps updatecheckeddate (the last
// completed check), release (the installed release) and updatelocalfiles ("y" once an
// update waits to be installed).
#include <filesystem>
#include <functional>
#include <string>

#include "services/HTTPServices.h"
#include "platform/process/ProgramNames.h"

namespace kr::online {

class UpdateFromWeb {
 public:
  // The program folder.
  void SetProgramPath(std::filesystem::path folder) { programPath_ = std::move(folder); }

  // "OK" when an update was downloaded and unpacked; otherwise why not: "Update checked
  // less than 30 days ago.", "Cannot connect to website.", "Downloaded bad XML file",
  // "Downloaded bad ZIP file", "Program is up to date.", "The update was refused: " and why
  // (an archive that could not be unpacked whole; nothing of it is kept), or "" (the
  // catalogue is for another version). The catalogue may not pass 1 MB, the archive its
  // listed size. programToUpdate is turned to lower case. Without force a check within 30
  // days of the last is not made, and nothing is shown.
  std::string CheckForUpdate(std::string& programToUpdate, const std::string& programVersionNumber, bool force,
                             services::HTTPServices& http);

  // Starts the installer with the product code when an update waits; "Update is not
  // available." when it does not start.
  void CompleteCopyingUpdateFiles(const std::string& programToUpdate);

  // The window "Update" of a forced check: shown as the check starts, closed at its end.
  std::function<void()> showWindow;
  std::function<void()> closeWindow;
  // Starts a program without waiting; true when it started.
  std::function<bool(const platform::ProgramStart&)> launch;

 private:
  std::string check(std::string& programToUpdate, const std::string& programVersionNumber, bool force,
                    services::HTTPServices& http);

  std::filesystem::path programPath_;
};

// How the result of a refused update begins.
inline constexpr const char* kUpdateRefused = "The update was refused: ";

// The text shown for an empty result.
inline constexpr const char* kNoUpdateForVersion = "No update was found for this version of the program.";

}  // namespace kr::online
