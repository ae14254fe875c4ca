/*
 * Drives WebSiteXML against a temporary data folder and checks the structure file, the page
 * records and the menu kept in memory. Tests write records first, open or create the site, change
 * it through the menu or page calls, and then read the files back separately. Menu items are
 * numbered from 1 in depth-first order, and those numbers shift when an item is removed. The
 * currently open page is shared state, so several tests open one page and act on another to show
 * that the two do not mix.
 */
#include "designer/store/WebSiteXML.h"

#include <gtest/gtest.h>

#include "designer/store/PageId.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "shared/XMLClass.h"
#include "support/TempFolder.h"

namespace kr::designer {

namespace fs = std::filesystem;
using testing::TempFolder;

namespace {

// Both ids have the full 38 characters including braces, the form that OpenPage and DeletePage
// accept.
const std::string kP = "{11111111-2222-3333-4444-555555555555}";
const std::string kQ = "{aaaaaaaa-2222-3333-4444-555555555555}";

class WebSiteXMLTest : public ::testing::Test {
 protected:
  WebSiteXMLTest() {
    fs::create_directories(data / "website");
    site.SetDataPath(data.path());
  }

  void writeRecord(const std::string& id, const std::string& name, const std::string& type,
                   const std::string& extra = "") {
    data.write(id + ".webs", "<?xml version=\"1.0\"?><webpage><file>" + id + "</file><name>" + name + "</name><type>" +
                                 type + "</type>" + extra + "</webpage>");
  }
  // Reads the record from disk through its own XMLClass, so it sees what was really saved and
  // leaves the site's open page alone.
  std::string field(const std::string& id, const std::string& element) {
    shared::XMLClass record;
    record.OpenFile(data / (id + ".webs"));
    return record.data("*", element);
  }
  // Covers the first level only; sub-items do not appear in the result.
  std::vector<std::string> topLevelTexts() {
    std::vector<std::string> texts;
    for (const SiteMenu::Item& item : site.menu().topLevel()) texts.push_back(item.text);
    return texts;
  }
  std::string structureText() { return TempFolder::read(data / "websitestucture.xml"); }

  // Members are destroyed in reverse order, so the site and the prompter scope go before the
  // prompter and the folder they use.
  TempFolder data;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
  WebSiteXML site;
};

}  // namespace

TEST_F(WebSiteXMLTest, ANewStructureFileHoldsExactlyTheStartingText) {
  ASSERT_TRUE(site.BlankWebSite(""));
  EXPECT_EQ(structureText(),
            "<?xml version=\"1.0\"?><website><version>2.00</version><name>My Website</name>"
            "<menu/></website>");
  EXPECT_TRUE(site.menu().empty());
}

TEST_F(WebSiteXMLTest, ANewSiteGetsItsStartingPagesWithTheMenuLast) {
  // Both program records exist in both passes of the loop, so the login page's absence in the
  // first pass comes from the installed flag and not from a missing record.
  writeRecord(std::string(kForumPageId), "Community Forum", "PROGRAM");
  writeRecord(std::string(kHandicapLoginPageId), "Ardvale Online Login", "PROGRAM");
  for (bool installed : {false, true}) {
    site.SetHandicapProductInstalled(installed);
    // The second pass calls this on a site that already has a menu. The exact list below shows
    // that the old items are replaced and not added to.
    ASSERT_TRUE(site.BlankWebSite("KR"));
    std::vector<std::string> expected{"Announcements Page", "List Page", "Community Forum"};
    if (installed) expected.push_back("Ardvale Online Login");
    EXPECT_EQ(topLevelTexts(), expected);
    site.SetWebsiteLogo("logo.gif");
    site.SaveWebSiteFile();
    const std::string text = structureText();
    EXPECT_TRUE(text.ends_with("</menu></website>")) << text;
    // The logo is set when the menu already exists, yet it has to be written ahead of it, because
    // the menu must remain the last element.
    EXPECT_LT(text.find("<logo>"), text.find("<menu>"));
    shared::XMLClass structure;
    ASSERT_TRUE(structure.OpenFile(data / "websitestucture.xml"));
    // Counts the page elements in the saved file, so a menu that is right only in memory would not
    // pass.
    EXPECT_EQ(structure.NumberOfNodes("*/menu", "page"), static_cast<long>(expected.size()));
    const std::string announcements = site.menu().item(1)->pageId;
    EXPECT_EQ(field(announcements, "type"), "ANNOUNCEMENT");
    EXPECT_EQ(field(announcements, "menuname"), "Announcements Page");
    EXPECT_EQ(field(announcements, "onweb"), "Y");
    EXPECT_EQ(field(site.menu().item(2)->pageId, "type"), "LIST");
  }
}

TEST_F(WebSiteXMLTest, ARecordOpensAsAPageOnlyUnderAnIdOf38Characters) {
  data.write("{abc}.webs", "<webpage><file>{abc}</file><name>Short</name></webpage>");
  writeRecord(kP, "Page P", "TABLE");
  EXPECT_FALSE(site.OpenPage("{abc}"));
  EXPECT_EQ(site.PageName(), "Short");  // still bound, so it can be read
  EXPECT_TRUE(site.OpenPage(kP + ".webs"));
  EXPECT_EQ(site.PageName(), "Page P");
  // A well-formed id without a record also fails to open. Unlike the short id above, it leaves no
  // page bound, so PageName is empty afterwards.
  EXPECT_FALSE(site.OpenPage("{bbbbbbbb-2222-3333-4444-555555555555}"));
  EXPECT_FALSE(site.OpenPage("../" + kP));
  EXPECT_EQ(site.PageName(), "");
  // With no page bound, the setter must do nothing. The check below looks in the parent folder,
  // where the "../" name would have led.
  site.SetPageName("nothing is written");
  EXPECT_FALSE(fs::exists(data.path().parent_path() / (kP + ".webs")));
}

TEST_F(WebSiteXMLTest, ANewPageRecordHoldsItsFieldsInOrder) {
  const std::string id = site.NewPage("Table Page 3", "TABLE");
  ASSERT_TRUE(isPageId(id));
  // Compares the whole file, so both the order of the elements and the absence of others matter to
  // this test.
  EXPECT_EQ(TempFolder::read(data / (id + ".webs")),
            "<?xml version=\"1.0\"?><webpage><file>" + id +
                "</file><fromprogram>TZ</fromprogram><name>Table Page 3</name><type>TABLE</type></webpage>");
  EXPECT_TRUE(site.PageUploadNeeded());
  site.SetPageUploadNeeded(false);
  EXPECT_FALSE(site.PageUploadNeeded());
  EXPECT_EQ(site.PageFileDate().size(), 8u);
}

TEST_F(WebSiteXMLTest, AHiddenItemKeepsItsStateAndAMissingPageReadsAsDeleted) {
  writeRecord(kP, "Page P", "TABLE", "<menuname>P on menu</menuname>");
  writeRecord(kQ, "Page Q", "TABLE", "<menuname>Q on menu</menuname><onweb>N</onweb>");
  data.write("{cccccccc-2222-3333-4444-555555555555}.webs",
             "<webpage><file>{dddddddd-2222-3333-4444-555555555555}</file></webpage>");
  // Depth-first numbering makes P item 1, its child Q item 2, the page without a record item 3 and
  // the mismatched record item 4.
  data.write("websitestucture.xml",
             "<?xml version=\"1.0\"?><website><version>2.00</version><name>Club</name><menu>"
             "<page><file>" +
                 kP +
                 "</file><onmenu>Y</onmenu>"
                 "<page><file>" +
                 kQ +
                 "</file><onmenu>N</onmenu></page></page>"
                 "<page><file>{gone0000-2222-3333-4444-555555555555}</file><onmenu>Y</onmenu></page>"
                 "<page><file>{cccccccc-2222-3333-4444-555555555555}</file><onmenu>Y</onmenu></page>"
                 "</menu></website>");
  ASSERT_TRUE(site.OpenWebsiteFile());
  site.LoadMenu();
  ASSERT_EQ(site.menu().count(), 4);
  EXPECT_EQ(site.MenuMenuName(1), "P on menu");
  EXPECT_EQ(site.MenuFile(2), kQ);
  // Q is hidden in the menu through onmenu, which is separate from the onweb flag in its record.
  // Loading keeps the first at N, while the record's onweb goes from N to Y.
  EXPECT_FALSE(site.MenuOnMenu(2));
  EXPECT_EQ(site.MenuMenuName(3), "<<Page was deleted>>");
  EXPECT_EQ(site.MenuFile(3), "");
  EXPECT_EQ(site.MenuMenuName(4), "<<Page was deleted>>");  // its record names another page
  EXPECT_EQ(field(kQ, "onweb"), "Y");

  site.SaveWebSiteFile();
  shared::XMLClass structure;
  ASSERT_TRUE(structure.OpenFile(data / "websitestucture.xml"));
  EXPECT_EQ(structure.data("*/menu/page[1]/page[1]", "onmenu"), "N");
  EXPECT_EQ(structure.data("*/menu/page[2]", "file"), "");
  // An absent element and an empty one may both read as empty text, so the count proves that the
  // element is still written for a deleted page.
  EXPECT_EQ(structure.NumberOfNodes("*/menu/page[2]", "file"), 1);
  EXPECT_EQ(structure.data("*", "name"), "Club");
}

TEST_F(WebSiteXMLTest, SavingAnUnchangedMenuWritesNoRecordAndARenameReachesTheRecord) {
  writeRecord(kP, "Page P", "TABLE", "<menuname>P</menuname><onweb>Y</onweb>");
  writeRecord(kQ, "Page Q", "TABLE", "<menuname>Q</menuname><onweb>Y</onweb>");
  site.BlankWebSite("");
  site.NewMenuItem(0, SiteMenu::Place::Last, kP);
  site.NewMenuItem(1, SiteMenu::Place::Child, kQ);
  // Backdating by a day makes any later write visible in the file time. It comes after the items
  // are added, so only the save is measured.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  for (const std::string& id : {kP, kQ}) fs::last_write_time(data / (id + ".webs"), old);
  site.SaveWebSiteFile();
  for (const std::string& id : {kP, kQ}) EXPECT_EQ(fs::last_write_time(data / (id + ".webs")), old) << id;

  site.SetMenuMenuName(2, "Results");
  // Only item 2 was renamed, so Q's record is written and P's keeps its old date.
  site.SaveMenu();
  EXPECT_EQ(field(kQ, "menuname"), "Results");
  EXPECT_EQ(fs::last_write_time(data / (kP + ".webs")), old);
}

TEST_F(WebSiteXMLTest, DeletingAPageRemovesItsFilesInBothFoldersAndNothingElse) {
  writeRecord(kP, "Page P", "TABLE");
  writeRecord(kQ, "Page Q", "TABLE");
  for (const char* name : {".ssp", "_img1.png", ".ssb"}) data.write(kP + name, "x");
  data.write("website/" + kP + ".htm", "x");
  data.write("website/" + kQ + ".htm", "x");
  // A folder whose name starts with the page id has to survive, since only files are removed.
  fs::create_directories(data / (kP + "_Images"));
  ASSERT_TRUE(site.OpenPage(kQ));
  ASSERT_TRUE(site.DeletePage(kP));
  for (const char* name : {".webs", ".ssp", "_img1.png", ".ssb"}) EXPECT_FALSE(fs::exists(data / (kP + name))) << name;
  EXPECT_FALSE(fs::exists(data / "website" / (kP + ".htm")));
  EXPECT_TRUE(fs::exists(data / (kQ + ".webs")));
  EXPECT_TRUE(fs::exists(data / "website" / (kQ + ".htm")));
  EXPECT_TRUE(fs::is_directory(data / (kP + "_Images")));
  // Q was open before P was deleted, and it has to be the open page still.
  EXPECT_EQ(site.PageName(), "Page Q");
}

TEST_F(WebSiteXMLTest, TheDeletedPagesOwnTypeDecidesWhetherItIsAProgramPage) {
  // The type is in lower case, so the refusal must not depend on case.
  writeRecord(std::string(kForumPageId), "Community Forum", "program");
  writeRecord(kP, "Page P", "TABLE");
  // The open page is a TABLE and the one to delete is a program page. Judging by the open page
  // would wrongly allow the deletion; the second half swaps the roles to catch the opposite
  // mistake.
  ASSERT_TRUE(site.OpenPage(kP));
  EXPECT_FALSE(site.DeletePage(kForumPageId));
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].text, "You cannot delete a 'PROGRAM' page.");
  EXPECT_EQ(prompter.messages[0].title, "Cannot delete");
  EXPECT_TRUE(fs::exists(data / (std::string(kForumPageId) + ".webs")));

  ASSERT_TRUE(site.OpenPage(kForumPageId));
  EXPECT_TRUE(site.DeletePage(kP));
  EXPECT_FALSE(fs::exists(data / (kP + ".webs")));
}

TEST_F(WebSiteXMLTest, NamesThatAreNoPageIdDeleteNothing) {
  writeRecord(kP, "Page P", "TABLE");
  data.write("website/" + kP + ".htm", "x");
  data.write("website/index.html", "x");
  fs::create_directories(data.path().parent_path() / "outside");
  // Seven characters, thirty letters and a closing brace make 38, so a check of length and outer
  // braces alone would let this path through.
  const std::string escaping = "{../../" + std::string(30, 'a') + "}";
  ASSERT_EQ(escaping.size(), 38u);
  // The last two lack one brace each: the first is 37 characters long, the second has the full 38
  // but no opening brace.
  for (const std::string& id : {std::string(), std::string("*"), escaping, kP.substr(0, 37), kP.substr(1) + "}"}) {
    EXPECT_FALSE(site.DeletePage(id)) << id;
  }
  // The placeholder of a menu item whose page is gone: a record with an empty file.
  data.write("MissingMenuPage.webs", "<webpage><file></file><name>Missing</name></webpage>");
  site.BlankWebSite("");
  site.menu().add(0, SiteMenu::Place::Last, SiteMenu::Item{"<<Page was deleted>>", "", true, {}});
  EXPECT_FALSE(site.OpenPage("MissingMenuPage"));
  // The item has an empty page id, so only the menu entry goes. The placeholder record must stay
  // byte for byte as it was.
  site.DeleteMenuItem(1);
  EXPECT_TRUE(site.menu().empty());
  EXPECT_EQ(data.read(data / "MissingMenuPage.webs"), "<webpage><file></file><name>Missing</name></webpage>");
  // Exactly two files were put here, so any other count means that a bad id matched something.
  EXPECT_EQ(std::distance(fs::directory_iterator(data / "website"), fs::directory_iterator()), 2);
  EXPECT_TRUE(fs::exists(data / (kP + ".webs")));
}

TEST_F(WebSiteXMLTest, RemovingAMenuItemTakesItsPageOffTheWebAndDeletesAListPage) {
  const std::string list = "{bbbbbbbb-2222-3333-4444-555555555555}";
  writeRecord(kP, "Page P", "TABLE", "<onweb>Y</onweb>");
  writeRecord(list, "Menu List Page", "LIST", "<onweb>Y</onweb>");
  writeRecord(kQ, "Page Q", "TABLE", "<onweb>Y</onweb>");
  data.write("website/" + kP + ".htm", "x");
  site.BlankWebSite("");
  site.NewMenuItem(0, SiteMenu::Place::Last, kP);
  site.NewMenuItem(0, SiteMenu::Place::Last, list);
  // The menu is now P as item 1, the list page as item 2 and Q below it as item 3.
  site.NewMenuItem(2, SiteMenu::Place::Child, kQ);

  ASSERT_TRUE(site.OpenPage(kP));
  // Removing P moves the list page up to item 1, which is why the same number is used again
  // further down.
  site.DeleteMenuItem(1);
  EXPECT_EQ(field(kP, "onweb"), "N");
  EXPECT_FALSE(fs::exists(data / "website" / (kP + ".htm")));
  EXPECT_EQ(field(list, "onweb"), "Y");

  ASSERT_TRUE(site.OpenPage(list));
  site.DeleteMenuItem(1);
  EXPECT_TRUE(site.menu().empty());
  EXPECT_FALSE(fs::exists(data / (list + ".webs")));
  EXPECT_EQ(field(kQ, "onweb"), "Y");  // the sub-items' pages keep their records and flags
}

TEST_F(WebSiteXMLTest, ADamagedStructureFileIsKeptAsideBeforeANewOneIsStarted) {
  // The tags are never closed, so the file cannot be parsed and counts as damaged.
  data.write("websitestucture.xml", "<website><menu>");
  ASSERT_TRUE(site.OpenWebsiteFile());
  EXPECT_EQ(site.WebsiteName(), "My Website");
  ASSERT_EQ(prompter.messages.size(), 1u);
  int kept = 0;
  for (const auto& entry : fs::directory_iterator(data.path()))
    if (entry.path().filename().string().starts_with("websitestucture.xml.damaged-")) {
      ++kept;
      EXPECT_EQ(TempFolder::read(entry.path()), "<website><menu>");
    }
  EXPECT_EQ(kept, 1);
}

}  // namespace kr::designer
