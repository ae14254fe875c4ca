/*
 * Creates the page editors inside the window's editor slot and connects them, the menus and the
 * site builder to the window. Page loads and saves go from the window through a TypeEditor to
 * PageEditors::pageAction, with 0 for load and 1 for save. A build runs the other way: SiteBuilder
 * calls WindowBuildHost, which drives the window and asks for action 2. The grid's signals come
 * back as menu selections and window commands. One SitePages object holds all this together and
 * belongs to the window.
 */
#include "designer/ui/SitePages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QImageReader>
#include <QMenuBar>
#include <QStackedWidget>
#include <QUrl>

#include "designer/site/SiteBuild.h"
#include "designer/ui/DocumentEditor.h"
#include "designer/ui/HTMLPage.h"
#include "designer/ui/PageEditors.h"
#include "designer/ui/PageGrid.h"
#include "designer/ui/PageTypeEditor.h"
#include "designer/ui/WebDesign.h"
#include "platform/ui/QtText.h"
#include "shared/StatusLevelText.h"
#include "platform/prompt/Prompter.h"
#include "sheeteditor/ui/SpreadSheetEditor.h"

namespace kr::designer::ui {

namespace fs = std::filesystem;

namespace {

// The window's side of a site build.
class WindowBuildHost : public SiteBuildHost {
 public:
  WindowBuildHost(WebDesign& window, PageEditors& editors) : window_(window), editors_(editors) {}

  std::string pageOnShow() override { return window_.currentPage(); }
  void saveCurrentPage() override { window_.SaveCurrentPage(); }
  void setWindowEnabled(bool enabled) override { window_.setEnabled(enabled); }
  // A negative range ends the busy state and any other range starts or continues it. Qt stacks
  // override cursors, so busyCursor_ lets just the first call push one: ranges 10, 10, -1 give one
  // push, nothing, one restore.
  void progress(long, long range, const std::string&) override {
    if (range < 0)
      QApplication::restoreOverrideCursor();
    else if (!busyCursor_)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    busyCursor_ = range >= 0;
  }
  void showPage(std::string_view pageId, long menuItem, bool force) override {
    // The selection is set before the page is shown; a menu item of 0 or less leaves the present
    // selection.
    if (menuItem > 0) window_.site().menu().select(menuItem);
    window_.ShowPage(std::string(pageId), false, force);
  }
  // An empty text takes status level 0, any other text level 1.
  void status(const std::string& text) override {
    window_.setStatusText(text.empty() ? shared::StatusLevelText(0, "") : shared::StatusLevelText(1, text));
  }
  PageLink buildShownPage(std::string_view type, std::string_view pageId, long menuItem) override {
    PageLink link;
    // The result comes back through the out parameter, so link keeps its default value if the
    // action does not fill it.
    editors_.pageAction(type, 2, pageId, menuItem, &link);
    return link;
  }
  void processEvents() override { QApplication::processEvents(); }
  bool copyWebsiteLogo() override { return window_.ShowWebsiteLogo(false); }
  std::optional<LogoSize> pictureSize(const fs::path& picture) override {
    // QImageReader::size() can read the size without decoding the picture; an invalid size becomes
    // nullopt.
    const QSize size = QImageReader(platform::qs(picture.string())).size();
    if (!size.isValid()) return std::nullopt;
    return LogoSize{size.width(), size.height()};
  }
  void hideTipBox() override {}
  void openInBrowser(const fs::path& file) override {
    // The message appears only if the desktop refuses the file, and it names the path so the user
    // can open it by hand.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(platform::qs(file.string())))) return;
    platform::showMessage("No web browser could be started to show the website. It is built; open " + file.string() +
                              " in a web browser to see it.",
                          "Preview", platform::MessageButtons::Ok, platform::MessageIcon::Information);
  }

 private:
  WebDesign& window_;
  PageEditors& editors_;
  bool busyCursor_ = false;
};

// Ties one page type to a widget that several types may share. The type string is passed on with
// each action, so the shared editor can tell for which type it is working.
class TypeEditor : public PageTypeEditor {
 public:
  TypeEditor(PageEditors& editors, std::string type, QWidget* widget)
      : editors_(editors), type_(std::move(type)), widget_(widget) {}
  QWidget* editorWidget() override { return widget_; }
  void loadPage(WebDesign& window, long menuItem) override {
    // A LIST page's menu item is given to the window before the load action runs.
    if (type_ == "LIST") window.setListPageItem(menuItem);
    editors_.pageAction(type_, 0, window.currentPage(), menuItem);
  }
  void savePage(WebDesign& window) override { editors_.pageAction(type_, 1, window.currentPage()); }

 private:
  PageEditors& editors_;
  std::string type_;
  QWidget* widget_;
};

// What the window keeps of the plugging for its lifetime.
class SitePages : public QObject {
 public:
  // The window is the QObject parent, so this object lasts as long as the window. It is also the
  // context of the connections below, which Qt cuts when it is destroyed. The editor widgets are
  // children of the slot instead.
  explicit SitePages(WebDesign& window) : QObject(&window), window_(window) {
    QStackedWidget* slot = window.editorSlot();
    grid_ = new PageGrid(window.site(), slot);
    sheet_ = new sheeteditor::ui::SpreadSheetEditor(slot);
    document_ = new DocumentEditor(slot);
    HTMLPage* html = window.htmlPage();
    PageEditors::Editors parts{grid_,
                               sheet_,
                               document_,
                               html,
                               [this, html](std::string_view id, bool program) {
                                 html->LoadHTMLPage(window_.site().DataPath(), std::string(id), program);
                               },
                               html->htmlMenu()};
    editors_ = new PageEditors(window.site(), parts, this);
    editors_->setActiveProgram(window.ActiveProgram());
    editors_->setMenuBar(window.menuBar());
    // A placeholder page shows in the HTML page control without a page action: the menus of
    // the editor shown before go all the same.
    connect(slot, &QStackedWidget::currentChanged, this,
            [this, slot] { editors_->showMenusOf(slot->currentWidget()); });
    // The builder is constructed with a reference to this host, so the host has to exist first.
    host_ = std::make_unique<WindowBuildHost>(window, *editors_);
    builder_ = std::make_unique<SiteBuilder>(window.site(), *host_);

    for (const char* type : {"ANNOUNCEMENT", "TABLE", "LIST", "LINK"})
      window.setPageTypeEditor(type, std::make_unique<TypeEditor>(*editors_, type, grid_));
    for (const char* type : {"SPREADSHEET", "REPORT", "VIEW", "REPORT/VIEW", "TEXT"})
      window.setPageTypeEditor(type, std::make_unique<TypeEditor>(*editors_, type, sheet_));
    window.setPageTypeEditor("DOCUMENT", std::make_unique<TypeEditor>(*editors_, "DOCUMENT", document_));
    for (const char* type : {"HTML", "PROGRAM"})
      window.setPageTypeEditor(type, std::make_unique<TypeEditor>(*editors_, type, html));
    // Mode 2 publishes; every other mode gives a preview.
    window.setSiteBuilder([this](WebDesign&, int mode, bool allPages) {
      builder_->BuildSite(mode == 2 ? BuildMode::Publish : BuildMode::Preview, allPages);
    });

    // The list's own menu item is selected first, because InsertMenuItem is not told which item
    // the new one belongs to.
    connect(grid_, &PageGrid::addListSubItem, this, [this](long item) {
      window_.site().menu().select(item);
      window_.InsertMenuItem(true, true);
    });
    // The selection changes first, then the tree is drawn again to show it, and last the item's
    // page opens.
    connect(grid_, &PageGrid::openSubItem, this, [this](long item) {
      window_.site().menu().select(item);
      window_.refreshMenuTree();
      window_.ShowPage(window_.site().MenuFile(item), true, false);
    });
    // RemoveMenuItem carries no item number, so the sub-item is selected and its page brought up
    // before the command runs.
    connect(grid_, &PageGrid::removeSubItem, this, [this](long item) {
      window_.site().menu().select(item);
      window_.refreshMenuTree();
      window_.ShowPage(window_.site().MenuFile(item), true, false);
      window_.runCommand(DesignerCommand::RemoveMenuItem);
    });
    connect(grid_, &PageGrid::menuChanged, this, [this] { window_.refreshMenuTree(); });
  }

 private:
  WebDesign& window_;
  PageGrid* grid_ = nullptr;
  sheeteditor::ui::SpreadSheetEditor* sheet_ = nullptr;
  DocumentEditor* document_ = nullptr;
  PageEditors* editors_ = nullptr;
  // Declared before builder_, so it is destroyed after it and outlives the builder that was given
  // a reference to it.
  std::unique_ptr<WindowBuildHost> host_;
  std::unique_ptr<SiteBuilder> builder_;
};

}  // namespace

// The pointer is not kept: the window, as QObject parent, deletes the object.
void plugSitePages(WebDesign& window) { new SitePages(window); }

}  // namespace kr::designer::ui
