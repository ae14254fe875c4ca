/*
 * Carries an update from the server's catalogue to the replaced files, in three steps that hand
 * over their results through members. The check fills downloads_ and leaves the connection open;
 * the download turns that list into files in updates/, their digests in digests_ and the
 * installation list on disk; the installation reads that list back and trusts only the digests
 * held in memory. So the steps must run in this order on one object. The updater's own file is set
 * aside in ownFile_ for a last, separate call.
 */
#include "updater/UpdateSteps.h"

#include <system_error>

#include "platform/prompt/Prompter.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "updater/SplitText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"
#include "updater/InternetClass.h"
#include "updater/ProductVersion.h"
#include "platform/runtime/Sha256.h"
#include "updater/UpdateHost.h"

namespace kr::updater {

namespace fs = std::filesystem;

namespace {

// Starts with "/" because it is appended to a host whose trailing slashes normalisedHost has
// removed.
constexpr const char* kCataloguePath = "/infofromweb/updates.txt";
constexpr const char* kInstallationList = "update.log";

}  // namespace

UpdateSteps::UpdateSteps(UpdateFolders folders, std::string host, UpdateView& view)
    : folders_(std::move(folders)), host_(std::move(host)), view_(view) {}

// Defined here, where InternetClass is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
UpdateSteps::~UpdateSteps() = default;

// Does nothing before the first check. The object itself is kept, so internet_ stays set for
// another call of DownloadUpdates.
void UpdateSteps::closeConnection() {
  if (internet_) internet_->CloseInternetConnection();
}

bool UpdateSteps::hostSchemeAllowed(const ConnectionValues& connection, std::string& error) const {
  if (connection.allowHttp || !platform::EqualsText(host_.substr(0, 7), "http://")) return true;
  error = PlainHttpRefusedText(host_);
  return false;
}

bool UpdateSteps::CheckForUpdates(const ConnectionValues& connection) {
  view_.busyPointer(true);
  // The old list goes first, so a check that fails cannot leave an earlier check's products to be
  // downloaded.
  downloads_.clear();
  internet_ = std::make_unique<InternetClass>();
  internet_->setCertificateFile(connection.certificateFile);
  internet_->FileDownLoadSize = [this](std::int64_t bytes) {
    // The count is passed as the bar's flag, where 0 would end the bar and -1 would start a new
    // one; only positive counts may get through.
    if (bytes > 0) view_.fileProgress(static_cast<double>(bytes), 0, "");
  };
  std::string error;
  bool cancelled = false;
  if (host_.empty()) {
    // Each branch that stops before the transfer leaves its reason in error, and the order of the
    // tests keeps a refused plain http host from being contacted at all.
    error = NoUpdateHostText();
  } else if (hostSchemeAllowed(connection, error) &&
             internet_->InitializeInternetTransfer(InternetClass::kProtocolHttp, host_, "", "", connection.timeout,
                                                   connection.httpPort, connection.accessType, connection.proxy,
                                                   error)) {
    const std::string text =
        internet_->GetFileAsString(host_ + kCataloguePath, error, InternetClass::kMaxTextBytes, &cancelled);
    if (error.empty()) {
      // The program file is named by the catalogue, so it is resolved by serverPathTarget before
      // the disk is read. A refused path gives no version and leaves its reason in refusal.
      const InstalledVersionReader installed = [this](const std::string& programFile, std::string& refusal) {
        const auto file = serverPathTarget(folders_.programFolder, folders_.programsFolder, programFile, refusal);
        return file ? std::optional<std::string>(GetInstalledVersion(*file)) : std::nullopt;
      };
      error = readCatalogue(text, installed, grid_, downloads_);
    }
  }
  view_.busyPointer(false);
  // On success the connection stays open for DownloadUpdates, which closes it at its end.
  if (error.empty()) return true;
  // readCatalogue may have added entries before it met the error; a partly read list must not be
  // downloaded.
  downloads_.clear();
  closeConnection();
  if (!cancelled) ShowError(error);
  return false;
}

// ---- Download -------------------------------------------------------------------------------

bool UpdateSteps::DownloadUpdates() {
  // An empty list passes even where installing is not possible, because it leads to no file being
  // put in place.
  if (!downloads_.empty() && !folders_.canInstall()) {
    platform::showMessage(folders_.cannotInstallText(), "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    return false;
  }
  std::error_code ignored;
  // A list left by an earlier run must not be taken for this one's if the download fails halfway.
  fs::remove(folders_.updatesFolder() / kInstallationList, ignored);
  view_.busyPointer(true);
  std::optional<Failure> failure;
  // Exceptions become a Failure so that they take the same clean-up path as other errors.
  // filesystem_error derives from std::exception and must be caught first to keep its error code.
  try {
    failure = downloadAll();
  } catch (const fs::filesystem_error& error) {
    failure = Failure{"", {error.code().value(), error.what()}, false};
  } catch (const std::exception& error) {
    failure = Failure{"", {0, error.what()}, false};
  }
  if (failure) {
    failDownload(*failure);
    return false;
  }
  view_.busyPointer(false);
  const bool installed = InstallDownloadedFiles();
  view_.statusText("");
  closeConnection();
  return installed;
}

// Fetches the file list of each product, then the files in it that are newer than the installed
// build. The first failure ends the whole run, and the installation list is written only after the
// last product, so it never names a file that was not verified.
std::optional<UpdateSteps::Failure> UpdateSteps::downloadAll() {
  const fs::path updates = folders_.updatesFolder();
  std::error_code ec;
  fs::create_directories(updates, ec);
  // The result of create_directories is not looked at; what counts is that a folder is there
  // afterwards, whether new or old.
  if (!fs::is_directory(updates)) return Failure::of("The folder " + updates.string() + " cannot be created.");
  digests_.clear();
  std::string installationList;
  for (const DownloadEntry& entry : downloads_) {
    std::string error;
    bool cancelled = false;
    bool tooLarge = false;
    const std::string text = internet_ ? internet_->GetFileAsString(entry.fileListAddress, error,
                                                                    InternetClass::kMaxTextBytes, &cancelled, &tooLarge)
                                       : std::string();
    // Tested before the error text, so that a cancelled transfer is not reported as trouble with
    // the connection.
    if (cancelled) return Failure::cancel();
    // A list without end is no trouble of the connection that another try would mend.
    if (tooLarge) return Failure::refusal(error);
    if (!error.empty()) return Failure::of(error);
    const auto lines = parseFileList(text);
    view_.overallProgress(-1, static_cast<double>(lines.size()), "Downloading " + entry.fileListAddress);
    // Counts from 1 because the number is also the bar's flag, and 0 would end the bar.
    for (std::size_t count = 1; count <= lines.size(); ++count) {
      view_.overallProgress(static_cast<double>(count), 0, "");
      const std::optional<FileListLine>& line = lines[count - 1];
      if (!line) continue;
      view_.statusText("Down loading... " + line->name + " Size: " + line->size + " bytes");
      view_.fileProgress(-1, line->sizeBytes(), line->name);
      // Only a higher build is fetched: with build 120 installed, a line with 120 is skipped and
      // one with 121 is downloaded.
      if (line->buildNumber() > platform::Val(entry.installedBuild)) {
        // Must come before downloadFile, which uses the name as part of a path and converts the
        // size to an unsigned number without testing them again.
        if (auto failure = checkFileListLine(*line)) return failure;
        if (auto failure = downloadFile(*line)) return failure;
        installationList += line->name + "|" + line->target() + "\r\n";
        // Put in lower case because readVerified compares the digests letter for letter.
        digests_[line->name] = platform::LCase(line->digest);
      }
      view_.fileProgress(0, 0, "");
    }
    view_.overallProgress(0, 0, "");
  }
  installationList += "\r\n";
  if (!platform::writeFileAtomically(updates / kInstallationList, installationList))
    return Failure::of("The installation list " + (updates / kInstallationList).string() + " cannot be written.");
  return std::nullopt;
}

std::optional<UpdateSteps::Failure> UpdateSteps::checkFileListLine(const FileListLine& line) const {
  const std::string where = " (file list line \"" + line.name + "|" + line.target() + "\")";
  if (!platform::isSafeFileName(line.name))
    return Failure::refusal("The file name \"" + line.name + "\" is refused" + where + ".");
  std::string refusal;
  // The target is resolved here only to refuse a bad line before its download; checkInstallation
  // resolves it again when the file is to be installed.
  if (!installTarget(folders_, line.target(), refusal)) return Failure::refusal(refusal + where);
  if (!platform::isSha256Hex(line.digest))
    return Failure::refusal("The update file list gives no SHA-256 digest for " + line.name + where + ".");
  // The limit of 1 << 30 is 1,073,741,824 bytes, itself still allowed. It also bounds the memory
  // needed later, as files are read whole to be hashed.
  if (line.sizeBytes() < 0 || line.sizeBytes() > static_cast<double>(kMaxFileBytes))
    return Failure::refusal("The update file list gives " + line.name + " a size of " + line.size +
                            " bytes, which no file of the suite has" + where + ".");
  return std::nullopt;
}

// A file that cannot be read counts as not matching, so the caller fetches it again or refuses it.
bool UpdateSteps::matchesDigest(const fs::path& file, const std::string& digest) const {
  const std::optional<std::string> bytes = shared::ReadWholeFile(file);
  view_.letEventsRun();
  return bytes && platform::EqualsText(platform::sha256Hex(*bytes), digest);
}

std::optional<UpdateSteps::Failure> UpdateSteps::downloadFile(const FileListLine& line) {
  const fs::path file = folders_.updatesFolder() / line.name;
  const auto size = static_cast<std::uintmax_t>(line.sizeBytes());
  std::error_code ec;
  // A file verified in an earlier try is used again. The cheap size test comes before the hashing,
  // and a failed file_size gives the largest uintmax_t, which equals no accepted size.
  if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) == size && matchesDigest(file, line.digest))
    return std::nullopt;
  // Only a wrong byte count leads to another round; the other outcomes return at once. Four
  // attempts with a pause before all but the first wait 15 seconds at most.
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    if (attempt > 1) view_.pause(kRetryPause);
    std::string error;
    bool tooLarge = false;
    bool cancelled = false;
    const std::int64_t bytes =
        internet_ ? internet_->GetFileAndSaveToDiskHTTP(line.source, file, error, size, &tooLarge, &cancelled) : 0;
    if (cancelled) return Failure::cancel();
    if (tooLarge) {
      fs::remove(file, ec);
      return Failure::refusal("Error downloading - file (" + line.name + "). The server sent more than its listed " +
                              "size of " + line.size + " bytes; the download was stopped and the file removed.");
    }
    if (!error.empty()) return Failure::of(error);
    // The sign is tested first, since a negative count would become a huge number in the cast.
    if (bytes < 0 || static_cast<std::uintmax_t>(bytes) != size) continue;
    if (matchesDigest(file, line.digest)) return std::nullopt;
    // The right size with the wrong bytes is no network trouble: another try would not help.
    fs::remove(file, ec);
    return Failure::refusal("Error downloading - file (" + line.name +
                            "). Downloaded file does not match its SHA-256 digest; it was removed and nothing is "
                            "installed.");
  }
  return Failure::of("Error downloading - file (" + line.name + "). Downloaded file size is incorrect.");
}

void UpdateSteps::failDownload(const Failure& failure) {
  view_.busyPointer(false);
  // Counts over the life of the object, with cancelled and refused downloads included. Connection
  // trouble at counts 1 and 2 shows the hint to try again; from 3 on the error itself is shown.
  ++failures_;
  std::error_code ignored;
  fs::remove(folders_.updatesFolder() / kInstallationList, ignored);
  closeConnection();
  // What a refused or cancelled update brought down is not kept for a later one; after
  // trouble with the connection, the files already verified spare the next try their download.
  if (failure.refused || failure.cancelled) emptyUpdatesFolder();
  if (failure.cancelled) return;
  if (failure.refused) {
    ShowError(failure.text, failure.runTime);
  } else if (failures_ > 2) {
    ShowError((failure.text.empty() ? "Error getting data." : failure.text) +
                  "  Sorry but download cannot continue.  Try again later.",
              failure.runTime);
  } else {
    platform::showMessage(
        "Quorrel is having difficultly connecting and downloading updates.  Click the NEXT button to try again.",
        "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Information);
  }
}

// ---- Installation ---------------------------------------------------------------------------

std::optional<std::string> UpdateSteps::readVerified(const std::string& name, std::string& bytes) const {
  const auto digest = digests_.find(name);
  if (digest == digests_.end()) return "No SHA-256 digest is known for the file " + name + "; it is not installed.";
  std::optional<std::string> read = shared::ReadWholeFile(folders_.updatesFolder() / name);
  if (!read) return "The downloaded file " + name + " cannot be read; it is not installed.";
  bytes = std::move(*read);
  if (platform::sha256Hex(bytes) != digest->second)
    return "The downloaded file " + name + " does not match its SHA-256 digest; it is not installed.";
  return std::nullopt;
}

// Checks the whole list before anything is put in place, so a bad last line keeps the first file
// from being replaced too. The contents stay in memory, and the bytes that were checked are the
// ones written. A missing list reads as empty and gives no files.
std::optional<std::string> UpdateSteps::checkInstallation(std::vector<Installation>& files) {
  const std::string text = shared::ReadWholeFile(folders_.updatesFolder() / kInstallationList).value_or("");
  for (const std::string& line : splitText(text, "\r\n")) {
    const std::size_t bar = line.find('|');
    // Skips lines without a bar, such as the blank one that downloadAll writes at the end.
    if (bar == std::string::npos) continue;
    Installation file{line.substr(0, bar), {}, {}};
    const std::string where = " (installation list line \"" + line + "\")";
    if (!platform::isSafeFileName(file.name)) return "The file name \"" + file.name + "\" is refused" + where + ".";
    std::string refusal;
    const auto target = installTarget(folders_, line.substr(bar + 1), refusal);
    if (!target) return refusal + where;
    file.target = *target;
    std::error_code ec;
    // The updater is known by its name or by a target that is the file now running. If the target
    // does not exist yet, equivalent reports an error through ec and gives false. Its bytes are
    // not read here; installOwnFile does that.
    if (platform::EqualsText(file.name, "quorrel.exe") || fs::equivalent(file.target, folders_.updaterFile, ec)) {
      selfUpdate_ = true;
      ownFile_ = file;
      continue;
    }
    view_.letEventsRun();
    if (auto problem = readVerified(file.name, file.bytes)) return problem;
    files.push_back(std::move(file));
  }
  return std::nullopt;
}

bool UpdateSteps::putInPlace(const Installation& file) const {
  std::error_code ec;
  // Has to be asked before the write, after which the file is there in either case. Only a file
  // new to bin/ gets the execute bits, and failing to set them does not fail the installation.
  const bool existed = fs::exists(file.target, ec);
  fs::create_directories(file.target.parent_path(), ec);
  if (!platform::writeFileAtomically(file.target, file.bytes)) return false;
  if (!existed && staysInside(file.target, folders_.installFolder()))
    fs::permissions(file.target, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ec);
  return true;
}

// Removes the regular files directly in updates/ and leaves subfolders alone. It goes on after a
// file that cannot be removed, but then returns false, as it does when the folder cannot be
// listed.
bool UpdateSteps::emptyUpdatesFolder() const {
  std::error_code ec;
  bool emptied = true;
  for (fs::directory_iterator it(folders_.updatesFolder(), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code removeError;
    if (it->is_regular_file(removeError) && !fs::remove(it->path(), removeError)) emptied = false;
  }
  return emptied && !ec;
}

bool UpdateSteps::InstallDownloadedFiles() {
  selfUpdate_ = false;
  ownFile_.reset();
  std::vector<Installation> files;
  const std::optional<std::string> problem = checkInstallation(files);
  if (problem) {
    // An earlier line may already have set this before the one that failed.
    selfUpdate_ = false;
    emptyUpdatesFolder();
    ShowError(*problem);
    return false;
  }
  view_.overallProgress(-1, static_cast<double>(files.size()), "Copying...");
  for (std::size_t count = 1; count <= files.size(); ++count) {
    const Installation& file = files[count - 1];
    view_.overallProgress(static_cast<double>(count), 0, "");
    view_.statusText("Copy file... " + file.name);
    // Repeats the same file until it is written or the user gives up. Files copied before it stay
    // in their new state, and updates/ is not emptied.
    while (!putInPlace(file)) {
      const std::string question =
          "Cannot copy file (" + file.target.string() +
          ") to its destination. You probably have a 'Velmora' program still running.  Shut down any running "
          "program now so the update can continue.  If you are running the program on a network all users must "
          "be logged out so that the update can continue.\n\nDo you want Quorrel to try updating the file again?";
      if (platform::showMessage(question, "Can not update a file", platform::MessageButtons::YesNo,
                                platform::MessageIcon::Question) != platform::MessageResult::Yes) {
        platform::showMessage("Quorrel cannot contine the update and will stop", "Notice", platform::MessageButtons::Ok,
                              platform::MessageIcon::Critical);
        selfUpdate_ = false;
        view_.overallProgress(0, 0, "");
        return false;
      }
    }
  }
  view_.overallProgress(0, 0, "");
  // With an own file waiting, updates/ must stay as it is, because installOwnFile still reads from
  // it.
  if (!selfUpdate_) emptyUpdatesFolder();
  return true;
}

// Needs a preceding InstallDownloadedFiles that found the updater's own file. False can also mean
// that the new file is in place but updates/ could not be emptied.
bool UpdateSteps::installOwnFile() {
  if (!ownFile_) return false;
  Installation file = *ownFile_;
  // readVerified returns a value when something is wrong, so true on the left means failure and
  // nothing is written.
  if (readVerified(file.name, file.bytes) || !putInPlace(file)) return false;
  return emptyUpdatesFolder();
}

}  // namespace kr::updater
