#pragma once
// Putting files into an archive and taking them all out, with the suite's messages for what
// goes wrong. The archive work itself is platform/zip (entries by bare name, extraction that
// never leaves its folder); this class adds the patterns and the notices. The archive work runs
// while the program's events keep running (platform::runWhilePumping), so windows repaint
// and their progress timers tick through a long backup or restore.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/zip/ZipArchive.h"

namespace kr::services {

class ZIPServices {
 public:
  // Adds every file matching the pattern (a folder and a name with "*" and "?", matched
  // without case, hidden files included) to the archive, creating it when missing; a second
  // call with the same archive adds to it. False, after the notice, on any failure; no
  // matching file gives False without one.
  bool Zip(const std::filesystem::path& filesToZip, const std::filesystem::path& zippedFile);
  // The same for several patterns at once: one pass over the archive in place of one a pattern.
  bool Zip(const std::vector<std::filesystem::path>& patterns, const std::filesystem::path& zippedFile);
  // Extracts every entry into the folder. False, after the notice, on any failure; entries
  // that would leave the folder are skipped ("Some files were skipped...").
  // At most maxUnpackedBytes are written (platform::unzipAll).
  bool UnZip(const std::filesystem::path& zippedFile, const std::filesystem::path& unZipToFolder,
             std::uint64_t maxUnpackedBytes = platform::kMaxUnpackedBytes);
  // The same without a notice: the caller says what the result means.
  platform::ZipCode unpack(const std::filesystem::path& zippedFile, const std::filesystem::path& unZipToFolder,
                           std::uint64_t maxUnpackedBytes);

  // The notice for a result code; codes of 0 and below, 10, 30 and 140 show nothing.
  static void HandleError(int errorCode, const std::string& doingWhat);
  // The text and icon of that notice; an empty text for the silent codes.
  struct Notice {
    std::string text;
    bool warning = false;
  };
  static Notice noticeFor(int errorCode, const std::string& doingWhat);
  // Why an archive was refused on extraction, as the end of a sentence ("it is damaged.").
  static std::string refusalReason(platform::ZipCode code);

  // The result of the last Zip or UnZip.
  platform::ZipCode lastCode() const { return lastCode_; }

 private:
  platform::ZipCode lastCode_ = platform::ZipCode::Ok;
};

}  // namespace kr::services
