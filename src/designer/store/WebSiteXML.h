#pragma once
// The site and its pages: the structure file "websitestucture.xml" in the data folder (site
// name, logo file, menu) bound to the menu model, and one open page record <id>.webs at a
// time, which every page action reads and writes.
//
// The structure document is written only by SaveWebSiteFile (and when the object goes). The
// page record is opened in shared mode, so each field written reaches the disk at once.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "designer/store/SiteMenu.h"
#include "shared/XMLClass.h"

namespace kr::designer {

class WebSiteXML {
 public:
  static constexpr std::string_view kStructureFile = "websitestucture.xml";
  static constexpr std::string_view kStartingText =
      "<website><version>2.00</version><name>My Website</name><menu/></website>";
  static constexpr std::string_view kRecordExtension = ".webs";
  static constexpr std::string_view kDeletedItemText = "<<Page was deleted>>";

  WebSiteXML();
  ~WebSiteXML();
  WebSiteXML(const WebSiteXML&) = delete;
  WebSiteXML& operator=(const WebSiteXML&) = delete;

  void SetActiveProgram(std::string code) { activeProgram_ = std::move(code); }
  const std::string& ActiveProgram() const { return activeProgram_; }
  void SetDataPath(std::filesystem::path dataFolder);
  const std::filesystem::path& DataPath() const { return dataPath_; }
  // Whether the handicap product is installed, which adds its login page to a new site.
  void SetHandicapProductInstalled(bool installed) { handicapProductInstalled_ = installed; }

  // Drops unsaved changes and opens the structure file; a file that does not read is kept
  // aside (with a notice when it held anything) and a new one started (BlankWebSite("")).
  bool OpenWebsiteFile();
  // SaveMenu, then writes the structure file.
  bool SaveWebSiteFile();
  // Deletes the structure file and clears the menu.
  void DeleteWebsiteFile();
  // A new structure file of the starting text; with a non-empty argument also the starting
  // pages: announcements, list, the forum page and (installed) the handicap login page.
  bool BlankWebSite(std::string_view buildTemplatePages);

  std::string WebsiteName();
  void SetWebsiteName(std::string_view name);
  std::string WebsiteLogo();
  void SetWebsiteLogo(std::string_view logo);

  SiteMenu& menu() { return menu_; }
  const SiteMenu& menu() const { return menu_; }
  // Fills the menu from the structure file. Every page on the menu is marked on the web.
  void LoadMenu();
  // Writes the menu into the structure document; each page on it gets the item's text as
  // its menu name and is marked on the web. A record is written only when a value changes.
  void SaveMenu();
  // Adds an item for the page (when its record opens) at the place relative to item
  // `relative` (0: the last top-level item), selects it and saves the structure file.
  void NewMenuItem(long relative, SiteMenu::Place place, std::string_view pageId);
  // Removes the item with its sub-items; the open record goes off the web and its built
  // files go; an open LIST page is deleted altogether.
  void DeleteMenuItem(long index);
  void MoveNodeUp() { menu_.moveUp(); }
  void MoveNodeDown() { menu_.moveDown(); }

  // Item -1 is the selected item.
  std::string MenuFile(long item) const;
  std::string MenuMenuName(long item) const;
  void SetMenuMenuName(long item, std::string_view text);
  bool MenuOnMenu(long item) const;
  void SetMenuOnMenu(long item, bool shown);

  // Makes <name>.webs the open record (the name is cut at a "." after its first character).
  // True only when it opened and the name is a page id; any other safe name is still bound,
  // so that a placeholder record can be read.
  bool OpenPage(std::string_view fileName);
  // A new record for a new page; its id, or "" when none could be made.
  std::string NewPage(std::string_view pageName, std::string_view typeOfPage);
  // Deletes every file of the page in the data folder and in website/. Refused (false) for a
  // PROGRAM page, with a message, and for a name that is not a page id.
  bool DeletePage(std::string_view fileNameGUID);

  // The open record's fields.
  std::string PageFile();
  // The day the record file was last written, as "mm/dd/yy" with the system's separator.
  std::string PageFileDate();
  std::string PageFromprogram();
  void SetPageFromprogram(std::string_view value);
  std::string PageName();
  void SetPageName(std::string_view value);
  std::string PageComments();
  void SetPageComments(std::string_view value);
  std::string PageType();
  void SetPageType(std::string_view value);
  // For a saved item inserted as a page: a record without a type is a sheet (the sheet editor
  // saved new sheets without one before its blank template was laid).
  void TypeInsertedItem();
  std::string PageMenuname();
  void SetPageMenuname(std::string_view value);
  std::string PageOnweb();
  void SetPageOnweb(std::string_view value);
  // "Y" (or missing): the page changed since it was last built.
  bool PageUploadNeeded();
  void SetPageUploadNeeded(bool needed);

  std::filesystem::path recordPath(std::string_view pageId) const;
  std::filesystem::path websiteFolder() const;

 private:
  std::filesystem::path structurePath() const;
  void resetPage();
  void setPageField(std::string_view element, std::string_view value);
  long itemNumber(long item) const { return item == -1 ? menu_.selected() : item; }
  void loadMenuLevel(const std::string& path, long parentNumber);

  std::string activeProgram_;
  std::filesystem::path dataPath_;
  bool handicapProductInstalled_ = false;
  shared::XMLClass structure_;
  std::unique_ptr<shared::XMLClass> page_;
  SiteMenu menu_;
};

}  // namespace kr::designer
