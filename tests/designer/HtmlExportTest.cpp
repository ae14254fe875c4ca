#include <gtest/gtest.h>

#include "designer/DocumentSample.h"
#include "designer/document/HtmlExport.h"
#include "support/TempFolder.h"

namespace kr::designer {
namespace {

// Keeps each picture as it is: PNG stays PNG, JPEG stays JPEG.
EncodedPicture asItIs(const Picture& picture) { return {picture.type, picture.bytes}; }

TEST(HtmlExportTest, PicturesAreNumberedBesideThePage) {
  const HtmlPage page = documentHtmlPage(kr::testing::sampleDocument(), "{P}", asItIs);
  ASSERT_EQ(page.pictures.size(), 2u);
  EXPECT_EQ(page.pictures[0].first, "{P}1.png");
  EXPECT_EQ(page.pictures[1].first, "{P}2.jpg");
  EXPECT_NE(page.html.find("SRC=\"{P}_Images/{P}1.png\" WIDTH=\"96\" HEIGHT=\"48\""), std::string::npos);
  EXPECT_NE(page.html.find("SRC=\"{P}_Images/{P}2.jpg\""), std::string::npos);
}

TEST(HtmlExportTest, ThePageCarriesStylesFramesListsLinksAndTables) {
  const std::string html = documentHtmlPage(kr::testing::sampleDocument(), "{P}", asItIs).html;
  for (const char* part :
       {"charset=UTF-8", ".s-Heading {text-align:center;font-size:14pt;font-weight:bold;}", "<p class=\"s-Heading\"",
        "border-left:2pt double #000000;", "padding:3pt;", "<ol type=\"I\">\n<li>first</li>\n<li>second</li>\n</ol>",
        "</a><a href=", "r1c2", "after ü", "color:#c00000;", "font-family:'Liberation Sans';",
        "text-decoration:line-through;", "vertical-align:super;", "vertical-align:sub;", "line-height:1.5;",
        "page-break-before:always;", "line-height:15pt;"})
    EXPECT_NE(html.find(part), std::string::npos) << part;
}

TEST(HtmlExportTest, ADocumentWithoutPicturesIsOneFile) {
  kr::testing::TempFolder folder;
  RichDocument document;
  Paragraph paragraph;
  paragraph.runs.push_back(textRun("a < b & c"));
  document.blocks.emplace_back(paragraph);
  std::string error;
  ASSERT_TRUE(saveDocumentHtml(document, folder.path(), "{P}", asItIs, error)) << error;
  EXPECT_NE(kr::testing::TempFolder::read(folder / "{P}.htm").find("a &lt; b &amp; c"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "{P}_Images"));
}

TEST(HtmlExportTest, PicturesGoIntoTheImagesFolder) {
  kr::testing::TempFolder folder;
  std::string error;
  ASSERT_TRUE(saveDocumentHtml(kr::testing::sampleDocument(), folder.path(), "{P}", asItIs, error)) << error;
  EXPECT_EQ(kr::testing::TempFolder::read(folder / "{P}_Images" / "{P}1.png"), kr::testing::fakePng('1'));
  EXPECT_TRUE(std::filesystem::exists(folder / "{P}_Images" / "{P}2.jpg"));
}

}  // namespace
}  // namespace kr::designer
