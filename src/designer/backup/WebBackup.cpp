/*
 * Zips the site's files twice, first into a safety archive and then into the chosen target, and
 * records the date when both succeed. Each step that fails ends the backup with its own outcome,
 * which carries the busy file or the zip result. backupNoticeFor turns such a result into text for
 * the user.
 */
#include "designer/backup/WebBackup.h"

#include <algorithm>
#include <vector>

#include "services/FilesCopyMoveList.h"
#include "services/ZIPServices.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/zip/ZipArchive.h"
#include "shared/FileRoutines.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> websiteFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  // With an error code given, a missing folder throws nothing and yields an empty list, which ends
  // as NoFiles.
  for (const auto& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file(error)) files.push_back(entry.path());
  // Directory order is unspecified; sorting gives both archives the same fixed order.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::string backupArchiveName(std::string_view tag) { return platform::UCase(std::string(tag)) + "DATA.ZZP"; }

bool isBackupArchiveName(const fs::path& chosen, std::string_view tag) {
  return platform::UCase(chosen.filename().string()) == backupArchiveName(tag);
}

std::string temporaryArchiveName(std::string_view tag, int month) {
  // Half the month, rounded to the nearest whole number with halves to the even one.
  const int half = month / 2 + ((month % 2 == 1 && (month / 2) % 2 == 1) ? 1 : 0);
  const std::string digits = half < 10 ? "0" + std::to_string(half) : std::to_string(half);
  return platform::UCase(std::string(tag)) + "DATA.B" + digits;
}

BackupNotice backupNoticeFor(int zipResult, std::string_view doing) {
  const std::string what(doing);
  // These two results get their own texts here, before the shared table is asked.
  if (zipResult == 150) return {"Disk full while " + what + ".", false};
  if (zipResult == 280) return {"Problem with the temporary file.", false};
  const services::ZIPServices::Notice notice = services::ZIPServices::noticeFor(zipResult, what);
  return {notice.text, notice.warning};
}

WebBackupResult backupWebsite(const WebBackupPlan& plan) {
  using Outcome = WebBackupResult::Outcome;
  const fs::path temporary = plan.programFolder / temporaryArchiveName(plan.tag, plan.month);
  shared::RemoveFile(temporary);
  const std::vector<fs::path> files = websiteFiles(plan.websiteFolder);
  // All files are tested before the first one is zipped, so a busy file leaves the target as it
  // was.
  for (const fs::path& file : files)
    if (services::FilesCopyMoveList::inUse(file)) return {Outcome::FileInUse, 0, file};
  if (!files.empty()) {
    const int result = static_cast<int>(platform::zipFiles(files, temporary));
    // Returning here keeps an existing target archive from being replaced after a failed trial.
    if (result > 0) return {Outcome::TemporaryFailed, result, {}};
  }
  if (files.empty()) return {Outcome::NoFiles, 0, {}};
  const int result = static_cast<int>(platform::zipFiles(files, plan.archive));
  if (result > 0) return {Outcome::ZipFailed, result, {}};
  // Reached only after both archives succeeded, so the date is that of a completed backup.
  platform::writeFileAtomically(plan.programFolder / "LASTBACK.TXT", plan.date + "\r\n");
  return {};
}

}  // namespace kr::designer
