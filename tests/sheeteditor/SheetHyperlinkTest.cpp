/*
 * Checks the way of a hyperlink from the typed address or chosen page to the cell that carries it.
 * Pages come from the .webs records in the document's folder, and a page's link text starts with
 * its id in braces. That id is what the URL formula, the tip and the search for a link's page go
 * by. The cell tests set the active cell first, because applyHyperlink is given no position of its
 * own.
 */
#include "sheeteditor/SheetHyperlink.h"

#include "SheetFixture.h"
#include "shared/XMLClass.h"

namespace kr::sheeteditor {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNewsId = "{0f8c1a2b-1111-2222-3333-444455556666}";
constexpr std::string_view kEventsId = "{AAAA1a2b-1111-2222-3333-444455556666}";

class SheetHyperlinkTest : public SheetFixture {
 protected:
  // Writes a page record with onweb set to N, so that a Y found later can only come from the code
  // under test.
  fs::path page(std::string_view fileName, std::string_view type, std::string_view name, std::string_view menu) {
    const fs::path file = folder / fileName;
    shared::XMLClass record;
    record.NewFile(file, "<webpage></webpage>");
    record.Setdata("*", "onweb", 0, "N");
    record.Setdata("*", "type", 0, type);
    record.Setdata("*", "name", 0, name);
    record.Setdata("*", "menuname", 0, menu);
    EXPECT_TRUE(record.SaveFile());
    return file;
  }
  // Opens the file anew, so the answer is the saved value and not one held in memory.
  std::string onweb(const fs::path& file) {
    shared::XMLClass record;
    record.OpenFile(file);
    return record.data("*", "onweb");
  }
};

}  // namespace

TEST(InternetAddress, WwwGetsItsSchemeOtherAddressesStayAsTyped) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"  WWW.club.org ", "http://WWW.club.org"},
      {"www.x.org", "http://www.x.org"},
      {"ftp://x.org", "ftp://x.org"},
      {" http://club.org/news ", "http://club.org/news"},
      {"", ""},
  };
  for (const auto& [typed, stored] : cases) EXPECT_EQ(internetAddress(typed), stored) << typed;
}

TEST(UrlFormula, PagesLinkToTheirFileAndQuotesAreDoubled) {
  // Of a page link only the part up to the closing brace is used: " - News (Home)" is dropped and
  // .htm is added to the id.
  EXPECT_EQ(urlFormula(std::string(kNewsId) + " - News (Home)", "Latest"),
            "URL(\"" + std::string(kNewsId) + ".htm\",\"Latest\")");
  // Quotes are doubled in the address and in the text, because a single one would end the quoted
  // argument early.
  EXPECT_EQ(urlFormula("http://x.org/a\"b", "say \"hi\""), R"x(URL("http://x.org/a""b","say ""hi"""))x");
}

TEST(LinkTip, ShowsTheTargetAfterTheBrace) {
  // The text after the brace begins with a blank, hence the two blanks after the arrow.
  EXPECT_EQ(linkTip(std::string(kNewsId) + " - News"), " Press CTRL+K to change or remove link to -->  - News\r");
  EXPECT_EQ(linkTip("http://x.org"), " Press CTRL+K to change or remove link to --> http://x.org\r");
  EXPECT_EQ(linkTip(""), "");
}

// A record name counts as long from 43 characters: 38 for the id with its braces and 5 for the
// extension, which may be in capitals.
TEST_F(SheetHyperlinkTest, PageListTakesLongRecordNamesSortedByTypeAndName) {
  page(std::string(kEventsId) + ".webs", "SPREADSHEET", "Events", "");
  page(std::string(kNewsId) + ".WEBS", "announcement", "News", "Home");
  page("{0f8c1a2b-1111-2222-3333-44445555666}.webs", "TEXT", "Too short", "");  // 42 characters
  // This name is long enough, but its content cannot be read as a record, so it must not appear in
  // the list.
  folder.write("{0f8c1a2b-1111-2222-3333-444455557777}.webs", "not xml <");
  const std::vector<WebLinkPage> pages = webLinkPages(folder.path());
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].type, "Announcement");
  EXPECT_EQ(pages[0].description, "News (Home)");
  EXPECT_EQ(pages[0].key, kNewsId);
  EXPECT_EQ(pages[1].type, "Spreadsheet");
  // The id is compared without regard to case: the link has 0F8C1A2B where the file name has
  // 0f8c1a2b.
  EXPECT_EQ(pageOfLink(pages, "{0F8C1A2B-1111-2222-3333-444455556666} - News (Home)"), 0);
  EXPECT_EQ(pageOfLink(pages, "http://x.org"), -1);
}

TEST_F(SheetHyperlinkTest, PageLinkMarksItsRecordAndTheCell) {
  const fs::path record = page(std::string(kNewsId) + ".webs", "ANNOUNCEMENT", "News", "Home");
  const WebLinkPage news = webLinkPages(folder.path()).at(0);
  EXPECT_TRUE(markPageOnWeb(folder.path(), news));
  EXPECT_EQ(onweb(record), "Y");

  body().SetActiveCell(2, 3);
  applyHyperlink(document, LinkAction::Ok, "Latest", pageLink(news));
  EXPECT_EQ(body().Text(2, 3), "Latest");
  // The tag keeps the whole link with its description, while the formula holds just the page's
  // file name.
  EXPECT_EQ(body().note(2, 3).tag, std::string(kNewsId) + " - News (Home)");
  EXPECT_EQ(body().note(2, 3).formula, "URL(\"" + std::string(kNewsId) + ".htm\",\"Latest\")");
  EXPECT_EQ(body().style(2, 3).foreColour, 0x215e21u);
  EXPECT_TRUE(body().style(2, 3).font.underline);
  EXPECT_EQ(undoCaption(), "Hyperlink");
}

TEST_F(SheetHyperlinkTest, RemoveAndCancelLeaveUnlinkedCellsBlack) {
  body().SetActiveCell(1, 1);
  applyHyperlink(document, LinkAction::Ok, "Club", "http://club.org");
  applyHyperlink(document, LinkAction::Remove, "Club", "");
  // Removing a link takes away the note, the colour and the underline, but the text stays.
  EXPECT_EQ(body().Text(1, 1), "Club");
  EXPECT_EQ(body().note(1, 1), platform::CellNote{});
  EXPECT_EQ(body().style(1, 1).foreColour, 0u);
  EXPECT_FALSE(body().style(1, 1).font.underline);

  body().SetActiveCell(2, 2);
  body().SetText(2, 2, "plain");
  // Gives the cell a coloured, underlined look without any link note. Cancel still resets that
  // look, and it ignores the typed text and address.
  body().applyStyle(platform::GridRange::cell(2, 2), [](platform::CellStyle& s) {
    s.foreColour = 0x0000FF;
    s.font.underline = true;
  });
  applyHyperlink(document, LinkAction::Cancel, "typed but cancelled", "http://x.org");
  EXPECT_EQ(body().Text(2, 2), "plain");
  EXPECT_EQ(body().style(2, 2).foreColour, 0u);
  EXPECT_FALSE(body().style(2, 2).font.underline);
}

}  // namespace kr::sheeteditor
