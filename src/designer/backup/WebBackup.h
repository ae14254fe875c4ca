#pragma once
// The backup of the generated site: every file of VNData/website zipped, without folder
// names, into one archive "TZDATA.ZZP" in a folder the user picks. A safety archive of the
// same files is made first in the program folder, "TZDATA.B<nn>" (nn: the month halved,
// halves to even), and a completed backup writes its date into "LASTBACK.TXT" there.
// No file is zipped while another program holds one of them open.
#include <filesystem>
#include <string>
#include <string_view>

namespace kr::designer {

inline constexpr std::string_view kBackupTag = "TZ";
// "TZDATA.ZZP" for the tag "TZ".
std::string backupArchiveName(std::string_view tag);
// True when the chosen file is named as the archive must be, compared without case.
bool isBackupArchiveName(const std::filesystem::path& chosen, std::string_view tag);
// "TZDATA.B00" in January and "TZDATA.B01" in February; March to May share "TZDATA.B02".
std::string temporaryArchiveName(std::string_view tag, int month);

// The notice for a zip result (text empty for results without one); `warning` for results
// 40, 50 and 190, an error otherwise.
struct BackupNotice {
  std::string text;
  bool warning = false;
};
BackupNotice backupNoticeFor(int zipResult, std::string_view doing);

struct WebBackupResult {
  enum class Outcome { Done, NoFiles, FileInUse, TemporaryFailed, ZipFailed };
  Outcome outcome = Outcome::Done;
  int zipResult = 0;
  std::filesystem::path busyFile;  // for FileInUse
};

struct WebBackupPlan {
  std::filesystem::path programFolder;
  std::filesystem::path websiteFolder;
  std::filesystem::path archive;  // the target archive
  std::string tag{kBackupTag};
  int month = 1;     // picks the safety archive
  std::string date;  // written into LASTBACK.TXT on success
};

// The whole backup: the safety archive (after the in-use test), then the target archive.
// The target is not touched unless every file could be read.
WebBackupResult backupWebsite(const WebBackupPlan& plan);

}  // namespace kr::designer
