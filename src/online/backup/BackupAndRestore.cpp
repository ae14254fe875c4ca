/*
 * Backs product data up into zip archives, on disk or uploaded, and restores one product at a time
 * from such an archive. The constructor settles which products are offered and how their archives
 * are named; Backup and Restore work from that table and keep their results in arrays with the
 * same index. A backup run goes on to the next product after a failure, while a restore stops at
 * the first refusal. A restore goes from the choice of archive through the version check and the
 * typed confirmation to the download, and replaces the data last.
 */
#include "online/backup/BackupAndRestore.h"

#include "services/HTTPServices.h"
#include "online/OnlineSettings.h"
#include "online/backup/RestoreLimit.h"
#include "online/backup/StagedRestore.h"
#include "online/StartUp.h"
#include "platform/process/ProgramNames.h"
#include "platform/process/ProgramVersion.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/DateStamps.h"
#include "shared/Settings.h"

#include <limits>

namespace kr::online {

namespace fs = std::filesystem;

namespace {

constexpr const char* kBackupService = "/WebServices/BackupLogin.ashx";
constexpr const char* kRestoreService = "/WebServices/RestoreLogin.ashx";
constexpr const char* kUploadService = "/WebServices/UploadZippedFile.aspx";
constexpr const char* kNotRestored = "Backup NOT Restored";
constexpr const char* kFinished = "Finished. Click CLOSE to exit.";

void error(const std::string& text, const std::string& title = kProgramTitle) {
  platform::showMessage(text, title, platform::MessageButtons::Ok, platform::MessageIcon::Critical);
}

std::string nowStamp() { return shared::DateToStamp(platform::Now()); }

// Removing a file that is not there is no error, and other errors are dropped without an
// exception, so cleanup paths can call this whether or not the file was ever made.
void removeQuietly(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
}

// Looks at the last character alone: "D:/Save/" passes, "D:/Save" and an empty text do not.
bool endsInSeparator(const std::string& folder) {
  return !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
}

}  // namespace

BackupOptions BackupOptions::load() {
  shared::XMLClass& global = shared::globalMachineConfig();
  if (global.NumberOfNodes("*", "backup") == 0) global.Setdata("*", "backup", 1, "");
  BackupOptions options;
  options.to = shared::storedSetting(settings::backupTo);
  options.location = shared::storedSetting(settings::backupLocation);
  // Index i means the same product here, in save and in the arrays of BackupAndRestore. All of
  // them have four places, so a fifth product needs each one widened.
  for (std::size_t i = 0; i < backupProducts().size(); ++i) {
    options.checked[i] = shared::readSetting(*backupProducts()[i].checkSetting);
  }
  options.restoreto = shared::storedSetting(settings::restoreto);
  options.from = shared::storedSetting(settings::restoreFrom);
  options.restorelocation = shared::storedSetting(settings::restorelocation);
  return options;
}

void BackupOptions::save() const {
  shared::writeSetting(settings::backupTo, to);
  shared::writeSetting(settings::backupLocation, location);
  for (std::size_t i = 0; i < backupProducts().size(); ++i) {
    shared::writeSetting(*backupProducts()[i].checkSetting, checked[i]);
  }
  shared::writeSetting(settings::restoreto, restoreto);
  shared::writeSetting(settings::restoreFrom, from);
  shared::writeSetting(settings::restorelocation, restorelocation);
}

BackupAndRestore::BackupAndRestore(Context context, platform::Date opened) : context_(std::move(context)) {
  // Built once from the opening time, so all archives of this window carry the same stamp, and a
  // second press of the button writes to the same names.
  const std::string suffix = archiveNameSuffix(opened, context_.customerNumber);
  const std::string websiteTool = shared::readSetting(settings::websitetool);
  for (std::size_t i = 0; i < products_.size(); ++i) {
    InstalledProduct& installed = products_[i];
    installed.product = &backupProducts()[i];
    const auto program = platform::findProgram(context_.programsFolder, installed.product->programFile);
    // A program that is not found counts as version 0, which is below the minimum of each product,
    // so it is not offered.
    installed.version = program ? platform::programMajorVersion(*program) : 0;
    installed.offered = productOffered(*installed.product, installed.version, websiteTool);
    // The name stays empty for a product not offered; Backup skips such a product before the name
    // is used.
    if (installed.offered) installed.archiveName = archiveName(*installed.product, installed.version, suffix);
  }
}

fs::path BackupAndRestore::dataFolder(const BackupProduct& product) const {
  return platform::resolveInFolder(context_.programFolder, product.dataFolder);
}

void BackupAndRestore::showProgress(const std::string& title, int range) const {
  // The callback is optional, and calling an empty std::function would throw.
  if (progress) progress(title, range);
}

// The login has to come first, because it gives the host that the service address starts with. No
// value means stop; an empty reply is still a reply, which the caller has to judge.
std::optional<std::string> BackupAndRestore::loginReply(services::HTTPServices& http, const char* service,
                                                        std::string& host) {
  std::string currentDate;
  std::int32_t errorCode = 0;
  if (!http.CustomerLogin(context_.customerNumber, "backup", currentDate, host, errorCode, true)) return std::nullopt;
  std::string reply =
      http.WebService(host + service, services::webServicePassword(), "", {{"idclub", context_.customerNumber}});
  // A cancelled call gives no value, so that its text is not judged as an answer from the service.
  if (http.cancelled()) return std::nullopt;
  return reply;
}

BackupAndRestore::Outcome BackupAndRestore::Backup(const BackupOptions& options, services::HTTPServices& http) {
  // Without a customer number the choice "internet" is passed over, and the run needs a valid disk
  // location like any disk backup.
  const bool internet = online() && options.to == "internet";
  std::string host;
  if (internet) {
    const auto answer = loginReply(http, kBackupService, host);
    if (!answer) return Outcome::Stopped;
    if (!platform::EqualsText(*answer, "yes")) {
      error("Cannot login into backup server " + host);
      return Outcome::Stopped;
    }
  } else if (!endsInSeparator(options.location)) {
    platform::showMessage("Select the drive and folder you wish to backup to.", "Select folder");
    return Outcome::NeedLocation;
  }

  bool chosen = false;
  bool madeOne = false;
  for (std::size_t i = 0; i < products_.size(); ++i) {
    if (!products_[i].offered || !options.checked[i]) continue;
    chosen = true;
    // Pressing the button again retries the failed products and leaves finished ones alone. As
    // chosen is already set, a run with nothing left to do does not ask the user to check a
    // program.
    if (backupState_[i] == ProductState::Done) continue;
    if (backUpProduct(i, internet, options.location, http, host)) {
      madeOne = true;
      continue;
    }
    const std::string name(products_[i].product->name);
    error("BACKUP of " + name + " was NOT made!", "NO " + name + " backup");
  }
  showProgress("", 0);
  if (!chosen) {
    error("Check at least one program to backup.");
    return Outcome::Finished;
  }
  // A run in which every product failed is no backup: the reminder must not go quiet.
  if (madeOne) shared::writeSetting(settings::lastbackup, nowStamp());
  // This also ends a run with failures; each of those has already had its own message.
  platform::showMessage(kFinished, "Finished");
  return Outcome::Finished;
}

bool BackupAndRestore::backUpProduct(std::size_t index, bool internet, const fs::path& location,
                                     services::HTTPServices& http, const std::string& host) {
  const InstalledProduct& installed = products_[index];
  const BackupProduct& product = *installed.product;
  // An internet backup is first written to the program folder as a working file, which goes once
  // the upload has succeeded or failed.
  const fs::path archive = (internet ? context_.programFolder : location) / installed.archiveName;
  showProgress(std::string(product.progressTitle), 60);

  // An archive of the same name (a window opened in the same minute) would have these
  // files added to its own.
  removeQuietly(archive);
  bool made = true;
  std::vector<fs::path> patterns;
  for (std::string_view pattern : product.patterns) {
    const fs::path files = dataFolder(product) / pattern;
    // A locked file under one pattern fails the whole product, rather than leaving an archive with
    // a gap in it.
    if (files_.FilesLocked(files)) {
      made = false;
      break;
    }
    if (files_.FilesGetCount(files) > 0) patterns.push_back(files);
  }
  // When no pattern matches a file, Zip is not called and made is still true. The check for the
  // archive then turns it to false, since the old archive was removed above: a product with no
  // data files counts as failed.
  if (made && !patterns.empty()) made = zip_.Zip(patterns, archive);
  if (made) made = fs::exists(archive);

  if (made && internet) {
    showProgress("Upload to web...", 120);
    made = http.UpLoadFileBig(host, kUploadService, context_.customerNumber + "\\backup", installed.archiveName,
                              archive, "Upload") == "OK";
    if (made) removeQuietly(archive);
  }
  if (!made) {
    // The archive goes after a failed upload as well as a failed Zip, so what is left on disk is
    // not mistaken for a good backup.
    removeQuietly(archive);
    backupState_[index] = ProductState::Failed;
    backupResult_[index] = "  No Backup was made!!!";
    return false;
  }
  backupState_[index] = ProductState::Done;
  backupResult_[index] = internet ? " Internet Backup Complete" : " Disk Backup Complete";
  return true;
}

BackupAndRestore::Outcome BackupAndRestore::Restore(BackupOptions& options, services::HTTPServices& http) {
  const BackupProduct* product = backupProductFor(options.restoreto);
  // The index is found by comparing addresses. The search ends because backupProductFor returns a
  // pointer into the same static array.
  std::size_t index = 0;
  while (product && &backupProducts()[index] != product) ++index;
  // The test for a null product must come first, as index means nothing without one. A product
  // already restored is refused, so each can be restored once for each object of this class.
  if (!product || !products_[index].offered || !restored_[index].empty()) {
    platform::showMessage("Select a program to restore.", kProgramTitle);
    return Outcome::Stopped;
  }
  const bool internet = online() && options.from == "internet";
  std::string host;
  // Stays at -1 for a disk archive; only the choice from the online list sets it, and only
  // fetchArchive reads it.
  long long expectedSize = -1;
  const auto name = chooseArchive(*product, internet, options, http, host, expectedSize);
  if (!name) return Outcome::Stopped;

  // Comes before the confirmation and the download, so the user is not asked about, and does not
  // wait for, an archive that would be refused anyway.
  if (const auto refusal = versionRefusal(*product, *name, products_[index].version)) {
    error(*refusal, "Cannot Restore");
    return Outcome::Stopped;
  }
  // The answer is filled in as "NO", so accepting the box unchanged restores nothing.
  const std::string answer = platform::inputBox(
      "Restore> " + *name +
          "\r\rExisting data will be replaced with the backup data.  Type 'YES' if you want to restore data from the "
          "backup?",
      "Restore?", "NO");
  if (!platform::EqualsText(answer, "YES")) {
    error(kNotRestored);
    return Outcome::Stopped;
  }
  // A download gets a fixed file name, the same one fetchArchive writes to. The name the user
  // chose is kept apart for the messages and for restored_.
  const fs::path archive =
      internet ? context_.programFolder / "WebRestore.zzp" : fs::path(options.restorelocation) / *name;
  if (internet && !fetchArchive(host, *name, expectedSize, http)) return Outcome::Stopped;

  showProgress("Restore...", 60);
  if (!replaceData(*product, archive, *name)) {
    showProgress("", 0);
    // A downloaded archive that was not restored is not kept.
    if (internet) removeQuietly(archive);
    return Outcome::Stopped;
  }
  // Filling this entry is what blocks a second restore of the product. It and the restore date are
  // set only after the data was replaced.
  restored_[index] = *name;
  showProgress("", 0);
  shared::writeSetting(*product->restoreDateSetting, nowStamp());
  platform::showMessage(kFinished, "Finished");
  return Outcome::Finished;
}

std::optional<std::string> BackupAndRestore::chooseArchive(const BackupProduct& product, bool internet,
                                                           BackupOptions& options, services::HTTPServices& http,
                                                           std::string& host, long long& expectedSize) {
  const std::string code(product.code);
  if (internet) {
    const auto list = loginReply(http, kRestoreService, host);
    if (!list) return std::nullopt;
    // With no callback set, the default choice has an empty name and is handled like a cancelled
    // list.
    const WebBackupChoice choice = chooseWebBackup ? chooseWebBackup(*list, code) : WebBackupChoice{};
    // A line such as "No backups available to be restored" can come back as the choice. The prefix
    // cannot hide a real archive, since the product codes are PN, AV, KR and VN.
    if (choice.name.empty() || platform::EqualsText(choice.name.substr(0, 2), "No")) return std::nullopt;
    expectedSize = choice.size;
    return choice.name;
  }
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogRequest::Mode::Open;
  request.title = "Select file to restore";
  request.filter = code + "*.zzp|" + code + "*.zzp";
  request.folder = options.restorelocation;
  request.fileName = code + "*.zzp";
  const auto chosen = platform::prompter().chooseFile(request);
  if (!chosen) return std::nullopt;
  const fs::path file(*chosen);
  // parent_path drops the separator at the end, so it is put back. The folder is stored as soon as
  // a file is chosen, even if the restore is then declined.
  options.restorelocation = file.parent_path().string() + "/";
  return file.filename().string();
}

// Succeeds only when the size in the list is plausible, the service says "OK" and the file on disk
// has exactly the listed size. On failure the part that arrived is deleted and the user is told
// before false is returned.
bool BackupAndRestore::fetchArchive(const std::string& host, const std::string& name, long long expectedSize,
                                    services::HTTPServices& http) {
  showProgress("Download...", 120);
  const fs::path archive = context_.programFolder / "WebRestore.zzp";
  std::string problem;
  std::error_code sizeError;
  // The list gives the size: the download may not pass it, nor the free space of the disk.
  const bool sane = expectedSize > 0 && static_cast<std::uint64_t>(expectedSize) <= freeBytes(context_.programFolder);
  // No request is made for a bad size. The cast is sound because sane has already ruled out
  // negative values; -1 would otherwise become an enormous limit.
  const std::string result = sane ? http.DownLoadFile(host, "WebData/" + context_.customerNumber + "/backup", name,
                                                      archive, static_cast<std::uint64_t>(expectedSize))
                                  : std::string();
  if (!sane) {
    problem = "Bad download, try again: " + name;
  } else if (result != "OK") {
    problem = "Cannot download restore file: " + name;
  } else if (static_cast<long long>(fs::file_size(archive, sizeError)) != expectedSize || sizeError) {
    // Reached when the length differs from the list, say 4096 bytes of a listed 5000, or when it
    // cannot be read.
    problem = "Bad download, try again: " + name;
  }
  if (problem.empty()) return true;
  removeQuietly(archive);
  showProgress("", 0);
  platform::showMessage(problem, "Error");
  error(kNotRestored);
  return false;
}

bool BackupAndRestore::replaceData(const BackupProduct& product, const fs::path& archive, const std::string& name) {
  const fs::path folder = dataFolder(product);
  // Returns false so that a refusal can be shown and returned in one statement.
  const auto refuse = [](const std::string& why) {
    error(why, "Cannot Restore");
    error(kNotRestored);
    return false;
  };
  // If the totals cannot be read, both size checks are passed over and the result of unpack
  // decides about the archive.
  const platform::ZipTotals totals = platform::zipTotals(archive);
  if (totals.code == platform::ZipCode::Ok) {
    if (const auto refusal = restoreSizeRefusal(name, totals, freeBytes(folder))) return refuse(*refusal);
    if (const auto question = restoreSizeQuestion(totals.unpackedBytes, folderBytes(folder));
        question && platform::showMessage(*question, "Restore?", platform::MessageButtons::YesNo,
                                          platform::MessageIcon::Question) != platform::MessageResult::Yes) {
      error(kNotRestored);
      return false;
    }
  }
  const fs::path allFiles = folder / "*.*";
  if (files_.FilesLocked(allFiles)) return false;
  // The safety archive is left in place after the restore. When the data folder is empty nothing
  // is saved, and one from an earlier restore stays as it was.
  const fs::path safety = context_.programFolder / (std::string(product.code) + "Backup.zzp");
  if (files_.FilesGetCount(allFiles) > 0) {
    // Zip adds to an existing archive: a stale one would hold files the data no longer has.
    removeQuietly(safety);
    if (!zip_.Zip(allFiles, safety)) {
      platform::showMessage("Could not save TEMPORARY Backup", kProgramTitle);
      return false;
    }
  }
  // The order is prepare, unpack, swapIn. The archive is unpacked into the staged folder, so a bad
  // entry is found before the data folder is replaced.
  StagedRestore staged(folder);
  if (!staged.prepare()) return refuse(restoreRefusal(name, "the data folder could not be copied beside itself."));
  // The free space is measured again, since the safety archive and the staged copy may have used
  // some since the first check.
  const platform::ZipCode unpacked = zip_.unpack(archive, staged.folder(), freeBytes(folder));
  if (unpacked != platform::ZipCode::Ok)
    return refuse(restoreRefusal(name, services::ZIPServices::refusalReason(unpacked)));
  if (!staged.swapIn()) return refuse(restoreRefusal(name, "the data folder could not be replaced."));
  return true;
}

// When the disk cannot be measured the largest number is returned, so a restore is not refused for
// lack of a figure. Callers then have only their other checks.
std::uint64_t BackupAndRestore::freeBytes(const fs::path& folder) const {
  std::error_code ec;
  const fs::space_info space = fs::space(fs::exists(folder, ec) ? folder : context_.programFolder, ec);
  return ec ? std::numeric_limits<std::uint64_t>::max() : space.available;
}

}  // namespace kr::online
