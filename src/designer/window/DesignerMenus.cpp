/*
 * Supplies the fixed menu tables and works out the captions and states that depend on the selected
 * item. The functions touch no window and keep no state apart from the table, which is built once;
 * they take what they need as arguments and return plain values for the caller to apply. Item
 * texts are shortened by menuHead() for captions, while the questions quote them in full.
 */
#include "designer/window/DesignerMenus.h"

namespace kr::designer {

std::span<const DesignerMenu> designerMenus() {
  using Command = DesignerCommand;
  // Static, so the returned span stays valid after the call. Each row gives command, caption,
  // short-cut and sub-menu, and empty braces mean that there is none. The captions are views of
  // string literals, so text built at run time must not be put here.
  static const std::vector<DesignerMenu> kMenus{
      {DesignerMenuId::File,
       "&File",
       {{Command::Preview, "&Prevew Website in my browser...", "Ctrl+P", {}},
        {Command::Publish, "Pu&blish website to internet...", "Ctrl+W", {}},
        {Command::WebsiteInfo, "&Website info...", {}, {}},
        {Command::Separator, {}, {}, {}},
        {Command::BackupRestore, "Backup \\ Restore Data...", {}, {}},
        {Command::RepairWebsite, "Repair website", {}, {}},
        {Command::DeleteWebsite, "Delete website...", {}, {}},
        {Command::Separator, {}, {}, {}},
        {Command::Exit, "&Exit", "Ctrl+E", {}}}},
      {DesignerMenuId::Page,
       "&Page",
       {{Command::NewPage, "New page", {}, {}},
        {Command::RenamePage, "Rename page", {}, {}},
        {Command::DeletePage, "Delete page", {}, {}},
        {Command::Separator, {}, {}, {}},
        {Command::TogglePublish, "Don't Publish page to web", {}, {}}}},
      {DesignerMenuId::Menu,
       "&Menu",
       {{Command::InsertMenuItem, "Insert &menu item  (New)", {}, {}},
        {Command::RenameMenuItem, "&Rename menu item  (Edit)", {}, {}},
        {Command::RemoveMenuItem, "Remove menu item (Delete)", {}, {}},
        {Command::Separator, {}, {}, {}},
        {Command::MoveUp, "Move &UP menu item", "Ctrl+F12", {}},
        {Command::MoveDown, "Move &DOWN menu item", "Ctrl+F11", {}},
        {Command::Separator, {}, {}, {}},
        {Command::ShowItem, "&Show menu item on 'Published Website'", {}, {}},
        {Command::HideItem, "&Hide menu item on 'Published Website'", {}, {}},
        {Command::Separator, {}, {}, {}},
        {Command::InsertLogo, "Insert L&ogo \"Picture\" (top of menu)", {}, {}},
        {Command::DeleteLogo, "Delete Logo Picture (top of menu)", {}, {}}}},
      {DesignerMenuId::Setup, "&Setup", {{Command::InternetSetup, "&Internet connection...", {}, {}}}},
      {DesignerMenuId::Help,
       "&Help",
       {{Command::HelpManual, "&Help Manual - View manual   ", {}, {}},
        {Command::Separator, {}, {}, {}},
        {Command::MakerHomePage, "Visit our &home page on the web...", {}, {}},
        {Command::WebBackup, "Web Backup", {}, "Advanced"}}},
  };
  return kMenus;
}

// A text of exactly 12 characters stays whole; "Announcements" with 13 becomes "Announcement...".
std::string menuHead(std::string_view text) {
  return text.size() > 12 ? std::string(text.substr(0, 12)) + "..." : std::string(text);
}

PageMenuState pageMenuState(bool page, std::string_view itemText, bool published) {
  // A category item cannot be renamed, deleted or published, so the three entries are greyed and
  // carry no item text.
  if (!page)
    return {{"Rename page", false, false}, {"Delete page", false, false}, {"Don't Publish page to web", false, false}};
  const std::string head = menuHead(itemText);
  return {{"Rename page - " + head, true, false},
          {"Delete page - " + head, true, false},
          {"Don't publish page to website", true, !published}};
}

MenuMenuState menuMenuState(const MenuMenuContext& context) {
  const std::string head = menuHead(context.itemText);
  // An item whose path contains this mark anywhere, in its own text or a parent's, can be neither
  // shown nor hidden.
  const bool placed = context.fullPath.find("}~)") == std::string::npos;
  MenuMenuState state;
  state.show = {"&Show menu item (" + head + ") on 'Published Website'", placed, context.shown};
  // Show and Hide carry opposite ticks, so one of them is ticked at any time. The home page cannot
  // be hidden, though its Show entry stays enabled.
  state.hide = {"&Hide menu item (" + head + ") on 'Published Website'", placed && !context.isHomePage, !context.shown};
  // Searching backwards from position 0 can match only at the start, so this tests whether the
  // text begins with the mark; such an item cannot be renamed.
  state.rename = {"Rename menu item (Edit)  - " + head, context.itemText.rfind("<<Page was d", 0) != 0, false};
  // Enabled for the home page too; the header holds the refusal text for that case.
  state.remove = {"&Remove menu item (Delete) - " + head, true, false};
  state.moveUp = {"Move &UP menu item - " + head, true, false};
  state.moveDown = {"Move &DOWN menu item - " + head, true, false};
  state.deleteLogo = {"Delete Logo Picture (top of menu)", context.hasLogo, false};
  return state;
}

std::string removeMenuItemQuestion(std::string_view itemText, long subItems) {
  std::string text = "Click YES to remove this menu item [" + std::string(itemText) + "]";
  // With 3 sub-items the question ends in "and the 3 items under this menu item."; with none it
  // stops after the item's name.
  if (subItems > 0) text += " and the " + std::to_string(subItems) + " items under this menu item.";
  return text;
}

std::string insertInsideQuestion(std::string_view name) {
  // Copied to a string because a string_view cannot be joined to string literals with +.
  const std::string quoted(name);
  return "Click YES to insert this item inside menu item (" + quoted + ")." + "\r\n\r\n" +
         "Click NO to insert this item at the same level as (" + quoted + ").";
}

}  // namespace kr::designer
