/*
 * Runs the main window from load to exit, with the WebSiteXML store site_ as the data that both
 * trees and the editors work from. SetDataPath must come before loadWindow, which fills the store
 * and the trees and starts a timer whose first tick shows the first menu item's page. Clicks in
 * either tree and tab changes lead to ShowPage, which saves the page being left, opens the new one
 * in site_ and hands it to the editor registered for its type. The flags fillingTree_,
 * pageListStale_ and exited_ hold back re-entrant edits, needless list reloads and a second exit.
 */
#include "designer/ui/WebDesign.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "designer/startup/ProgramPages.h"
#include "designer/store/PageFiles.h"
#include "designer/ui/ConvertOldData.h"
#include "designer/ui/HTMLPage.h"
#include "designer/ui/InfoForm.h"
#include "designer/ui/PageTypeEditor.h"
#include "designer/ui/ShippedTemplates.h"
#include "sheeteditor/BlankSheetTemplate.h"
#include "services/OnlineSettings.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/OleColor.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shared/FileRoutines.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/RepairFiles.h"
#include "shared/ui/ApplyFonts.h"
#include "shared/ui/FormRoutines.h"

namespace kr::designer::ui {

namespace fs = std::filesystem;
using platform::twipsToPixels;

namespace {

// OLE colours keep red in the lowest byte, so 0x80 is a dark red and 0xC0FFFF (blue C0, green FF,
// red FF) a pale yellow. Both trees use the pair, for unpublished pages and for menu items that
// are not shown.
const QColor kHiddenText = platform::fromOleColor(0x80);
const QColor kHiddenBack = platform::fromOleColor(0xC0FFFF);

using platform::qs;

}  // namespace

// The timer is only prepared here; loadWindow starts it, so a window that is built but not loaded
// never gets its first tick. The default way to end the program can be replaced through
// setEndProgram.
WebDesign::WebDesign(QWidget* parent) : QMainWindow(parent), endProgram_(shared::EndProgram) {
  setObjectName("WebDesign");
  setWindowTitle(kCaption);
  setMinimumSize(twipsToPixels(9645), twipsToPixels(6825));
  buildControls();
  buildMenus();
  startTimer_ = new QTimer(this);
  startTimer_->setInterval(1);
  connect(startTimer_, &QTimer::timeout, this, &WebDesign::firstTick);
}

// Defined here because the header only forward-declares PageTypeEditor, and destroying the
// unique_ptr values of editors_ needs the complete type.
WebDesign::~WebDesign() = default;

void WebDesign::setCommandLine(const DesignerCommandLine& command) { command_ = command; }

// The argument is the program folder, not the data folder; the data, template and website folders
// are derived from it. loadWindow reads them at once, so this call has to come first.
void WebDesign::SetDataPath(const fs::path& programFolder) {
  programFolder_ = programFolder;
  folders_ = siteFolders(programFolder);
}

// The direct children of the central widget have no layout and get their places from
// layoutControls; only the insides of the two tabs are laid out by Qt. The order of the tabs
// matters: tabChanged takes index 1 for the page list.
void WebDesign::buildControls() {
  auto* central = new QWidget(this);
  setCentralWidget(central);

  tabs_ = new QTabWidget(central);
  tabs_->setObjectName("SSTab1");
  auto* menuTab = new QWidget;
  auto* menuLayout = new QVBoxLayout(menuTab);
  webLabel_ = new QLabel("Menu Items", menuTab);
  webLabel_->setObjectName("WebLabel");
  logoGrid_ = new QStackedWidget(menuTab);
  logoGrid_->setObjectName("logoGrid");
  logoName_ = new QLineEdit(logoGrid_);
  logoName_->setMaxLength(80);
  logoName_->setAlignment(Qt::AlignCenter);
  QFont logoFont = logoName_->font();
  logoFont.setBold(true);
  logoFont.setPointSize(10);
  logoName_->setFont(logoFont);
  logoName_->setStyleSheet(QString("QLineEdit { color: %1; background: %2; }")
                               .arg(platform::fromOleColor(0x215E21).name(), platform::fromOleColor(0x00D7FF).name()));
  logoPicture_ = new QLabel(logoGrid_);
  logoPicture_->setAlignment(Qt::AlignCenter);
  logoPicture_->setStyleSheet(QString("background: %1;").arg(platform::fromOleColor(0xFFFFF3).name()));
  logoGrid_->addWidget(logoName_);
  logoGrid_->addWidget(logoPicture_);
  logoGrid_->setFixedHeight(twipsToPixels(700));
  // textEdited fires for typing only, not for setText, so the name that ShowWebsiteLogo puts in
  // the field is not written back to the store.
  connect(logoName_, &QLineEdit::textEdited, this,
          [this](const QString& text) { site_.SetWebsiteName(text.toStdString()); });
  menuTree_ = new QTreeWidget(menuTab);
  menuTree_->setObjectName("MenuTree");
  menuTree_->setHeaderHidden(true);
  menuTree_->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
  menuTree_->setContextMenuPolicy(Qt::CustomContextMenu);
  menuLayout->addWidget(webLabel_);
  menuLayout->addWidget(logoGrid_);
  menuLayout->addWidget(menuTree_, 1);
  tabs_->addTab(menuTab, "Menu Items");

  auto* pageTab = new QWidget;
  auto* pageLayout = new QVBoxLayout(pageTab);
  auto* pagesLabel = new QLabel("Website Pages", pageTab);
  pagesLabel->setObjectName("Label1");
  pageTree_ = new QTreeWidget(pageTab);
  pageTree_->setObjectName("PageTree");
  pageTree_->setHeaderHidden(true);
  pageTree_->setContextMenuPolicy(Qt::CustomContextMenu);
  auto* pageButtons = new QHBoxLayout;
  newPage_ = new QPushButton("New", pageTab);
  newPage_->setObjectName("NewPage");
  deletePage_ = new QPushButton("Delete", pageTab);
  deletePage_->setObjectName("DeletePage");
  // Stays off until a page row is clicked; category rows turn it off again.
  deletePage_->setEnabled(false);
  pageButtons->addWidget(newPage_);
  pageButtons->addWidget(deletePage_);
  pageLayout->addWidget(pagesLabel);
  pageLayout->addWidget(pageTree_, 1);
  pageLayout->addLayout(pageButtons);
  tabs_->addTab(pageTab, "Website Pages");

  preview_ = new QPushButton("Pre&view Website", central);
  preview_->setObjectName("PreviewWebpage");
  websiteInfo_ = new QPushButton("Website I&nfo", central);
  websiteInfo_->setObjectName("WebsiteInfoButton");
  pageLabel_ = new QLabel(central);
  pageLabel_->setObjectName("PageLabel");
  QFont headingFont = pageLabel_->font();
  headingFont.setBold(true);
  pageLabel_->setFont(headingFont);
  pageLabel_->setFrameShape(QFrame::Panel);
  pageLabel_->setFrameShadow(QFrame::Sunken);
  editorSlot_ = new QStackedWidget(central);
  editorSlot_->setObjectName("EditorSlot");
  htmlPage_ = new HTMLPage(editorSlot_);
  editorSlot_->addWidget(htmlPage_);
  statusBar()->setObjectName("StatusBar");

  connect(menuTree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { menuItemClicked(item); });
  // Collapsing a branch counts as a click on its item, so the selection does not stay on a sub
  // item that has just been folded away.
  connect(menuTree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { menuItemClicked(item); });
  // itemChanged fires for changes made by code as well as by the user, which is why menuItemEdited
  // checks fillingTree_.
  connect(menuTree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { menuItemEdited(item); });
  connect(pageTree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { pageItemClicked(item); });
  // Connected after both tabs are in, because adding the first tab already changes the current
  // index and would run tabChanged on a half-built window.
  connect(tabs_, &QTabWidget::currentChanged, this, &WebDesign::tabChanged);
  connect(newPage_, &QPushButton::clicked, this, [this] { runCommand(DesignerCommand::NewPage); });
  connect(deletePage_, &QPushButton::clicked, this, [this] { runCommand(DesignerCommand::DeletePage); });
  connect(preview_, &QPushButton::clicked, this, [this] { runCommand(DesignerCommand::Preview); });
  connect(websiteInfo_, &QPushButton::clicked, this, [this] { runCommand(DesignerCommand::WebsiteInfo); });
}

void WebDesign::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  layoutControls();
}

// The left column holds four margins: above the tabs, between the three controls and below the
// last button. QRect::bottom() is the last row covered, not the one after it. With a margin of 4,
// buttons of 26 and an area 600 high, the tabs get 600 - 52 - 16 = 532 rows (4 to 535), the
// preview button starts at 539 and the info button at 568. The max calls keep sizes from going
// negative in a very small area.
void WebDesign::layoutControls() {
  const QWidget* area = centralWidget();
  const int margin = twipsToPixels(60);
  const int sideWidth = twipsToPixels(3300);
  const int buttonHeight = twipsToPixels(400);
  const int height = area->height();
  tabs_->setGeometry(margin, margin, sideWidth, std::max(0, height - 2 * buttonHeight - 4 * margin));
  preview_->setGeometry(margin, tabs_->geometry().bottom() + margin, sideWidth, buttonHeight);
  websiteInfo_->setGeometry(margin, preview_->geometry().bottom() + margin, sideWidth, buttonHeight);
  const int left = sideWidth + 2 * margin;
  const int width = std::max(0, area->width() - left - margin);
  pageLabel_->setGeometry(left, margin, width, twipsToPixels(330));
  const int top = pageLabel_->geometry().bottom() + margin;
  editorSlot_->setGeometry(left, top, width, std::max(0, height - top - margin));
}

// The key is upper-cased here and at each lookup, so the case of a record's page type does not
// matter. Registering a type again destroys the editor object held for it before. The editor must
// not be null, as it is used at once.
void WebDesign::setPageTypeEditor(const std::string& pageType, std::unique_ptr<PageTypeEditor> editor) {
  // One editor serves several page types; it goes into the slot once.
  if (editorSlot_->indexOf(editor->editorWidget()) < 0) editorSlot_->addWidget(editor->editorWidget());
  editors_[platform::UCase(pageType)] = std::move(editor);
}

// An empty builder is accepted and disables the commands again. The preview button is separate
// from the menu action and has to be switched along with it.
void WebDesign::setSiteBuilder(SiteBuilder builder) {
  siteBuilder_ = std::move(builder);
  const bool live = static_cast<bool>(siteBuilder_);
  for (DesignerCommand command : {DesignerCommand::Preview, DesignerCommand::Publish, DesignerCommand::RepairWebsite})
    if (QAction* action = commandAction(command)) action->setEnabled(live);
  preview_->setEnabled(live);
}

void WebDesign::BuildSite(int mode, bool allPages) {
  if (siteBuilder_) siteBuilder_(*this, mode, allPages);
}

// Also run a second time by firstTick after a restore, so each step must bear repeating. The
// conversion dialog is modal and finishes before the site file is opened, so the store reads the
// data as the conversion left it. The store gets its program, folder and product flag before
// OpenWebsiteFile.
void WebDesign::loadWindow() {
  shared::OpenConfigFiles("vn", folders_.data);
  shared::ApplyFonts(this);
  layShippedTemplates(folders_.templates);
  sheeteditor::layBlankSheetTemplate(folders_.templates);
  ConvertOldData conversion(folders_.data, this);
  conversion.exec();
  site_.SetActiveProgram(ActiveProgram());
  site_.SetDataPath(folders_.data);
  site_.SetHandicapProductInstalled(handicapInstalled_);
  refreshProgramPages(folders_, CustomerIDNum(), handicapInstalled_);
  site_.OpenWebsiteFile();
  ShowWebsiteLogo(true);
  site_.LoadMenu();
  // A site without menu items is given the blank site of the active program, and the menu is then
  // loaded again, since the first load found nothing.
  if (site_.menu().empty()) {
    site_.BlankWebSite(ActiveProgram());
    site_.LoadMenu();
  }
  refreshMenuTree();
  LoadPageTree("");
  // The tick can only come once the event loop runs, after this method has returned.
  startTimer_->start();
}

// The timer repeats every millisecond, so it is stopped before anything else; the message box and
// the notice window run event loops of their own in which it would fire again.
void WebDesign::firstTick() {
  startTimer_->stop();
  if (!site_.menu().empty()) {
    // Menu items are numbered from 1, so this is the first item of the menu. At the first start
    // ShowPage has nothing to save, because currentPage_ is still empty.
    site_.menu().select(1);
    refreshMenuTree();
    ShowPage(site_.MenuFile(1), true, false);
    // Making a row current does not emit itemClicked, so the menu item's page stays on show.
    if (pageTree_->topLevelItemCount() > 0) pageTree_->setCurrentItem(pageTree_->topLevelItem(0));
  }
  sendKeyBoardMacro();
  if (!shared::storedSetting(services::settings::vnrestoredate).empty()) {
    // The setting is cleared before the reload below; otherwise the next tick would find it again
    // and repeat the rebuild without end.
    shared::writeSetting(services::settings::vnrestoredate, "");
    removeFolderFiles(folders_.website);
    // Mode 2 publishes all pages into the website folder just emptied. Without a site builder the
    // call does nothing.
    BuildSite(2, true);
    platform::showMessage("Restore complete", "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    // The load starts the timer again, whose tick shows the notice window.
    loadWindow();
    return;
  }
  InfoForm notice(this);
  notice.exec();
}

// Each character becomes a key press and a release, and '~' stands for Return: "ab~" posts A with
// text "a", B with text "b", then Return with "\r". The events are posted, not sent, so all
// targets are chosen before the first key is delivered, and a key that moves the focus does not
// redirect the later ones.
void WebDesign::sendKeyBoardMacro() {
  // The keys go to this window only, as if typed into the control that has the focus.
  for (const QChar character : qs(KeyBoardMacro())) {
    QWidget* target = QApplication::focusWidget();
    // With no focus, or with the focus in another window, the keys go to the main window itself.
    if (!target || target->window() != this) target = this;
    const bool enter = character == '~';
    // Qt's key codes for letters equal the upper-case characters, while the text keeps the case as
    // given.
    const int key = enter ? static_cast<int>(Qt::Key_Return) : character.toUpper().unicode();
    const QString text = enter ? QString("\r") : QString(character);
    // The event queue takes ownership of posted events, so they must be on the heap and are not
    // deleted here.
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
  }
}

void WebDesign::closeEvent(QCloseEvent* event) {
  ExitDesigner(true);
  event->accept();
}

// Runs once only: ending the program may close the window, and closeEvent would come here again.
// The first call therefore also decides about restarting the caller; a later closeEvent with true
// changes nothing. The page is saved before the site file, while the store and the editors are
// still in use.
void WebDesign::ExitDesigner(bool restartCaller) {
  if (exited_) return;
  exited_ = true;
  SaveCurrentPage();
  site_.SaveWebSiteFile();
  shared::RepairFiles::RepairNOTNeeded("VN", folders_.data);
  shared::RepairFiles::RepairNOTNeeded("VN", folders_.website);
  if (restartCaller) {
    // callerRestart may give no command for this command line; then nothing is launched and the
    // exit goes on.
    if (const auto start = callerRestart(command_.line)) platform::launchProgram(*start);
  }
  if (endProgram_) endProgram_();
}

// The widget must already be in the slot. One that is not would match no entry of the loop, and
// every editor would be hidden.
void WebDesign::showEditor(QWidget* editor) {
  editorSlot_->setCurrentWidget(editor);
  for (int i = 0; i < editorSlot_->count(); ++i) editorSlot_->widget(i)->setVisible(editorSlot_->widget(i) == editor);
}

void WebDesign::showPlaceholder(const std::string& templateName) {
  showEditor(htmlPage_);
  htmlPage_->showTemplatePage(folders_.data, templateName);
}

// Asking for the page already on show only refreshes the label, unless force is set. An empty id
// means that the menu item has no page to show and leads to the missing-page placeholder.
void WebDesign::ShowPage(const std::string& pageId, bool saveFirst, bool force) {
  if (!pageId.empty()) {
    if (pageId != currentPage_ || force) {
      // Must come before currentPage_ changes, because SaveCurrentPage finds the record to write
      // through that id.
      if (saveFirst) SaveCurrentPage();
      currentPage_ = pageId;
      if (site_.OpenPage(pageId)) {
        const auto editor = editors_.find(platform::UCase(site_.PageType()));
        if (editor != editors_.end()) {
          showEditor(editor->second->editorWidget());
          // The editor also gets the selected menu item, so callers coming from the menu select
          // the item before they call ShowPage.
          editor->second->loadPage(*this, site_.menu().selected());
        } else {
          showPlaceholder("selectpage.html");
        }
      } else {
        // The id stays in currentPage_ although the page did not open. A later save is harmless to
        // it, since SaveCurrentPage stops when OpenPage fails.
        showPlaceholder("selectpage.html");
        deletePage_->setEnabled(false);
      }
    }
  } else if (currentPage_ != kMissingMenuPage) {
    // The placeholder's record is copied from the templates into the data folder so that the store
    // can open it like any page. The check on currentPage_ avoids copying it again while it is
    // already on show.
    const std::string record = std::string(kMissingMenuPage) + ".webs";
    shared::CopyFileBinary(platform::resolveInFolder(folders_.templates, record),
                           platform::resolveInFolder(folders_.data, record));
    site_.OpenPage(kMissingMenuPage);
    showPlaceholder(std::string(kMissingMenuPage) + ".html");
    currentPage_ = kMissingMenuPage;
  }
  updatePageLabel();
}

// The name comes from the page open in site_ and the file from currentPage_, so the two agree only
// while the store stands on the current page.
void WebDesign::updatePageLabel() {
  pageLabel_->setText(qs(" Name: " + site_.PageName() + "    File:" + currentPage_));
}

// Opens the current page again first, since the store may have been moved to another one
// meanwhile. Nothing happens when no page is on show, the record does not open or its type has no
// editor. Afterwards the store stays on this page, so a caller that wants another must open it.
void WebDesign::SaveCurrentPage() {
  if (currentPage_.empty() || !site_.OpenPage(currentPage_)) return;
  const auto editor = editors_.find(platform::UCase(site_.PageType()));
  if (editor != editors_.end()) editor->second->savePage(*this);
}

// Rebuilds the list from the page records, which invalidates all item pointers into the tree. An
// empty or unknown selectId selects the first category.
void WebDesign::LoadPageTree(const std::string& selectId) {
  pageTree_->clear();
  std::map<std::string, QTreeWidgetItem*, std::less<>> categories;
  for (const PageCategory& category : pageCategories()) {
    auto* item = new QTreeWidgetItem(pageTree_, {QString::fromUtf8(category.text.data(), category.text.size())});
    item->setData(0, kKeyRole, QString::fromUtf8(category.type.data(), category.type.size()));
    item->setData(0, kTagRole, "X");
    QFont font = item->font(0);
    font.setBold(true);
    item->setFont(0, font);
    item->setForeground(0, Qt::white);
    item->setBackground(0, platform::fromOleColor(0x888888));
    categories.emplace(std::string(category.type), item);
  }
  const PageListing listing = listPages(site_);
  counters_ = listing.counters;
  for (const ListedPage& page : listing.pages) {
    // at() throws for a category that pageCategories does not list, so each value pageCategory can
    // return needs an entry there.
    auto* item = new QTreeWidgetItem(categories.at(std::string(pageCategory(page.type))), {qs(page.text())});
    item->setToolTip(0, qs(page.text()));  // the panel may be narrower than the name
    item->setData(0, kKeyRole, qs(page.id));
    item->setData(0, kTagRole, qs(page.type));
    colourPageItem(item, page.published);
  }
  // Sorting is done inside each category; the categories themselves keep the order of
  // pageCategories.
  for (auto& [type, item] : categories) item->sortChildren(0, Qt::AscendingOrder);
  pageTree_->expandAll();
  // pageItem looks at page rows only, so the key of a category row is not found and the selection
  // falls back to the first category.
  QTreeWidgetItem* selected = pageItem(selectId);
  if (!selected) selected = pageTree_->topLevelItem(0);
  pageTree_->setCurrentItem(selected);
  pageTree_->scrollToItem(selected);
  pageListStale_ = false;

  if (!listing.unreadable.empty()) {
    std::string names;
    for (const fs::path& file : listing.unreadable) names += (names.empty() ? "" : ", ") + file.filename().string();
    setStatusText("Page records that cannot be read (left as they are): " + names);
    // The status line names the records at each reload, but the message box appears once in the
    // window's life.
    if (!unreadableNoticeShown_) {
      unreadableNoticeShown_ = true;
      platform::showMessage("These page records cannot be read and are not listed. They are left as they are in " +
                                folders_.data.string() + ":\r\n\r\n" + names,
                            "Notice", platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    }
  }
  // The listing worked through site_, so the page on show is opened again to have the store stand
  // on it.
  if (!currentPage_.empty()) site_.OpenPage(currentPage_);
}

void WebDesign::setStatusText(const std::string& text) { statusBar()->showMessage(qs(text)); }

// Categories are the top level and pages their children, so two loops cover the tree. The id is
// compared exactly, case included.
QTreeWidgetItem* WebDesign::pageItem(const std::string& pageId) const {
  if (pageId.empty()) return nullptr;
  for (int c = 0; c < pageTree_->topLevelItemCount(); ++c) {
    QTreeWidgetItem* category = pageTree_->topLevelItem(c);
    for (int i = 0; i < category->childCount(); ++i)
      if (category->child(i)->data(0, kKeyRole).toString() == qs(pageId)) return category->child(i);
  }
  return nullptr;
}

void WebDesign::colourPageItem(QTreeWidgetItem* item, bool published) {
  item->setForeground(0, published ? QColor(Qt::black) : kHiddenText);
  item->setBackground(0, published ? QColor(Qt::white) : kHiddenBack);
}

// The flag is needed because each setText or setData on an item already in the tree emits
// itemChanged, and menuItemEdited would write half-filled rows, some without their number yet,
// back to the store.
void WebDesign::refreshMenuTree() {
  fillingTree_ = true;
  menuTree_->clear();
  const SiteMenu& menu = site_.menu();
  long number = 0;
  QTreeWidgetItem* selected = nullptr;
  // Items are numbered depth first, a parent before its sub items: A with B and C below it,
  // followed by D, gives A 1, B 2, C 3 and D 4. The numbers must match those of SiteMenu, as they
  // are the only link from a row to its item. The std::function lets the lambda call itself.
  std::function<void(const std::vector<SiteMenu::Item>&, QTreeWidgetItem*)> add =
      [&](const std::vector<SiteMenu::Item>& items, QTreeWidgetItem* parent) {
        for (const SiteMenu::Item& entry : items) {
          ++number;
          auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(menuTree_);
          item->setText(0, qs(entry.text));
          item->setToolTip(0, qs(entry.text));
          item->setData(0, kKeyRole, static_cast<qlonglong>(number));
          item->setFlags(item->flags() | Qt::ItemIsEditable);
          item->setForeground(0, entry.shown ? QColor(Qt::black) : kHiddenText);
          item->setBackground(0, entry.shown ? QColor(Qt::white) : kHiddenBack);
          if (number == menu.selected()) selected = item;
          add(entry.subItems, item);
        }
      };
  add(menu.topLevel(), nullptr);
  menuTree_->expandAll();
  if (selected) {
    // This does not emit itemClicked, so refilling the tree does not change the page on show.
    menuTree_->setCurrentItem(selected);
    menuTree_->scrollToItem(selected);
  }
  fillingTree_ = false;
}

long WebDesign::selectedMenuItem() const { return site_.menu().selected(); }

// Walks from the item up to the top level, putting each name in front: "Staff" below "About" gives
// "About\Staff". A number of 0 gives an empty path, and an unknown number ends the walk with what
// has been gathered.
std::string WebDesign::menuItemPath(long number) const {
  std::string path;
  for (long item = number; item > 0; item = site_.menu().parent(item)) {
    const SiteMenu::Item* entry = site_.menu().item(item);
    if (!entry) break;
    path = entry->text + (path.empty() ? "" : "\\" + path);
  }
  return path;
}

void WebDesign::menuItemClicked(QTreeWidgetItem* item) {
  if (!item) return;
  const long number = item->data(0, kKeyRole).toLongLong();
  // Selected first, because ShowPage passes the menu's selected item on to the editor.
  site_.menu().select(number);
  ShowPage(site_.MenuFile(number), true, false);
}

void WebDesign::menuItemEdited(QTreeWidgetItem* item) {
  if (fillingTree_ || !item) return;
  const long number = item->data(0, kKeyRole).toLongLong();
  const std::string text = item->text(0).toStdString();
  if (text.empty()) {
    platform::showMessage(std::string(kEmptyMenuText), "Notice", platform::MessageButtons::Ok,
                          platform::MessageIcon::Information);
    // Putting the stored name back is itself an item change; the flag keeps it from coming in here
    // a second time.
    fillingTree_ = true;
    item->setText(0, qs(site_.MenuMenuName(number)));
    fillingTree_ = false;
    return;
  }
  site_.SetMenuMenuName(number, text);
  // The page list is not rebuilt now; tabChanged does it when the page tab next comes to the
  // front.
  pageListStale_ = true;
}

void WebDesign::pageItemClicked(QTreeWidgetItem* item) {
  if (!item) return;
  if (item->data(0, kTagRole).toString() == "X") {
    deletePage_->setEnabled(false);
    return;
  }
  ShowPage(item->data(0, kKeyRole).toString().toStdString(), true, false);
  // Set after ShowPage, which turns the button off when a page does not open, so a listed page can
  // be deleted in either case.
  deletePage_->setEnabled(true);
}

// Brings the page on show into line with the tab in front. A category row, or a menu without a
// selected item, leaves the page as it is.
void WebDesign::tabChanged(int index) {
  const bool pages = index == 1;
  if (pages && pageListStale_) {
    const QTreeWidgetItem* current = pageTree_->currentItem();
    // The key is copied into a string before the call, since LoadPageTree clears the tree and the
    // current item with it.
    LoadPageTree(current ? current->data(0, kKeyRole).toString().toStdString() : std::string());
  }
  if (QMenu* menu = designerMenu(DesignerMenuId::Page)) menu->menuAction()->setVisible(pages);
  if (QMenu* menu = designerMenu(DesignerMenuId::Menu)) menu->menuAction()->setVisible(!pages);
  if (pages) {
    if (QTreeWidgetItem* item = pageTree_->currentItem(); item && item->data(0, kTagRole).toString() != "X")
      ShowPage(item->data(0, kKeyRole).toString().toStdString(), true, false);
  } else if (selectedMenuItem() > 0) {
    ShowPage(site_.MenuFile(selectedMenuItem()), true, false);
  }
}

// Answers true only when the logo file exists and has been copied into the website folder. A
// missing file also clears the logo's name in the store, while a failed copy keeps it; both show
// the name field. With showPicture false, a successful copy leaves the display unchanged.
bool WebDesign::ShowWebsiteLogo(bool showPicture) {
  logoName_->setText(qs(site_.WebsiteName()));
  const std::string logo = site_.WebsiteLogo();
  if (!logo.empty()) {
    const fs::path source = platform::resolveInFolder(folders_.data, logo);
    // The error is not looked at, because a folder that could not be made shows up as a failed
    // copy below.
    std::error_code ignored;
    fs::create_directories(folders_.website, ignored);
    if (!fs::is_regular_file(source)) {
      site_.SetWebsiteLogo("");
    } else if (shared::CopyFileBinary(source, platform::resolveInFolder(folders_.website, logo))) {
      if (showPicture) {
        QPixmap picture(qs(source.string()));
        // Scaled to fit the box with its proportions kept: in a box 200 wide and 47 high, a
        // picture of 400 by 100 becomes 188 by 47.
        logoPicture_->setPixmap(
            picture.scaled(twipsToPixels(3000), logoGrid_->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        logoGrid_->setCurrentWidget(logoPicture_);
      }
      return true;
    }
  }
  logoGrid_->setCurrentWidget(logoName_);
  return false;
}

}  // namespace kr::designer::ui
