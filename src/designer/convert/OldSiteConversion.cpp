/*
 * Moves an old site file into the current structure file. One pass over the old page records, in
 * file order, builds the menu and marks each page that opens for upload; for four page types the
 * page's own record is first made from the old data. The new structure file is saved before the
 * old file is removed, so a failed save leaves the old file in place. The combined conversion runs
 * the page header stage before all this.
 */
#include "designer/convert/OldSiteConversion.h"

#include <system_error>

#include "designer/convert/WebSiteOldClass.h"
#include "designer/store/PageId.h"
#include "designer/store/WebSiteXML.h"
#include "platform/runtime/BasicText.h"
#include "shared/XMLClass.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

// The types whose records the first format kept in the site file alone.
bool recordMadeBySiteFile(const std::string& type) {
  for (const char* own : {"LINK", "TABLE", "LIST", "ANNOUNCE"})
    if (platform::EqualsText(type, own)) return true;
  return false;
}

void writeOwnPageRecord(WebSiteXML& site, const std::string& id, const WebSiteOldClass& old) {
  const std::string description = old.PageDescription();
  // Only ANNOUNCE changes its name here; LINK, TABLE and LIST carry over as they are.
  const std::string type = platform::EqualsText(old.PageType(), "ANNOUNCE") ? "ANNOUNCEMENT" : old.PageType();
  shared::XMLClass record;
  record.NewFile(site.recordPath(id), "<webpage></webpage>");
  record.Setdata("*", "file", 0, id);
  record.Setdata("*", "fromprogram", 0, "TZ");
  record.Setdata("*", "name", 0, description);
  record.Setdata("*", "comments", 0, "Website page - " + description);
  record.Setdata("*", "type", 0, type);
  record.Setdata("*", "onweb", 0, "Y");
  record.Setdata("*", "menuname", 0, description);
  record.SaveFile();
}

}  // namespace

bool convertOldSiteFile(const fs::path& dataFolder, const ConversionProgress& progress) {
  WebSiteOldClass old;
  old.SetDataPath(dataFolder);
  if (!old.OpenWebsiteFile()) return false;

  WebSiteXML site;
  site.SetDataPath(dataFolder);
  site.BlankWebSite("");
  site.SetWebsiteName(old.WebsiteName());
  site.SetWebsiteLogo(old.WebsiteLogo());
  SiteMenu& menu = site.menu();
  // What menu.add returned for the latest top-level item, the parent for the sub-items that
  // follow; 0 means there is none yet.
  long lastTopLevel = 0;
  const long count = old.RecordsInWebFile();
  for (long n = 1; n <= count; ++n) {
    if (progress) progress(n, count);
    if (!old.GetPageRecord(n) || old.PageDeleted()) break;
    // A page whose id fails the check still gets its menu item, with an empty id, but no record is
    // written or opened for it.
    const std::string id = paddedPageId(old.PageFileOnDisk());
    const bool valid = isPageId(id);
    // Has to come before OpenPage, so that the page opened there is the record just made from the
    // old data.
    if (valid && recordMadeBySiteFile(old.PageType())) writeOwnPageRecord(site, id, old);
    if (valid && site.OpenPage(id)) {
      site.SetPageMenuname(old.PageDescription());
      site.SetPageUploadNeeded(true);
      site.SetPageOnweb("Y");
    }
    SiteMenu::Item item{old.PageDescription(), valid ? id : std::string(), old.PageDisplayOnMenu(), {}};
    // A sub-item with no top-level item before it has nothing to join and stays top-level.
    if (old.PageNode() == "Child" && lastTopLevel > 0) {
      menu.add(lastTopLevel, SiteMenu::Place::Child, std::move(item));
    } else {
      lastTopLevel = menu.add(0, SiteMenu::Place::Last, std::move(item));
    }
  }
  const bool saved = site.SaveWebSiteFile();
  // Closed before the removal below, because Windows can refuse to delete a file that is still
  // open.
  old.close();
  if (!saved) return false;
  std::error_code ignored;
  fs::remove(old.filePath(), ignored);
  return true;
}

bool convertOldSite(const fs::path& dataFolder, const OldSiteProgress& progress) {
  // Each result goes into its own variable so that the second stage runs whatever the first
  // returned; joining the two calls with || would skip the site file once headers were converted.
  const bool headers = convertOldPageHeaders(dataFolder, progress.headers) > 0;
  const bool siteFile = convertOldSiteFile(dataFolder, progress.siteFile);
  return headers || siteFile;
}

}  // namespace kr::designer
