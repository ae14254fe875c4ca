/*
 * Generates the site in three steps that depend on their order: the changed pages, the menu frame,
 * then the frame page. The menu walk also rebuilds LIST pages and finds the home page, which it
 * leaves in homePage_ for the frame page to use. The site object has one open record and the
 * window one page on show, and all steps share both, so a record is opened again after its page is
 * shown. Both frames start as template copies whose markers are filled in memory before the file
 * is written again.
 */
#include "designer/site/SiteBuild.h"

#include <algorithm>
#include <vector>

#include "designer/build/HtmlText.h"
#include "designer/build/PageBuildRoutines.h"
#include "designer/store/PageId.h"
#include "designer/store/ShippedSiteFiles.h"
#include "designer/store/SiteFolders.h"
#include "designer/store/WebSiteXML.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/FileRoutines.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMenuMarker = "<!--<menu>-->";

// The page records of the data folder ("*}.webs"), in name order.
std::vector<std::string> pageRecords(const fs::path& dataFolder) {
  std::vector<std::string> ids;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(dataFolder, error)) {
    const std::string name = entry.path().filename().string();
    const std::string_view extension = WebSiteXML::kRecordExtension;
    if (name.size() <= extension.size() || !entry.is_regular_file(error)) continue;
    if (!platform::EqualsText(std::string_view(name).substr(name.size() - extension.size()), extension)) continue;
    std::string id = name.substr(0, name.size() - extension.size());
    if (!id.empty() && id.back() == '}') ids.push_back(std::move(id));
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

// Copies the template over the generated file and gives its text ("" when either fails).
std::string frameFromTemplate(const SiteFolders& folders, std::string_view templateName, const fs::path& target) {
  // When the template is missing or the copy fails, the empty text has no markers to fill, and the
  // caller still writes its file.
  const fs::path source = platform::resolveInFolder(folders.templates, templateName);
  std::error_code error;
  if (!fs::is_regular_file(source, error) || !shared::CopyFileBinary(source, target)) return {};
  return shared::ReadWholeFile(target).value_or("");
}

void replaceFirst(std::string& text, std::string_view marker, std::string_view value) {
  // The marker is found without regard to case and only its first occurrence is replaced; a text
  // without it stays as it is.
  const std::size_t at = findNoCase(text, marker);
  if (at != std::string::npos) text.replace(at, marker.size(), value);
}

}  // namespace

bool SiteBuilder::BuildSite(BuildMode mode, bool allPages) {
  if (busy_) return false;
  busy_ = true;
  const SiteFolders folders = siteFoldersOfDataFolder(site_.DataPath());
  installShippedSiteFiles(folders);
  // The page on show is noted and saved before anything else is shown, because showPage does not
  // save it and the build moves through other pages.
  const std::string remembered = host_.pageOnShow();
  host_.saveCurrentPage();
  host_.setWindowEnabled(false);
  buildPages(allPages);
  host_.setWindowEnabled(true);
  host_.progress(0, -1, "");

  const fs::path menuFile = folders.website / "menu.htm";
  std::string menu = frameFromTemplate(folders, "menu.wtp", menuFile);
  replaceFirst(menu, "<weblogo>", logoCellText());
  homePage_.clear();
  BuildMenuLinks(1, 1, menu);
  platform::writeFileAtomically(menuFile, declaringCharset(menu));

  const fs::path indexFile = folders.website / "index.html";
  std::string index = frameFromTemplate(folders, "index.wtp", indexFile);
  // The user's page comes back only here, since the menu walk above shows pages too.
  if (!remembered.empty()) host_.showPage(remembered, 0, true);
  // Publishing opens on the home page, and so does a preview with no page on show. This has to
  // follow BuildMenuLinks, which sets homePage_.
  const std::string framePage = mode == BuildMode::Publish || remembered.empty() ? homePage_ : remembered + ".htm";
  replaceFirst(index, "<framepage>", escapedCellText(framePage));
  platform::writeFileAtomically(indexFile, declaringCharset(index));

  host_.hideTipBox();
  if (mode == BuildMode::Preview) host_.openInBrowser(indexFile);
  host_.status("");
  busy_ = false;
  return true;
}

void SiteBuilder::buildPages(bool allPages) {
  const std::vector<std::string> records = pageRecords(site_.DataPath());
  const long count = static_cast<long>(records.size());
  host_.progress(0, count, "Building...");
  long done = 0;
  for (const std::string& id : records) {
    host_.progress(++done, count, "Building...");
    if (site_.OpenPage(id) && site_.PageOnweb() == "Y") {
      const std::string type = site_.PageType();
      // LIST pages are left to the menu walk, which builds them with their menu item's number
      // instead of 0. Other pages are built when changed, or regardless of that with allPages.
      if (!platform::EqualsText(type, "LIST") && (allPages || site_.PageUploadNeeded())) {
        host_.showPage(id, 0, false);
        site_.OpenPage(id);
        host_.status("Building page " + site_.PageName() + " " + type + " " + id + " " + site_.PageComments());
        host_.buildShownPage(type, id, 0);
      }
    }
    host_.processEvents();
  }
}

std::string SiteBuilder::logoCellText() {
  if (host_.copyWebsiteLogo()) {
    const std::string logo = site_.WebsiteLogo();
    const fs::path copy = platform::resolveInFolder(site_.websiteFolder(), logo);
    return logoCell(logo, fittedLogoSize(host_.pictureSize(copy).value_or(LogoSize{})));
  }
  return siteNameCell(site_.WebsiteName());
}

void SiteBuilder::BuildMenuLinks(long item, int level, std::string& menuText) {
  const long parent = site_.menu().parent(item);
  const std::vector<long> siblings = site_.menu().subItems(parent);
  // With siblings 1, 4 and 7, starting at 4 handles 4 and 7. An item that is not among them gives
  // the end, and nothing is added.
  const auto from = std::find(siblings.begin(), siblings.end(), item);
  for (auto it = from; it != siblings.end(); ++it) menuItemLine(*it, level, menuText);
}

void SiteBuilder::walkLevel(long parent, int level, std::string& menuText) {
  for (long number : site_.menu().subItems(parent)) menuItemLine(number, level, menuText);
}

void SiteBuilder::menuItemLine(long number, int level, std::string& menuText) {
  const SiteMenu::Item* found = site_.menu().item(number);
  if (!found) return;
  // A copy keeps the item's text and page id usable whatever the host calls below do to the menu.
  const SiteMenu::Item item{found->text, found->pageId, found->shown, {}};
  if (!item.pageId.empty() && site_.OpenPage(item.pageId)) {
    const std::string& id = item.pageId;
    const std::string type = site_.PageType();
    if (platform::EqualsText(type, "LIST")) {
      host_.showPage(id, number, false);
      site_.OpenPage(id);
      host_.buildShownPage(type, id, number);
    }
    if (level == 1) {
      // The first top-level item whose page opens becomes the home page, even when the item itself
      // is not shown in the menu.
      if (homePage_.empty()) {
        homePage_ = id + ".htm";
        replaceFirst(menuText, "home.htm", homePage_);
      }
      std::string line;
      if (platform::EqualsText(type, "LINK")) {
        // A LINK page is built here whether or not it changed, because its address and target come
        // only from the build's result.
        host_.showPage(id, number, false);
        site_.OpenPage(id);
        const PageLink link = host_.buildShownPage(type, id, number);
        line = menuLinkLine(item.text, link.address, link.target);
      } else {
        line = menuLine(item.text, id);
      }
      if (item.shown) replaceFirst(menuText, kMenuMarker, line);
    }
  }
  // Deeper items are walked even when this item has no page or its page did not open. They all run
  // at level 2, however deep, so they add no menu lines and only get their LIST pages rebuilt.
  if (!site_.menu().subItems(number).empty()) walkLevel(number, 2, menuText);
}

}  // namespace kr::designer
