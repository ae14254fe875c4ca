#pragma once
// What the window "Upload ... for display on website" does, without the window: it lists the
// product's pages on the customer's site at the site builder, previews and deletes them, and
// uploads the hand-over item "working" of the XML folder as a page under a name. The window
// (online/ui/UploadToTarvish) shows the list and passes the user's choices here. Every
// question and notice goes through the prompt seam; pages are opened through openBrowser.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "services/HTTPServices.h"
#include "online/tarvish/PageIndex.h"
#include "services/htmlpage/TarvishPage.h"

namespace kr::online {

class UploadToTarvishRules {
 public:
  struct Context {
    std::filesystem::path programFolder;
    std::string customerNumber;  // five digits
    std::string productCode;     // "KR" for the main program
  };
  explicit UploadToTarvishRules(Context context);

  // "Report", "View", "Text" or "Document", trimmed.
  void SetReportType(std::string_view type);
  const std::string& ReportType() const { return reportType_; }
  // The page name, without the characters a page name cannot hold (PageNames.h).
  void SetWebPageFile(std::string_view name);
  const std::string& WebPageFile() const { return webPageFile_; }
  // "Upload Report for display on website"
  std::string caption() const;

  // The window's load: the page list from the index downloaded less than 30 minutes ago, else
  // after a login and a new download. False, after its notice or question, when the window
  // is not to open (the program ends).
  bool Load(services::HTTPServices& http);
  const std::vector<IndexPage>& pages() const { return pages_; }
  // The row of the page of that name (without case); -1 when none.
  int rowOf(std::string_view name) const;
  const std::string& host() const { return host_; }

  // The builder's address of a listed page.
  std::string previewAddress(std::string_view name) const;
  // Asks, then deletes the page of the row (-1: none chosen, a notice) from the site and
  // the local index. True when the list changed.
  bool DeletePage(int row, services::HTTPServices& http);

  enum class SaveOutcome { Stay, End };
  // Checks the name, asks before replacing a listed page, builds, zips and uploads the page
  // and enters it in the index. Stay: the window stays open (no name, replace refused, the
  // page could not be built); End: the program ends.
  SaveOutcome Save(std::string_view nameBox, services::HTTPServices& http, const services::PartShow& show = {});

  std::function<void(const std::string& address)> openBrowser;

 private:
  bool fillList();
  std::filesystem::path xmlFolder() const;
  std::string builderNumber() const;

  Context context_;
  std::string reportType_;
  std::string webPageFile_;
  std::string host_;
  std::vector<IndexPage> pages_;
};

}  // namespace kr::online
