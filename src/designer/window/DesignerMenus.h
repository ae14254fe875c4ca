#pragma once
// The designer window's menus as data: the commands of each menu in order with their captions
// and short-cut keys, and the captions, enabled and ticked states the Page and Menu menus take
// when they open for the item they act on. The window builds its menus from these tables.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kr::designer {

enum class DesignerCommand {
  Separator,
  Preview,
  Publish,
  WebsiteInfo,
  BackupRestore,
  RepairWebsite,
  DeleteWebsite,
  Exit,
  NewPage,
  RenamePage,
  DeletePage,
  TogglePublish,
  InsertMenuItem,
  RenameMenuItem,
  RemoveMenuItem,
  MoveUp,
  MoveDown,
  ShowItem,
  HideItem,
  InsertLogo,
  DeleteLogo,
  InternetSetup,
  HelpManual,
  MakerHomePage,
  WebBackup,
};

struct MenuCommand {
  DesignerCommand command;
  std::string_view caption;
  std::string_view shortcut;  // as Qt reads it: "Ctrl+P"
  std::string_view subMenu;   // a command in a sub-menu of this caption
};

enum class DesignerMenuId { File, Page, Menu, Setup, Help };
struct DesignerMenu {
  DesignerMenuId id;
  std::string_view title;
  std::vector<MenuCommand> commands;
};
std::span<const DesignerMenu> designerMenus();

// The first 12 characters of an item's text, with "..." when it is longer.
std::string menuHead(std::string_view text);

struct MenuItemState {
  std::string caption;
  bool enabled = true;
  bool checked = false;
};

// The Page menu for a category item (page = false) or a page item.
struct PageMenuState {
  MenuItemState rename, remove, publish;
};
PageMenuState pageMenuState(bool page, std::string_view itemText, bool published);

// The Menu menu for the selected menu item.
struct MenuMenuContext {
  std::string itemText;
  std::string fullPath;     // the texts of the item and its parents
  bool isHomePage = false;  // the first top-level item
  bool shown = true;
  bool hasLogo = false;
};
struct MenuMenuState {
  MenuItemState show, hide, rename, remove, moveUp, moveDown, deleteLogo;
};
MenuMenuState menuMenuState(const MenuMenuContext& context);

// The questions and refusals of the menu commands.
inline constexpr std::string_view kHomePageRefusal =
    "You cannot remove the HOME page (first menu item). If you need to remove it, move another menu item up to the "
    "first position on the menu list, then remove this menu item.";
inline constexpr std::string_view kEmptyMenuText = "Menu description must be at least 1 character in length";
std::string removeMenuItemQuestion(std::string_view itemText, long subItems);
std::string insertInsideQuestion(std::string_view name);

}  // namespace kr::designer
