/*
 * Carries out numbered actions on a page that is held in one shared grid: 0 loads and lays out, 1
 * saves, 2 builds the web page, and 4 refreshes tables and lists. Other numbers do nothing. Saving
 * marks the page as needing an upload and a successful build clears that mark. Drawing is off
 * during each page action.
 */
#include "designer/pages/GridPageActions.h"

#include "designer/build/AnnouncementPage.h"
#include "designer/build/ListPage.h"
#include "designer/build/TablePage.h"
#include "designer/pages/ListGridRules.h"
#include "designer/pages/PageGridFile.h"
#include "designer/pages/PageGridLooks.h"
#include "designer/pages/TableGridRules.h"
#include "designer/store/SiteFolders.h"
#include "designer/store/WebSiteXML.h"
#include "platform/runtime/ProgramFolder.h"

namespace kr::designer {

namespace {

// Drawing off for the life of the object, back to what it was after.
class NoRedraw {
 public:
  // The earlier state is read before drawing goes off. A nested object therefore puts back "off"
  // and does not turn drawing on too early.
  explicit NoRedraw(platform::GridModel& grid) : grid_(grid), was_(grid.ReDraw()) { grid_.SetReDraw(false); }
  ~NoRedraw() { grid_.SetReDraw(was_); }
  NoRedraw(const NoRedraw&) = delete;
  NoRedraw& operator=(const NoRedraw&) = delete;

 private:
  platform::GridModel& grid_;
  bool was_;
};

}  // namespace

bool GridPageActions::load(std::string_view pageId) { return loadPageGrid(grid_, site_.DataPath(), pageId); }

void GridPageActions::save(std::string_view pageId) {
  savePageGrid(grid_, site_.DataPath(), pageId);
  site_.SetPageUploadNeeded(true);
}

// A failed build leaves the upload mark as it was.
void GridPageActions::built(bool written) {
  if (written) site_.SetPageUploadNeeded(false);
}

void GridPageActions::AnnouncementPageAction(int action, std::string_view pageId) {
  NoRedraw quiet(grid_);
  switch (action) {
    case 0: {
      const bool loaded = load(pageId);
      layoutAnnouncementGrid(grid_);
      // A new announcement is filled in only after the layout, because it goes into the grid that
      // the layout has set up.
      if (!loaded) startNewAnnouncement(grid_);
      break;
    }
    case 1: save(pageId); break;
    case 2: {
      const SiteFolders folders = siteFoldersOfDataFolder(site_.DataPath());
      const bool hasTemplate =
          std::filesystem::exists(platform::resolveInFolder(folders.templates, kAnnouncementTemplate));
      // A missing template leaves nothing to build: the page counts as built.
      built(buildAnnouncementPage(folders, pageId, grid_) || !hasTemplate);
      break;
    }
    default: break;
  }
}

void GridPageActions::TablePageAction(int action, std::string_view pageId) {
  NoRedraw quiet(grid_);
  switch (action) {
    case 0:
      load(pageId);
      layoutTableGrid(grid_);
      tidyTableGrid(grid_, heightLimit_);
      break;
    case 1: save(pageId); break;
    case 2: built(buildTablePage(siteFoldersOfDataFolder(site_.DataPath()), pageId, grid_)); break;
    // Tidies the grid as it stands, without loading it again, so edits not yet saved are kept.
    case 4: tidyTableGrid(grid_, heightLimit_); break;
    default: break;
  }
}

void GridPageActions::ListPageAction(int action, std::string_view pageId, long menuItem) {
  NoRedraw quiet(grid_);
  switch (action) {
    case 0:
      load(pageId);
      layoutListGrid(grid_);
      // Loading goes on into the refresh, which fills the grid from the menu. Action 4 alone does
      // this without reading the page again.
      [[fallthrough]];
    case 4:
      // Remembered for a later save, which goes by this item and not by its own menuItem argument.
      listPageItem_ = menuItem;
      fillListGrid(grid_, site_.menu(), menuItem, heightLimit_);
      break;
    case 1:
      save(pageId);
      // A negative item means that no list has been tied to the menu, so there is nothing to
      // rename. The menu is saved and the page opened again only when the renames report true.
      if (listPageItem_ >= 0 && applyListRenames(grid_, site_.menu(), listPageItem_, pageId)) {
        site_.SaveMenu();
        site_.OpenPage(pageId);
      }
      break;
    case 2:
      listPageItem_ = menuItem;
      built(buildListPage(siteFoldersOfDataFolder(site_.DataPath()), pageId, grid_, listLinks(site_.menu(), menuItem)));
      break;
    default: break;
  }
}

PageLink GridPageActions::LinkPageAction(int action, std::string_view pageId) {
  NoRedraw quiet(grid_);
  PageLink link;
  switch (action) {
    case 0:
      load(pageId);
      layoutLinkGrid(grid_);
      break;
    case 1:
      // The link is read from the grid before the save and handed back to the caller. Action 0 and
      // unknown actions return a link with its default values.
      link = readPageLink(grid_, site_.DataPath());
      save(pageId);
      break;
    case 2:
      link = readPageLink(grid_, site_.DataPath());
      built(buildLinkPage(siteFoldersOfDataFolder(site_.DataPath()), pageId, link));
      break;
    default: break;
  }
  return link;
}

}  // namespace kr::designer
