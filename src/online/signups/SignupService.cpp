/*
 * Logs in to the signup host, fetches the customer's sheet list and later one sheet into the local
 * XML folder, and offers to open the maker's page when there is nothing to import. LoadSheets has
 * to succeed before DownloadSheet is called, because the login inside it fills host_, which both
 * downloads use. The stamp of the list follows the outcome: a finished download writes the current
 * time, and each path into askToCreateSheet sets it back to kNeverStamp.
 */
#include "online/signups/SignupService.h"

#include "services/OnlineSettings.h"
#include "online/tarvish/PageNames.h"
#include "online/tarvish/TarvishSettings.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/DateStamps.h"
#include "shared/XMLClass.h"

namespace kr::online {

SignupService::SignupService(services::HTTPServices& http, std::filesystem::path programFolder,
                             std::string customerNumber, BrowserOpener openBrowser)
    : http_(http),
      programFolder_(std::move(programFolder)),
      customerNumber_(std::move(customerNumber)),
      openBrowser_(std::move(openBrowser)) {}

std::filesystem::path SignupService::xmlFolder() const { return platform::resolveInFolder(programFolder_, "XML"); }

// Customer number "00412" gives "webdata\412".
std::string SignupService::webFolder() const { return "webdata\\" + builderCustomerNumber(customerNumber_); }

void SignupService::askToCreateSheet() {
  // The reset comes before the question, so it holds whatever the user answers.
  shared::writeSetting(settings::signuplistdownloaded, shared::kNeverStamp);
  const auto answer = platform::showMessage(
      "Before you can import players from a signup sheet, you must first create a signup sheet.  Would you like to "
      "create a signup sheet now?",
      "Create Signup Sheet?", platform::MessageButtons::YesNo, platform::MessageIcon::Question);
  // An empty opener is allowed; calling an empty std::function would throw.
  if (answer == platform::MessageResult::Yes && openBrowser_)
    openBrowser_(shared::readSetting(shared::settings::makersite) + settings::kCustomerPanelPath);
}

std::optional<std::vector<SignupSheetEntry>> SignupService::LoadSheets(platform::Date today) {
  http_.InitializeHTTP();
  std::string currentDate;
  std::int32_t errorCode = 0;
  if (!http_.CustomerLogin(customerNumber_, "en", currentDate, host_, errorCode, true)) {
    // A login the user cancelled (no password given) leaves the error code as it was: no error.
    if (errorCode != 0)
      platform::showMessage("Cannot login to " + customerNumber_, "Error", platform::MessageButtons::Ok,
                            platform::MessageIcon::Critical);
    return std::nullopt;
  }
  shared::XMLClass customer;
  // A customer.xml that does not open counts as not initialized, and then the download below is
  // not tried.
  const bool initialized = customer.OpenFile(programFolder_ / "customer.xml") &&
                           platform::EqualsText(customer.data("*/en", "initialized"), "yes");
  std::error_code ignored;
  std::filesystem::create_directories(xmlFolder(), ignored);
  const std::filesystem::path list = xmlFolder() / kSheetListFile;
  if (!initialized || http_.DownLoadFile(host_, webFolder(), kSheetListFile, list) != "OK") {
    if (!initialized) shared::writeSetting(services::settings::lasttimecustomerfiledownloaded, shared::kNeverStamp);
    askToCreateSheet();
    return std::nullopt;
  }
  shared::writeSetting(settings::signuplistdownloaded, shared::DateToStamp(platform::Now()));
  shared::writeSetting(settings::signupserverurl, host_);
  // An unreadable list and one without usable sheets end the same way; the stamp just written is
  // then taken back by askToCreateSheet.
  auto sheets = ReadSheetList(list, today);
  if (!sheets || sheets->empty()) {
    askToCreateSheet();
    return std::nullopt;
  }
  return sheets;
}

bool SignupService::DownloadSheet(const std::string& sheet) {
  // Whatever the sheet is called on the host, it is stored under one local name, so the folder
  // holds one sheet at a time.
  if (http_.DownLoadFile(host_, webFolder(), sheet + ".signup", xmlFolder() / kSheetFile) == "OK") return true;
  platform::showMessage("Internet connection lost.  Please try again.", "", platform::MessageButtons::Ok,
                        platform::MessageIcon::Warning);
  return false;
}

}  // namespace kr::online
