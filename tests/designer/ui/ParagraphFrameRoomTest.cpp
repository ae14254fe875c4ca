// A paragraph's frame lines take room of their own: they never reach into the paragraph
// before or after, and the paragraph's spacing as saved does not change.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <variant>

#include "designer/document/HtmlExport.h"
#include "designer/document/ParagraphFrames.h"
#include "designer/document/RtfWriter.h"
#include "designer/ui/DocumentEditor.h"
#include "designer/ui/TextDocumentBridge.h"
#include "designer/ui/frmFramesDlg.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/WhenShown.h"

namespace kr::designer::ui {
namespace {

Block paragraph(const std::string& text, ParagraphFormat format = {}) {
  return Paragraph{std::move(format), {textRun(text)}};
}

const ParagraphFormat& formatOf(const RichDocument& document, std::size_t block) {
  return std::get<Paragraph>(document.blocks.at(block)).format;
}

// Where the lines of a block's frame reach, above and below (pixels), as they are drawn.
struct LineReach {
  double top;
  double bottom;
};
LineReach lineReach(const QTextDocument& document, const QTextBlock& block) {
  const QTextBlockFormat format = block.blockFormat();
  const FrameChoice choice = frameChoice(format.intProperty(kFrameStyleProperty));
  const double width = std::max(1.0, pixels(format.intProperty(kFrameWidthProperty)));
  const double out = pixels(format.intProperty(kFrameDistanceProperty)) + width * (choice.doubleLines ? 3 : 1);
  const QRectF box = document.documentLayout()->blockBoundingRect(block);
  return {box.top() + format.topMargin() - out, box.bottom() - format.bottomMargin() + out};
}

struct FrameCase {
  const char* name;
  FrameChoice choice;
  long lineWidth;
  long distance;
  long spaceBefore;
  long spaceAfter;
};

const FrameCase kFrameCases[] = {
    {"left and bottom, 12 pt", {.left = true, .bottom = true}, 240, 0, 0, 0},
    {"bottom, 1 pt, with distance", {.bottom = true}, 20, 60, 0, 0},
    {"top and bottom with spacing", {.top = true, .bottom = true}, 100, 40, 120, 200},
    {"all around, double",
     {.left = true, .right = true, .top = true, .bottom = true, .doubleLines = true},
     60,
     20,
     0,
     0},
    {"top only, 12 pt", {.top = true}, 240, 0, 0, 0},
};

TEST(ParagraphFrameRoom, FrameLinesStayWithinTheirParagraphAndTheSpacingAsSavedStays) {
  for (const FrameCase& c : kFrameCases) {
    SCOPED_TRACE(c.name);
    ParagraphFormat framed;
    framed.frame = {frameStyle(c.choice), c.lineWidth, c.distance};
    framed.spaceBefore = c.spaceBefore;
    framed.spaceAfter = c.spaceAfter;
    RichDocument source;
    source.blocks = {paragraph("Before"), paragraph("Club championship", framed), paragraph("After")};
    QTextDocument document;
    fillTextDocument(document, source);
    document.setTextWidth(600);
    document.documentLayout()->documentSize();

    const QTextBlock block = document.begin().next();
    const QRectF own = document.documentLayout()->blockBoundingRect(block);
    const LineReach reach = lineReach(document, block);
    if (c.choice.top) {
      EXPECT_GE(reach.top, own.top() - 0.5);
      EXPECT_NEAR(reach.top - own.top(), pixels(c.spaceBefore), 1.0);
    }
    if (c.choice.bottom) {
      EXPECT_LE(reach.bottom, own.bottom() + 0.5);
      EXPECT_NEAR(own.bottom() - reach.bottom, pixels(c.spaceAfter), 1.0);
    }
    EXPECT_LE(own.bottom(), document.documentLayout()->blockBoundingRect(block.next()).top() + 0.5);

    const RichDocument back = richDocumentOf(document);
    ASSERT_EQ(back.blocks.size(), 3u);
    EXPECT_EQ(formatOf(back, 1).spaceBefore, c.spaceBefore);
    EXPECT_EQ(formatOf(back, 1).spaceAfter, c.spaceAfter);
    EXPECT_EQ(formatOf(back, 1).frame, framed.frame);
  }
}

TEST(ParagraphFrameRoom, TheFramesCommandMakesRoomAndThePagesSavedFromItKeepTheirSpacing) {
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope(prompter);
  DocumentEditor editor;
  editor.resize(800, 600);
  editor.textArea()->setPlainText("Club championship\nThe draw is out.");
  QTextCursor cursor(editor.textArea()->document());
  editor.textArea()->setTextCursor(cursor);
  testing::whenShown<frmFramesDlg>([](frmFramesDlg& dialog) {
    dialog.setFrame(frameStyle({.left = true, .bottom = true}), 240, 0);
    dialog.accept();
  });
  editor.runItem(DocItem::ParagraphFrames);

  QTextDocument& document = *editor.textArea()->document();
  document.documentLayout()->documentSize();
  const QTextBlock framed = document.begin();
  ASSERT_TRUE(hasFrameLines(framed.blockFormat().intProperty(kFrameStyleProperty)));
  EXPECT_LE(lineReach(document, framed).bottom,
            document.documentLayout()->blockBoundingRect(framed.next()).top() + 0.5);

  const RichDocument saved = editor.document();
  ASSERT_GE(saved.blocks.size(), 2u);
  EXPECT_EQ(formatOf(saved, 0).spaceAfter, 0);
  const std::string html = documentHtmlPage(saved, "rules", {}).html;
  EXPECT_NE(html.find("border-bottom:12pt solid"), std::string::npos) << html;
  EXPECT_EQ(html.find("margin-bottom:12pt"), std::string::npos) << html;
  const std::string rtf = writeRtf(saved);
  EXPECT_NE(rtf.find("\\brdrb\\brdrs\\brdrw240"), std::string::npos);
  EXPECT_EQ(rtf.find("\\sa240"), std::string::npos);
}

}  // namespace
}  // namespace kr::designer::ui
