// The site designer's start, main window and page commands, off-screen on a temporary program
// folder, with scripted answers and the program starts recorded.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QStatusBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "designer/startup/DesignerCommandLine.h"
#include "designer/store/PageId.h"
#include "designer/ui/DesignerStartUp.h"
#include "designer/ui/HTMLPage.h"
#include "designer/ui/InfoForm.h"
#include "designer/ui/PageProperties.h"
#include "designer/ui/WebDesign.h"
#include "designer/ui/WebNewPage.h"
#include "services/OnlineSettings.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/SingleInstance.h"
#include "shared/GlobalXMLFileRoutines.h"
#include "shared/RepairFiles.h"
#include "support/TempFolder.h"
#include "support/WaitFor.h"
#include "support/WhenShown.h"

namespace kr::designer::ui {
namespace {

namespace fs = std::filesystem;
using platform::MessageResult;
using testing::TempFolder;

std::string pageIdOf(char letter) { return "{" + std::string(8, letter) + "-2222-3333-4444-555555555555}"; }

// Sets up an empty program folder but leaves opening the window to the test, so settings and page
// records can be written before the start reads them. The end of the program, site builds and
// program starts are recorded in members instead of being carried out, and message boxes are
// answered from the prompter's lists.
class WebDesignTest : public ::testing::Test {
 protected:
  WebDesignTest() {
    platform::setProgramFolder(home.path());
    writeSettings("<globalmachineconfig/>");
    fs::create_directories(data());
    shared::CreateEmptyConfigFiles("vn", data());
    // The launcher is global and captures this fixture, so the destructor replaces it once the
    // window is gone.
    platform::setProgramLauncher([this](const platform::ProgramStart& start) {
      starts.push_back(start);
      return true;
    });
  }
  ~WebDesignTest() override {
    window.reset();
    platform::setProgramLauncher({});
    platform::setProgramFolder({});
  }

  void writeSettings(const std::string& text) { std::ofstream(home / "GlobalMachineConfig.xml") << text; }
  fs::path data() const { return home / "VNData"; }
  fs::path website() const { return home / "VNData/website"; }
  // The extra text goes inside the webpage element after the type, for example "<onweb>N</onweb>"
  // for a page kept off the web. Nothing is escaped, so the texts must be valid XML as given.
  void record(const std::string& id, const std::string& name, const std::string& type, const std::string& extra = "") {
    fs::create_directories(data());
    std::ofstream(data() / (id + ".webs")) << "<?xml version=\"1.0\"?><webpage><file>" << id << "</file><name>" << name
                                           << "</name><type>" << type << "</type>" << extra << "</webpage>";
  }

  // Loads the window as the start-up does and waits for the notice of its first tick.
  WebDesign& open(const std::string& commandLine = "KR:A1234:") {
    // On a second call the new window is constructed before the assignment deletes the old one. A
    // test that needs the old window gone first has to reset it itself.
    window = std::make_unique<WebDesign>();
    window->setEndProgram([this] { ++ends; });
    // The builder just notes its arguments and writes no files, so a page missing from the website
    // folder after a build was removed by the designer and not replaced.
    window->setSiteBuilder([this](WebDesign&, int mode, bool allPages) { builds.emplace_back(mode, allPages); });
    window->setCommandLine(*readDesignerCommandLine(commandLine));
    window->SetDataPath(home.path());
    bool noticeShown = false;
    testing::whenShown<InfoForm>([&](InfoForm& notice) {
      noticeShown = true;
      notice.reject();
    });
    window->loadWindow();
    // Waits until the notice was shown and dismissed, so a test begins after the first tick and
    // not in the middle of it.
    EXPECT_TRUE(testing::waitFor([&] { return noticeShown; }));
    return *window;
  }

  std::vector<std::string> topLevelTexts() const {
    std::vector<std::string> texts;
    for (const SiteMenu::Item& item : window->site().menu().topLevel()) texts.push_back(item.text);
    return texts;
  }
  long menuItemNumber(const std::string& text) const {
    for (long number = 1; number <= window->site().menu().count(); ++number)
      if (window->site().menu().item(number)->text == text) return number;
    return 0;
  }
  void clickMenuItem(long number) {
    QTreeWidget* tree = window->menuTree();
    QTreeWidgetItem* found = nullptr;
    // The tree is searched to the end and the click is sent afterwards, so a handler that rebuilds
    // the tree cannot disturb the iterator.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toLongLong() == number) found = *it;
    ASSERT_NE(found, nullptr);
    tree->setCurrentItem(found);
    emit tree->itemClicked(found, 0);
  }
  // Items of the page list carry the page id as text, while those of the menu tree carry the
  // item's number. The result is null when the page is not listed.
  QTreeWidgetItem* pageListItem(const std::string& id) const {
    for (QTreeWidgetItemIterator it(window->pageTree()); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toString().toStdString() == id) return *it;
    return nullptr;
  }
  std::vector<std::string> messageTexts() const {
    std::vector<std::string> texts;
    for (const auto& message : prompter.messages) texts.push_back(message.text);
    return texts;
  }
  // Answers the page-type chooser with a type, then the page information with OK.
  void chooseType(const std::string& id) {
    // The id is captured by value because the handler runs after this function has returned. The
    // inner handler is set up before insert, the step that leads to the page information.
    testing::whenShown<WebNewPage>([id](WebNewPage& chooser) {
      ASSERT_TRUE(chooser.selectType(id));
      testing::whenShown<PageProperties>([](PageProperties& properties) { properties.accept(); });
      chooser.insert();
    });
  }

  TempFolder home;
  platform::ScriptedPrompter prompter;
  // Declared after prompter, which it refers to, so that it is destroyed first.
  platform::ScriptedPrompter::Scope scope{prompter};
  std::vector<platform::ProgramStart> starts;
  std::vector<std::pair<int, bool>> builds;
  int ends = 0;
  std::unique_ptr<WebDesign> window;
};

TEST_F(WebDesignTest, AFirstStartBuildsTheStartingSiteWithTheCustomerInTheForumPage) {
  WebDesign& designer = open("KR:A1234:");
  EXPECT_EQ(designer.windowTitle().toStdString(), "Vantor 2007  (Obsolete - 2012.06)");
  EXPECT_EQ(topLevelTexts(), (std::vector<std::string>{"Announcements Page", "List Page", "Community Forum"}));
  const std::string forum = TempFolder::read(data() / (std::string(kForumPageId) + ".html"));
  // The customer A1234 from the command line must appear in the forum page as the five digits
  // 01234.
  EXPECT_NE(forum.find("id=01234&"), std::string::npos);
  EXPECT_TRUE(fs::exists(data() / "templates/selectpage.html"));
  // The first menu item is on show; its type has no editor yet, so the placeholder shows.
  EXPECT_EQ(designer.currentPage(), designer.site().MenuFile(1));
  EXPECT_EQ(designer.htmlPage()->pageAddress().filename(), "selectpage.html");
  // The counters are indexed by page type. The starting site holds one announcement page, so a
  // further one would be number 2.
  EXPECT_EQ(designer.pageCounters()[static_cast<int>(PageCounter::Announcement)], 1);
}

TEST_F(WebDesignTest, NoCustomerNumberGivesFiveZerosInTheForumPage) {
  open("KR:00000:");
  const std::string forum = TempFolder::read(data() / (std::string(kForumPageId) + ".htm"));
  EXPECT_NE(forum.find("=00000"), std::string::npos);
  // No run of five # signs may be left in the page where the customer number belongs.
  EXPECT_EQ(forum.find("#####"), std::string::npos);
}

TEST_F(WebDesignTest, ExitRestartsOnlyAKnownCallerAndRemovesTheMarkers) {
  // The lower-case "kr" must still start KR.EXE again, with the argument X, while "VN" starts
  // nothing. Both cases end the program once.
  const struct {
    std::string line;
    std::vector<platform::ProgramStart> starts;
  } cases[] = {{"kr:5:", {{"KR.EXE", "X"}}}, {"VN:5:", {}}};
  for (const auto& c : cases) {
    // The recordings belong to the fixture and would carry over from one case to the next.
    starts.clear();
    ends = 0;
    WebDesign& designer = open(c.line);
    // The check is run on the data and website folders before closing, and afterwards neither
    // folder may have its marker file.
    shared::RepairFiles::RepairCheckToSeeIfNeeded("VN", data());
    shared::RepairFiles::RepairCheckToSeeIfNeeded("VN", website());
    designer.close();
    EXPECT_EQ(starts, c.starts) << c.line;
    EXPECT_EQ(ends, 1) << c.line;
    EXPECT_FALSE(fs::exists(shared::RepairFiles::markerPath("VN", data()))) << c.line;
    EXPECT_FALSE(fs::exists(shared::RepairFiles::markerPath("VN", website()))) << c.line;
  }
}

TEST_F(WebDesignTest, BackupHandsOverWithoutRestartingTheCaller) {
  WebDesign& designer = open("KR:A1234:");
  designer.runCommand(DesignerCommand::BackupRestore);
  // The list is compared as a whole, so a start of KR.EXE beside the hand-over would fail the
  // test, even though KR is the caller here.
  EXPECT_EQ(starts, (std::vector<platform::ProgramStart>{{"VELMORATOWEB.EXE", "KR:1234:backup"}}));
  EXPECT_EQ(ends, 1);
}

TEST_F(WebDesignTest, AfterARestoreTheSiteIsRebuiltOnce) {
  // The restore date has to be in the settings before open, since the window acts on it while
  // starting.
  writeSettings(
      "<globalmachineconfig><backup><vnrestoredate>20260301120000</vnrestoredate></backup>"
      "</globalmachineconfig>");
  fs::create_directories(website());
  std::ofstream(website() / "old.htm") << "stale";
  open();
  EXPECT_EQ(builds, (std::vector<std::pair<int, bool>>{{2, true}}));
  // The recorded builder deletes nothing, so the stale page must have been cleared away by the
  // designer.
  EXPECT_FALSE(fs::exists(website() / "old.htm"));
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"Restore complete"});
  // The stored date is emptied once the restore has been dealt with. This is what keeps the next
  // start from rebuilding again, as the second half of the test checks.
  EXPECT_EQ(shared::storedSetting(services::settings::vnrestoredate), "");

  builds.clear();
  window.reset();
  open();
  EXPECT_TRUE(builds.empty());
}

TEST_F(WebDesignTest, NewPagesAreNumberedFromThePagesListed) {
  // Both records exist before the window opens. The two table pages listed make the new one "Table
  // Page 3", although neither has a number in its own name.
  record(pageIdOf('a'), "Results", "TABLE");
  record(pageIdOf('b'), "Fees", "TABLE");
  WebDesign& designer = open();
  chooseType("13");
  designer.runCommand(DesignerCommand::NewPage);
  EXPECT_EQ(designer.site().PageName(), "Table Page 3");
  EXPECT_EQ(designer.site().PageOnweb(), "Y");
  ASSERT_NE(pageListItem(designer.currentPage()), nullptr);
}

TEST_F(WebDesignTest, RemovingAMenuItemAsksWithItsSubItemsAndNeverTheHomePage) {
  WebDesign& designer = open();
  const long list = menuItemNumber("List Page");
  record(pageIdOf('a'), "Fees", "TABLE");
  record(pageIdOf('b'), "Dates", "TABLE");
  designer.site().NewMenuItem(list, SiteMenu::Place::Child, pageIdOf('a'));
  designer.site().NewMenuItem(list, SiteMenu::Place::Child, pageIdOf('b'));
  // The sub items were added to the site directly, so the tree has to catch up before items are
  // clicked in it.
  designer.refreshMenuTree();

  clickMenuItem(1);
  // Removing the home page is refused with a message. The No for the second removal is queued
  // after this command, so this message cannot use it up.
  designer.runCommand(DesignerCommand::RemoveMenuItem);
  clickMenuItem(list);
  prompter.messageAnswers = {MessageResult::No};
  designer.runCommand(DesignerCommand::RemoveMenuItem);
  ASSERT_EQ(prompter.messages.size(), 2u);
  EXPECT_EQ(prompter.messages[0].text, std::string(kHomePageRefusal));
  // The number in the question counts the sub items, Fees and Dates, and not List Page itself.
  EXPECT_EQ(prompter.messages[1].text,
            "Click YES to remove this menu item [List Page] and the 2 items under this menu item.");
  EXPECT_EQ(prompter.messages[1].title, "Remove?");
  EXPECT_EQ(topLevelTexts().size(), 3u);

  // The refused removal left List Page selected, so the command can be repeated without another
  // click. The Yes takes its sub items away with it.
  prompter.messageAnswers = {MessageResult::Yes};
  designer.runCommand(DesignerCommand::RemoveMenuItem);
  EXPECT_EQ(topLevelTexts(), (std::vector<std::string>{"Announcements Page", "Community Forum"}));
}

TEST_F(WebDesignTest, RepairWebsiteBuildsOnlyAfterYes) {
  WebDesign& designer = open();
  // An empty optional stands for a cancelled input box. The answer counts whatever its case: the
  // prompt asks for 'YES' and "yes" is accepted.
  const struct {
    std::optional<std::string> answer;
    bool built;
  } cases[] = {{"No", false}, {std::nullopt, false}, {"yes", true}};
  for (const auto& c : cases) {
    builds.clear();
    fs::create_directories(website());
    std::ofstream(website() / "page.htm") << "built";
    prompter.inputAnswers = {c.answer};
    designer.runCommand(DesignerCommand::RepairWebsite);
    EXPECT_EQ(!builds.empty(), c.built) << c.answer.value_or("(cancelled)");
    // The old page must be gone exactly when a build was started. After "No" or a cancel it has to
    // stay.
    EXPECT_EQ(fs::exists(website() / "page.htm"), !c.built) << c.answer.value_or("(cancelled)");
  }
  EXPECT_EQ(prompter.inputs.back().prompt, "Type 'YES' if you wish to repair your website?");
}

TEST_F(WebDesignTest, APageOffTheWebShowsInItsColoursAndTicksThePublishItem) {
  record(pageIdOf('a'), "Fees", "TABLE", "<onweb>N</onweb>");
  WebDesign& designer = open();
  QTreeWidgetItem* item = pageListItem(pageIdOf('a'));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->foreground(0).color(), QColor("#800000"));
  EXPECT_EQ(item->background(0).color(), QColor("#FFFFC0"));
  // The Page menu works on the page selected in the list, so the item is made current first.
  designer.pageTree()->setCurrentItem(item);
  // The menu is never really opened, so the signal is sent by hand to bring its texts and ticks up
  // to date for the selected page.
  emit designer.designerMenu(DesignerMenuId::Page)->aboutToShow();
  QAction* publish = designer.commandAction(DesignerCommand::TogglePublish);
  EXPECT_EQ(publish->text().toStdString(), "Don't publish page to website");
  EXPECT_TRUE(publish->isChecked());

  designer.runCommand(DesignerCommand::TogglePublish);
  // The item found at the beginning is still used here, so the command has to recolour it in
  // place. Rebuilding the list would leave this pointer dangling.
  EXPECT_EQ(item->background(0).color(), QColor(Qt::white));
}

TEST_F(WebDesignTest, AMenuItemWithoutItsPageShowsTheMissingPageOnce) {
  WebDesign& designer = open();
  const std::string announcements = designer.site().MenuFile(1);
  // DeletePage is preceded by opening the same page. The menu keeps its entry, which shows the
  // deleted text after LoadMenu.
  designer.site().OpenPage(announcements);
  designer.site().DeletePage(announcements);
  designer.site().LoadMenu();
  designer.refreshMenuTree();
  ASSERT_EQ(designer.site().menu().item(1)->text, "<<Page was deleted>>");

  clickMenuItem(1);
  EXPECT_EQ(designer.currentPage(), WebDesign::kMissingMenuPage);
  EXPECT_EQ(designer.htmlPage()->pageAddress().filename(), "MissingMenuPage.html");
  // The first click leaves the missing page as the current one. With its record deleted by hand, a
  // record that reappears after the second click would show that the page had been set up again.
  fs::remove(data() / "MissingMenuPage.webs");
  clickMenuItem(1);
  EXPECT_FALSE(fs::exists(data() / "MissingMenuPage.webs"));
}

TEST_F(WebDesignTest, InsertingInsideAListPageMakesTheNewPageItsFirstSubItem) {
  WebDesign& designer = open();
  const long list = menuItemNumber("List Page");
  record(pageIdOf('a'), "Fees", "TABLE");
  // List Page already has a sub item, so the test can tell a new page placed first from one added
  // at the end.
  designer.site().NewMenuItem(list, SiteMenu::Place::Child, pageIdOf('a'));
  designer.refreshMenuTree();
  clickMenuItem(list);

  // The Yes answers the question "Insert inside?". The chosen type 12 is an announcement page, the
  // second one after that of the starting site, hence "Announcements Page 2".
  prompter.messageAnswers = {MessageResult::Yes};
  chooseType("12");
  designer.runCommand(DesignerCommand::InsertMenuItem);
  ASSERT_FALSE(prompter.messages.empty());
  EXPECT_EQ(prompter.messages[0].title, "Insert inside?");
  const std::vector<long> subItems = designer.site().menu().subItems(menuItemNumber("List Page"));
  ASSERT_EQ(subItems.size(), 2u);
  EXPECT_EQ(designer.site().menu().item(subItems[0])->text, "Announcements Page 2");
  // After the insertion the window must no longer remember a list page, which -1 stands for.
  EXPECT_EQ(designer.listPageItem(), -1);
}

TEST_F(WebDesignTest, AnUnreadablePageRecordIsNamedOncePerRun) {
  fs::create_directories(data());
  // The XML breaks off in the middle, so the record cannot be parsed.
  std::ofstream(data() / (pageIdOf('d') + ".webs")) << "<webpage><file>";
  WebDesign& designer = open();
  // Opening the window has read the records once already. This second pass over the same broken
  // record must not bring a second notice.
  designer.LoadPageTree("");
  const auto notices = std::count_if(prompter.messages.begin(), prompter.messages.end(), [](const auto& message) {
    return message.text.find("cannot be read") != std::string::npos;
  });
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(designer.statusBar()->currentMessage().contains(QString::fromStdString(pageIdOf('d'))));
  // The broken record must stay as it was, so that its content is not lost by being written over.
  EXPECT_EQ(TempFolder::read(data() / (pageIdOf('d') + ".webs")), "<webpage><file>");
}

TEST_F(WebDesignTest, TheLogoStaysWhenOnlyTheWebsiteFolderIsMissing) {
  WebDesign& designer = open();
  QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString((data() / "logo.png").string()));
  designer.site().SetWebsiteLogo("logo.png");
  // The logo's source in the data folder is untouched, so showing the logo has to create the
  // website folder again and copy the picture there.
  fs::remove_all(website());
  EXPECT_TRUE(designer.ShowWebsiteLogo(true));
  EXPECT_EQ(designer.site().WebsiteLogo(), "logo.png");
  EXPECT_TRUE(fs::exists(website() / "logo.png"));

  // Now the source itself is gone. The logo setting is cleared even though the test left the copy
  // in the website folder, so the data folder decides.
  fs::remove(data() / "logo.png");
  EXPECT_FALSE(designer.ShowWebsiteLogo(true));
  EXPECT_EQ(designer.site().WebsiteLogo(), "");
}

TEST_F(WebDesignTest, AnEmptyCommandLineEndsWithoutLeavingMarkers) {
  // With no command line the start returns false before any window is needed, and neither folder
  // may be left with a marker file.
  EXPECT_FALSE(startDesigner(home.path(), ""));
  EXPECT_FALSE(fs::exists(shared::RepairFiles::markerPath("VN", data())));
  EXPECT_FALSE(fs::exists(shared::RepairFiles::markerPath("VN", website())));
}

TEST_F(WebDesignTest, ASecondCopyActivatesTheFirstAndEnds) {
  // The name has to be the one startDesigner uses, or the second copy would not notice the first.
  // The test holds the place itself, so no second process is needed.
  platform::SingleInstance first("Vantor");
  QWidget firstWindow;
  ASSERT_TRUE(first.listen(&firstWindow));
  EXPECT_FALSE(startDesigner(home.path(), "KR:1234:"));
  EXPECT_EQ(messageTexts(), std::vector<std::string>{"You are already running the Vantor"});
}

}  // namespace
}  // namespace kr::designer::ui
