#pragma once
// The site designer's main window: the menu tree and the page list on the left, the editor
// of the page on show on the right (exactly one editor visible), the page commands, and the
// program's load, first tick and exit.
//
// Page types plug their editors in through setPageTypeEditor (see PageTypeEditor.h); the
// site's generation plugs in through setSiteBuilder. Until then a page of a type without an
// editor shows the select-page placeholder, and the build commands are disabled.
#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "designer/startup/DesignerCommandLine.h"
#include "designer/store/SiteFolders.h"
#include "designer/store/WebSiteXML.h"
#include "designer/window/DesignerMenus.h"
#include "designer/window/PageList.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace kr::designer::ui {

class HTMLPage;
class PageTypeEditor;

class WebDesign : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr const char* kCaption = "Vantor 2007  (Obsolete - 2012.06)";
  // The page id while the placeholder for a deleted page is on show.
  static constexpr const char* kMissingMenuPage = "MissingMenuPage";

  explicit WebDesign(QWidget* parent = nullptr);
  ~WebDesign() override;

  // Set by the start-up before the window loads.
  void setCommandLine(const DesignerCommandLine& command);
  const std::string& ActiveProgram() const { return command_.ActiveProgram; }
  long CustomerIDNum() const { return command_.CustomerIDNum; }
  const std::string& KeyBoardMacro() const { return command_.KeyBoardMacro; }
  void SetDataPath(const std::filesystem::path& programFolder);
  const std::filesystem::path& DataPath() const { return programFolder_; }
  void setHandicapProductInstalled(bool installed) { handicapInstalled_ = installed; }
  // How the program ends after the exit (tests keep it running); by default the event loop ends.
  void setEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }

  // The seams for the page types and the site generation.
  void setPageTypeEditor(const std::string& pageType, std::unique_ptr<PageTypeEditor> editor);
  using SiteBuilder = std::function<void(WebDesign& window, int mode, bool allPages)>;
  void setSiteBuilder(SiteBuilder builder);
  // Mode 2 publishes, any other previews; nothing without a builder.
  void BuildSite(int mode, bool allPages);

  // The Load event: settings, conversion, program pages, structure, menu and page list; then
  // the start-up timer.
  void loadWindow();
  void ShowPage(const std::string& pageId, bool saveFirst, bool force);
  void SaveCurrentPage();
  void LoadPageTree(const std::string& selectId);
  void InsertMenuItem(bool asMenuItem, bool asSubItem);
  bool ShowWebsiteLogo(bool showPicture);
  void ExitDesigner(bool restartCaller);
  void runCommand(DesignerCommand command);

  WebSiteXML& site() { return site_; }
  const SiteFolders& folders() const { return folders_; }
  const std::string& currentPage() const { return currentPage_; }
  long listPageItem() const { return listPageItem_; }
  void setListPageItem(long item) { listPageItem_ = item; }
  const std::array<long, kPageCounters>& pageCounters() const { return counters_; }
  HTMLPage* htmlPage() const { return htmlPage_; }
  QTreeWidget* menuTree() const { return menuTree_; }
  QTreeWidget* pageTree() const { return pageTree_; }
  QTabWidget* tabs() const { return tabs_; }
  QStackedWidget* editorSlot() const { return editorSlot_; }
  QAction* commandAction(DesignerCommand command) const;
  QMenu* designerMenu(DesignerMenuId id) const;
  // Puts a text on the status line.
  void setStatusText(const std::string& text);
  // Fills the menu tree from the store's menu and selects its selected item.
  void refreshMenuTree();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The data roles of the page and menu trees' items.
  static constexpr int kKeyRole = Qt::UserRole;      // page id, category type or menu item number
  static constexpr int kTagRole = Qt::UserRole + 1;  // "X" for a category, else the page type

  void buildControls();
  void buildMenus();
  void layoutControls();
  void firstTick();
  void sendKeyBoardMacro();
  void showEditor(QWidget* editor);
  void showPlaceholder(const std::string& templateName);
  void updatePageLabel();
  void menuItemClicked(QTreeWidgetItem* item);
  void menuItemEdited(QTreeWidgetItem* item);
  void pageItemClicked(QTreeWidgetItem* item);
  void tabChanged(int index);
  void preparePageMenu();
  void prepareMenuMenu();
  QTreeWidgetItem* pageItem(const std::string& pageId) const;
  void colourPageItem(QTreeWidgetItem* item, bool published);
  long selectedMenuItem() const;
  std::string menuItemPath(long number) const;

  // Commands.
  void renamePage();
  void deletePage();
  void togglePublish();
  bool renameMenuItem(bool cancelHidden = false);
  void removeMenuItem();
  void moveMenuItem(bool up);
  void setMenuItemShown(bool shown);
  void insertLogo();
  void deleteLogo();
  void websiteInfo();
  void backupRestore();
  void repairWebsite();
  void deleteWebsite();
  void publish();
  void webBackup();

  DesignerCommandLine command_;
  std::filesystem::path programFolder_;
  bool handicapInstalled_ = false;
  std::function<void()> endProgram_;
  SiteFolders folders_;
  WebSiteXML site_;
  std::string currentPage_;
  long listPageItem_ = 0;
  bool pageListStale_ = false;
  std::array<long, kPageCounters> counters_{};
  bool unreadableNoticeShown_ = false;
  bool exited_ = false;
  bool fillingTree_ = false;
  std::map<std::string, std::unique_ptr<PageTypeEditor>> editors_;
  SiteBuilder siteBuilder_;

  QTabWidget* tabs_ = nullptr;
  QLabel* webLabel_ = nullptr;
  QStackedWidget* logoGrid_ = nullptr;
  QLineEdit* logoName_ = nullptr;
  QLabel* logoPicture_ = nullptr;
  QTreeWidget* menuTree_ = nullptr;
  QTreeWidget* pageTree_ = nullptr;
  QPushButton* newPage_ = nullptr;
  QPushButton* deletePage_ = nullptr;
  QPushButton* preview_ = nullptr;
  QPushButton* websiteInfo_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  QStackedWidget* editorSlot_ = nullptr;
  HTMLPage* htmlPage_ = nullptr;
  QTimer* startTimer_ = nullptr;
  std::map<DesignerCommand, QAction*> actions_;
  std::map<DesignerMenuId, QMenu*> menus_;
};

}  // namespace kr::designer::ui
