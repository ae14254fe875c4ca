#pragma once
// The designer window's page grid `Grid1`: the editor of ANNOUNCEMENT, TABLE, LIST and LINK
// pages. It runs their page actions (designer/pages/GridPageActions) and binds the grid's
// buttons, keys and tips to the page rules; what concerns the menu tree (adding, opening and
// removing a LIST page's sub-items) it hands to the window through its signals.
#include <QWidget>
#include <memory>
#include <string>

#include "designer/pages/GridPageActions.h"
#include "platform/grid/GridModel.h"

class QMenu;

namespace kr::platform {
class GridView;
}
namespace kr::sheeteditor::ui {
class WebLink;
}

namespace kr::designer {
class WebSiteXML;
}

namespace kr::designer::ui {

class PageGrid : public QWidget {
  Q_OBJECT

 public:
  enum class Kind { None, Announcement, Table, List, Link };

  PageGrid(WebSiteXML& site, QWidget* parent = nullptr);
  ~PageGrid() override;

  // The page action of the page type ("ANNOUNCEMENT", "TABLE", "LIST", "LINK"); action 0
  // makes the grid that type's editor. False for a type the grid does not edit.
  static bool editsType(std::string_view type);
  PageLink pageAction(std::string_view type, int action, std::string_view pageId, long menuItem = -1);
  Kind kind() const { return kind_; }
  const std::string& pageId() const { return pageId_; }
  long listPageItem() const { return actions_.listPageItem(); }

  // The Table menu, which the window shows only while a TABLE page is on show.
  QMenu* tableMenu() const { return tableMenu_; }

  platform::GridModel& grid() { return grid_; }
  platform::GridView* view() const { return view_; }
  GridPageActions& actions() { return actions_; }

  // The Table menu's commands and the grid's buttons, as the user runs them.
  void autoSetColumnWidths();
  void insertColumn(bool toTheRight);
  void deleteColumn();
  void insertRowAbove();
  void deleteRow();
  void editHyperlink();
  void buttonClicked(long col, long row);

 signals:
  // A LIST page asks the window for a new page as the last sub-item of its menu item.
  void addListSubItem(long listItem);
  // A LIST page's "Edit Page" and "Remove Link " buttons: the sub-item's menu number.
  void openSubItem(long item);
  void removeSubItem(long item);
  // The menu tree changed (sub-items moved or renamed); the window shows it again.
  void menuChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildTableMenu();
  void afterTableEdit(int edit);
  void listButton(long col, long row);
  void keyReleased(int key);
  void cellEntered();
  sheeteditor::ui::WebLink& webLink();
  long rowHeightLimit() const;

  WebSiteXML& site_;
  platform::GridModel grid_;
  GridPageActions actions_;
  platform::GridView* view_ = nullptr;
  QMenu* tableMenu_ = nullptr;
  std::unique_ptr<sheeteditor::ui::WebLink> webLink_;
  Kind kind_ = Kind::None;
  std::string pageId_;
  long lastRow_ = 1;
};

}  // namespace kr::designer::ui
