/*
 * Drives the upload window: Load finds the builder's host and fills pages_ from the local index,
 * and the preview, delete and save calls then work on that host and list. Load has to succeed
 * first, since host_ is set nowhere else. Rows are positions in pages_, which fillList replaces as
 * a whole after a load or a deletion. A page goes to the builder in two steps, the zipped file
 * first and its index entry second, and the local index is given up whenever it may no longer
 * match the builder's.
 */
#include "online/tarvish/UploadToTarvishRules.h"

#include <cmath>

#include "services/OnlineSettings.h"
#include "online/StartUp.h"
#include "services/ZIPServices.h"
#include "online/tarvish/BuilderSite.h"
#include "online/tarvish/PageNames.h"
#include "online/tarvish/TarvishSettings.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/DateStamps.h"
#include "shared/XMLClass.h"

namespace kr::online {

namespace fs = std::filesystem;

namespace {

constexpr double kIndexReuseMinutes = 30;
constexpr const char* kIndexFile = "~index.xml";
constexpr const char* kZipFile = "tzupload.zip";

std::string nowStamp() { return shared::DateToStamp(platform::Now()); }

}  // namespace

UploadToTarvishRules::UploadToTarvishRules(Context context) : context_(std::move(context)) {}

void UploadToTarvishRules::SetReportType(std::string_view type) { reportType_ = platform::Trim(type); }

void UploadToTarvishRules::SetWebPageFile(std::string_view name) { webPageFile_ = online::WebPageFile(name); }

std::string UploadToTarvishRules::caption() const { return "Upload " + reportType_ + " for display on website"; }

fs::path UploadToTarvishRules::xmlFolder() const { return platform::resolveInFolder(context_.programFolder, "XML"); }

std::string UploadToTarvishRules::builderNumber() const { return builderCustomerNumber(context_.customerNumber); }

int UploadToTarvishRules::rowOf(std::string_view name) const {
  for (std::size_t i = 0; i < pages_.size(); ++i)
    if (platform::EqualsText(pages_[i].name, name)) return static_cast<int>(i);
  return -1;
}

bool UploadToTarvishRules::Load(services::HTTPServices& http) {
  // A stamp that cannot be read falls back to 1900, which is far too old for reuse and so leads to
  // a new login.
  const platform::Date downloaded = shared::StampToDate(shared::storedSetting(settings::lasttimeindexfiledownloaded),
                                                        platform::DateSerial(1900, 1, 1));
  // Dates count in days, so a difference of 0.02 is 28.8 minutes and the index is reused, while
  // 0.021 is 30.24 and it is not. With the absolute value, a stamp far in the future counts as
  // stale too.
  if (std::abs(platform::Now() - downloaded) * 24 * 60 < kIndexReuseMinutes) {
    // No login happens on this path, so the host comes from the setting.
    host_ = shared::readSetting(settings::serverurl);
    return fillList();
  }
  if (!openBuilderSite(http, context_.programFolder, context_.customerNumber, host_, openBrowser)) return false;
  return fillList();
}

bool UploadToTarvishRules::fillList() {
  auto pages = readIndexPages(xmlFolder() / kIndexFile, context_.productCode);
  // pages_ is replaced only after a good read; when the index does not read, the earlier list
  // stays and the caller gets false.
  if (!pages) {
    forgetBuilderIndex();
    askToCreateBuilderSite(openBrowser);
    return false;
  }
  pages_ = std::move(*pages);
  return true;
}

std::string UploadToTarvishRules::previewAddress(std::string_view name) const {
  // Customer "00123" with product "KR" and page "Results" gives host_ +
  // "/WebData/123/KR/Results.html", before the port is applied.
  return services::withConfiguredHttpPort("http://" + host_ + "/WebData/" + builderNumber() + "/" +
                                          context_.productCode + "/" + std::string(name) + ".html");
}

bool UploadToTarvishRules::DeletePage(int row, services::HTTPServices& http) {
  if (row < 0 || row >= static_cast<int>(pages_.size())) {
    platform::showMessage("Select " + reportType_ + " to delete.", "DELETE " + reportType_);
    return false;
  }
  const std::string name = pages_[static_cast<std::size_t>(row)].name;
  if (platform::showMessage("DELETE '" + name + "'.", kProgramTitle, platform::MessageButtons::YesNo,
                            platform::MessageIcon::Question) != platform::MessageResult::Yes) {
    return false;
  }
  const std::string reply =
      http.WebService(host_ + "/DeletePagefromIndex.ashx", services::webServicePassword(), "",
                      {{"idclub", builderNumber()}, {"category", context_.productCode}, {"file", name}});
  // The local index changes only after the service has answered YES, so a refused deletion leaves
  // the page in the list.
  if (!platform::EqualsText(reply, "YES")) return false;
  removeIndexPage(xmlFolder() / kIndexFile, context_.productCode, name);
  return fillList();
}

UploadToTarvishRules::SaveOutcome UploadToTarvishRules::Save(std::string_view nameBox, services::HTTPServices& http,
                                                             const services::PartShow& show) {
  // The filter runs after trimming, so a box holding nothing but characters such as "!" ends up
  // empty and is treated as no name.
  std::string name = online::WebPageFile(platform::Trim(nameBox));
  if (name.empty()) {
    platform::showMessage("You must give the " + reportType_ + " you are saving to display on your website a name",
                          "No " + reportType_ + " name", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    return SaveOutcome::Stay;
  }
  if (const int listed = rowOf(name); listed >= 0) {
    if (platform::showMessage(
            "A web page with this name has already been saved to display on your website.  Do you wish to replace it?",
            "Replace " + reportType_, platform::MessageButtons::YesNo,
            platform::MessageIcon::Question) != platform::MessageResult::Yes) {
      return SaveOutcome::Stay;
    }
    // The replacement keeps the listed spelling, so the index gains no second entry for it.
    name = pages_[static_cast<std::size_t>(listed)].name;
  }
  const fs::path folder = xmlFolder();
  if (!services::BuildThePage(folder, reportType_, show)) {
    platform::showMessage("The " + reportType_ + " could not be made into a web page.", kProgramTitle,
                          platform::MessageButtons::Ok, platform::MessageIcon::Critical);
    return SaveOutcome::Stay;
  }
  const fs::path page = folder / (name + ".html");
  const fs::path zip = folder / kZipFile;
  std::error_code ignored;
  fs::remove(page, ignored);
  // BuildThePage leaves its result as "working"; it takes the page's name before zipping because
  // the zip is made from that file. Errors of these file steps are dropped, and the result of Zip
  // decides whether an upload is tried.
  fs::rename(folder / "working", page, ignored);
  fs::remove(zip, ignored);
  services::ZIPServices zipper;
  const bool zipped = zipper.Zip(page, zip);
  // The page was needed only as input for the zip, so it does not stay in the XML folder.
  fs::remove(page, ignored);

  // A failed zip gives an empty reply and so takes the same branch as a failed upload. The target
  // folder for customer "00123" and product "KR" is "123\KR".
  const std::string reply =
      zipped ? http.UpLoadFile(host_ + "/UploadZippedFile.aspx", builderNumber() + "\\" + context_.productCode,
                               kZipFile, zip, "UploadAndUnzip")
             : "";
  if (reply != "OK") {
    forgetBuilderIndex();
    shared::writeSetting(services::settings::lasttimecustomerfiledownloaded, shared::kNeverStamp);
    return SaveOutcome::End;
  }
  const std::string registered = http.WebService(
      host_ + "/AddPagetoIndex.ashx", "~" + services::webServicePassword() + "~", "",
      {{"idclub", builderNumber()}, {"category", context_.productCode}, {"date", nowStamp()}, {"file", name}});
  // The new page is on the builder but not in the local index file, so that copy must not be
  // reused by the next Load.
  if (platform::EqualsText(registered, "YES")) forgetBuilderIndex();
  return SaveOutcome::End;
}

}  // namespace kr::online
