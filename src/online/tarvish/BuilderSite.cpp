/*
 * Opens the customer's site in three steps, each of which ends the run when it fails: the login,
 * the check of customer.xml and the download of the page index. The order matters, since the login
 * supplies the host for the download. Success records the download time and the host; a failure
 * after the login resets the time and offers to create the site, while a failed login returns
 * before either setting is written.
 */
#include "online/tarvish/BuilderSite.h"

#include <fstream>
#include <iterator>

#include "services/OnlineSettings.h"
#include "online/tarvish/BuilderMenu.h"
#include "online/tarvish/PageNames.h"
#include "online/tarvish/TarvishSettings.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/DateStamps.h"
#include "shared/XMLClass.h"

namespace kr::online {

namespace fs = std::filesystem;

// Only the stamp is reset; an index file downloaded earlier stays in the XML folder.
void forgetBuilderIndex() { shared::writeSetting(settings::lasttimeindexfiledownloaded, shared::kNeverStamp); }

void askToCreateBuilderSite(const BrowserOpener& openBrowser) {
  const auto answer = platform::showMessage(
      "Before you can add pages to your website you must create it.  Would you like to create your site now?",
      "Create Website?", platform::MessageButtons::YesNo, platform::MessageIcon::Question);
  // Without an opener, Yes has no further effect.
  if (answer == platform::MessageResult::Yes && openBrowser)
    openBrowser(shared::readSetting(shared::settings::makersite) + settings::kCustomerPanelPath);
}

bool openBuilderSite(services::HTTPServices& http, const fs::path& programFolder, const std::string& customerNumber,
                     std::string& host, const BrowserOpener& openBrowser) {
  std::string currentDate;
  // Has to start at 0, because any other value after a failed login brings up the error message.
  std::int32_t errorCode = 0;
  if (!http.CustomerLogin(customerNumber, "tz", currentDate, host, errorCode, true)) {
    // A login the user cancelled (no password given) leaves the error code as it was: no error.
    if (errorCode != 0)
      platform::showMessage("Cannot login to " + customerNumber, "Error", platform::MessageButtons::Ok,
                            platform::MessageIcon::Critical);
    return false;
  }
  shared::XMLClass customer;
  const bool initialized = customer.OpenFile(programFolder / "customer.xml") &&
                           platform::EqualsText(customer.data("*/tz", "initialized"), "yes");
  if (!initialized) {
    forgetBuilderIndex();
    // The customer file's stamp is reset only here, where that file gave the answer; a failed
    // index download leaves it alone.
    shared::writeSetting(services::settings::lasttimecustomerfiledownloaded, shared::kNeverStamp);
    askToCreateBuilderSite(openBrowser);
    return false;
  }
  const fs::path index = platform::resolveInFolder(programFolder, "XML") / "~index.xml";
  if (http.DownLoadFile(host, "webdata\\" + builderCustomerNumber(customerNumber), "~index.xml", index) != "OK") {
    forgetBuilderIndex();
    askToCreateBuilderSite(openBrowser);
    return false;
  }
  // Written only after "OK", so the time and host belong to an index that did arrive.
  shared::writeSetting(settings::lasttimeindexfiledownloaded, shared::DateToStamp(platform::Now()));
  shared::writeSetting(settings::serverurl, host);
  return true;
}

}  // namespace kr::online
