#pragma once
// The updater's work, run by its wizard: the catalogue check (CheckForUpdates) fills the
// product grid and the download list; the download step (DownloadUpdates) fetches the newer
// files of each listed product into updates/, checks each against its size and SHA-256
// digest and writes the installation list "update.log"; the installation
// (InstallDownloadedFiles) checks them again and puts each in place by renaming a full copy
// over its target, so a running program keeps its old file. The updater's own new file
// waits in updates/ until installOwnFile, at the end of the run.
//
// Paths named by the server (the catalogue's program files, the file list's names and
// destinations, the lines of "update.log") are refused when they could leave the program
// folder; a refused line fails its step, naming it. Nothing is installed unless the updater
// runs from the installation in <program folder>/bin/.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/grid/GridModel.h"
#include "updater/FileList.h"
#include "updater/ShowError.h"
#include "updater/UpdateCatalogue.h"
#include "updater/UpdateFolders.h"

namespace kr::updater {

class InternetClass;

// What the steps show while they work; a window draws it, tests record it.
class UpdateView {
 public:
  virtual ~UpdateView() = default;
  // The overall bar (Working1) and the bar of one file (Working2) as WorkingTimer takes them:
  // flag -1 starts with the range and title, 0 ends, any other value is the progress.
  virtual void overallProgress(double /*flag*/, double /*range*/, const std::string& /*title*/) {}
  virtual void fileProgress(double /*flag*/, double /*range*/, const std::string& /*title*/) {}
  virtual void statusText(const std::string& /*text*/) {}
  virtual void busyPointer(bool /*on*/) {}
  // The pause before a download is tried again; the window's events keep running.
  virtual void pause(std::chrono::seconds /*length*/) {}
  // Lets the window's events run between the pieces of long work that shows nothing.
  virtual void letEventsRun() {}
};

// The connection values of the settings dialog.
struct ConnectionValues {
  long timeout = 120;
  long httpPort = 80;
  long accessType = 0;
  std::string proxy;
  bool allowHttp = false;       // the user accepts an update host on plain http
  std::string certificateFile;  // certificates trusted for https ("" the system's)
};

class UpdateSteps {
 public:
  static constexpr std::chrono::seconds kRetryPause{5};
  static constexpr int kAttempts = 4;
  // The largest file a file list may name (a program of the suite is a few tens of MB).
  static constexpr std::uint64_t kMaxFileBytes = 1ull << 30;

  // `host` is the update host with its scheme ("" when none is set).
  UpdateSteps(UpdateFolders folders, std::string host, UpdateView& view);
  ~UpdateSteps();

  bool CheckForUpdates(const ConnectionValues& connection);
  bool DownloadUpdates();
  bool InstallDownloadedFiles();
  // Puts the updater's own new file in place and empties updates/; false when either fails.
  bool installOwnFile();

  platform::GridModel& grid() { return grid_; }
  const std::vector<DownloadEntry>& downloadList() const { return downloads_; }
  bool selfUpdate() const { return selfUpdate_; }
  int failures() const { return failures_; }
  const UpdateFolders& folders() const { return folders_; }
  void setFolders(UpdateFolders folders) { folders_ = std::move(folders); }

 private:
  // A file of the installation list, checked and ready to be put in place.
  struct Installation {
    std::string name;
    std::filesystem::path target;
    std::string bytes;
  };
  // Why a step failed: the error text, a run-time error, and whether a line or file was
  // refused (shown at once, whatever the failure count) or the user cancelled (nothing shown).
  struct Failure {
    std::string text;
    RunTimeError runTime;
    bool refused = false;
    bool cancelled = false;
    static Failure of(std::string text) { return {std::move(text), {}, false, false}; }
    static Failure refusal(std::string text) { return {std::move(text), {}, true, false}; }
    static Failure cancel() { return {"", {}, false, true}; }
  };

  bool hostSchemeAllowed(const ConnectionValues& connection, std::string& error) const;
  std::optional<Failure> downloadAll();
  std::optional<Failure> downloadFile(const FileListLine& line);
  std::optional<Failure> checkFileListLine(const FileListLine& line) const;
  bool matchesDigest(const std::filesystem::path& file, const std::string& digest) const;
  void failDownload(const Failure& failure);
  std::optional<std::string> checkInstallation(std::vector<Installation>& files);
  std::optional<std::string> readVerified(const std::string& name, std::string& bytes) const;
  bool putInPlace(const Installation& file) const;
  bool emptyUpdatesFolder() const;
  void closeConnection();

  UpdateFolders folders_;
  std::string host_;
  UpdateView& view_;
  std::unique_ptr<InternetClass> internet_;
  platform::GridModel grid_;
  std::vector<DownloadEntry> downloads_;
  std::map<std::string, std::string> digests_;  // file name -> SHA-256 of the last download step
  std::optional<Installation> ownFile_;
  bool selfUpdate_ = false;
  int failures_ = 0;
};

}  // namespace kr::updater
