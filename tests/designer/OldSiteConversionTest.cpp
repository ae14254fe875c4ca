#include "designer/convert/OldSiteConversion.h"

#include <gtest/gtest.h>

#include "designer/convert/WebSiteOldClass.h"
#include "designer/store/PageId.h"
#include "designer/store/WebSiteXML.h"
#include "platform/runtime/RecordFile.h"
#include "shared/XMLClass.h"
#include "support/TempFolder.h"

namespace kr::designer {

namespace fs = std::filesystem;
using testing::TempFolder;

namespace {

const std::string kPadded = "{abc" + std::string(33, 'X') + "}";

std::string field(const fs::path& record, const std::string& element) {
  shared::XMLClass document;
  document.OpenFile(record);
  return document.data("*", element);
}

struct OldPage {
  std::string description, type, file;
  int node = 0;
  int display = 1;
  bool deleted = false;
};

void writeOldSite(const fs::path& folder, const std::string& name, const std::string& logo,
                  const std::vector<OldPage>& pages) {
  platform::RecordBuffer header(WebSiteOldClass::headerLayout());
  header.blank();
  const auto& h = WebSiteOldClass::headerLayout().fields();
  header.setText(h[0], "1.00");
  header.setText(h[1], name);
  header.setText(h[2], logo);
  platform::RecordFile file;
  ASSERT_TRUE(file.open(folder / "websitestucture.fil", WebSiteOldClass::kRecordSize));
  for (int i = 0; i < WebSiteOldClass::kHeaderRecords; ++i)
    file.write(i + 1, header.bytes().subspan(static_cast<std::size_t>(i) * WebSiteOldClass::kRecordSize,
                                             WebSiteOldClass::kRecordSize));
  platform::RecordBuffer record(WebSiteOldClass::pageLayout());
  const auto& f = WebSiteOldClass::pageLayout().fields();
  long n = WebSiteOldClass::kHeaderRecords;
  for (const OldPage& page : pages) {
    record.blank();
    record.setInteger(f[0], page.deleted ? -1 : 0);
    record.setText(f[2], page.description);
    record.setLong(f[3], page.node);
    record.setText(f[4], page.type);
    record.setText(f[5], page.file);
    record.setLong(f[6], page.display);
    file.write(++n, record.bytes());
  }
}

}  // namespace

TEST(OldSiteConversion, RecordTablesHaveTheOldSizes) {
  EXPECT_EQ(WebSiteOldClass::headerLayout().checkContiguous(), "");
  EXPECT_EQ(WebSiteOldClass::pageLayout().checkContiguous(), "");
  EXPECT_EQ(WebSiteOldClass::headerLayout().recordSize(), 12177);
  EXPECT_EQ(WebSiteOldClass::pageLayout().recordSize(), 1353);
}

TEST(OldSiteConversion, PadsShortIdsBeforeTheirClosingBrace) {
  EXPECT_EQ(paddedPageId("{abc}"), kPadded);
  EXPECT_EQ(paddedPageId("ab}"), "ab" + std::string(35, 'X') + "}");
  EXPECT_EQ(paddedPageId(kForumPageId), kForumPageId);
  EXPECT_EQ(paddedPageId("{abc"), "{abc");
  EXPECT_TRUE(isPageId(kPadded));
}

TEST(OldSiteConversion, AShortHeaderMovesWithItsPageToThePaddedName) {
  TempFolder data;
  data.write("{abc}.web", "Y\r\nKR\r\nWeek 1\r\nSheet\r\nnotes\r\n");
  data.write("{abc}.ssb", "body");
  data.write("{abd}.txt", "another page");
  EXPECT_EQ(convertOldPageHeaders(data.path()), 1);
  const fs::path record = data / (kPadded + ".webs");
  EXPECT_EQ(field(record, "file"), kPadded);
  EXPECT_EQ(field(record, "onweb"), "Y");
  EXPECT_EQ(field(record, "fromprogram"), "KR");
  EXPECT_EQ(field(record, "name"), "Week 1");
  EXPECT_EQ(field(record, "type"), "SPREADSHEET");
  EXPECT_EQ(field(record, "comments"), "notes");
  EXPECT_EQ(TempFolder::read(data / (kPadded + ".ssb")), "body");
  EXPECT_FALSE(fs::exists(data / "{abc}.ssb"));
  EXPECT_FALSE(fs::exists(data / "{abc}.web"));
  EXPECT_FALSE(fs::exists(data / (kPadded + ".web")));
  EXPECT_TRUE(fs::exists(data / "{abd}.txt"));
}

TEST(OldSiteConversion, OldTypesAreMappedAndAnHtmlPageGetsItsHtmCopy) {
  const std::pair<const char*, const char*> cases[] = {{"FILE", "SPREADSHEET"},      {"SHEET", "SPREADSHEET"},
                                                       {"announce", "ANNOUNCEMENT"}, {"REPORT", "REPORT/VIEW"},
                                                       {"VIEW", "REPORT/VIEW"},      {"TABLE", "TABLE"}};
  const std::string id = "{11111111-2222-3333-4444-555555555555}";
  for (const auto& [old, type] : cases) {
    TempFolder data;
    data.write(id + ".web", std::string("N\r\nTZ\r\nName\r\n") + old + "\r\n\r\n");
    ASSERT_EQ(convertOldPageHeaders(data.path()), 1);
    EXPECT_EQ(field(data / (id + ".webs"), "type"), type) << old;
  }
  TempFolder data;
  data.write(id + ".WEB", "Y\r\nTZ\r\nImported\r\nHTML\r\n\r\n");
  data.write(id + ".html", "<html>page</html>");
  ASSERT_EQ(convertOldPageHeaders(data.path()), 1);
  EXPECT_EQ(TempFolder::read(data / (id + ".HTM")), "<html>page</html>");
  EXPECT_FALSE(fs::exists(data / (id + ".WEB")));
}

TEST(OldSiteConversion, APaddedNameThatIsTakenLeavesThePageAsItWas) {
  TempFolder data;
  data.write("{abc}.web", "Y\r\nKR\r\nOld\r\nSheet\r\n\r\n");
  data.write("{abc}.ssb", "old body");
  data.write(kPadded + ".web", "Y\r\nKR\r\nOther\r\nSheet\r\n\r\n");
  data.write(kPadded + ".ssb", "other body");
  convertOldPageHeaders(data.path());
  EXPECT_EQ(TempFolder::read(data / "{abc}.web"), "Y\r\nKR\r\nOld\r\nSheet\r\n\r\n");
  EXPECT_EQ(TempFolder::read(data / "{abc}.ssb"), "old body");
  EXPECT_EQ(TempFolder::read(data / (kPadded + ".ssb")), "other body");
  EXPECT_EQ(field(data / (kPadded + ".webs"), "name"), "Other");
  EXPECT_FALSE(fs::exists(data / "{abc}.webs"));
}

TEST(OldSiteConversion, TheSiteFileBecomesTheStructureWithItsMenuAndOwnPages) {
  TempFolder data;
  const std::string sheet = "{22222222-2222-3333-4444-555555555555}";
  data.write(sheet + ".web", "Y\r\nKR\r\nScores\r\nSheet\r\n\r\n");
  writeOldSite(data.path(), "Pine Club", "logo.gif",
               {{"News", "ANNOUNCE", "{ABC}"},
                {"Scores", "SPREADSHEET", sheet, 1, 0},
                {"Links", "LIST", "{11111111-2222-3333-4444-555555555555}", 1, 1},
                {"Calendar", "TABLE", "{33333333-2222-3333-4444-555555555555}", 0, 3},
                {"Free", "TABLE", "{44444444-2222-3333-4444-555555555555}", 0, 1, true},
                {"After free", "TABLE", "{55555555-2222-3333-4444-555555555555}"}});
  std::vector<long> seen;
  ASSERT_TRUE(convertOldSite(data.path(), {{}, [&](long done, long total) { seen.push_back(done * 100 + total); }}));
  EXPECT_EQ(seen, (std::vector<long>{106, 206, 306, 406, 506}));
  EXPECT_FALSE(fs::exists(data / "websitestucture.fil"));

  WebSiteXML site;
  site.SetDataPath(data.path());
  ASSERT_TRUE(site.OpenWebsiteFile());
  EXPECT_EQ(site.WebsiteName(), "Pine Club");
  EXPECT_EQ(site.WebsiteLogo(), "logo.gif");
  site.LoadMenu();
  ASSERT_EQ(site.menu().count(), 4);
  EXPECT_EQ(site.MenuFile(1), kPadded);
  EXPECT_EQ(site.menu().parent(2), 1);
  EXPECT_EQ(site.menu().parent(3), 1);
  EXPECT_EQ(site.menu().parent(4), 0);
  EXPECT_EQ(site.MenuMenuName(2), "Scores");
  EXPECT_FALSE(site.MenuOnMenu(2));
  EXPECT_TRUE(site.MenuOnMenu(4));

  const fs::path news = data / (kPadded + ".webs");
  EXPECT_EQ(field(news, "type"), "ANNOUNCEMENT");
  EXPECT_EQ(field(news, "fromprogram"), "TZ");
  EXPECT_EQ(field(news, "comments"), "Website page - News");
  EXPECT_EQ(field(news, "menuname"), "News");
  EXPECT_EQ(field(news, "upload"), "Y");
  const fs::path scores = data / (sheet + ".webs");
  EXPECT_EQ(field(scores, "type"), "SPREADSHEET");
  EXPECT_EQ(field(scores, "menuname"), "Scores");
  EXPECT_EQ(field(scores, "upload"), "Y");
  EXPECT_FALSE(fs::exists(data / "{55555555-2222-3333-4444-555555555555}.webs"));
}

TEST(OldSiteConversion, ASubItemBeforeAnyTopLevelItemBecomesTopLevel) {
  TempFolder data;
  writeOldSite(data.path(), "Club", "",
               {{"Orphan", "TABLE", "{11111111-2222-3333-4444-555555555555}", 1},
                {"Child", "TABLE", "{22222222-2222-3333-4444-555555555555}", 1}});
  ASSERT_TRUE(convertOldSiteFile(data.path()));
  WebSiteXML site;
  site.SetDataPath(data.path());
  site.OpenWebsiteFile();
  site.LoadMenu();
  EXPECT_EQ(site.menu().topLevel().size(), 1u);
  EXPECT_EQ(site.menu().parent(2), 1);
}

TEST(OldSiteConversion, AFreeFirstRecordGivesAnEmptyMenu) {
  TempFolder data;
  writeOldSite(data.path(), "Old Club", "old.jpg",
               {{"Gone", "TABLE", "{ABC}", 0, 1, true}, {"News", "ANNOUNCE", "{D}"}});
  ASSERT_TRUE(convertOldSiteFile(data.path()));
  EXPECT_EQ(TempFolder::read(data / "websitestucture.xml"),
            "<?xml version=\"1.0\"?><website><version>2.00</version><name>Old Club</name><logo>old.jpg</logo>"
            "<menu/></website>");
}

TEST(OldSiteConversion, AnEmptySiteFileStartsWithTwoPages) {
  TempFolder data;
  data.write("websitestucture.fil", "");
  ASSERT_TRUE(convertOldSite(data.path()));
  WebSiteXML site;
  site.SetDataPath(data.path());
  site.OpenWebsiteFile();
  site.LoadMenu();
  EXPECT_EQ(site.WebsiteName(), "My Website");
  ASSERT_EQ(site.menu().topLevel().size(), 2u);
  EXPECT_EQ(site.MenuMenuName(1), "Announcements Page");
  EXPECT_EQ(site.MenuMenuName(2), "Menu List Page");
  EXPECT_TRUE(site.MenuOnMenu(2));
  ASSERT_TRUE(site.OpenPage(site.MenuFile(2)));
  EXPECT_EQ(site.PageType(), "LIST");

  EXPECT_FALSE(convertOldSite(data.path()));  // nothing old is left
}

}  // namespace kr::designer
