#include <gtest/gtest.h>

#include "designer/document/DocumentFormat.h"
#include "designer/document/DocumentLinks.h"
#include "designer/document/DocumentMenus.h"
#include "designer/document/DocumentPictures.h"
#include "designer/document/PageSetupRules.h"
#include "designer/document/ParagraphFrames.h"
#include "designer/document/PrintPreviewRules.h"
#include "designer/document/UndoCaptions.h"
#include "support/TempFolder.h"

namespace kr::designer {
namespace {

TEST(DocumentFormatTest, TheExtensionChoosesTheFormat) {
  const std::pair<const char*, DocumentFormat> cases[] = {
      {"a.TXM", DocumentFormat::Own},       {"a.rtf", DocumentFormat::Rtf},  {"a.HTML", DocumentFormat::Html},
      {"a.htm", DocumentFormat::Html},      {"a.doc", DocumentFormat::Word}, {"a.xml", DocumentFormat::Xml},
      {"a.css", DocumentFormat::Css},       {"a.pdf", DocumentFormat::Pdf},  {"a.txt", DocumentFormat::PlainText},
      {"a.dcw", DocumentFormat::PlainText}, {"", DocumentFormat::PlainText}};
  for (const auto& [name, format] : cases) EXPECT_EQ(documentFormatOf(name), format) << name;
}

TEST(DocumentPicturesTest, PicturesUpTo150KilobytesAfterRoundingAreInserted) {
  EXPECT_FALSE(pictureTooBig(153600));
  EXPECT_FALSE(pictureTooBig(154112));  // 150.5 KB rounds to the even 150
  const auto refused = pictureTooBig(154113);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->rfind("This picture (151KB in size) is too big to load. Picture must be smaller than 150KB", 0),
            0u);
}

TEST(DocumentPicturesTest, TheFirstFreeNumberIsTaken) {
  testing::TempFolder folder;
  EXPECT_EQ(freePictureFile(folder.path(), "{p}", ".png").filename(), "{p}_img1.png");
  folder.write("{p}_img1.png", "x");
  EXPECT_EQ(freePictureFile(folder.path(), "{p}", ".png").filename(), "{p}_img2.png");
  folder.write("{p}_img2.gif", "x");
  EXPECT_EQ(freePictureFile(folder.path(), "{p}", ".gif").filename(), "{p}_img1.gif");
}

TEST(DocumentLinksTest, PageLinksBecomeTheirHtmlFileAndAddressesStayAsGiven) {
  const std::string id = "{0b1c2d3e-4f50-6172-8394-a5b6c7d8e9f0}";
  EXPECT_EQ(storedLinkAddress(id + " - Results"), id + ".htm");
  EXPECT_EQ(storedLinkAddress("www.x.org"), "www.x.org");
  EXPECT_EQ(storedLinkAddress("http://x.org/{a}"), "http://x.org/{a}");
}

TEST(UndoCaptionsTest, CaptionsFollowTheKindOfTheNextStep) {
  struct Case {
    int code;
    const char* undo;
    const char* redo;
  };
  const Case cases[] = {{0, "Nothing to undo", "Nothing to redo"},
                        {1, "Undo insert text", ""},
                        {11, "", "Redo delete text"},
                        {28, "Undo character formatting", "Redo character formatting"},
                        {34, "Undo replace", "Redo replace"},
                        {99, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(undoCaption(c.code), c.undo) << c.code;
    EXPECT_EQ(redoCaption(c.code), c.redo) << c.code;
  }
}

TEST(UndoCaptionsTest, UndoneTextStepsAreRedoneUnderTheirRedoCodes) {
  UndoKinds kinds;
  EXPECT_EQ(kinds.nextUndo(), 0);
  kinds.pushed(kInsertText);
  kinds.pushed(kCharacterFormatting);
  kinds.undone();
  EXPECT_EQ(kinds.nextUndo(), kInsertText);
  EXPECT_EQ(kinds.nextRedo(), kCharacterFormatting);
  kinds.undone();
  EXPECT_EQ(kinds.nextRedo(), kRedoInsertText);
  kinds.redone();
  EXPECT_EQ(kinds.nextUndo(), kInsertText);
  kinds.pushed(kDeleteText);  // a new step ends the redo side
  EXPECT_EQ(kinds.nextRedo(), 0);
}

TEST(PageSetupRulesTest, InchesAndTwips) {
  const std::pair<long, const char*> shown[] = {{1440, "1.00"}, {1800, "1.25"}, {12240, "8.50"}, {0, "0.00"}};
  for (const auto& [twips, text] : shown) EXPECT_EQ(twipsToInches(twips), text) << twips;
  const std::pair<const char*, long> typed[] = {{"8.5", 12240}, {"abc", 0}, {"1", 1440}, {"", 0}};
  for (const auto& [text, twips] : typed) EXPECT_EQ(inchesToTwips(text), twips) << text;
}

TEST(PageSetupRulesTest, PaperIsNamedWithinNineTwips) {
  EXPECT_EQ(paperName(12240, 15840), "Letter");
  EXPECT_EQ(paperName(12240, 15845), "Letter");
  EXPECT_EQ(paperName(12240, 15850), "User Defined");
  EXPECT_EQ(paperName(11900, 16840), "A4");
}

TEST(PageSetupRulesTest, OkNeedsAPageThatFits) {
  const PageSetup letter;
  EXPECT_TRUE(pageSetupAcceptable(letter));
  struct Case {
    PageSetup page;
    bool ok;
  };
  const Case cases[] = {
      {{16383, 15840, 1440, 1440, 1440, 1440}, true},  {{16384, 15840, 1440, 1440, 1440, 1440}, false},
      {{12240, 32767, 1440, 1440, 1440, 1440}, true},  {{12240, 32768, 1440, 1440, 1440, 1440}, false},
      {{12240, 15840, 0, 1440, 1440, 1440}, false},    {{12240, 15840, 12241, 1440, 1440, 1440}, false},
      {{12240, 15840, 1440, 15840, 1440, 1440}, true}, {{12240, 15840, 1440, 1440, 1440, 0}, false}};
  for (const Case& c : cases) EXPECT_EQ(pageSetupAcceptable(c.page), c.ok) << c.page.width << "x" << c.page.height;
}

TEST(ParagraphFramesTest, StyleBits) {
  EXPECT_EQ(frameStyle({.left = true}), 7713);
  const FrameChoice all{true, true, true, true, true, true, true};
  EXPECT_EQ(frameStyle(all), 223);
  EXPECT_EQ(frameChoice(223), all);
  EXPECT_EQ(frameChoice(7713), FrameChoice{.left = true});
  EXPECT_FALSE(hasFrameLines(frameStyle({})));
}

TEST(ParagraphFramesTest, WidthAndDistanceAreKeptInRange) {
  const std::pair<const char*, std::optional<long>> widths[] = {
      {"20", 240}, {" 3 pt", 60}, {"0", 20}, {"", std::nullopt}};
  for (const auto& [text, twips] : widths) EXPECT_EQ(frameWidthTwips(text), twips) << text;
  const std::pair<const char*, std::optional<long>> distances[] = {
      {"-3", 0}, {"12", 240}, {"4 pt", 80}, {" ", std::nullopt}};
  for (const auto& [text, twips] : distances) EXPECT_EQ(frameDistanceTwips(text), twips) << text;
}

TEST(PrintPreviewRulesTest, OnePageOffersNeitherTwoPagesNorPaging) {
  PreviewState one;
  EXPECT_FALSE(one.twoPagesEnabled());
  EXPECT_FALSE(one.nextEnabled());
  EXPECT_FALSE(one.previousEnabled());

  PreviewState three{.pageCount = 3};
  EXPECT_TRUE(three.twoPagesEnabled());
  three.twoPages = true;
  three.next();
  EXPECT_EQ(three.page, 2);
  EXPECT_FALSE(three.nextEnabled());  // pages 2 and 3 are both shown
  three.zoomIn();
  EXPECT_FALSE(three.twoPagesEnabled());
  EXPECT_FALSE(three.twoPages);
}

TEST(DocumentMenusTest, PageEditorModeHidesThePageViewsAndThePageBreak) {
  for (const DocItem item : {DocItem::Normal, DocItem::HeadersFooters, DocItem::PageBreak, DocItem::ViewSep2}) {
    EXPECT_FALSE(docItemShown(item, true));
    EXPECT_TRUE(docItemShown(item, false));
  }
  EXPECT_TRUE(docItemShown(DocItem::ControlCharacters, true));
  EXPECT_EQ(zoomOfItem(DocItem::Zoom150), 150);
  EXPECT_EQ(zoomOfItem(DocItem::Zoom), 0);
}

}  // namespace
}  // namespace kr::designer
