// The designer window's menus and the commands behind them.
#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>
#include <optional>
#include <utility>
#include <vector>

#include "designer/store/PageFiles.h"
#include "designer/store/PageId.h"
#include "designer/ui/BackupRestore.h"
#include "designer/ui/HTMLPage.h"
#include "designer/ui/PageProperties.h"
#include "designer/ui/WebDesign.h"
#include "designer/ui/WebInfo.h"
#include "designer/ui/WebNewPage.h"
#include "services/ui/InternetSetup.h"
#include "platform/grid/GridModel.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/MenuTable.h"
#include "platform/ui/QtText.h"
#include "reports/ui/OpenSaveWebReportsDialog.h"
#include "sheeteditor/PictureLoadSize.h"
#include "shared/FileRoutines.h"
#include "shared/Settings.h"

namespace kr::designer::ui {

namespace fs = std::filesystem;

namespace {

// Caption of the message boxes shown when another program cannot be started; ordinary information
// uses the "Notice" caption set in notice().
constexpr const char* kProgramTitle = "Vantor";

using platform::qs;

// Copies a computed menu state onto an action. A null action is skipped, so callers can pass
// commandAction() results directly. Checkable is set before checked because an action that is not
// checkable shows no mark.
void applyState(QAction* action, const MenuItemState& state, bool checkable = false) {
  if (!action) return;
  action->setText(qs(state.caption));
  action->setEnabled(state.enabled);
  action->setCheckable(checkable);
  if (checkable) action->setChecked(state.checked);
}

bool yes(platform::MessageResult answer) { return answer == platform::MessageResult::Yes; }

platform::MessageResult ask(const std::string& text, const std::string& title) {
  return platform::showMessage(text, title, platform::MessageButtons::YesNo, platform::MessageIcon::Question);
}

void notice(const std::string& text) {
  platform::showMessage(text, "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

}  // namespace

// Flattens the designer's menu table into numbered lines, has the actions built from them, and
// files the results in actions_ and menus_ for later lookup. The two trees and htmlPage_ must
// already exist, since their signals and menu are wired here.
void WebDesign::buildMenus() {
  // A command with a sub-menu caption goes into that sub-menu, opened where its first command is.
  std::vector<platform::MenuLine> lines;
  std::vector<std::optional<DesignerCommand>> commands;  // none on menu, sub-menu and separator lines
  const auto add = [&](int level, std::string_view caption, std::string_view shortcut = {},
                       std::optional<DesignerCommand> command = std::nullopt) {
    lines.push_back({level, caption, shortcut});
    commands.push_back(command);
  };
  for (const DesignerMenu& entry : designerMenus()) {
    add(0, entry.title);
    // Reset for each top-level menu. The flag does not compare captions, so the table can hold one
    // sub-menu per menu.
    bool subMenuOpened = false;
    for (const MenuCommand& command : entry.commands) {
      if (command.command == DesignerCommand::Separator) {
        add(1, "-");
      } else if (command.subMenu.empty()) {
        add(1, command.caption, command.shortcut, command.command);
      } else {
        // exchange returns the old flag, so the sub-menu caption is added before its first command
        // and not again.
        if (!std::exchange(subMenuOpened, true)) add(1, command.subMenu);
        add(2, command.caption, command.shortcut, command.command);
      }
    }
  }
  // The callback keeps its own copy of commands because the vector is local and the actions
  // outlive this function. It dereferences the entry, so it must be called only for lines that
  // carry a command.
  const platform::BuiltMenus built =
      platform::buildMenuTable(lines, {.receiver = this, .menuParent = menuBar()},
                               [this, commands](std::size_t line) { runCommand(*commands[line]); });
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (commands[i]) actions_[*commands[i]] = built.actions[i];
  // Menus are matched to designerMenus() by position, so the built top-level menus must come in
  // table order. The object name drops the mnemonic mark: "&Page" would give "PageMenu".
  for (std::size_t m = 0; m < built.menus.size(); ++m) {
    const DesignerMenu& entry = designerMenus()[m];
    QMenu* menu = built.menus[m];
    menuBar()->addMenu(menu);
    menu->setObjectName(qs(entry.title).remove('&') + "Menu");
    menus_[entry.id] = menu;
  }
  // Captions, enabled states and check marks are worked out just before a menu opens, which covers
  // both the menu bar and the right-click popups. The table must contain both menus, because
  // designerMenu() gives null for an unknown id.
  connect(designerMenu(DesignerMenuId::Page), &QMenu::aboutToShow, this, &WebDesign::preparePageMenu);
  connect(designerMenu(DesignerMenuId::Menu), &QMenu::aboutToShow, this, &WebDesign::prepareMenuMenu);
  menuBar()->addMenu(htmlPage_->htmlMenu());
  // Both menus stay in the bar but start hidden. The Page menu can still be opened by a right
  // click on the page tree.
  htmlPage_->htmlMenu()->menuAction()->setVisible(false);
  designerMenu(DesignerMenuId::Page)->menuAction()->setVisible(false);
  // The item under the pointer is made current first, in the tree and in the store's menu, because
  // the commands act on the selection and not on the click position. A click on empty space keeps
  // the old selection. The position is in viewport coordinates, hence the viewport's mapToGlobal.
  connect(menuTree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (QTreeWidgetItem* item = menuTree_->itemAt(at)) {
      menuTree_->setCurrentItem(item);
      site_.menu().select(item->data(0, kKeyRole).toLongLong());
    }
    designerMenu(DesignerMenuId::Menu)->popup(menuTree_->viewport()->mapToGlobal(at));
  });
  connect(pageTree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    if (QTreeWidgetItem* item = pageTree_->itemAt(at)) pageTree_->setCurrentItem(item);
    designerMenu(DesignerMenuId::Page)->popup(pageTree_->viewport()->mapToGlobal(at));
  });
  setSiteBuilder({});
}

// Gives null for a command that has no menu line. applyState() accepts that, but the loop at the
// end of prepareMenuMenu() does not, so its six commands must be in the table.
QAction* WebDesign::commandAction(DesignerCommand command) const {
  const auto found = actions_.find(command);
  return found == actions_.end() ? nullptr : found->second;
}

QMenu* WebDesign::designerMenu(DesignerMenuId id) const {
  const auto found = menus_.find(id);
  return found == menus_.end() ? nullptr : found->second;
}

void WebDesign::preparePageMenu() {
  const QTreeWidgetItem* item = pageTree_->currentItem();
  // Rows tagged "X" are not pages, so the page commands leave them alone.
  const bool page = item && item->data(0, kTagRole).toString() != "X";
  bool published = true;
  // Only "N" means unpublished; an empty or other value counts as published, as does a page that
  // cannot be opened.
  if (page && site_.OpenPage(item->data(0, kKeyRole).toString().toStdString())) published = site_.PageOnweb() != "N";
  const PageMenuState state = pageMenuState(page, item ? item->text(0).toStdString() : std::string(), published);
  applyState(commandAction(DesignerCommand::RenamePage), state.rename);
  applyState(commandAction(DesignerCommand::DeletePage), state.remove);
  applyState(commandAction(DesignerCommand::TogglePublish), state.publish, true);
  // Reading the flag moved the store's open record to the clicked page. The page being edited is
  // opened again so that later calls act on it.
  if (!currentPage_.empty()) site_.OpenPage(currentPage_);
}

// Works out the Menu menu's state from the selected item. Without one, the context keeps its
// default text, path and shown values.
void WebDesign::prepareMenuMenu() {
  const long selected = selectedMenuItem();
  const SiteMenu::Item* item = site_.menu().item(selected);
  MenuMenuContext context;
  if (item) {
    context.itemText = item->text;
    context.fullPath = menuItemPath(selected);
    context.shown = item->shown;
  }
  // Menu item 1 is the home page; removeMenuItem() refuses it as well.
  context.isHomePage = selected == 1;
  context.hasLogo = !site_.WebsiteLogo().empty();
  const MenuMenuState state = menuMenuState(context);
  applyState(commandAction(DesignerCommand::ShowItem), state.show, true);
  applyState(commandAction(DesignerCommand::HideItem), state.hide, true);
  applyState(commandAction(DesignerCommand::RenameMenuItem), state.rename);
  applyState(commandAction(DesignerCommand::RemoveMenuItem), state.remove);
  applyState(commandAction(DesignerCommand::MoveUp), state.moveUp);
  applyState(commandAction(DesignerCommand::MoveDown), state.moveDown);
  applyState(commandAction(DesignerCommand::DeleteLogo), state.deleteLogo);
  // With no item selected these six are switched off whatever the computed state says. This must
  // follow applyState(), which sets the enabled flag itself.
  for (DesignerCommand command :
       {DesignerCommand::RenameMenuItem, DesignerCommand::RemoveMenuItem, DesignerCommand::MoveUp,
        DesignerCommand::MoveDown, DesignerCommand::ShowItem, DesignerCommand::HideItem})
    if (!item) commandAction(command)->setEnabled(false);
}

// The single entry point for menu actions. New page and insert menu item share InsertMenuItem(),
// told apart by its first argument, and the move and show/hide pairs each share one method in the
// same way.
void WebDesign::runCommand(DesignerCommand command) {
  using Command = DesignerCommand;
  switch (command) {
    case Command::Separator: return;
    case Command::Preview: return BuildSite(1, false);
    case Command::Publish: return publish();
    case Command::WebsiteInfo: return websiteInfo();
    case Command::BackupRestore: return backupRestore();
    case Command::RepairWebsite: return repairWebsite();
    case Command::DeleteWebsite: return deleteWebsite();
    case Command::Exit: close(); return;
    case Command::NewPage: return InsertMenuItem(false, false);
    case Command::RenamePage: return renamePage();
    case Command::DeletePage: return deletePage();
    case Command::TogglePublish: return togglePublish();
    case Command::InsertMenuItem: return InsertMenuItem(true, false);
    case Command::RenameMenuItem: renameMenuItem(); return;
    case Command::RemoveMenuItem: return removeMenuItem();
    case Command::MoveUp: return moveMenuItem(true);
    case Command::MoveDown: return moveMenuItem(false);
    case Command::ShowItem: return setMenuItemShown(true);
    case Command::HideItem: return setMenuItemShown(false);
    case Command::InsertLogo: return insertLogo();
    case Command::DeleteLogo: return deleteLogo();
    // The braces limit the dialog's scope; without them the later case labels would jump past its
    // initialisation, which does not compile.
    case Command::InternetSetup: {
      services::InternetSetup dialog(this);
      dialog.exec();
      return;
    }
    case Command::HelpManual: return platform::showHelpTopic(1001);
    case Command::MakerHomePage:
      QDesktopServices::openUrl(QUrl::fromUserInput(qs(shared::readSetting(shared::settings::makersite))));
      return;
    case Command::WebBackup: return webBackup();
  }
}

// Runs in stages: choose a type, settle the page id, decide the position, create the record, link
// it into the menu or ask for its properties, copy template files, then show it. The chooser's id
// steers each stage: "1" takes a saved report, a known kind makes a new page, "100" and "110" use
// fixed pages, and anything else, such as "cancel", ends here with nothing created.
void WebDesign::InsertMenuItem(bool asMenuItem, bool asSubItem) {
  WebNewPage chooser(folders_.templates, asMenuItem ? 0 : 1, this);
  chooser.exec();
  const std::string result = chooser.ReturnResult();

  std::string pageId;
  std::string pageName;
  const NewPageKind* kind = newPageKind(result);
  if (result == "1") {
    reports::OpenSaveWebReports store;
    store.SetDataPath(folders_.data);
    store.SetReportType("SPREADSHEET");
    store.SetAction(4);
    reports::ui::OpenSaveWebReportsDialog dialog(store, this);
    dialog.prepare();
    dialog.exec();
    // An empty file name means no report came back from the dialog.
    if (store.ReportDiskFile().empty()) return;
    // The page id is the file name without folder and extension, so "data/abc.xml" gives "abc". A
    // name that is not a valid page id ends the insertion.
    pageId = fs::path(store.ReportDiskFile()).stem().string();
    if (!isPageId(pageId)) return;
    if (site_.OpenPage(pageId)) site_.TypeInsertedItem();
  } else if (kind) {
    pageName = nextPageName(*kind, counters_);
  } else if (result == "100") {
    pageId = std::string(kForumPageId);
  } else if (result == "110") {
    pageId = std::string(kHandicapLoginPageId);
  } else {
    return;
  }

  // Only a menu item inserted while a list page is current can go inside it. asSubItem skips the
  // question because the operands are evaluated left to right. The test needs currentPage_ as the
  // open record, so it comes before NewPage().
  bool subItem = false;
  if (asMenuItem && site_.OpenPage(currentPage_) && platform::UCase(site_.PageType()) == "LIST") {
    subItem = asSubItem || yes(ask(insertInsideQuestion(site_.PageName()), "Insert inside?"));
    if (subItem) {
      // The list page is saved before another page is created and shown in its place.
      SaveCurrentPage();
      listPageItem_ = -1;
    }
  }
  if (kind) {
    pageId = site_.NewPage(pageName, kind->type);
    // An empty id means the page was not created, so nothing is linked to the menu.
    if (pageId.empty()) return;
  }

  // A sub-item goes in front of the first existing one, or becomes the first child when there is
  // none; otherwise the new item follows the selected one. If item 5 has sub-items 6 and 7, the
  // new one is placed before 6.
  if (asMenuItem) {
    const long selected = selectedMenuItem();
    const std::vector<long> subItems = site_.menu().subItems(selected);
    if (subItem && !subItems.empty()) {
      site_.NewMenuItem(subItems.front(), SiteMenu::Place::Previous, pageId);
    } else if (subItem) {
      site_.NewMenuItem(selected, SiteMenu::Place::Child, pageId);
    } else {
      site_.NewMenuItem(selected, SiteMenu::Place::Next, pageId);
    }
  } else if (site_.OpenPage(pageId)) {
    // A page outside the menu gets its properties dialog here, since renameMenuItem() is called
    // only for menu items.
    PageProperties properties(site_, true, this);
    properties.exec();
  }

  // These two types need content files named after the page id, so blank templates are copied
  // before ShowPage() is called. For type "30" an id "abc" gets abc.sst, abc.ssh, abc.ssb and
  // abc.ssf.
  if (result == "20") {
    shared::CopyFileBinary(platform::resolveInFolder(folders_.templates, "blank.dcw"),
                           platform::resolveInFolder(folders_.data, pageId + ".dcw"));
  } else if (result == "30") {
    for (const char* extension : {".sst", ".ssh", ".ssb", ".ssf"})
      shared::CopyFileBinary(platform::resolveInFolder(folders_.templates, std::string("BlankSS") + extension),
                             platform::resolveInFolder(folders_.data, pageId + extension));
  }

  if (asMenuItem) {
    refreshMenuTree();
    ShowPage(pageId, true, true);
    // renameMenuItem() works on currentPage_, so it comes after ShowPage(). Its Cancel button is
    // hidden because the item already exists.
    renameMenuItem(true);
    // The page tree is only marked out of date here, while the other branch reloads it at once.
    pageListStale_ = true;
  } else {
    LoadPageTree(pageId);
    ShowPage(pageId, true, false);
    deletePage_->setEnabled(true);
  }
  // The import comes after ShowPage(), when the new page is the one on show.
  if (result == "40") htmlPage_->GetHTMLImportFile();
  // A new page starts as published. SetPageOnweb() acts on the open record, so the page is opened
  // first and the current one restored afterwards.
  if (site_.OpenPage(pageId)) site_.SetPageOnweb("Y");
  if (!currentPage_.empty()) site_.OpenPage(currentPage_);
}

// The dialog writes to the open record, so the names are read from site_ after it closes. Without
// changes the trees are left as they are.
void WebDesign::renamePage() {
  if (!site_.OpenPage(currentPage_)) return;
  PageProperties properties(site_, false, this);
  properties.exec();
  if (!properties.DirtyFlag()) return;
  const ListedPage page{currentPage_, site_.PageName(), site_.PageMenuname(), site_.PageType(), true};
  if (QTreeWidgetItem* item = pageItem(currentPage_)) item->setText(0, qs(page.text()));
  // Several menu items may point to the same page, so all are checked. Item numbers run from 1 to
  // count() inclusive.
  for (long number = 1; number <= site_.menu().count(); ++number)
    if (site_.MenuFile(number) == currentPage_) site_.SetMenuMenuName(number, page.menuName);
  refreshMenuTree();
  updatePageLabel();
}

void WebDesign::deletePage() {
  QTreeWidgetItem* item = pageTree_->currentItem();
  if (!item || item->data(0, kTagRole).toString() == "X") return;
  // The id is copied now because the tree item is deleted further down.
  const std::string id = item->data(0, kKeyRole).toString().toStdString();
  if (!yes(ask("DELETE " + item->text(0).toStdString(), "DELETE Page?"))) return;
  site_.OpenPage(id);
  // The row is removed only once the store has deleted the page, so a failure leaves the tree
  // unchanged.
  if (!site_.DeletePage(id)) return;
  delete item;
  // Menu items that pointed to the page stay in place with a deleted text and no page id. Their
  // numbers therefore do not shift during the loop.
  for (long number = 1; number <= site_.menu().count(); ++number) {
    if (site_.MenuFile(number) != id) continue;
    SiteMenu::Item* entry = site_.menu().item(number);
    entry->text = std::string(WebSiteXML::kDeletedItemText);
    entry->pageId.clear();
  }
  refreshMenuTree();
  // Deleting the row makes the tree pick another current item, or none. If that is a page it is
  // shown; otherwise the delete button is switched off.
  QTreeWidgetItem* next = pageTree_->currentItem();
  if (next && next->data(0, kTagRole).toString() != "X") {
    ShowPage(next->data(0, kKeyRole).toString().toStdString(), false, false);
  } else {
    deletePage_->setEnabled(false);
  }
}

void WebDesign::togglePublish() {
  QTreeWidgetItem* item = pageTree_->currentItem();
  if (!item || item->data(0, kTagRole).toString() == "X") return;
  if (!site_.OpenPage(item->data(0, kKeyRole).toString().toStdString())) return;
  // This is the state after the switch: "N" becomes "Y", and any other value, even an empty one,
  // becomes "N". The row's colour follows the same flag.
  const bool publishedNow = site_.PageOnweb() == "N";
  site_.SetPageOnweb(publishedNow ? "Y" : "N");
  colourPageItem(item, publishedNow);
  if (!currentPage_.empty()) site_.OpenPage(currentPage_);
}

// Returns true only when a new menu name was stored. Cancelling, changing nothing or leaving the
// name empty all give false, and an empty name also shows a notice.
bool WebDesign::renameMenuItem(bool cancelHidden) {
  if (!site_.OpenPage(currentPage_)) return false;
  PageProperties properties(site_, cancelHidden, this);
  properties.exec();
  if (!properties.DirtyFlag()) return false;
  const std::string menuName = site_.PageMenuname();
  if (menuName.empty()) {
    notice(std::string(kEmptyMenuText));
    return false;
  }
  site_.SetMenuMenuName(-1, menuName);
  refreshMenuTree();
  updatePageLabel();
  pageListStale_ = true;
  return true;
}

void WebDesign::removeMenuItem() {
  const long selected = selectedMenuItem();
  const SiteMenu::Item* item = site_.menu().item(selected);
  if (!item) return;
  // The home page is refused before any question is asked.
  if (selected == 1) return notice(std::string(kHomePageRefusal));
  const long subItems = static_cast<long>(site_.menu().subItems(selected).size());
  if (!yes(ask(removeMenuItemQuestion(item->text, subItems), "Remove?"))) return;
  // The store acts on the open record: it must be the item's page, or none.
  if (site_.OpenPage(site_.MenuFile(selected))) site_.SetPageMenuname("");
  site_.DeleteMenuItem(selected);
  refreshMenuTree();
  // The selection is read again because the removed item's number no longer stands for it.
  ShowPage(site_.MenuFile(selectedMenuItem()), false, false);
  pageListStale_ = true;
}

// The store moves its own selected item, which is why the right-click handler passes the clicked
// item to the store's menu.
void WebDesign::moveMenuItem(bool up) {
  if (up) {
    site_.MoveNodeUp();
  } else {
    site_.MoveNodeDown();
  }
  refreshMenuTree();
}

void WebDesign::setMenuItemShown(bool shown) {
  if (selectedMenuItem() <= 0) return;
  site_.SetMenuOnMenu(-1, shown);
  refreshMenuTree();
}

void WebDesign::insertLogo() {
  // The picture loader works on a grid, so a throwaway grid of one cell is supplied and only the
  // returned file name is kept. "X" means there is no picture to set.
  platform::GridModel cell;
  cell.SetMaxRows(1);
  cell.SetMaxCols(1);
  const std::string file = sheeteditor::PictureLoadInToGrid(cell, folders_.data, 50, true, platform::prompter());
  if (file == "X") return;
  site_.SetWebsiteLogo(file);
  ShowWebsiteLogo(true);
}

void WebDesign::deleteLogo() {
  // Built by hand instead of through ask() so that No is the default button and a stray Enter
  // deletes nothing.
  platform::MessageRequest request;
  request.text = "Delete menu logo?";
  request.title = "Delete logo?";
  request.buttons = platform::MessageButtons::YesNo;
  request.icon = platform::MessageIcon::Question;
  request.defaultButton = platform::MessageResult::No;
  if (!yes(platform::prompter().message(request))) return;
  // The name is read before the setting is cleared. The file is removed only if the name passes
  // the file-name check, but the setting is cleared either way.
  const std::string logo = site_.WebsiteLogo();
  if (platform::isSafeFileName(logo)) shared::RemoveFile(platform::resolveInFolder(folders_.website, logo), 1);
  site_.SetWebsiteLogo("");
  ShowWebsiteLogo(false);
}

void WebDesign::websiteInfo() {
  WebInfo info(command_, site_.WebsiteName(), programFolder_, this);
  info.exec();
  // Publishing starts after the dialog has closed, through the same method as the menu command.
  if (info.PublishFlag()) publish();
}

void WebDesign::publish() {
  // Without a site builder nothing is built and no program is started.
  if (!siteBuilder_) return;
  // The pages are built before the publishing program is launched, so it does not start on an
  // outdated build.
  BuildSite(2, false);
  if (!platform::launchProgram(publishStart(command_)))
    platform::showMessage("VelmoraToWeb module is missing, reinstall software.", kProgramTitle);
}

void WebDesign::backupRestore() {
  // The designer closes only if the other program has started; on failure the window stays open.
  if (!platform::launchProgram(backupStart(command_))) {
    platform::showMessage("Backup/Restore is not available.", kProgramTitle);
    return;
  }
  ExitDesigner(false);
  close();
}

void WebDesign::repairWebsite() {
  const std::string answer =
      platform::inputBox("Type 'YES' if you wish to repair your website?", "Repair website?", "NO");
  // Any letter case of "yes" is accepted. The prefilled "NO" makes plain confirmation do nothing.
  if (platform::UCase(answer) != "YES") return;
  // The built files are removed first, so that the rebuild starts from an emptied folder.
  removeFolderFiles(folders_.website);
  BuildSite(2, true);
}

void WebDesign::deleteWebsite() {
  const std::string answer = platform::inputBox(
      "Type 'DELETE' if you really wish to DELETE your ENTIRE website?  A new 'empty' website will be built.",
      "Delete website?", "NO");
  // The match is exact here: "delete" in small letters leaves the website alone, unlike the repair
  // question.
  if (answer != "DELETE") return;
  site_.DeleteWebsiteFile();
  // The blank site is named after the active program, or "KR" when there is none.
  site_.BlankWebSite(ActiveProgram().empty() ? "KR" : ActiveProgram());
  removeFolderFiles(folders_.website);
  notice("Website deleted.  A new blank one will now appear");
  // The old page id belongs to the deleted site, so it is cleared before the window loads again.
  currentPage_.clear();
  loadWindow();
}

void WebDesign::webBackup() {
  BackupRestore backup(programFolder_, folders_.website, this);
  backup.setProperty("Tag", "BACKUP");
  backup.exec();
}

}  // namespace kr::designer::ui
