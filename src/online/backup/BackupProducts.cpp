/*
 * Holds the product table and the rules that turn an entry into an offer, an archive name, a
 * refusal or a reminder. The table is built once and handed out by reference, so pointers to its
 * entries stay valid and an entry's position can serve as its index. The version written into an
 * archive name is later read back by position, so the name's layout and the version check must
 * change together.
 */
#include "online/backup/BackupProducts.h"

#include "online/OnlineSettings.h"
#include "services/OnlineSettings.h"
#include <cstdio>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "shared/DateStamps.h"

namespace kr::online {

const std::array<BackupProduct, 4>& backupProducts() {
  static const std::array<BackupProduct, 4> products{{
      {"Pennick",
       "PN.EXE",
       2004,
       "PN",
       "pn",
       &settings::pncheck,
       &services::settings::pnrestoredate,
       "PNdata",
       {"*.dat", "*.inx", "*.l*", "*.r*", "*.xml"},
       "PN Backup..."},
      {"Ardvale",
       "ARV.EXE",
       2004,
       "AV",
       "av",
       &settings::avcheck,
       &services::settings::avrestoredate,
       "AVdata",
       {"*.cfg", "*.dat", "*.av*", "*.inx", "*.l*", "*.r*", "*.xml"},
       "AV Backup..."},
      {"Kestrun",
       "KR.EXE",
       2005,
       "KR",
       "kr",
       &settings::krcheck,
       &services::settings::krrestoredate,
       "KRdata",
       {"*.06d", "*.dat", "*.inx", "*.l*", "*.r*", "*.k9*", "*.xml"},
       "KR Backup..."},
      {"Vantor",
       "VANTOR.EXE",
       2005,
       "VN",
       "vn",
       &settings::vncheck,
       &services::settings::vnrestoredate,
       "VNdata",
       {"*.dat", "*.dcw", "*.gif", "*.ht*", "*.jpg", "*.log", "*.ss*", "*.txt", "*.web*", "*.xml", "*.fil"},
       "VN Backup..."},
  }};
  return products;
}

// Code and tag of a product differ only in case, so one comparison that ignores case serves both.
const BackupProduct* backupProductFor(std::string_view tagOrCode) {
  for (const BackupProduct& product : backupProducts()) {
    if (platform::EqualsText(product.code, tagOrCode)) return &product;
  }
  return nullptr;
}

bool productOffered(const BackupProduct& product, long version, std::string_view websiteTool) {
  if (product.code == "VN" && platform::EqualsText(websiteTool, "TZ")) return false;
  return version >= product.minimumVersion;
}

std::string archiveNameSuffix(platform::Date opened, std::string_view customerNumber) {
  const int hour = platform::Hour(opened);
  // Hour 0 becomes 12 AM, 12 stays 12 PM and 14 becomes 02 PM.
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  // The usual text takes 33 characters and its end mark, well within the buffer; the customer
  // number is added outside it because its length is not fixed.
  char text[64];
  std::snprintf(text, sizeof text, "  Backup on(%02d-%02d-%04d  %02d-%02d%cM) ", platform::Month(opened),
                platform::Day(opened), platform::Year(opened), hour12, platform::Minute(opened), hour < 12 ? 'A' : 'P');
  return text + std::string(customerNumber) + ".ZZP";
}

std::string archiveName(const BackupProduct& product, long version, std::string_view suffix) {
  return std::string(product.code) + std::to_string(version) + std::string(suffix);
}

long archiveVersion(std::string_view archiveName) {
  if (archiveName.size() < 6) return 0;
  // The fixed offset relies on two-letter codes and four-digit versions: "KR2012  Backup" gives
  // 2012.
  return static_cast<long>(platform::Val(archiveName.substr(2, 4)));
}

std::optional<std::string> versionRefusal(const BackupProduct& product, std::string_view archiveName,
                                          long installedVersion) {
  const long archived = archiveVersion(archiveName);
  // An archive from 2012 is refused by version 2010 and accepted by 2012 or later. A name too
  // short to hold a version counts as 0 and so is not refused.
  if (installedVersion < 1 || installedVersion >= archived) return std::nullopt;
  return "Backup " + std::string(archiveName) + " cannot be restored.\r\n\r\nThis backup was made with " +
         std::string(product.tag) + " version " + std::to_string(archived) +
         ", and CANNOT be restored to a PREVIOUS version " + std::to_string(installedVersion) + ".";
}

std::optional<std::string> backupReminder(std::string_view lastBackupStamp, platform::Date now) {
  const platform::Date last = shared::StampToDate(lastBackupStamp, now);
  // A stamp that cannot be read becomes now, a difference of 0, and brings no reminder.
  if (now - last < 30) return std::nullopt;
  return "Do you want to make a backup?\rYour last backup was on " +
         platform::FormatDate(last, shared::LocalDateFormat4()) +
         "\r\rYou should make regular backups to prevent the loss of data.";
}

}  // namespace kr::online
