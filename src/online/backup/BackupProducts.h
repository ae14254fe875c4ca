#pragma once
// The products whose data the backup window saves and restores, and the names of their
// archives. A product is offered when its program is installed in a version high enough:
//   Pennick  PN.EXE      from 2004       Ardvale  ARV.EXE     from 2004
//   Kestrun  KR.EXE      above 2004      Vantor   VANTOR.EXE  above 2004, and "websitetool" not "TZ"
// An archive is named "KR2012  Backup on(03-09-2012  02-15PM) 00123.ZZP": the product code,
// its version, the date and time the window opened and the customer number; the restore
// reads the version back from characters 3 to 6.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/BasicDate.h"
#include "shared/Settings.h"

namespace kr::online {

struct BackupProduct {
  std::string_view name;         // "Kestrun"
  std::string_view programFile;  // "KR.EXE"
  long minimumVersion;           // offered from this version on
  std::string_view code;         // "KR": the archive's prefix
  std::string_view tag;          // "kr": the restore option's tag and the setting "restoreto"
  const shared::FlagSetting* checkSetting;
  const shared::TextSetting* restoreDateSetting;
  std::string_view dataFolder;  // "KRdata"
  std::vector<std::string_view> patterns;
  std::string_view progressTitle;  // "KR Backup..."
};

// The four products in the order the window lists, backs up and restores them.
const std::array<BackupProduct, 4>& backupProducts();
// The product with this tag or code (without case); none for another text.
const BackupProduct* backupProductFor(std::string_view tagOrCode);

// True when a product of this version is offered; websiteTool is the setting "websitetool".
bool productOffered(const BackupProduct& product, long version, std::string_view websiteTool);

// "  Backup on(03-09-2012  02-15PM) 00123.ZZP" for the window's opening time.
std::string archiveNameSuffix(platform::Date opened, std::string_view customerNumber);
// The product code, the version and the suffix.
std::string archiveName(const BackupProduct& product, long version, std::string_view suffix);
// The version in an archive's name (characters 3 to 6 as a number); 0 for a shorter name.
long archiveVersion(std::string_view archiveName);

// The refusal of an archive made with a later version than the one installed; none when it
// may be restored (also when the installed version cannot be read).
std::optional<std::string> versionRefusal(const BackupProduct& product, std::string_view archiveName,
                                          long installedVersion);

// The reminder of "autobackup": the question to ask when the last backup (a stamp; missing
// or bad counts as now) is 30 days old or more; none when no reminder is due.
std::optional<std::string> backupReminder(std::string_view lastBackupStamp, platform::Date now);

}  // namespace kr::online
