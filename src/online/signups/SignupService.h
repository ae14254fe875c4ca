#pragma once
// The signup service as the signup import uses it: the login with the service code "en",
// the club's sheet list and one sheet, downloaded into the program folder's "XML" folder
// from the host's "webdata\<customer number without leading zeros>".
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/HTTPServices.h"
#include "online/signups/SignupSheet.h"
#include "shared/Settings.h"

namespace kr::online {

namespace settings {
// The stamp of the last sheet-list download; "19000101000000" after a failure.
inline constexpr shared::TextSetting signuplistdownloaded{shared::SettingsDocument::GlobalMachine, "*/en",
                                                          "lasttimeindexfiledownloaded", ""};
// The signup service's host, as the last login gave it.
inline constexpr shared::TextSetting signupserverurl{shared::SettingsDocument::GlobalMachine, "*/en", "serverurl", ""};
}  // namespace settings

class SignupService {
 public:
  using BrowserOpener = std::function<void(const std::string& address)>;

  SignupService(services::HTTPServices& http, std::filesystem::path programFolder, std::string customerNumber,
                BrowserOpener openBrowser);

  // Logs in, downloads the sheet list and reads it. None, after the notice ("Cannot login
  // to ...") or the question whether to create a signup sheet, when there is nothing to import.
  std::optional<std::vector<SignupSheetEntry>> LoadSheets(platform::Date today);
  // Downloads the sheet into "signups.xml"; false after "Internet connection lost.".
  bool DownloadSheet(const std::string& sheet);

  // Notes the failure and asks whether to create a signup sheet (Yes opens the maker's page).
  void askToCreateSheet();

  std::filesystem::path xmlFolder() const;
  const std::string& host() const { return host_; }

 private:
  std::string webFolder() const;

  services::HTTPServices& http_;
  std::filesystem::path programFolder_;
  std::string customerNumber_;
  BrowserOpener openBrowser_;
  std::string host_;
};

}  // namespace kr::online
