#pragma once
// Generating the site into website/: every page that is on the web and changed (or every
// page), one page at a time through its editor, then the menu frame "menu.htm" from the menu
// tree (rebuilding the LIST pages on the way) and the frame page "index.html". Preview opens
// the frame page on the page on show, publish on the home page (the first top-level item).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "designer/build/LinkPage.h"
#include "designer/build/MenuFrame.h"

namespace kr::designer {

class WebSiteXML;

// What the build asks of the designer window.
class SiteBuildHost {
 public:
  virtual ~SiteBuildHost() = default;
  virtual std::string pageOnShow() = 0;
  virtual void saveCurrentPage() = 0;
  virtual void setWindowEnabled(bool enabled) = 0;
  // The progress box: started with its range and title, advanced, and hidden (range < 0).
  virtual void progress(long value, long range, const std::string& title) = 0;
  // Shows the page in its editor without saving the one on show first.
  virtual void showPage(std::string_view pageId, long menuItem, bool force) = 0;
  // The build's line at level 1 of the status line; an empty text clears the status line.
  virtual void status(const std::string& text) = 0;
  // Action 2 of the page now on show; a LINK page gives its address and target.
  virtual PageLink buildShownPage(std::string_view type, std::string_view pageId, long menuItem) = 0;
  // Lets the window repaint; no command can start while it is disabled.
  virtual void processEvents() = 0;
  // Copies the site's logo into website/ (a logo that cannot be copied clears the logo
  // setting); true when there is a logo.
  virtual bool copyWebsiteLogo() = 0;
  // A picture's size in pixels; none when it does not read.
  virtual std::optional<LogoSize> pictureSize(const std::filesystem::path& picture) = 0;
  virtual void hideTipBox() = 0;
  virtual void openInBrowser(const std::filesystem::path& file) = 0;
};

enum class BuildMode { Preview = 1, Publish = 2 };

class SiteBuilder {
 public:
  SiteBuilder(WebSiteXML& site, SiteBuildHost& host) : site_(site), host_(host) {}

  // False (nothing done) while a build is already running.
  bool BuildSite(BuildMode mode, bool allPages);
  bool busy() const { return busy_; }
  // The menu lines of the item and its later siblings (top level only) into the menu text,
  // LIST pages rebuilt on the way; the first top-level page is the home page.
  void BuildMenuLinks(long item, int level, std::string& menuText);
  // The home page's file name of the last build ("" when no top-level page opened).
  const std::string& homePage() const { return homePage_; }

 private:
  void buildPages(bool allPages);
  std::string logoCellText();
  void walkLevel(long parent, int level, std::string& menuText);
  void menuItemLine(long number, int level, std::string& menuText);

  WebSiteXML& site_;
  SiteBuildHost& host_;
  bool busy_ = false;
  std::string homePage_;
};

}  // namespace kr::designer
