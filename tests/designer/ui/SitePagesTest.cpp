// The page types plugged into the designer window: pages open in their editors and the site
// builds and goes to publishing through the window's commands.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "designer/startup/DesignerCommandLine.h"
#include "designer/ui/InfoForm.h"
#include "designer/ui/PageGrid.h"
#include "designer/ui/PageProperties.h"
#include "designer/ui/SitePages.h"
#include "designer/ui/WebDesign.h"
#include "designer/ui/WebNewPage.h"
#include "platform/grid/GridFile.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/ProgramStarter.h"
#include "reports/ui/OpenSaveWebReportsDialog.h"
#include "sheeteditor/ui/SpreadSheetEditor.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"
#include "support/WhenShown.h"

namespace kr::designer::ui {
namespace {

namespace fs = std::filesystem;
using platform::MessageResult;

// Each test starts with a loaded designer window on a temporary program folder. Dialogs are
// answered by handlers set up beforehand, message boxes by the scripted prompter, and program
// starts are recorded instead of run. Tests then drive the window by clicking menu items and
// running commands, and read the results from the site, the editors or the files written.
class SitePagesTest : public ::testing::Test {
 protected:
  SitePagesTest() {
    platform::setProgramFolder(home.path());
    std::ofstream(home / "GlobalMachineConfig.xml") << "<globalmachineconfig/>";
    // The launcher is global and captures this fixture, so the destructor has to replace it.
    // Setting startWorks to false makes later starts report failure, though they are still
    // recorded.
    platform::setProgramLauncher([this](const platform::ProgramStart& start) {
      starts.push_back(start);
      return startWorks;
    });
    window = std::make_unique<WebDesign>();
    window->setEndProgram([] {});
    window->setCommandLine(*readDesignerCommandLine("KR:1234:"));
    window->SetDataPath(home.path());
    // The page types are plugged in before loadWindow, so the first page shown during loading can
    // already get its editor.
    plugSitePages(*window);
    bool noticeShown = false;
    // The notice has to be dismissed before a test begins. The wait after loadWindow runs until
    // this handler has been called, and the handler writes to a local variable of the constructor.
    testing::whenShown<InfoForm>([&](InfoForm& notice) {
      noticeShown = true;
      notice.reject();
    });
    window->loadWindow();
    EXPECT_TRUE(testing::waitFor([&] { return noticeShown; }));
  }
  ~SitePagesTest() override {
    // The window goes first, while the launcher and program folder it was set up with are still in
    // place.
    window.reset();
    platform::setProgramLauncher({});
    platform::setProgramFolder({});
  }
  std::string website(const std::string& name) const {
    return testing::TempFolder::read(home / "VNData/website" / name);
  }

  // The letter fills the first group, so 'b' gives {bbbbbbbb-2222-3333-4444-555555555555}.
  // Different letters give different ids.
  std::string pageIdOf(char letter) const { return "{" + std::string(8, letter) + "-2222-3333-4444-555555555555}"; }
  // Writes just the page record, named after its id, and no page content. The texts go into the
  // XML unescaped, so a name must not hold characters such as & or <.
  void record(const std::string& id, const std::string& name, const std::string& type) {
    std::ofstream(home / "VNData" / (id + ".webs")) << "<?xml version=\"1.0\"?><webpage><file>" << id << "</file><name>"
                                                    << name << "</name><type>" << type << "</type></webpage>";
  }
  // Menu items count from 1, so 0 can stand for "not found". With equal texts the first one wins.
  long menuItemNumber(const std::string& text) const {
    for (long number = 1; number <= window->site().menu().count(); ++number)
      if (window->site().menu().item(number)->text == text) return number;
    return 0;
  }
  void clickMenuItem(long number) {
    QTreeWidget* tree = window->menuTree();
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
      if ((*it)->data(0, Qt::UserRole).toLongLong() != number) continue;
      // Changing the current item does not emit itemClicked, so the signal is sent by hand as a
      // mouse click would send it. The function returns right after, since a handler may rebuild
      // the tree under the iterator.
      tree->setCurrentItem(*it);
      emit tree->itemClicked(*it, 0);
      return;
    }
    ADD_FAILURE() << "no menu item " << number;
  }

  testing::TempFolder home;
  platform::ScriptedPrompter prompter;
  // The scope refers to prompter and must be declared after it, so that it is also destroyed
  // before it.
  platform::ScriptedPrompter::Scope scope{prompter};
  std::vector<platform::ProgramStart> starts;
  bool startWorks = true;
  std::unique_ptr<WebDesign> window;
};

TEST_F(SitePagesTest, TheHomePageOpensInThePageGrid) {
  auto* grid = window->findChild<PageGrid*>("Grid1");
  ASSERT_NE(grid, nullptr);
  // The window itself is not shown by the fixture, so isVisible would be false. isVisibleTo tells
  // whether the grid would show along with the window.
  EXPECT_TRUE(grid->isVisibleTo(window.get()));
  EXPECT_EQ(grid->kind(), PageGrid::Kind::Announcement);
  EXPECT_EQ(grid->pageId(), window->currentPage());
  EXPECT_EQ(grid->grid().Text(1, 1), "Page title goes here");
}

TEST_F(SitePagesTest, PublishBuildsTheSiteAndHandsItOver) {
  window->runCommand(DesignerCommand::Publish);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].windowsName, "VELMORATOWEB.EXE");
  EXPECT_TRUE(starts[0].arguments.ends_with(":vntotz")) << starts[0].arguments;
  EXPECT_TRUE(window->isEnabled());

  const std::string menu = website("menu.htm");
  // The pattern allows one blank after the equals sign and captures the file name between the
  // quotes, which is looked up in the website folder.
  const std::regex href("href= ?\"([^\"]+)\"");
  int links = 0;
  for (auto it = std::sregex_iterator(menu.begin(), menu.end(), href); it != std::sregex_iterator(); ++it, ++links)
    EXPECT_TRUE(fs::exists(home / "VNData/website" / (*it)[1].str())) << (*it)[1].str();
  // Without a least number of links, a menu page with no links at all would pass the loop above.
  EXPECT_GE(links, 3);
  EXPECT_NE(website("index.html").find(window->site().MenuFile(1) + ".htm"), std::string::npos);
  EXPECT_TRUE(fs::exists(home / "VNData/css/stylesheet.css"));

  // The second publish meets a launcher that reports failure, which must end in a message to the
  // user.
  startWorks = false;
  window->runCommand(DesignerCommand::Publish);
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_EQ(prompter.messages.back().text, "VelmoraToWeb module is missing, reinstall software.");
}

TEST_F(SitePagesTest, ASavedReportIsInsertedAsAMenuItem) {
  WebDesign& designer = *window;
  record(pageIdOf('b'), "Order of Merit", "REPORT/VIEW");
  clickMenuItem(menuItemNumber("Announcements Page"));
  std::string caption;
  long listed = 0;
  // Three dialogs follow one another: page type, list of saved pages, page information. Each
  // handler sets up the next one before taking the step that opens it, because that step may not
  // return until the next dialog is closed.
  testing::whenShown<WebNewPage>([&](WebNewPage& chooser) {
    ASSERT_TRUE(chooser.selectType("1"));
    testing::whenShown<reports::ui::OpenSaveWebReportsDialog>([&](reports::ui::OpenSaveWebReportsDialog& list) {
      caption = list.windowTitle().toStdString();
      listed = list.list().MaxRows();
      testing::whenShown<PageProperties>([](PageProperties& information) { information.accept(); });
      // No row is chosen first, so the button works on the row that is active when the list opens.
      list.OpenButton_Click();
    });
    chooser.insert();
  });
  designer.runCommand(DesignerCommand::InsertMenuItem);
  EXPECT_EQ(caption, "Insert Page");
  EXPECT_GE(listed, 1);
  bool onMenu = false;
  // The search goes by page id rather than by text, so it does not depend on the caption the new
  // item gets.
  for (long number = 1; number <= designer.site().menu().count(); ++number)
    onMenu = onMenu || designer.site().menu().item(number)->pageId == pageIdOf('b');
  EXPECT_TRUE(onMenu);
  EXPECT_EQ(designer.currentPage(), pageIdOf('b'));
}

TEST_F(SitePagesTest, AnUntypedSheetFromTheEditorIsInsertedAsASheetPageThatTheBuildWrites) {
  WebDesign& designer = *window;
  const std::string id = pageIdOf('f');
  // This record has no type element and is marked as not on the web. The test expects the
  // insertion to give it the type SPREADSHEET and the later build to link it all the same.
  std::ofstream(home / "VNData" / (id + ".webs"))
      << "<?xml version=\"1.0\"?><webpage><onweb>N</onweb><file>" << id
      << "</file><fromprogram></fromprogram><name>Club Sheet</name><comments></comments></webpage>";
  platform::GridModel body(3, 2);
  body.SetText(1, 1, "Spring foursomes");
  // The sheet's cells are stored beside the record under the same id, with the ending .ssb.
  ASSERT_TRUE(platform::saveGridFile(body, home / "VNData" / (id + ".ssb")).ok);
  clickMenuItem(menuItemNumber("Announcements Page"));
  testing::whenShown<WebNewPage>([&](WebNewPage& chooser) {
    ASSERT_TRUE(chooser.selectType("1"));
    testing::whenShown<reports::ui::OpenSaveWebReportsDialog>([&](reports::ui::OpenSaveWebReportsDialog& list) {
      // The list may hold other pages too, so the row is found by its name in column 1 and made
      // active before the button is pressed.
      for (long row = 1; row <= list.list().MaxRows(); ++row)
        if (list.list().Text(1, row) == "Club Sheet") list.list().SetActiveCell(1, row);
      testing::whenShown<PageProperties>([](PageProperties& information) { information.accept(); });
      list.OpenButton_Click();
    });
    chooser.insert();
  });
  designer.runCommand(DesignerCommand::InsertMenuItem);
  ASSERT_EQ(designer.currentPage(), id);
  // The site answers PageType for the page it has open, so the page is opened explicitly before
  // the question.
  ASSERT_TRUE(designer.site().OpenPage(id));
  EXPECT_EQ(designer.site().PageType(), "SPREADSHEET");
  auto* sheet = designer.findChild<sheeteditor::ui::SpreadSheetEditor*>();
  ASSERT_NE(sheet, nullptr);
  EXPECT_TRUE(sheet->isVisibleTo(&designer));

  // The build must write the sheet as a page of its own, named id + ".htm", with the cell text in
  // it, and the menu must link to exactly that file.
  window->runCommand(DesignerCommand::Publish);
  const std::string menu = website("menu.htm");
  const std::regex href("href= ?\"([^\"]+)\"");
  bool linked = false;
  for (auto it = std::sregex_iterator(menu.begin(), menu.end(), href); it != std::sregex_iterator(); ++it) {
    EXPECT_TRUE(fs::exists(home / "VNData/website" / (*it)[1].str())) << (*it)[1].str();
    linked = linked || (*it)[1].str() == id + ".htm";
  }
  EXPECT_TRUE(linked);
  EXPECT_NE(website(id + ".htm").find("Spring foursomes"), std::string::npos);
}

TEST_F(SitePagesTest, ANewSheetPageKeepsTheNameGivenInItsPageInformation) {
  WebDesign& designer = *window;
  clickMenuItem(menuItemNumber("Announcements Page"));
  testing::whenShown<WebNewPage>([](WebNewPage& chooser) {
    ASSERT_TRUE(chooser.selectType("30"));
    testing::whenShown<PageProperties>([](PageProperties& information) {
      information.nameBox()->setText("Winter League");
      // QLineEdit emits textEdited for typing but not for setText, so the signal is sent by hand
      // for whatever listens to the user's edits.
      emit information.nameBox()->textEdited("Winter League");
      information.accept();
    });
    chooser.insert();
  });
  designer.runCommand(DesignerCommand::InsertMenuItem);
  const std::string sheetPage = designer.currentPage();
  auto* sheet = designer.findChild<sheeteditor::ui::SpreadSheetEditor*>();
  ASSERT_NE(sheet, nullptr);
  // The text goes straight into the sheet's model, and the undo step records it as a typed change
  // would be.
  sheet->document().grid(sheeteditor::kBody).SetText(1, 1, "Round 1");
  sheet->document().UndoStep(sheeteditor::SheetUndo::kRecord, "Typing");
  // The answer has to be waiting before the click, because leaving the changed sheet can ask a
  // question.
  prompter.messageAnswers = {MessageResult::Yes};
  clickMenuItem(menuItemNumber("Announcements Page"));  // the page switch saves the sheet
  ASSERT_NE(designer.currentPage(), sheetPage);
  // Opening the page again by its id checks the name in the stored page after the sheet was saved,
  // not the text left in the dialog.
  ASSERT_TRUE(designer.site().OpenPage(sheetPage));
  EXPECT_EQ(designer.site().PageName(), "Winter League");
}

TEST_F(SitePagesTest, EveryReferenceOfABuiltSiteResolves) {
  WebDesign& designer = *window;
  record(pageIdOf('c'), "Scores", "SPREADSHEET");
  platform::GridModel scores(3, 2);
  scores.SetText(1, 1, "Round 1");
  ASSERT_TRUE(platform::saveGridFile(scores, home / "VNData" / (pageIdOf('c') + ".ssb")).ok);
  record(pageIdOf('e'), "Fees", "TABLE");
  // This page has a record without a type and no content file. It is opened first because
  // TypeInsertedItem takes no id and works on the open page.
  std::ofstream(home / "VNData" / (pageIdOf('g') + ".webs"))
      << "<?xml version=\"1.0\"?><webpage><file>" << pageIdOf('g') << "</file><name>Draw</name></webpage>";
  for (char letter : {'c', 'e'}) designer.site().NewMenuItem(1, SiteMenu::Place::Next, pageIdOf(letter));
  designer.site().OpenPage(pageIdOf('g'));
  designer.site().TypeInsertedItem();
  designer.site().NewMenuItem(1, SiteMenu::Place::Next, pageIdOf('g'));
  // The items above went into the site's menu directly. The tree must be refreshed before
  // clickMenuItem can find them there.
  designer.refreshMenuTree();

  clickMenuItem(menuItemNumber("Fees"));
  auto* grid = designer.findChild<PageGrid*>("Grid1");
  ASSERT_NE(grid, nullptr);
  // Grid coordinates are column first, then row. The texts stand in columns 3 and 4 and the active
  // cell in column 5, so deleting that column must leave both texts in the built page.
  grid->grid().SetText(3, 1, "Green fees");
  grid->grid().SetText(4, 6, "Members");
  grid->grid().SetActiveCell(5, 6);
  prompter.messageAnswers = {MessageResult::Yes};
  grid->deleteColumn();
  clickMenuItem(menuItemNumber("Announcements Page"));

  window->runCommand(DesignerCommand::Publish);
  const fs::path site = home / "VNData/website";
  // The captured part stops at # or ?, so "a.htm#top" is looked up as a.htm. A reference that is
  // just "#top" does not match at all, as it names no file.
  const std::regex reference("(?:href|src)= ?\"([^\"#?]+)[^\"]*\"", std::regex::icase);
  int references = 0;
  for (const auto& entry : fs::directory_iterator(site)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".htm") && !name.ends_with(".html")) continue;
    const std::string page = testing::TempFolder::read(entry.path());
    for (auto it = std::sregex_iterator(page.begin(), page.end(), reference); it != std::sregex_iterator(); ++it) {
      const std::string target = (*it)[1].str();
      if (target.find("://") != std::string::npos || target.starts_with("mailto:") || target.starts_with("javascript:"))
        continue;
      ++references;
      EXPECT_TRUE(fs::exists(site / target)) << name << " -> " << target;
    }
  }
  // Counting the local references keeps the test from passing on a site that has hardly any.
  EXPECT_GE(references, 6);
  EXPECT_NE(website(pageIdOf('e') + ".htm").find("Green fees"), std::string::npos);
  EXPECT_NE(website(pageIdOf('e') + ".htm").find("Members"), std::string::npos);
}

// The visible menus of the menu bar by caption, and how many visible items answer to a key.
QStringList barMenus(QMainWindow& window) {
  QStringList titles;
  for (QAction* action : window.menuBar()->actions())
    if (action->isVisible()) titles << action->text();
  return titles;
}
int itemsWithKey(QMenu* menu, const QKeySequence& key) {
  int count = 0;
  for (QAction* action : menu->actions()) {
    // An entry that opens a submenu is not counted itself. Its items are searched instead, to any
    // depth.
    if (action->menu())
      count += itemsWithKey(action->menu(), key);
    else if (action->isVisible() && action->shortcut() == key)
      ++count;
  }
  return count;
}

TEST_F(SitePagesTest, TheMenusOfTheHostedEditorStandOnTheMenuBarWhileItsPageShows) {
  WebDesign& designer = *window;
  record(pageIdOf('c'), "Scores", "SPREADSHEET");
  record(pageIdOf('d'), "Rules", "DOCUMENT");
  record(pageIdOf('e'), "Fees", "TABLE");
  for (char letter : {'c', 'd', 'e'}) designer.site().NewMenuItem(1, SiteMenu::Place::Next, pageIdOf(letter));
  designer.refreshMenuTree();
  // Clicks the page's menu item and lets waiting events run, so that menu changes put off to the
  // event loop are done before the bar is read.
  const auto show = [&](const std::string& text) {
    clickMenuItem(menuItemNumber(text));
    QApplication::processEvents();
    return barMenus(designer);
  };
  // Captions are compared whole, blanks included. That is what tells the sheet's " &Edit " from
  // the document's "&Edit ".
  const QStringList sheetMenus{" Sheet ", " &Edit ", " &Insert ", " &Format ", "&Internet "};
  const QStringList documentMenus{"&Document ", "&Edit ", "&View ", "&Insert ", "Fo&rmat ", "&Table "};

  QStringList bar = show("Scores");
  for (const QString& title : sheetMenus) EXPECT_TRUE(bar.contains(title)) << title.toStdString();
  EXPECT_FALSE(bar.contains("&Document "));
  EXPECT_FALSE(bar.contains("&HTML "));

  bar = show("Rules");
  for (const QString& title : documentMenus) EXPECT_TRUE(bar.contains(title)) << title.toStdString();
  EXPECT_FALSE(bar.contains(" Sheet "));
  // Qt treats a key shared by several enabled actions as ambiguous and triggers none of them, so
  // Ctrl+P must belong to a single visible item across the window's and the editor's menus.
  int ctrlP = 0;
  for (QAction* action : designer.menuBar()->actions())
    if (action->isVisible() && action->menu()) ctrlP += itemsWithKey(action->menu(), QKeySequence("Ctrl+P"));
  EXPECT_EQ(ctrlP, 1);

  bar = show("Fees");
  // The table page's menu has no trailing blank, unlike the document editor's "&Table ", so the
  // two are not mistaken for each other.
  EXPECT_TRUE(bar.contains("&Table"));
  EXPECT_FALSE(bar.contains("&Document "));
  EXPECT_FALSE(bar.contains(" Sheet "));

  // Going back to a page without these menus must take away the menus of the editors shown before.
  bar = show("Announcements Page");
  EXPECT_FALSE(bar.contains("&Table"));
  for (const QString& title : sheetMenus + documentMenus) EXPECT_FALSE(bar.contains(title)) << title.toStdString();
}

}  // namespace
}  // namespace kr::designer::ui
