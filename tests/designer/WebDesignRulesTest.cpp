/*
 * Checks the rules that turn stored page records, menu state and the page type file into what the
 * designer shows. Page list tests write small .webs records to a temporary data folder and read
 * them back through WebSiteXML and listPages. The menu tests pass plain values and compare
 * captions and flags, and the page type tests read the shipped template file. Counters returned by
 * listPages feed nextPageName, which links the listing to the names given to new pages.
 */
#include <gtest/gtest.h>

#include "designer/store/WebSiteXML.h"
#include "designer/window/DesignerMenus.h"
#include "designer/window/NewPageTypes.h"
#include "designer/window/PageList.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::designer {

namespace fs = std::filesystem;
using testing::TempFolder;

namespace {

// Builds a page id of 38 characters: a brace, the letter eight times and a fixed tail of 29.
// Different letters therefore give different ids of the same form.
std::string id(char letter) { return "{" + std::string(8, letter) + "-2222-3333-4444-555555555555}"; }

class PageListTest : public ::testing::Test {
 protected:
  PageListTest() { site.SetDataPath(data.path()); }
  // The file name and the id inside the record are separate arguments, so a test can make them
  // disagree. Extra goes in as raw XML after the type element.
  void record(const std::string& file, const std::string& pageId, const std::string& name, const std::string& type,
              const std::string& extra = "") {
    data.write(file + ".webs", "<?xml version=\"1.0\"?><webpage><file>" + pageId + "</file><name>" + name +
                                   "</name><type>" + type + "</type>" + extra + "</webpage>");
  }

  TempFolder data;
  platform::ScriptedPrompter prompter;
  // Declared after the prompter it refers to, so it is destroyed first and never outlives it.
  platform::ScriptedPrompter::Scope scope{prompter};
  WebSiteXML site;
};

}  // namespace

TEST_F(PageListTest, ListsEachPageUnderItsCategoryAndCountsLISTPagesUnlisted) {
  record(id('a'), id('a'), "Results", "TABLE", "<menuname>Scores</menuname>");
  record(id('b'), id('b'), "Fees", "TABLE", "<onweb>N</onweb>");
  record(id('c'), id('c'), "Links", "LIST");
  record(id('d'), id('d'), "Notes", "TEXT");
  record(id('e'), id('f'), "Copy of another page", "TABLE");  // its file names another page

  const PageListing listing = listPages(site);
  // Five records give three rows: the LIST page is counted but not listed, and the record whose id
  // differs from its file name is neither listed nor counted. That is why the Table counter below
  // is 2 and not 3.
  ASSERT_EQ(listing.pages.size(), 3u);
  EXPECT_EQ(listing.pages[0].text(), "Results (Scores)");
  // A page with onweb set to N stays in the list and is only marked as unpublished.
  EXPECT_FALSE(listing.pages[1].published);
  EXPECT_EQ(pageCategory(listing.pages[2].type), "SPREADSHEET");
  EXPECT_EQ(listing.counters[static_cast<int>(PageCounter::Table)], 2);
  EXPECT_EQ(listing.counters[static_cast<int>(PageCounter::List)], 1);
  EXPECT_EQ(listing.counters[static_cast<int>(PageCounter::Spreadsheet)], 1);
  EXPECT_TRUE(listing.unreadable.empty());

  // nextPageName advances the counter it uses, so it gets a copy that can change. Table starts at
  // 2, giving page 3 and then page 4, while the untouched HTML counter gives 1.
  auto counters = listing.counters;
  EXPECT_EQ(nextPageName(*newPageKind("13"), counters), "Table Page 3");
  EXPECT_EQ(nextPageName(*newPageKind("13"), counters), "Table Page 4");
  EXPECT_EQ(nextPageName(*newPageKind("40"), counters), "HTML (Webpage) 1");
  // Ids without a page kind give a null pointer, so a caller has to test the result before
  // dereferencing it. The shipped type file does contain 100, so being listed there does not
  // guarantee a kind.
  EXPECT_EQ(newPageKind("100"), nullptr);
  EXPECT_EQ(newPageKind("cancel"), nullptr);
}

TEST_F(PageListTest, AnUnreadableRecordIsReportedAndLeftAsItIs) {
  record(id('a'), id('a'), "Results", "TABLE");
  // The text breaks off inside a closing tag, so it cannot be parsed as XML.
  const std::string damaged = "<?xml version=\"1.0\"?><webpage><file>" + id('b') + "</fi";
  data.write(id('b') + ".webs", damaged);

  const PageListing listing = listPages(site);
  EXPECT_EQ(listing.pages.size(), 1u);
  ASSERT_EQ(listing.unreadable.size(), 1u);
  EXPECT_EQ(listing.unreadable[0].filename(), id('b') + ".webs");
  // Listing must not repair or rewrite a damaged record: its bytes have to be the same afterwards.
  EXPECT_EQ(TempFolder::read(data / (id('b') + ".webs")), damaged);
}

TEST(PageCategories, UnknownTypesStandUnderDocuments) {
  // The lower-case "text" shows that matching ignores case. Unknown and empty types both fall back
  // to DOCUMENT.
  const std::pair<std::string, std::string> cases[] = {{"ANNOUNCEMENT", "ANNOUNCEMENT"}, {"text", "SPREADSHEET"},
                                                       {"REPORT/VIEW", "REPORT/VIEW"},   {"PROGRAM", "PROGRAM"},
                                                       {"SOMETHING", "DOCUMENT"},        {"", "DOCUMENT"}};
  for (const auto& [type, category] : cases) EXPECT_EQ(pageCategory(type), category) << type;
}

TEST(DesignerMenus, PageMenuNamesThePageItActsOn) {
  // With false as the first argument the row is a category heading, so its text stays out of the
  // captions and the page commands are disabled.
  const PageMenuState category = pageMenuState(false, "Table   ", true);
  EXPECT_EQ(category.rename.caption, "Rename page");
  EXPECT_FALSE(category.rename.enabled);
  EXPECT_FALSE(category.publish.enabled);

  const PageMenuState page = pageMenuState(true, "Announcements Page 1 (News)", false);
  // Captions keep the first 12 characters of the page text and add dots when something was cut:
  // "Announcements Page 1 (News)" becomes "Announcement...". "Short" fits and gets no dots.
  EXPECT_EQ(page.rename.caption, "Rename page - Announcement...");
  EXPECT_EQ(page.remove.caption, "Delete page - Announcement...");
  EXPECT_EQ(page.publish.caption, "Don't publish page to website");
  EXPECT_TRUE(page.publish.checked);
  EXPECT_EQ(pageMenuState(true, "Short", true).rename.caption, "Rename page - Short");
}

TEST(DesignerMenus, MenuMenuFollowsTheSelectedItem) {
  struct Case {
    MenuMenuContext context;
    bool showEnabled, hideEnabled, hideChecked, renameEnabled, deleteLogoEnabled;
  };
  const Case cases[] = {
      {{"Home", "Home", true, true, false}, true, false, false, true, false},
      {{"Fees", "Club\\Fees", false, false, true}, true, true, true, true, true},
      {{"Forum", "Forum}~)", false, true, false}, false, false, false, true, false},
      {{"<<Page was deleted>>", "<<Page was deleted>>", false, true, false}, true, true, false, false, false},
  };
  // Show and hide act as a pair whose check marks are always opposite, even where both are
  // disabled, as for the Forum row. The deleted-page row can still be shown or hidden but not
  // renamed.
  for (const Case& c : cases) {
    const MenuMenuState state = menuMenuState(c.context);
    EXPECT_EQ(state.show.enabled, c.showEnabled) << c.context.itemText;
    EXPECT_EQ(state.hide.enabled, c.hideEnabled) << c.context.itemText;
    EXPECT_EQ(state.hide.checked, c.hideChecked) << c.context.itemText;
    EXPECT_EQ(state.show.checked, !c.hideChecked) << c.context.itemText;
    EXPECT_EQ(state.rename.enabled, c.renameEnabled) << c.context.itemText;
    EXPECT_EQ(state.deleteLogo.enabled, c.deleteLogoEnabled) << c.context.itemText;
  }
  EXPECT_EQ(menuMenuState({"Announcements Page", ""}).remove.caption, "&Remove menu item (Delete) - Announcement...");
}

TEST(DesignerMenus, QuestionsNameTheItem) {
  EXPECT_EQ(removeMenuItemQuestion("Club", 2),
            "Click YES to remove this menu item [Club] and the 2 items under this menu item.");
  // With no sub-items the second half of the sentence is dropped, and so is the closing full stop.
  EXPECT_EQ(removeMenuItemQuestion("Club", 0), "Click YES to remove this menu item [Club]");
  EXPECT_EQ(insertInsideQuestion("List Page"),
            "Click YES to insert this item inside menu item (List Page).\r\n\r\n"
            "Click NO to insert this item at the same level as (List Page).");
}

TEST(NewPageTypes, TheShippedFileOffersEveryTypeTheDesignerActsOn) {
  const auto types = readNewPageTypes(fs::path(KR_SOURCE_DIR) / "src/designer/templates" / kNewPageTypesFile);
  ASSERT_TRUE(types);
  std::vector<std::string> ids;
  for (const NewPageType& type : *types) {
    ids.push_back(type.id);
    EXPECT_FALSE(type.description.empty()) << type.id;
  }
  // The comparison includes order, so moving an entry in the shipped file fails this test just as
  // adding or removing one does.
  EXPECT_EQ(ids, (std::vector<std::string>{"1", "10", "11", "12", "13", "20", "30", "40", "100", "110"}));

  std::vector<std::string> onMenu, newPage;
  // The second argument picks the place where the types are offered. Place 0 leaves out 100 and
  // 110; place 1 leaves out 10 as well.
  for (const NewPageType& type : offeredPageTypes(*types, 0)) onMenu.push_back(type.id);
  for (const NewPageType& type : offeredPageTypes(*types, 1)) newPage.push_back(type.id);
  EXPECT_EQ(onMenu, (std::vector<std::string>{"1", "10", "11", "12", "13", "20", "30", "40"}));
  EXPECT_EQ(newPage, (std::vector<std::string>{"1", "11", "12", "13", "20", "30", "40"}));
}

TEST(NewPageTypes, ColoursReadAsTheyAreWritten) {
  // Hexadecimal takes &H in either case and an optional closing ampersand; other digits are read
  // as decimal, so 12648447 equals 0xC0FFFF. Text that is no number falls back to 0xFFFFFF.
  const std::pair<std::string, std::uint32_t> cases[] = {
      {"&HC0FFFF", 0xC0FFFF}, {"&h00d7ff&", 0x00D7FF}, {"12648447", 12648447}, {"red", 0xFFFFFF}, {"", 0xFFFFFF}};
  for (const auto& [text, colour] : cases) EXPECT_EQ(oleColorFromText(text), colour) << text;
  TempFolder folder;
  // The folder is empty, so a missing type file has to give an empty result instead of an empty
  // list.
  EXPECT_FALSE(readNewPageTypes(folder / "WebNewPage.xml"));
}

}  // namespace kr::designer
