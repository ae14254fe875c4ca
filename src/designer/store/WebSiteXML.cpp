/*
 * Keeps three things in step: the site's structure document, the menu model and one open page
 * record. Loading builds the model from the document, and saving rebuilds the document's menu
 * element from the model. Both open the page of each menu item in turn, so they replace whatever
 * record was open before. The page getters and setters act on the record opened last, so a caller
 * must open the right page first. File paths are derived from the data path, which has to be set
 * before any file work.
 */
#include "designer/store/WebSiteXML.h"

#include <system_error>

#include "designer/store/PageFiles.h"
#include "designer/store/PageId.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicDate.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/ProgramFolder.h"
#include "shared/DateStamps.h"
#include "shared/FileRoutines.h"
#include "shared/Guid.h"

namespace kr::designer {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMenuPath = "*/menu";

std::string childPath(const std::string& path, long index) { return path + "/page[" + std::to_string(index) + "]"; }

}  // namespace

// Starts with an empty record so that page_ is never null and the page getters can be called
// before a page is opened.
WebSiteXML::WebSiteXML() { resetPage(); }

WebSiteXML::~WebSiteXML() = default;

void WebSiteXML::SetDataPath(fs::path dataFolder) { dataPath_ = std::move(dataFolder); }

fs::path WebSiteXML::structurePath() const { return platform::resolveInFolder(dataPath_, kStructureFile); }

fs::path WebSiteXML::recordPath(std::string_view pageId) const {
  return dataPath_ / (std::string(pageId) + std::string(kRecordExtension));
}

fs::path WebSiteXML::websiteFolder() const { return platform::resolveInFolder(dataPath_, "website"); }

bool WebSiteXML::OpenWebsiteFile() {
  structure_.SaveFileCANCELAutoSave();
  const fs::path file = structurePath();
  if (structure_.OpenFile(file)) return true;
  const fs::path kept = shared::keepDamagedAside(file);
  // An empty path means nothing was set aside, so the new site starts without a notice.
  if (!kept.empty()) {
    platform::showMessage("The site's structure file (" + file.string() + ") could not be read. It was kept as " +
                              kept.filename().string() + " and a new one was started.",
                          "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Critical);
  }
  // From here the result tells whether the new file was written, not whether the old one could be
  // read.
  return BlankWebSite("");
}

bool WebSiteXML::SaveWebSiteFile() {
  SaveMenu();
  return structure_.SaveFile();
}

void WebSiteXML::DeleteWebsiteFile() {
  // The document in memory must not save itself later and bring the removed file back.
  structure_.SaveFileCANCELAutoSave();
  std::error_code ignored;
  fs::remove(structurePath(), ignored);
  menu_.clear();
}

bool WebSiteXML::BlankWebSite(std::string_view buildTemplatePages) {
  structure_.SaveFileCANCELAutoSave();
  structure_.NewFile(structurePath(), kStartingText);
  const bool made = structure_.SaveFile();
  menu_.clear();
  if (!buildTemplatePages.empty()) {
    NewMenuItem(0, SiteMenu::Place::Last, NewPage("Announcements Page", "ANNOUNCEMENT"));
    // The menu was just cleared, so the announcements page is item 1 and the list page becomes
    // item 2. If the first was not added, 1 names no item and the list page goes to the end of the
    // top level.
    NewMenuItem(1, SiteMenu::Place::Next, NewPage("List Page", "LIST"));
    // No record is created for this id; the item appears only if its record can already be opened.
    NewMenuItem(0, SiteMenu::Place::Last, kForumPageId);
    if (handicapProductInstalled_) NewMenuItem(0, SiteMenu::Place::Last, kHandicapLoginPageId);
    SaveMenu();
  }
  // Reports on the bare starting file only, not on the pages added after it.
  return made;
}

std::string WebSiteXML::WebsiteName() { return structure_.data("*", "name"); }

void WebSiteXML::SetWebsiteName(std::string_view name) { structure_.Setdata("*", "name", 0, name); }

std::string WebSiteXML::WebsiteLogo() { return structure_.data("*", "logo"); }

void WebSiteXML::SetWebsiteLogo(std::string_view logo) { structure_.Setdata("*", "logo", 0, logo); }

void WebSiteXML::LoadMenu() {
  menu_.clear();
  loadMenuLevel(std::string(kMenuPath), 0);
}

void WebSiteXML::loadMenuLevel(const std::string& path, long parentNumber) {
  const long count = structure_.NumberOfNodes(path, "page");
  for (long i = 1; i <= count; ++i) {
    const std::string element = childPath(path, i);
    const std::string id = platform::Trim(structure_.data(element, "file"));
    SiteMenu::Item item;
    // The record must open and also carry its own id. Otherwise the item stays as a placeholder
    // without a page id, which keeps its place and its sub-items in the menu.
    if (OpenPage(id) && platform::EqualsText(PageFile(), id)) {
      if (PageOnweb() != "Y") SetPageOnweb("Y");
      item.text = PageMenuname();
      item.pageId = id;
      // A missing value counts as shown; only "N" hides the item.
      item.shown = structure_.data(element, "onmenu") != "N";
    } else {
      item.text = std::string(kDeletedItemText);
    }
    // At the top level the parent number is 0, which names no item, so add appends there in spite
    // of Child. Sub-items land behind their parent, so the parent's number stays right during the
    // recursion.
    const long number = menu_.add(parentNumber, SiteMenu::Place::Child, std::move(item));
    if (structure_.NumberOfNodes(element, "page") > 0) loadMenuLevel(element, number);
  }
}

void WebSiteXML::SaveMenu() {
  // The menu element is rebuilt from nothing, so removed items and old positions leave no trace.
  structure_.dataDeleteNode("*", "menu");
  structure_.Setdata("*", "menu", 1, "");
  struct Writer {
    WebSiteXML& site;
    void level(const std::vector<SiteMenu::Item>& items, const std::string& path) {
      // This path means the newest page element at the moment it is used. An item's sub-items must
      // therefore be written before its next sibling is added, or they would end up under the
      // wrong item.
      const std::string element = path + "/page[last()]";
      for (const SiteMenu::Item& item : items) {
        site.structure_.Setdata(path, "page", 1, "");
        site.structure_.Setdata(element, "file", 1, item.pageId);
        site.structure_.Setdata(element, "onmenu", 1, item.shown ? "Y" : "N");
        if (site.OpenPage(item.pageId)) {
          if (site.PageMenuname() != platform::Trim(item.text)) site.SetPageMenuname(item.text);
          if (site.PageOnweb() != "Y") site.SetPageOnweb("Y");
        }
        level(item.subItems, element);
      }
    }
  };
  Writer{*this}.level(menu_.topLevel(), std::string(kMenuPath));
}

void WebSiteXML::NewMenuItem(long relative, SiteMenu::Place place, std::string_view pageId) {
  if (!OpenPage(pageId)) return;
  // A page going onto the menu for the first time takes its page name as menu name, and the record
  // keeps it.
  if (PageMenuname().empty()) SetPageMenuname(PageName());
  SiteMenu::Item item;
  item.text = PageMenuname();
  item.pageId = std::string(pageId);
  menu_.select(menu_.add(relative > 0 ? relative : 0, relative > 0 ? place : SiteMenu::Place::Last, std::move(item)));
  // Saving walks the whole menu, so the record open afterwards is the one that walk tried last,
  // not necessarily this page.
  SaveWebSiteFile();
}

void WebSiteXML::DeleteMenuItem(long index) {
  menu_.remove(itemNumber(index));
  // The page comes from the open record, not from the index, so the caller opens the item's page
  // beforehand. Pages of removed sub-items keep their records and their marks.
  const std::string id = PageFile();
  if (!isPageId(id)) return;
  SetPageOnweb("N");
  removePageFiles(websiteFolder(), id);
  if (platform::EqualsText(PageType(), "LIST")) DeletePage(id);
}

std::string WebSiteXML::MenuFile(long item) const {
  const SiteMenu::Item* found = menu_.item(itemNumber(item));
  return found ? found->pageId : std::string();
}

std::string WebSiteXML::MenuMenuName(long item) const {
  const SiteMenu::Item* found = menu_.item(itemNumber(item));
  return found ? found->text : std::string();
}

void WebSiteXML::SetMenuMenuName(long item, std::string_view text) {
  if (SiteMenu::Item* found = menu_.item(itemNumber(item))) found->text = std::string(text);
}

bool WebSiteXML::MenuOnMenu(long item) const {
  const SiteMenu::Item* found = menu_.item(itemNumber(item));
  return found && found->shown;
}

void WebSiteXML::SetMenuOnMenu(long item, bool shown) {
  if (SiteMenu::Item* found = menu_.item(itemNumber(item))) found->shown = shown;
}

void WebSiteXML::resetPage() {
  if (page_) page_->SaveFileCANCELAutoSave();
  // A fresh document for every opening keeps fields of the previous page from showing through when
  // the next one fails to open.
  page_ = std::make_unique<shared::XMLClass>();
  page_->SetFileSharing(true);
}

bool WebSiteXML::OpenPage(std::string_view fileName) {
  const std::size_t dot = fileName.find('.');
  // "abc.webs" becomes "abc", while a name that begins with a dot stays whole and goes on to the
  // check below.
  if (dot != std::string_view::npos && dot > 0) fileName = fileName.substr(0, dot);
  resetPage();
  // recordPath joins the name as it stands, so a name that could lead out of the data folder has
  // to stop here. The reset has already happened, so a refused name leaves no page open.
  if (!platform::isSafeFileName(fileName) || fileName.find("..") != std::string_view::npos) return false;
  const bool opened = page_->OpenFile(recordPath(fileName));
  return opened && isPageId(fileName);
}

std::string WebSiteXML::NewPage(std::string_view pageName, std::string_view typeOfPage) {
  const std::string id = shared::NewGuid();
  if (!isPageId(id)) return "";
  resetPage();
  page_->NewFile(recordPath(id), "<webpage></webpage>");
  // The file must exist before the fields are set. On success the new record stays open, ready for
  // further setters.
  if (!page_->SaveFile()) return "";
  setPageField("file", id);
  setPageField("fromprogram", "TZ");
  setPageField("name", pageName);
  setPageField("type", typeOfPage);
  return id;
}

bool WebSiteXML::DeletePage(std::string_view fileNameGUID) {
  if (!isPageId(fileNameGUID)) return false;
  // The type is read through a separate document, so a refused deletion leaves the open record
  // untouched.
  shared::XMLClass record;
  record.OpenFile(recordPath(fileNameGUID));
  const bool program = platform::EqualsText(platform::Trim(record.data("*", "type")), "PROGRAM");
  // This document outlives the removal of the files below and must not write the record again when
  // it goes.
  record.SaveFileCANCELAutoSave();
  if (program) {
    platform::showMessage("You cannot delete a 'PROGRAM' page.", "Cannot delete", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    return false;
  }
  // If the page being deleted is the open one, it is let go first; a later setter would otherwise
  // write to a deleted record.
  if (platform::EqualsText(page_->FullPathAndFileName().filename().string(),
                           std::string(fileNameGUID) + std::string(kRecordExtension)))
    resetPage();
  removePageFiles(dataPath_, fileNameGUID);
  removePageFiles(websiteFolder(), fileNameGUID);
  return true;
}

void WebSiteXML::setPageField(std::string_view element, std::string_view value) {
  // Without a bound file the value is dropped, so setters do nothing while no page is open.
  if (!page_->FullPathAndFileName().empty()) page_->Setdata("*", element, 0, value);
}

std::string WebSiteXML::PageFile() { return page_->data("*", "file"); }

std::string WebSiteXML::PageFileDate() {
  const std::optional<platform::Date> written = platform::FileDateTime(page_->FullPathAndFileName());
  // When the file time cannot be had, as with no page open, the text is empty.
  return written ? platform::FormatDate(*written, shared::LocalDateFormat2()) : std::string();
}

std::string WebSiteXML::PageFromprogram() { return page_->data("*", "fromprogram"); }
void WebSiteXML::SetPageFromprogram(std::string_view value) { setPageField("fromprogram", value); }
std::string WebSiteXML::PageName() { return page_->data("*", "name"); }
void WebSiteXML::SetPageName(std::string_view value) { setPageField("name", value); }
std::string WebSiteXML::PageComments() { return page_->data("*", "comments"); }
void WebSiteXML::SetPageComments(std::string_view value) { setPageField("comments", value); }
std::string WebSiteXML::PageType() { return page_->data("*", "type"); }
void WebSiteXML::SetPageType(std::string_view value) { setPageField("type", value); }
void WebSiteXML::TypeInsertedItem() {
  if (platform::Trim(PageType()).empty()) SetPageType("SPREADSHEET");
}
std::string WebSiteXML::PageMenuname() { return page_->data("*", "menuname"); }
void WebSiteXML::SetPageMenuname(std::string_view value) { setPageField("menuname", value); }
std::string WebSiteXML::PageOnweb() { return page_->data("*", "onweb"); }
void WebSiteXML::SetPageOnweb(std::string_view value) { setPageField("onweb", value); }
bool WebSiteXML::PageUploadNeeded() { return platform::Trim(page_->data("*", "upload")) != "N"; }
void WebSiteXML::SetPageUploadNeeded(bool needed) { setPageField("upload", needed ? "Y" : "N"); }

}  // namespace kr::designer
