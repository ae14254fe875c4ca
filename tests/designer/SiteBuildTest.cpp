/*
 * Builds single pages and whole sites in temporary folders and inspects the files that come out.
 * The sheet and document tests call the page functions directly on parts they wrote to the data
 * folder. The site tests go through SiteBuilder, which drives TestHost; the host passes each page
 * on to the action for its type, using the same site and grid as the test. Those tests add their
 * pages and save the site file before they build, then read the menu, index and page files from
 * the website folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "designer/pages/DocumentPage.h"
#include "designer/pages/GridPageActions.h"
#include "designer/pages/PageGridLooks.h"
#include "designer/pages/SheetPage.h"
#include "designer/site/SiteBuild.h"
#include "designer/store/SiteFolders.h"
#include "designer/store/WebSiteXML.h"
#include "platform/grid/GridFile.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::designer {

namespace fs = std::filesystem;
using platform::CellStyle;
using platform::GridModel;
using platform::GridRange;
using testing::TempFolder;

namespace {

// The page id is also the stem of all the page's files, so a part, a picture or the built page is
// named by adding a suffix to it.
const std::string kPage = "{11111111-2222-3333-4444-555555555555}";

// Binary mode keeps "\r\n" exactly as given on every platform. The stream is a temporary, so the
// file is closed and complete when the statement ends. A missing folder raises no error here; the
// text is just not written.
void writeFile(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

// Lists one level only, with subfolders included by name. A set makes the result independent of
// the directory order.
std::set<std::string> filesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// Makes two columns and one row: plain text, then the same text in bold. The two looks give the
// built page more than one style to write.
GridModel sheet(const std::string& text) {
  GridModel grid(2, 1);
  grid.SetDisplayColHeaders(false);
  grid.SetDisplayRowHeaders(false);
  grid.SetText(1, 1, text);
  grid.applyStyle(GridRange::cell(2, 1), [](CellStyle& s) { s.font.bold = true; });
  grid.SetText(2, 1, text + " bold");
  return grid;
}

// Puts the pictures to the right of the two text cells, from column 3 on. A count of 2 gives four
// columns with pictures in columns 3 and 4.
GridModel pictureSheet(const fs::path& picture, int count) {
  GridModel grid = sheet("pictures");
  grid.SetMaxCols(count + 2);
  for (int i = 0; i < count; ++i)
    grid.applyStyle(GridRange::cell(3 + i, 1), [&](CellStyle& s) {
      s.type = platform::CellType::Picture;
      // The cell holds the path and not the picture, so the file must still exist when the page is
      // built.
      s.picture = picture.string();
    });
  return grid;
}

// Gives each test its own data and website folders. A test saves the parts it wants, builds the
// page and reads it back with built().
class SheetPageTest : public ::testing::Test {
 protected:
  void SetUp() override { folders = siteFoldersOfDataFolder(folder / "VNData"); }
  void part(const std::string& extension, const GridModel& grid) {
    // A failed ASSERT leaves only this helper, not the calling test, which then runs on without
    // the part.
    ASSERT_TRUE(platform::saveGridFile(grid, folders.data / (kPage + extension)).ok);
  }
  std::string built() { return TempFolder::read(folders.website / (kPage + ".htm")); }
  TempFolder folder;
  SiteFolders folders;
};

}  // namespace

TEST_F(SheetPageTest, ATextBodyKeepsItsBlanksAndLineBreaks) {
  writeFile(folders.data / (kPage + ".txt"), "a  b\r\nc");
  const SheetPageBuild result = buildSheetPage(folders, kPage, SheetBody::Text, "Notes");
  EXPECT_TRUE(result.bodyBuilt);
  EXPECT_TRUE(result.written);
  // Compares the whole page, so anything added around the text shows up. The two blanks and the
  // "\r\n" must arrive unchanged, which is why the body sits in a PRE element.
  EXPECT_EQ(built(),
            "<meta charset=\"utf-8\"><style type=\"text/css\">@import url(../css/stylesheet.css);</style><PRE><font "
            "style=\"font-size: "
            "10pt\">a  b\r\nc</FONT></PRE>");
  // The text is shown as typed: markup characters in it are escaped and do not become tags.
  EXPECT_EQ(services::textBodyHtml("x<b>&y"), "<PRE><font style=\"font-size: 10pt\">x&lt;b&gt;&amp;y</FONT></PRE>");
}

TEST_F(SheetPageTest, HeaderTitleAndFooterAreFullWidthTheBodyAsItIs) {
  part(".ssh", sheet("Header"));
  part(".ssb", sheet("Body"));
  part(".ssf", sheet("Footer"));
  const SheetPageBuild result = buildSheetPage(folders, kPage, SheetBody::Grid, "Results");
  EXPECT_TRUE(result.bodyBuilt);
  const std::string page = built();
  std::smatch match;
  const std::regex table("<TABLE[^>]*>", std::regex::icase);
  std::vector<std::string> tables;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), table); it != std::sregex_iterator(); ++it)
    tables.push_back(it->str());
  // Must be an ASSERT, as the lines below index three tables. They come in page order: header,
  // body, footer.
  ASSERT_EQ(tables.size(), 3u);
  EXPECT_TRUE(tables[0].starts_with("<TABLE WIDTH=\"100%\"")) << tables[0];
  // The body keeps the width of its own columns; only the parts around it are stretched to the
  // page.
  EXPECT_EQ(tables[1].find("100%"), std::string::npos) << tables[1];
  EXPECT_TRUE(tables[2].starts_with("<TABLE WIDTH=\"100%\"")) << tables[2];
  EXPECT_TRUE(
      page.starts_with("<meta charset=\"utf-8\"><style type=\"text/css\">@import url(../css/stylesheet.css);</style>"));
  EXPECT_EQ(page.find("\r\n"), std::string::npos);
  // The finished page belongs in the website folder alone, and the data folder keeps just its
  // sources.
  EXPECT_FALSE(fs::exists(folders.data / (kPage + ".htm")));

  // Every style class is defined once on the page.
  const std::regex rule("\\.([a-z]+)\\s*\\{");
  // A multiset keeps repeats, so a class defined by two parts counts 2 and fails below. A plain
  // set would hide that.
  std::multiset<std::string> classes;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), rule); it != std::sregex_iterator(); ++it)
    classes.insert((*it)[1].str());
  // Keeps the loop below from passing on a page in which no rule was found.
  EXPECT_GE(classes.size(), 3u);
  for (const std::string& name : classes) EXPECT_EQ(classes.count(name), 1u) << name;
}

TEST_F(SheetPageTest, PicturesOfAllPartsLandBesideThePageAndOldOnesGo) {
  TempFolder album;
  const fs::path picture = album.write("logo.jpg", "JPEG");
  // Picture numbers run on from part to part. One picture in the header takes 01 and the two in
  // the body take 02 and 03, so no part overwrites another's files.
  part(".ssh", pictureSheet(picture, 1));
  part(".ssb", pictureSheet(picture, 2));
  buildSheetPage(folders, kPage, SheetBody::Grid, "Results");
  const std::set<std::string> first = filesIn(folders.website);
  EXPECT_TRUE(first.contains(kPage + "01.jpg"));
  EXPECT_TRUE(first.contains(kPage + "02.jpg"));
  EXPECT_TRUE(first.contains(kPage + "03.jpg"));
  EXPECT_NE(built().find(kPage + "03.jpg"), std::string::npos);

  // Saves a body without pictures over the old one. The next build must drop 02 and 03, while the
  // header's 01 is written again.
  part(".ssb", sheet("no pictures"));
  buildSheetPage(folders, kPage, SheetBody::Grid, "Results");
  const std::set<std::string> second = filesIn(folders.website);
  EXPECT_TRUE(second.contains(kPage + "01.jpg"));
  EXPECT_FALSE(second.contains(kPage + "02.jpg"));
  EXPECT_FALSE(second.contains(kPage + "03.jpg"));
  // The pictures are copied to the website folder without passing through the data folder.
  for (const std::string& name : filesIn(folders.data)) EXPECT_FALSE(name.ends_with(".jpg")) << name;
}

TEST_F(SheetPageTest, APageWithoutBodyKeepsItsOtherParts) {
  part(".ssh", sheet("Header"));
  part(".sst", sheet("Title"));
  part(".ssf", sheet("Footer"));
  // No ".ssb" part was saved, so the result separates the two outcomes: no body was built, yet the
  // page was written with the parts there are.
  const SheetPageBuild result = buildSheetPage(folders, kPage, SheetBody::Grid, "Results");
  EXPECT_FALSE(result.bodyBuilt);
  EXPECT_TRUE(result.written);
  for (const char* text : {"Header", "Title", "Footer"}) EXPECT_NE(built().find(text), std::string::npos) << text;
}

TEST_F(SheetPageTest, ATextPageThatCouldNotBeWrittenStaysToBeBuilt) {
  WebSiteXML site;
  site.SetDataPath(folders.data);
  const std::string id = site.NewPage("Notes", "TEXT");
  ASSERT_TRUE(site.OpenPage(id));
  writeFile(folders.data / (id + ".txt"), "text");
  // A folder with the page's own name blocks the write, since a file cannot be created over it.
  fs::create_directories(folders.website / (id + ".htm"));
  // Returns true although nothing reached the disk, so the return value does not tell whether the
  // page was written. The upload flag does: it stays set, and the page is built again next time.
  EXPECT_TRUE(buildSheetPageOfRecord(site, id, SheetBody::Text));
  EXPECT_TRUE(site.PageUploadNeeded());
  // Works with plain remove because the blocking folder is empty. The same call now writes the
  // page and clears the flag.
  fs::remove(folders.website / (id + ".htm"));
  EXPECT_TRUE(buildSheetPageOfRecord(site, id, SheetBody::Text));
  EXPECT_FALSE(site.PageUploadNeeded());
}

TEST(DocumentPage, PicturesMoveBesideThePageAndTheFolderGoes) {
  TempFolder folder;
  const SiteFolders folders = siteFoldersOfDataFolder(folder / "VNData");
  writeFile(folders.website / (kPage + "9.png"), "old");
  writeFile(folders.website / (kPage + "1.jpg"), "old jpg");
  // Clears a picture left by an earlier build, the png, but leaves the jpg, which the finish step
  // below then replaces.
  prepareDocumentBuild(folders, kPage);
  EXPECT_FALSE(fs::exists(folders.website / (kPage + "9.png")));
  EXPECT_TRUE(fs::exists(folders.website / (kPage + "1.jpg")));

  // Sets up what a document export leaves: the page, and a folder named after it that holds its
  // pictures.
  const fs::path images = folders.website / (kPage + "_Images");
  fs::create_directories(images);
  writeFile(images / (kPage + "1.jpg"), "new jpg");
  writeFile(folders.website / (kPage + ".htm"),
            "<base href=\"file:///x/\"><img SRC=\"" + kPage + "_Images/" + kPage + "1.jpg\">");
  // Moves the picture over the old one of the same name, deletes the folder, and rewrites the page
  // so that its reference has no folder and the base address is gone.
  EXPECT_TRUE(finishDocumentBuild(folders, kPage));
  EXPECT_FALSE(fs::exists(images));
  EXPECT_EQ(TempFolder::read(folders.website / (kPage + "1.jpg")), "new jpg");
  EXPECT_EQ(TempFolder::read(folders.website / (kPage + ".htm")), "<img SRC=\"" + kPage + "1.jpg\">");

  fs::remove(folders.website / (kPage + "1.jpg"));
  // Finishing again with no picture folder also succeeds and leaves the page in place.
  EXPECT_TRUE(finishDocumentBuild(folders, kPage));
  EXPECT_EQ(filesIn(folders.website), std::set<std::string>{kPage + ".htm"});
}

TEST(DocumentPage, AnHtmlPageCopiesItsPageAndPictures) {
  TempFolder folder;
  const SiteFolders folders = siteFoldersOfDataFolder(folder / "VNData");
  // The suffixes mix files that must be copied with ones that must not. The sources ".webs" and
  // ".txt" stay behind, and so does the other page's file written below.
  for (const char* suffix : {".htm", "0001.jpg", "0001.GIF", "0002.png", ".webs", ".txt"})
    writeFile(folders.data / (kPage + suffix), suffix);
  writeFile(folders.data / "{other}.htm", "other");
  // Four files: the page and three pictures. ".GIF" is matched in spite of its capitals and keeps
  // them in the copy.
  EXPECT_EQ(copyHtmlPageFiles(folders, kPage), 4);
  EXPECT_EQ(filesIn(folders.website),
            (std::set<std::string>{kPage + ".htm", kPage + "0001.jpg", kPage + "0001.GIF", kPage + "0002.png"}));
}

namespace {

// The designer window as the site build sees it: pages are shown in the page grid and built
// by their actions; every call is recorded.
class TestHost : public SiteBuildHost {
 public:
  TestHost(WebSiteXML& site, GridPageActions& actions) : site_(site), actions_(actions) {}
  std::string onShow;
  bool enabled = true;
  // Starts true and turns false for good once events are processed while the window is enabled. It
  // also stays true if events are never processed.
  bool disabledDuringLoop = true;
  bool hasLogo = false;
  std::vector<std::string> built;
  std::vector<std::string> statuses;
  // Stays empty unless the builder asks for the browser, which is how a test tells that nothing
  // was opened.
  std::optional<fs::path> opened;

  std::string pageOnShow() override { return onShow; }
  void saveCurrentPage() override {}
  void setWindowEnabled(bool on) override { enabled = on; }
  void progress(long, long, const std::string&) override {}
  void showPage(std::string_view pageId, long menuItem, bool) override {
    // Set before the page is opened, so an id that cannot be opened still counts as the page on
    // show.
    onShow = pageId;
    if (!site_.OpenPage(pageId)) return;
    run(site_.PageType(), 0, pageId, menuItem);
  }
  void status(const std::string& text) override { statuses.push_back(text); }
  PageLink buildShownPage(std::string_view type, std::string_view pageId, long menuItem) override {
    // Records the builds in order. Pages that are merely shown are left out, as showPage calls run
    // directly with action 0.
    built.emplace_back(pageId);
    return run(type, 2, pageId, menuItem);
  }
  void processEvents() override { disabledDuringLoop = disabledDuringLoop && !enabled; }
  // Reports the same tall size for any picture, so the logo must be scaled down from 100 by 500.
  std::optional<LogoSize> pictureSize(const fs::path&) override { return LogoSize{100, 500}; }
  // Copies nothing and only answers whether there is a logo.
  bool copyWebsiteLogo() override { return hasLogo; }
  void hideTipBox() override {}
  void openInBrowser(const fs::path& file) override { opened = file; }

 private:
  // Chooses the page's action by its type, as the window would. Action 0 shows a page and action 2
  // builds it; TEXT and HTML pages do something only for action 2.
  PageLink run(std::string_view type, int action, std::string_view id, long menuItem) {
    if (type == "ANNOUNCEMENT")
      actions_.AnnouncementPageAction(action, id);
    else if (type == "TABLE")
      actions_.TablePageAction(action, id);
    else if (type == "LIST")
      actions_.ListPageAction(action, id, menuItem);
    else if (type == "LINK")
      return actions_.LinkPageAction(action, id);
    else if (type == "TEXT" && action == 2)
      buildSheetPageOfRecord(site_, id, SheetBody::Text);
    else if (type == "HTML" && action == 2)
      copyHtmlPageFiles(siteFoldersOfDataFolder(site_.DataPath()), id);
    // Only a LINK page yields a target of its own. The empty link stands for an ordinary page, and
    // also for a type not named above.
    return {};
  }
  WebSiteXML& site_;
  GridPageActions& actions_;
};

class SiteBuildTest : public ::testing::Test {
 protected:
  // Copies the shipped templates into the data folder, so the pages are built from the real ones.
  // The folder has to exist first, as copy_file does not create it.
  void SetUp() override {
    const fs::path templates = fs::path(KR_SOURCE_DIR) / "src/designer/templates";
    fs::create_directories(folder / "VNData/templates");
    for (const auto& entry : fs::directory_iterator(templates))
      fs::copy_file(entry.path(), folder / "VNData/templates" / entry.path().filename());
    site.SetDataPath(folder / "VNData");
    site.BlankWebSite("");
    site.SetWebsiteName("Pine Club");
  }
  // A page on the menu; `parent` 0 puts it on the top level.
  std::string addPage(const std::string& name, const std::string& type, long parent = 0) {
    const std::string id = site.NewPage(name, type);
    // A parent is given by its menu number, and the new item becomes its sub-item.
    site.NewMenuItem(parent, parent ? SiteMenu::Place::Child : SiteMenu::Place::Last, id);
    return id;
  }
  std::string website(const std::string& name) { return TempFolder::read(site.websiteFolder() / name); }

  // The order of these members matters. Each is initialised from ones above it: actions from grid
  // and site, host from actions, builder from host. They are destroyed in reverse, so no reference
  // outlives its object.
  TempFolder folder;
  WebSiteXML site;
  GridModel grid;
  GridPageActions actions{grid, site};
  TestHost host{site, actions};
  SiteBuilder builder{site, host};
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
};

}  // namespace

TEST_F(SiteBuildTest, EveryMenuLinkOfABuiltSiteResolvesToAFile) {
  const std::string home = addPage("News", "ANNOUNCEMENT");
  const std::string table = addPage("Results", "TABLE");
  const std::string list = addPage("Flights", "LIST");
  // Relies on the item just added being the selected one. Its number is needed at once as the
  // parent of "Flight A".
  const long listItem = site.menu().selected();
  const std::string sub = addPage("Flight A", "TABLE", listItem);
  const std::string link = addPage("Club", "LINK");
  const std::string text = addPage("Notes", "TEXT");
  writeFile(site.DataPath() / (text + ".txt"), "a  b");
  const std::string html = addPage("Map", "HTML");
  writeFile(site.DataPath() / (html + ".htm"), "<p>map</p>");
  site.SaveWebSiteFile();
  site.OpenPage(link);
  // The page must be in the grid before its link can be set there; action 1 then stores the grid's
  // link with the page.
  actions.LinkPageAction(0, link);
  // A link to a page of this site is the page id followed directly by its name, so this one leads
  // to the results table.
  setLinkPageLink(grid, table + "Results");
  actions.LinkPageAction(1, link);

  host.onShow = table;
  ASSERT_TRUE(builder.BuildSite(BuildMode::Preview, true));
  EXPECT_TRUE(host.disabledDuringLoop);
  EXPECT_TRUE(host.enabled);
  ASSERT_TRUE(host.opened);
  EXPECT_EQ(*host.opened, site.websiteFolder() / "index.html");
  // The preview starts on the page that was on show when the build began, here the table and not
  // the first menu item.
  EXPECT_NE(website("index.html").find("src=\"" + table + ".htm\""), std::string::npos);

  const std::string menu = website("menu.htm");
  // The optional blank matters: plain menu lines write href="..., while the lines of link pages
  // write href= "...
  const std::regex href("href= ?\"([^\"]+)\"");
  std::set<std::string> targets;
  for (auto it = std::sregex_iterator(menu.begin(), menu.end(), href); it != std::sregex_iterator(); ++it)
    targets.insert((*it)[1].str());
  // The link page is not in this list because its menu line leads straight to the table. Its own
  // file is still written, as checked below.
  for (const std::string& id : {home, table, list, text, html}) EXPECT_TRUE(targets.contains(id + ".htm")) << id;
  EXPECT_NE(menu.find("target=main href= \"" + table + ".htm\""), std::string::npos);
  EXPECT_TRUE(fs::exists(site.websiteFolder() / (link + ".htm")));
  for (const std::string& target : targets) EXPECT_TRUE(fs::exists(site.websiteFolder() / target)) << target;
  // The sub-item is reached through the list page, which must name its file.
  EXPECT_NE(website(list + ".htm").find(sub + ".htm"), std::string::npos);
  EXPECT_TRUE(fs::exists(site.websiteFolder() / (sub + ".htm")));
  EXPECT_NE(menu.find("Pine Club"), std::string::npos);
}

TEST_F(SiteBuildTest, EveryPageDeclaresItsEncodingAndMenuTextsArePlainText) {
  addPage("Home & <News>", "ANNOUNCEMENT");
  addPage("Results", "TABLE");
  addPage("Flights", "LIST");
  const std::string link = addPage("Club", "LINK");
  const std::string text = addPage("Jos\xC3\xA9's notes", "TEXT");
  writeFile(site.DataPath() / (text + ".txt"), "Jos\xC3\xA9");
  site.SetWebsiteName("Pine & Oak");
  site.SaveWebSiteFile();
  site.OpenPage(link);
  actions.LinkPageAction(0, link);
  setLinkPageLink(grid, "http://club.example");
  actions.LinkPageAction(1, link);
  ASSERT_TRUE(builder.BuildSite(BuildMode::Preview, true));

  int pages = 0;
  for (const auto& entry : fs::directory_iterator(site.websiteFolder())) {
    const std::string extension = entry.path().extension().string();
    if (extension != ".htm" && extension != ".html") continue;
    ++pages;
    // Browsers look for the encoding in the first 1024 bytes only, so a later declaration would
    // not count.
    const std::string head = TempFolder::read(entry.path()).substr(0, 1024);
    EXPECT_TRUE(std::regex_search(head, std::regex("charset=\"?utf-8", std::regex::icase))) << entry.path().filename();
  }
  // Five pages plus menu.htm and index.html make 7. This also shows that the loop above had files
  // to look at.
  EXPECT_GE(pages, 7);
  const std::string menu = website("menu.htm");
  EXPECT_NE(menu.find(">Home &amp; &lt;News&gt;"), std::string::npos);
  EXPECT_EQ(menu.find("<News>"), std::string::npos);
  EXPECT_NE(menu.find("<B>Pine &amp; Oak<"), std::string::npos);
}

TEST_F(SiteBuildTest, ABuildWithNothingChangedStillWritesTheFramesAndListPages) {
  const std::string home = addPage("News", "ANNOUNCEMENT");
  const std::string list = addPage("Flights", "LIST");
  site.SaveWebSiteFile();
  for (const std::string& id : {home, list}) {
    // The upload flag belongs to the open page, so each page is opened before its flag is cleared.
    site.OpenPage(id);
    site.SetPageUploadNeeded(false);
  }
  ASSERT_TRUE(builder.BuildSite(BuildMode::Publish, false));
  // With no page flagged, the announcement is skipped, but the list page is built all the same.
  EXPECT_EQ(host.built, std::vector<std::string>{list});
  EXPECT_TRUE(fs::exists(site.websiteFolder() / "menu.htm"));
  EXPECT_NE(website("index.html").find("src=\"" + home + ".htm\""), std::string::npos);
  EXPECT_FALSE(host.opened);
  // The last status is empty, so no progress text is left standing after the build.
  EXPECT_EQ(host.statuses.back(), "");
}

TEST_F(SiteBuildTest, AHiddenFirstItemIsTheHomePageWithoutAMenuLine) {
  const std::string home = addPage("News", "ANNOUNCEMENT");
  const std::string other = addPage("Results", "TABLE");
  site.SetMenuOnMenu(1, false);
  site.SaveWebSiteFile();
  // The page on show is not the first one. Publishing must still start the site on the first menu
  // item.
  host.onShow = other;
  builder.BuildSite(BuildMode::Publish, true);
  const std::string menu = website("menu.htm");
  EXPECT_NE(menu.find("href=\"" + home + ".htm\">Home"), std::string::npos);
  // The search is case-sensitive and both spellings occur in menu lines, so each is ruled out by
  // itself.
  EXPECT_EQ(menu.find("id=\"menulink\"href=\"" + home), std::string::npos);
  EXPECT_EQ(menu.find("ID=\"menulink\"href=\"" + home), std::string::npos);
  EXPECT_NE(menu.find("ID=\"menulink\"href=\"" + other), std::string::npos);
  EXPECT_NE(website("index.html").find("src=\"" + home + ".htm\""), std::string::npos);
}

TEST_F(SiteBuildTest, ATallLogoIsShown250High) {
  addPage("News", "ANNOUNCEMENT");
  site.SetWebsiteLogo("logo.png");
  site.SaveWebSiteFile();
  host.hasLogo = true;
  builder.BuildSite(BuildMode::Publish, false);
  // The height of 500 is cut to 250, half its size, and the width follows from 100 to 50.
  EXPECT_NE(website("menu.htm").find("src=\"logo.png\" width=\"50\" height=\"250\""), std::string::npos);
}

}  // namespace kr::designer
