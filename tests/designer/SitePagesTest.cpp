/*
 * Tests the functions that produce the HTML text of list pages, link pages, documents and the menu
 * frame, mostly by comparing whole strings. They work on a grid or a string, so no site is built;
 * only the link and picture tests need files. The expected texts are exact down to blanks and
 * letter case, so a change in the written markup has to be made here as well.
 */
#include <gtest/gtest.h>

#include "designer/build/DocumentHtml.h"
#include "designer/build/HtmlText.h"
#include "designer/build/ImagesTransfer.h"
#include "designer/build/LinkPage.h"
#include "designer/build/ListPage.h"
#include "designer/build/MenuFrame.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace kr::designer {

namespace fs = std::filesystem;
using testing::TempFolder;

namespace {

const std::string kP = "{11111111-2222-3333-4444-555555555555}";
const std::string kQ = "{aaaaaaaa-2222-3333-4444-555555555555}";

}  // namespace

TEST(ListPage, ListsTheSubItemsUnderTheirHeadingsBeforeTheLinkMarker) {
  platform::GridModel grid(6, 305);
  grid.SetText(1, 1, "Teams");
  // Sub-item n has its heading in row 3n + 2 and its name in row 3n + 3, both in column 3. That
  // gives rows 5 and 6 for the first and 8 and 9 for the second.
  grid.SetText(3, 3 * 1 + 2, "Men");
  grid.SetText(3, 3 * 2 + 2, "Ladies");
  // Stands where the first sub-item's name goes and must be overwritten, as the check on row 6
  // shows.
  grid.SetText(3, 3 * 1 + 3, "old text");
  grid.SetText(1, 305, "Footer\r\n");
  const std::string page = listPageText(grid, "<!--PageTitle<PageTitle>PageTitle--><!--LINK--><!--PageFooter-->",
                                        {{"Flight A", kP}, {"Flight B", kQ}});
  // The list goes in before the link marker, which stays in the page. A break separates the second
  // heading from the entry above it.
  EXPECT_EQ(page,
            "Teams"
            "<h3 class=\"H3GreenLongBckgrd\" style=\"text-align:left\">&nbsp;Men</h3>"
            "<h4><a href=\"" +
                kP +
                ".htm\">Flight A</a></h4>"
                "<br><h3 class=\"H3GreenLongBckgrd\" style=\"text-align:left\">&nbsp;Ladies</h3>"
                "<h4><a href=\"" +
                kQ + ".htm\">Flight B</a></h4><!--LINK-->" +
                "<table width=\"100%\" cellpadding=\"12\" bgcolor=\"#E7F3E7\"><tr><td><p "
                "class=\"GreenPastelBackground\" style=\"font-size:11pt\">Footer</table>");
  EXPECT_EQ(grid.Text(3, 6), "Flight A");
  EXPECT_EQ(grid.Text(3, 9), "Flight B");
  // The line break after the footer is removed in the grid too, not just in the page.
  EXPECT_EQ(grid.Text(1, 305), "Footer");
}

TEST(ListPage, WithoutSubItemsOnlyTheFixedPartsAreFilled) {
  platform::GridModel grid(6, 305);
  grid.SetText(1, 3, "Header");
  // With no sub-items, the link marker stays and nothing is put before it.
  EXPECT_EQ(listPageText(grid, "<!--PageHeader-->|<!--LINK-->", {}),
            "<table width=\"100%\" cellpadding=\"12\" bgcolor=\"#E7F3E7\"><tr><td><p class=\"GreenPastelBackground\" "
            "style=\"font-size:11pt\">Header</table>|<!--LINK-->");
}

TEST(LinkPage, ReadsTheTargetAndTheAddressOfTheLink) {
  TempFolder data;
  // Makes the first page id known. The second has no file, so a link to it counts as gone.
  data.write(kP + ".webs", "<webpage/>");
  struct Case {
    std::string choice, link, text, address, target;
  };
  const std::string blanks(30, ' ');
  // The target is the word after the long run of blanks, and an empty choice gives "main". The
  // address is the page's file if that page exists, the web address if it is one, and otherwise
  // just the text of the cell.
  const Case cases[] = {
      {"Browser's window on the right (keep menu on the left)" + blanks + "main", kP + "Results", "Results",
       kP + ".htm", "main"},
      {"Browser's full window (NO menu on the left)" + blanks + "_top", "http://club.org", "http://club.org",
       "http://club.org", "_top"},
      {"", kQ + "Gone", "Gone", "Gone", "main"},
      {"NEW browser window (keep current window)" + blanks + "_blank", "", "", "", "_blank"},
  };
  for (const Case& c : cases) {
    platform::GridModel grid(3, 9);
    grid.SetText(2, 6, c.choice);
    grid.SetText(1, 2, c.text);
    // The link is kept in the note of the cell that shows its text, so a cell without a note has
    // no link.
    if (!c.link.empty()) grid.setNote(1, 2, platform::CellNote{c.link, ""});
    const PageLink link = readPageLink(grid, data.path());
    EXPECT_EQ(link.address, c.address) << c.link;
    EXPECT_EQ(link.target, c.target) << c.link;
  }
  EXPECT_EQ(linkPageText({"http://club.org", "_blank"}),
            "<head><meta HTTP-EQUIV=\"REFRESH\" CONTENT=\"0; URL=http://club.org\"></head><body><a target=_blank "
            "href= \"http://club.org\"> Loading page. If page does not load, click here.</a></body>");
}

TEST(DocumentHtml, PicturesLoseTheirFolderAndTheBaseAddressGoes) {
  // Here {P} is literal text. The middle rows must stay as they are: a slash in another attribute,
  // a picture without a folder, a src outside the tag, and a src whose quote never closes.
  const std::pair<std::string, std::string> cases[] = {
      {"<IMG src=\"{P}_Images/{P}1.png\">", "<IMG src=\"{P}1.png\">"},
      {"<p><img border=0 SRC=\"a/b/c.jpg\" width=3></p><img src=\"d/e.gif\">",
       "<p><img border=0 SRC=\"c.jpg\" width=3></p><img src=\"e.gif\">"},
      {"<img alt=\"a/b\">", "<img alt=\"a/b\">"},
      {"<img src=\"c.jpg\">", "<img src=\"c.jpg\">"},
      {"<img width=3>src=\"a/b.png\"", "<img width=3>src=\"a/b.png\""},
      {"<img src=\"a/b.png", "<img src=\"a/b.png"},
      {"<head><BASE HREF=\"file:///tmp/x/\"><title>t</title>", "<head><title>t</title>"},
  };
  for (const auto& [html, tidy] : cases) {
    std::string text = html;
    tidyDocumentHtml(text);
    EXPECT_EQ(text, tidy) << html;
  }
}

TEST(MenuFrame, FitsTheLogoAndWritesItsCell) {
  EXPECT_EQ(fittedLogoSize({100, 500}), (LogoSize{50, 250}));
  // Only the height is limited. A logo 300 wide stays as it is because it is just 100 high.
  EXPECT_EQ(fittedLogoSize({300, 100}), (LogoSize{300, 100}));
  // The width is cut to a whole number, not rounded up.
  EXPECT_EQ(fittedLogoSize({333, 1000}), (LogoSize{83, 250}));  // 83.25
  EXPECT_EQ(logoCell("logo.gif", {50, 250}),
            "<td height=\"49\" width=\"141\"><p align=\"center\"><img border=\"0\" src=\"logo.gif\" width=\"50\" "
            "height=\"250\"></td>");
  EXPECT_EQ(siteNameCell("Pine Club"),
            "<td height=\"49\" width=\"141\" style=\"background-image: url('../images/header-gold-fad.jpg'); "
            "background-repeat: repeat-y; background-attachment: scroll\"><p align=\"center\"><FONT "
            "COLOR=\"#006400\"><B>Pine Club<Weblogo></B></td>");
}

TEST(MenuFrame, WritesTheMenuLines) {
  const std::string rule =
      "<hr style=\"background-color: #008000\"color=\"#008000\"align=\"left\"width=\"140px\"size=\"1\"><!--<menu>-->";
  const std::string calendar = "Calendar&nbsp; &nbsp; &nbsp; &nbsp; &nbsp; &nbsp; ";
  // The 8 letters are filled up with six pairs of a hard and a plain blank, 20 characters in all.
  // The texts of 23 and 20 characters below get none.
  EXPECT_EQ(menuLinkText("Calendar"), calendar);
  EXPECT_EQ(menuLinkText("A much longer menu text"), "A much longer menu text");
  EXPECT_EQ(menuLinkText("Fees & \"Dues\" <2027>"), "Fees &amp; &quot;Dues&quot; &lt;2027&gt;");
  // The line ends with the menu marker, so each line written carries it along.
  EXPECT_EQ(menuLine("Calendar", kP), "<a ID=\"menulink\"href=\"" + kP + ".htm\">" + calendar + "</a><BR>" + rule);
  EXPECT_EQ(menuLinkLine("Club", "http://club.org", "_blank"),
            "<a ID=\"menulink\" target=_blank href= \"http://club.org\">" + menuLinkText("Club") + "</a><BR>" + rule);
}

TEST(HtmlText, APageWithoutACharsetGetsOneAndPlainTextIsEscaped) {
  const std::string declared = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">";
  // A page that already declares its encoding is returned unchanged.
  EXPECT_EQ(declaringCharset(declared), declared);
  EXPECT_EQ(declaringCharset("<p>Jos\xC3\xA9</p>"), "<meta charset=\"utf-8\"><p>Jos\xC3\xA9</p>");
  const std::string late = std::string(1100, ' ') + "charset";  // browsers look in the first 1024 bytes only
  EXPECT_TRUE(declaringCharset(late).starts_with("<meta charset"));
  EXPECT_EQ(plainTextHtml("Home & <News> \"x\""), "Home &amp; &lt;News&gt; &quot;x&quot;");
}

class ImagesTransferTest : public ::testing::Test {
 protected:
  ImagesTransferTest() {
    fs::create_directories(imported / "pics");
    fs::create_directories(data.path());
  }
  // Each test places pictures in the imported folder; the copies go to the data folder under the
  // page's id.
  std::string transfer(const std::string& text) { return ImagesTransferinHTML(text, imported.path(), kP, data.path()); }

  TempFolder imported;
  TempFolder data;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope{prompter};
};

TEST_F(ImagesTransferTest, CopiesAPictureOnceAndRefersToTheCopy) {
  imported.write("pics/my logo.gif", "GIF");
  imported.write("b.JPG", "JPG");
  EXPECT_EQ(transfer("<img src=\"pics/my%20logo.gif\"><img src=\"b.JPG\"><a><img src=\"pics/my%20logo.gif\">"),
            "<img src=" + kP + "0001.gif><img src=" + kP + "0001.jpg><a><img src=" + kP + "0001.gif>");
  EXPECT_EQ(TempFolder::read(data / (kP + "0001.gif")), "GIF");
  EXPECT_EQ(TempFolder::read(data / (kP + "0001.jpg")), "JPG");
  // The gif is referred to twice but copied once.
  EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), fs::directory_iterator()), 2);
}

TEST_F(ImagesTransferTest, ATooLargeOrMissingPictureKeepsItsReferenceAndItsNumber) {
  // 250 KB is over the limit of 200 KB, so the picture is not copied.
  imported.write("big.png", std::string(250 * 1024, 'x'));
  imported.write("small.png", "PNG");
  // Where a backslash is an ordinary character, this is one file with an odd name. The reference
  // must still reach the file in the folder pics, whose content is "BACK".
  imported.write("pics\\back.png", "not reached by a folder path");
  imported.write("pics/back.png", "BACK");
  // The two pictures left out use up no number, so the next ones get 0001 and 0002.
  EXPECT_EQ(transfer("<img src=\"big.png\"><img src=\"none.png\"><img src=\"small.png\"><img src=\"pics\\back.png\">"),
            "<img src=\"big.png\"><img src=\"none.png\"><img src=" + kP + "0001.png><img src=" + kP + "0002.png>");
  // Only the large picture is reported; the missing one is passed over in silence.
  ASSERT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(prompter.messages[0].title, "Graphic too big");
  EXPECT_EQ(prompter.messages[0].text, "A graphic in this page (" + (imported / "big.png").string() +
                                           ") (250KB in size) is too big to load. Graphics must be smaller than 200KB "
                                           "and cannot be uploaded to your site.");
  EXPECT_EQ(TempFolder::read(data / (kP + "0002.png")), "BACK");
}

TEST_F(ImagesTransferTest, AnAbsoluteReferenceIsAlsoLookedForAsItIs) {
  TempFolder elsewhere;
  elsewhere.write("x.gif", "ABS");
  const std::string absolute = (elsewhere / "x.gif").string();
  // The file is not below the imported folder, so it can only be found by taking the reference as
  // a full path.
  EXPECT_EQ(transfer("<img src=\"" + absolute + "\">"), "<img src=" + kP + "0001.gif>");
  EXPECT_EQ(TempFolder::read(data / (kP + "0001.gif")), "ABS");
}

TEST_F(ImagesTransferTest, AReferenceWithoutAQuoteBeforeItStopsTheTransfer) {
  imported.write("a.gif", "A");
  imported.write("c.png", "C");
  // b.gif has a blank before it and not a quote, so the scan ends there. The picture before it is
  // already replaced, while c.png keeps its reference although the file exists.
  EXPECT_EQ(transfer("<img src=\"a.gif\"> b.gif <img src=\"c.png\">"),
            "<img src=" + kP + "0001.gif> b.gif <img src=\"c.png\">");
  // Nothing at all comes before this name, and the text is returned as it was.
  EXPECT_EQ(transfer("x.jpg"), "x.jpg");
}

}  // namespace kr::designer
