// HTTPServices::CustomerLogin: the customer file and the host of a service.
#include <cmath>

#include "services/AccountPassword.h"
#include "services/HTTPServices.h"
#include "services/OnlineSettings.h"
#include "platform/prompt/Prompter.h"
#include "shared/DateStamps.h"
#include "shared/Settings.h"
#include "shared/XMLClass.h"

namespace kr::services {

namespace {

// Handed back in currentDate after a fresh download, where a reused file gives the present time,
// so the two outcomes can be told apart.
constexpr const char* kFreshDownload = "29990101010101";
constexpr double kReuseMinutes = 360;

void critical(const std::string& text, const std::string& title = "") {
  platform::showMessage(text, title, platform::MessageButtons::Ok, platform::MessageIcon::Critical);
}

// Overwrites the stored download time after a failed fetch, open or validation, so that the next
// login does not reuse the file on disk.
void resetStamp() { shared::writeSetting(settings::lasttimecustomerfiledownloaded, shared::kNeverStamp); }

std::string nowStamp() { return shared::DateToStamp(platform::Now()); }

}  // namespace

// Works in two stages: get a customer.xml, reused or downloaded, then check it and read the
// service's website from it. A failed handshake sets errorCode to 4 or 5, a failed file to 99. An
// empty account password or a cancelled wait returns false and leaves errorCode as the caller set
// it.
bool HTTPServices::CustomerLogin(const std::string& customerNumber, const std::string& serviceCode,
                                 std::string& currentDate, std::string& returnValue, std::int32_t& errorCode,
                                 bool showMessage) {
  const std::string password = webServicePassword();
  const platform::Date downloaded = shared::StampToDate(shared::storedSetting(settings::lasttimecustomerfiledownloaded),
                                                        platform::DateSerial(1900, 1, 1));
  shared::XMLClass customer;
  bool opened = customer.OpenFile(programFolder_ / "customer.xml");

  // The dates differ in days, hence the factor 24 * 60: 0.2 day is 288 minutes and reuses the
  // file, 0.25 day is 360 and downloads again. The absolute value makes a stamp far in the future,
  // as after a clock change, count as old too.
  if (opened && std::abs(downloaded - platform::Now()) * 24 * 60 < kReuseMinutes) {
    currentDate = nowStamp();
  } else {
    const std::string accountPassword = askAccountPassword(customerNumber);
    if (accountPassword.empty()) return false;

    const std::string accountHost = shared::readSetting(settings::accountserver);
    const std::string handshake = WebService(accountHost + shared::readSetting(settings::accountloginpath), password,
                                             "", {{"idclub", customerNumber}, {"product", serviceCode}});
    if (cancelled()) return false;  // the user left the wait: no more requests, no message
    // A server that answers without end is reachable: no firewall blocks it.
    const auto sentTooMuch = [&] {
      errorCode = 4;
      if (showMessage)
        critical("Cannot login to " + accountHost + ". The server sent more than expected; the login was stopped.",
                 "Error cannot connect to " + accountHost);
      return false;
    };
    if (tooLarge()) return sentTooMuch();
    // The account server must echo the service password. Without the echo a second site is asked:
    // if that fails as well, the computer's own access is suspected (5); if it answers, only the
    // account server is down (4).
    if (RequestQueryString("pw", handshake) != password) {
      const std::string siteUp =
          WebService(shared::readSetting(settings::informationsite) + "/infofromweb/IsWebSiteUp.ashx", password, "");
      if (cancelled()) return false;
      if (tooLarge()) return sentTooMuch();
      if (RequestQueryString("pw", siteUp) != password) {
        errorCode = 5;
        if (showMessage) {
          critical("Cannot login to " + accountHost +
                       ". You may have your firewall setup to block this program from internet access.  The program "
                       "'VelmoraToWeb.exe' must be given complete web access for the web functions of this software "
                       "to work correctly.",
                   "Error cannot connect to " + accountHost);
        }
      } else {
        errorCode = 4;
        if (showMessage)
          platform::showMessage("Cannot login to " + accountHost + ".  It is currently down.", kOnlineServicesTitle);
      }
      return false;
    }

    currentDate = kFreshDownload;
    const std::string fetched = WebServiceGetFullResponse(accountHost + "/CustomerPanel/CustomerAccountGetFile.ashx",
                                                          {{"vqid", customerNumber}, {"pw", accountPassword, true}});
    if (cancelled()) return false;
    if (fetched != "OK") {
      // A transfer that failed is no wrong password: its report says what happened.
      const bool transferFailed = fetched.rfind("Error Msg: ", 0) == 0;
      critical(fetched == "NoConnection" ? "Cannot connect to account server."
               : transferFailed          ? "Cannot connect to account server.\r\n\r\n" + fetched
                                         : "Invalid password. Cannot open your customer file.");
      resetStamp();
      errorCode = 99;
      return false;
    }
    // The first OpenFile ran before the download, so the new file has to be read in again.
    opened = customer.OpenFile(programFolder_ / "customer.xml");
    if (!opened) {
      critical("Cannot open your customer file");
      resetStamp();
      errorCode = 99;
      return false;
    }
    // Stamped only after the new file has opened, so a bad download never starts a reuse period.
    shared::writeSetting(settings::lasttimecustomerfiledownloaded, nowStamp());
  }

  // A reused file has to pass this check too.
  if (customer.data("*", "validate") != password) {
    critical("Cannot get your customer file");
    resetStamp();
    errorCode = 99;
    return false;
  }
  returnValue = customer.data("*/" + serviceCode, "website");
  errorCode = 0;
  return true;
}

}  // namespace kr::services
