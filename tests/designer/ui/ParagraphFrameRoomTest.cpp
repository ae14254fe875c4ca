// A paragraph's frame lines take room of their own: they never reach into the paragraph
// before or after, and the paragraph's spacing as saved does not change.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <variant>

#include "designer/document/HtmlExport.h"
#include "designer/document/ParagraphFrames.h"
#include "designer/document/RtfWriter.h"
#include "designer/ui/DocumentEditor.h"
#include "designer/ui/DocumentPages.h"
#include "designer/ui/TextDocumentBridge.h"
#include "designer/ui/frmFramesDlg.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/WhenShown.h"

namespace kr::designer::ui {
namespace {

Block paragraph(const std::string& text, ParagraphFormat format = {}) {
  return Paragraph{std::move(format), {textRun(text)}};
}

// The reference points into the document passed in, so that document must outlive it. A block
// number out of range, or a block that is not a paragraph, throws and fails the test.
const ParagraphFormat& formatOf(const RichDocument& document, std::size_t block) {
  return std::get<Paragraph>(document.blocks.at(block)).format;
}

// The rows of the painted document where frame lines cross column x: the first and the last.
std::pair<int, int> lineRows(QTextDocument& document, int x) {
  // The 40 extra rows leave space for a line that runs past the end of the layout, so it is seen
  // rather than cut off.
  QImage page(640, static_cast<int>(document.size().height()) + 40, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, and without the fill some of them could count as dark
  // rows.
  page.fill(Qt::white);
  QPainter painter(&page);
  document.drawContents(&painter);
  paintParagraphFrames(painter, document);
  painter.end();
  // Both stay at -1 when the column holds no dark pixel. Callers must check first, because a last
  // of -1 would pass any "not below" comparison.
  int first = -1, last = -1;
  for (int y = 0; y < page.height(); ++y)
    if (qGray(page.pixel(x, y)) < 128) {
      if (first < 0) first = y;
      last = y;
    }
  return {first, last};
}

// The rectangle is in document coordinates. They match the rows from lineRows because its painter
// is neither moved nor scaled.
QRectF linesOf(QTextDocument& document, const QTextBlock& block) {
  return document.documentLayout()->blockBoundingRect(block);
}

// Measures are in twentieths of a point: a lineWidth of 240 is 240 / 20 = 12 pt, and 20 is 1 pt.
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
    // Asking for the size makes the layout finish, so the block rectangles read below are final.
    document.documentLayout()->documentSize();

    const QTextBlock block = document.begin().next();
    const auto [first, last] = lineRows(document, 590);  // right of every text, inside the frame
    ASSERT_GE(first, 0);
    EXPECT_GE(first, linesOf(document, block.previous()).bottom());
    EXPECT_LE(last, linesOf(document, block.next()).top());
    // Without a top line the first dark row belongs to the bottom line, which must lie under the
    // text. The one pixel allows for rounding.
    if (!c.choice.top) EXPECT_GE(first, linesOf(document, block).bottom() - 1);
    if (!c.choice.bottom) EXPECT_LE(last, linesOf(document, block).top() + 1);

    // Reading the document back shows whether the room made for the lines leaked into the spacing:
    // 120 before and 200 after must return as 120 and 200, and zeros as zeros.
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
  // The handler has to be in place before runItem, which opens the dialog it answers.
  testing::whenShown<frmFramesDlg>([](frmFramesDlg& dialog) {
    dialog.setFrame(frameStyle({.left = true, .bottom = true}), 240, 0);
    dialog.accept();
  });
  editor.runItem(DocItem::ParagraphFrames);

  QTextDocument& document = *editor.textArea()->document();
  document.documentLayout()->documentSize();
  const QTextBlock framed = document.begin();
  ASSERT_TRUE(hasFrameLines(framed.blockFormat().intProperty(kFrameStyleProperty)));
  const auto [first, last] = lineRows(document, 590);
  ASSERT_GE(first, 0);
  // The frame has a left and a bottom line, and column 590 meets just the bottom one, so it must
  // fall between this paragraph's text and the next paragraph.
  EXPECT_GE(first, linesOf(document, framed).bottom() - 1);
  EXPECT_LE(last, linesOf(document, framed.next()).top());

  const RichDocument saved = editor.document();
  ASSERT_GE(saved.blocks.size(), 2u);
  EXPECT_EQ(formatOf(saved, 0).spaceAfter, 0);
  const std::string html = documentHtmlPage(saved, "rules", {}).html;
  // The 240 wide line becomes a 12pt border. A 12pt bottom margin beside it would mean that the
  // room for the line had been saved as spacing too.
  EXPECT_NE(html.find("border-bottom:12pt solid"), std::string::npos) << html;
  EXPECT_EQ(html.find("margin-bottom:12pt"), std::string::npos) << html;
  const std::string rtf = writeRtf(saved);
  // RTF gives both measures in twips, so the width stays 240, and \sa240 would be the same room
  // written as space after the paragraph.
  EXPECT_NE(rtf.find("\\brdrb\\brdrs\\brdrw240"), std::string::npos);
  EXPECT_EQ(rtf.find("\\sa240"), std::string::npos);
}

}  // namespace
}  // namespace kr::designer::ui
