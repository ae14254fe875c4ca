#pragma once
// The page actions of the four page types edited in the page grid: 0 loads the page into
// the grid (and lays it out), 1 saves it, 2 builds website/<page id>.htm, 4 tidies the grid.
// Saving marks the page changed ("upload" Y), building marks it built ("upload" N); a page
// whose build could not be written stays marked changed. Drawing is off while a page is
// laid out, tidied or built. The open page record of the site is the page's.
#include <string>
#include <string_view>

#include "designer/build/LinkPage.h"
#include "platform/grid/GridModel.h"

namespace kr::designer {

class WebSiteXML;

class GridPageActions {
 public:
  GridPageActions(platform::GridModel& grid, WebSiteXML& site) : grid_(grid), site_(site) {}

  // The most a header or footer row grows (a third of the window's height), in twips.
  void setRowHeightLimit(long twips) { heightLimit_ = twips; }

  void AnnouncementPageAction(int action, std::string_view pageId);
  void TablePageAction(int action, std::string_view pageId);
  // `menuItem` is the LIST page's own item in the menu (the selected item when opened from
  // the page list); it becomes the list page item.
  void ListPageAction(int action, std::string_view pageId, long menuItem);
  // Actions 1 and 2 give the link's address and target.
  PageLink LinkPageAction(int action, std::string_view pageId);

  long listPageItem() const { return listPageItem_; }

 private:
  // Empties the grid and loads the page; false when it starts new.
  bool load(std::string_view pageId);
  void save(std::string_view pageId);
  void built(bool written);

  platform::GridModel& grid_;
  WebSiteXML& site_;
  long heightLimit_ = 0;
  long listPageItem_ = -1;
};

}  // namespace kr::designer
