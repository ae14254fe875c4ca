/*
 * Runs a synchronisation with the handicap website as a chain of numbered steps: clear old files,
 * check the site password, download and apply transactions, recalculate handicaps on request,
 * export the players and upload them. The number of the next step is kept in the settings and
 * moves on after a step succeeds, so a run that broke off can go on where it stopped.
 * Synchronize() drives the chain, runStep() maps a number to its work, and a failing step decides
 * whether the next run resumes or starts again. The steps hand their files on through the XML
 * folder.
 */
#include "online/handicap/WebSynchronization.h"

#include <cmath>
#include <cstdlib>

#include "online/OnlineSettings.h"
#include "services/OnlineSettings.h"
#include "services/ZIPServices.h"
#include "services/handicap/AV5DataFileFormat.h"
#include "online/handicap/HandicapRecalculation.h"
#include "online/handicap/SynchronizationRules.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/Guid.h"
#include "shared/Settings.h"
#include "shared/XMLClass.h"

namespace kr::online {

namespace fs = std::filesystem;
using platform::MessageButtons;
using platform::MessageIcon;

namespace {

constexpr const char* kWriteToCustomerFile = "/WebServices/CustomerWriteToFile.ashx";
constexpr const char* kHandicapService = "/WebServices/AVWebService.aspx";
constexpr const char* kUploadService = "/WebServices/UploadZippedFile.aspx";
constexpr const char* kPasswordTitle = "Password Needed";

void critical(const std::string& text, const std::string& title = "Notice") {
  platform::showMessage(text, title, MessageButtons::Ok, MessageIcon::Critical);
}

// A date's fraction is the time of day: 0.5 gives 43200. The remainder brings a time that rounds
// up to 86400 back to 0.
long secondsSinceMidnight(platform::Date when) { return std::lround((when - std::floor(when)) * 86400) % 86400; }

std::string askPassword(const std::string& prompt) {
  platform::InputRequest request;
  request.prompt = prompt;
  request.title = kPasswordTitle;
  request.masked = true;
  return platform::prompter().input(request).value_or("");
}

// The site password and key this computer keeps; the machine settings hold them readable by
// their owner alone.
void keepLocally(const shared::TextSetting& setting, const std::string& value) {
  shared::machineConfig().SetOwnerOnly(true);
  shared::writeSetting(setting, value);
  shared::machineConfig().SaveFile();
}

}  // namespace

WebSynchronization::WebSynchronization(services::HTTPServices& http, const ProgramValues& values,
                                       SynchronizationSeams seams)
    : http_(http), values_(values), seams_(std::move(seams)) {}

fs::path WebSynchronization::xmlFolder() const { return platform::resolveInFolder(values_.programFolder, "XML"); }

// The progress function and endProgram may be left unset; the clock, the lock test, the program
// start and the wait are called without a test and have to be there.
void WebSynchronization::progress(double flag, double range, const std::string& title) const {
  if (seams_.progress) seams_.progress(flag, range, title);
}

std::string WebSynchronization::lastSynchText(platform::Date when) {
  return platform::FormatDate(when, "mm/dd/yyyy hh:mm am/pm");
}

WebSynchronization::Outcome WebSynchronization::Synchronize(bool calculateHandicaps, platform::Date revisionDate) {
  const platform::Date started = seams_.now();
  results_ = "Connecting to the Internet...";
  transactionCount_ = 0;
  playersConverted_ = 0;
  skippedArchives_.clear();
  shared::writeSetting(services::settings::lasttimecustomerfiledownloaded, "19000101000000");

  std::string currentDate;
  std::int32_t errorCode = 0;
  if (!http_.CustomerLogin(values_.customerNumber, "av", currentDate, website_, errorCode, true)) {
    return Outcome::Stopped;
  }
  shared::writeSetting(settings::website, website_);
  if (!CheckRosterFilesFree()) return Outcome::Ended;

  // Stands as the result when the passes run out before step 8.
  Outcome outcome = Outcome::Stopped;
  for (int pass = 1; pass <= kMostPasses; ++pass) {
    // Read afresh each pass: the setting, not a local counter, says where the chain stands, and it
    // may come from an earlier run.
    const int step = static_cast<int>(shared::readSetting(settings::processnumber));
    const StepResult result = runStep(step, calculateHandicaps, revisionDate, outcome);
    // The step number stays as it is, so the next run begins with this step again.
    if (result == StepResult::Ended) return Outcome::Ended;
    if (result == StepResult::Failed) break;
    if (step == 8) {
      outcome = Outcome::Complete;
      break;
    }
    // Step 3 is followed by 4; a stored value outside the steps, such as 0 or 42, leads to 1.
    shared::writeSetting(settings::processnumber, step >= 1 && step < 8 ? step + 1 : 1);
  }
  progress(0, 0, "");

  // Stopped leaves the number alone and the next run retries the failed step; Reset, from steps 7
  // and 8, sends it back to 1, where the files are cleared before they are built anew.
  if (outcome == Outcome::Reset || outcome == Outcome::Complete) shared::writeSetting(settings::processnumber, 1);
  if (outcome == Outcome::Complete) {
    const platform::Date finished = seams_.now();
    shared::writeSetting(settings::lastsynch, lastSynchText(finished));
    results_ = synchronizationResults(std::labs(secondsSinceMidnight(finished) - secondsSinceMidnight(started)),
                                      transactionCount_, playersConverted_, website_);
    if (!skippedArchives_.empty()) {
      std::string names;
      for (const std::string& name : skippedArchives_) names += (names.empty() ? "" : ", ") + name;
      results_ += "\r\n\r\nTransaction files skipped (not transaction archives): " + names;
    }
  }
  return outcome;
}

WebSynchronization::StepResult WebSynchronization::runStep(int step, bool calculateHandicaps,
                                                           platform::Date revisionDate, Outcome& failure) {
  switch (step) {
    case 1: deleteSynchronizationFiles(); return StepResult::Next;
    case 2:
      if (CheckSitePassword()) return StepResult::Next;
      critical("Cannot connect to your website.", "Cannot connect to " + website_);
      failure = Outcome::Stopped;
      return StepResult::Failed;
    case 4:
      // Asked again although the login was followed by the same test, because another program may
      // have opened a roster in the meantime.
      if (!CheckRosterFilesFree()) return StepResult::Ended;
      if (DownloadTransactions()) return StepResult::Next;
      critical("Cannot connect to the Internet", "Error");
      failure = Outcome::Stopped;
      return StepResult::Failed;
    case 5: {
      if (!CheckRosterFilesFree()) return StepResult::Ended;
      // The data files object and the transactions live in this block, so they are gone before
      // step 7 starts the exporter.
      services::AV5DataFileFormat files(values_.dataFolder);
      WebTransactions transactions(files, values_.dataFolder, xmlFolder());
      transactions.setProgress(seams_.progress);
      transactions.setClock(seams_.now);
      transactions.ApplyTransactions();
      transactionCount_ += transactions.transactionCount();
      return StepResult::Next;
    }
    case 6:
      if (calculateHandicaps) {
        services::AV5DataFileFormat files(values_.dataFolder);
        HandicapRecalculation recalculation(files, values_.dataFolder);
        recalculation.setProgress(seams_.progress);
        recalculation.CalculatePlayerHandicaps(revisionDate);
      }
      return StepResult::Next;
    case 7:
      // The handicap product comes back while the exporter works; a failed start is ignored.
      seams_.start({"ARV.EXE", ""});
      if (BuildPlayerFiles()) return StepResult::Next;
      critical("Cannot create XML data files");
      failure = Outcome::Reset;
      return StepResult::Failed;
    case 8:
      if (LocalDataBaseToWeb()) return StepResult::Next;
      critical("Error with internet communication", "Error");
      failure = Outcome::Reset;
      return StepResult::Failed;
    default:  // 3, and a value that is no step: go on with the next
      return StepResult::Next;
  }
}

bool WebSynchronization::CheckRosterFilesFree() {
  const std::string locked =
      firstLockedFile(values_.dataFolder, services::handicapRosterNames(values_.dataFolder), seams_.isLocked);
  if (locked.empty()) return true;
  critical(lockedFileNotice(locked), "Cannot synchronize");
  critical("Remember a Synchronization was NOT made!", "NO Synchronization");
  if (seams_.endProgram) seams_.endProgram();
  return false;
}

bool WebSynchronization::CheckSitePassword() {
  shared::XMLClass customer;
  customer.OpenFile(values_.programFolder / "customer.xml");
  const std::string sitePassword = customer.data("*", "password");
  const std::string siteKey = customer.data("*/av", "key");
  customer.SaveFileCANCELAutoSave();
  const std::string localPassword = shared::storedSetting(settings::avpassword);
  const std::string localKey = shared::storedSetting(settings::avkey);
  const std::string pw = services::webServicePassword();
  const services::Queries club = {{"idclub", values_.customerNumber}};

  if (!sitePassword.empty()) {
    // The password is asked for when either the password or the key differs from this computer's;
    // when both match, the user sees no prompt.
    if (sitePassword != localPassword || siteKey != localKey) {
      // Cleaned in the same way as when the password was first set; otherwise a correct entry with
      // a blank or "#" would not compare equal.
      const std::string typed =
          cleanSitePassword(askPassword("Type in the password to access your site.  If you forgot it, write to " +
                                        shared::readSetting(services::settings::informationaddress) + " for help."));
      if (!platform::EqualsText(typed, sitePassword)) {
        critical("Incorrect password", "Cannot connect");
        return false;
      }
      keepLocally(settings::avpassword, typed);
    }
  } else {
    const std::string typed = cleanSitePassword(
        askPassword("Type in a password to access your site. Remember this password! It will be needed for future "
                    "connections to your website."));
    if (typed.empty()) {
      critical("You must enter a password to place info on the web.");
      return false;
    }
    keepLocally(settings::avpassword, typed);
    // The "|" splits the written text into place, name and value; cleanSitePassword() has already
    // replaced it in the password.
    http_.WebService(serviceUrl(kWriteToCustomerFile), pw, "", {club[0], {"write", "*|password|" + typed}});
  }
  // Each accepted check makes a new key, keeps it here and sends it to the site. A computer that
  // still holds an earlier key is asked for the password once its customer.xml carries the new
  // one.
  const std::string key = shared::NewGuidHex();
  keepLocally(settings::avkey, key);
  http_.WebService(serviceUrl(kWriteToCustomerFile), pw, "", {club[0], {"write", "*/av|key|" + key}});
  return true;
}

bool WebSynchronization::DownloadTransactions() {
  progress(-1, 60, "Downloading Transactions...");
  http_.InitializeHTTP();
  const std::string pw = services::webServicePassword();
  const services::Queries club = {{"idclub", values_.customerNumber}};
  const ArchivedFiles archives =
      archivedFiles(http_.WebService(serviceUrl(kHandicapService), pw, "ArchiveTransactionFile", club));
  // A reply that is neither "Nothing" nor "Archived" counts as a failed connection.
  if (!archives.answered) return false;
  if (archives.names.empty() && archives.skipped.empty()) return true;
  skippedArchives_.insert(skippedArchives_.end(), archives.skipped.begin(), archives.skipped.end());
  fs::create_directories(xmlFolder());
  for (const std::string& name : archives.names) {
    if (http_.DownLoadFile(website_, "webdata\\" + values_.customerNumber, name, xmlFolder() / name) != "OK") {
      critical("Cannot download transaction file: " + name, "Error");
      return false;
    }
  }
  // Sent after the last download succeeded; an earlier failure returns above without it, and step
  // 4 asks for the archives again on the next run. It is also sent when all listed names were
  // skipped.
  http_.WebService(serviceUrl(kHandicapService), pw, "BackupArchiveTransactionFiles", club);
  return true;
}

bool WebSynchronization::BuildPlayerFiles() {
  // An "OK" left from an earlier export would end the watch at the first read, so the setting is
  // removed and saved before the exporter starts.
  shared::removeSetting(shared::settings::avprocess);
  shared::globalMachineConfig().SaveFile();
  if (!seams_.start({"AVToXML.EXE", "ExportWeb:" + std::to_string(kMostGolfersToExport)})) {
    critical("AVToXML.EXE program missing...reinstall software.");
    return false;
  }
  progress(-1, 10, "Building player files...");
  const fs::path status = platform::resolveInFolder(values_.programFolder, "GlobalMachineConfig.xml");
  ExporterWatch watch;
  // The loop has no limit of its own: it ends when the watch reports Done or Stopped.
  for (int reads = 1;; ++reads) {
    seams_.waitBetweenReads();
    // A document of its own: a read that fails (the exporter writing the file just then) is
    // only a read that found nothing new, and the file is never rebuilt from here.
    shared::XMLClass document;
    ExporterWatch::Read read;
    read.readable = document.OpenFile(status);
    if (read.readable) {
      read.avprocess = document.data("*", "avprocess");
      read.alive = document.data("*", "alive");
    }
    progress(reads, 10, "Building player files...");
    switch (watch.next(read)) {
      case ExporterWatch::State::Done:
        // Taken from the same read that said "OK"; a missing or non-numeric value gives 0.
        playersConverted_ = std::atol(document.data("*", "avplayersconverted").c_str());
        document.SaveFileCANCELAutoSave();
        return true;
      case ExporterWatch::State::Stopped: return false;
      case ExporterWatch::State::Waiting: document.SaveFileCANCELAutoSave(); break;
    }
  }
}

bool WebSynchronization::LocalDataBaseToWeb() {
  progress(-1, 180, "Uploading Transactions...");
  const fs::path xml = xmlFolder();
  const fs::path archive = xml / "AVDATA.ZIP";
  std::error_code ignored;
  // Takes away an archive from an earlier attempt before the new one is packed; that there is none
  // is no error.
  fs::remove(archive, ignored);
  services::ZIPServices().Zip({xml / "*.ply", xml / "*.rst", xml / "*.crs", xml / "courseindex.xml"}, archive);
  // Anything but "OK" leaves here before the unlock request and the deletion, so the files are
  // still in the folder; step 1 of the next run clears them.
  if (http_.UpLoadFile(serviceUrl(kUploadService), values_.customerNumber, "AVDATA.ZIP", archive, "AVUploadAndUnzip") !=
      "OK") {
    return false;
  }
  http_.InitializeHTTP();
  http_.WebService(serviceUrl(kHandicapService), services::webServicePassword(), "UnlockTransactionFile",
                   {{"idclub", values_.customerNumber}});
  deleteSynchronizationFiles();
  return true;
}

void WebSynchronization::deleteSynchronizationFiles() const {
  std::error_code error;
  // With the error code passed in, a missing folder gives an empty loop instead of an exception,
  // and a file that cannot be removed is left behind.
  for (const auto& entry : fs::directory_iterator(xmlFolder(), error)) {
    if (entry.is_regular_file() && isSynchronizationFile(entry.path().filename().string())) {
      fs::remove(entry.path(), error);
    }
  }
}

}  // namespace kr::online
