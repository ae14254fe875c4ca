#pragma once
// Publishing a designer site at the site builder, without the window (online/ui/VNtoTZ):
// the designer builds its site into VNData/website/; the run copies the pages under their
// builder names into VNData/tzwebsite/ (the copy of the last run kept in tzwebsiteold/),
// rewrites links and picture addresses to the builder's, uploads the pictures and pages that
// changed since the last run, registers the pages in the builder's page index, rebuilds its
// menu tree and opens the builder's menu rebuild page.
//
// Between runs: tzwebsite/ and tzwebsiteold/ carry the pages published, Published.txt the
// keys (name, file time and length) of the pictures uploaded, WebsiteName.txt the title.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "services/HTTPServices.h"
#include "online/tarvish/DesignerPages.h"

namespace kr::online {

class VNtoTZRules {
 public:
  struct Context {
    std::filesystem::path programFolder;
    std::filesystem::path dataPath;  // the designer's data folder (VNData)
    std::string customerNumber;      // five digits
  };
  explicit VNtoTZRules(Context context);

  // The window's load: a login with the service "tz" and the page index's download. False,
  // after the notice or question, when the window is not to open (the program ends).
  bool Load(services::HTTPServices& http);
  // The first line of WebsiteName.txt, or "Vantor Site".
  std::string siteTitle() const;
  // Asks for "YES" to republish everything; when given forgets what was published.
  bool ConfirmReset();
  // Writes the title and publishes. False when an index or menu that does not read ended
  // the program (after its notice).
  bool Publish(const std::string& title, services::HTTPServices& http);

  // The steps a run takes, each usable alone.
  void PrepareBuilderIndex(services::HTTPServices& http);
  void RebuildBuilderMenu(services::HTTPServices& http, const std::string& publicHost);
  // The public host paired with a builder host (settings tzhostpairs); "" for none.
  static std::string publicHostFor(const std::string& builderHost);

  const std::vector<DesignerPage>& pages() const { return pages_; }
  const std::string& logoFlag() const { return logoFlag_; }
  const std::string& host() const { return host_; }

  std::function<void(const std::string& status)> status;
  std::function<void(const std::string& address)> openBrowser;

  static constexpr int kMaxPictures = 500;
  static constexpr int kMaxPages = 750;

 private:
  std::filesystem::path folder(const char* name) const;
  std::filesystem::path zipFile() const;
  bool uploadAlone(services::HTTPServices& http, const std::filesystem::path& file, const std::string& serverPath);
  void copySite();
  void uploadPictures(services::HTTPServices& http);
  void rewritePages();
  void uploadPages(services::HTTPServices& http);
  void fail(const std::string& file);
  void show(const std::string& text) const;

  Context context_;
  std::string n_;  // the customer number without leading zeros
  std::string host_;
  std::string title_;
  std::string logoFlag_ = "No";
  std::vector<DesignerPage> pages_;
  std::vector<std::string> pictures_;
  bool failed_ = false;
};

}  // namespace kr::online
