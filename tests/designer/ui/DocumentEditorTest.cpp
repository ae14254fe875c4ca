/*
 * Exercises the document editor from end to end: loading and saving page files, typing, tables,
 * pictures, undo, exports and imports, then the choice of picture format. The fixture gives a test
 * its own temporary folder, an editor in web-page mode and a scripted prompter, whose queued
 * answers play the user and whose recorded messages are checked afterwards. Answers must be queued
 * before the call that asks for them. Results are read back through the document model, the files
 * on disk or the tool buttons' tooltips.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QToolButton>
#include <sys/stat.h>

#include "designer/DocumentSample.h"
#include "designer/document/DcwContainer.h"
#include "designer/document/DocumentXml.h"
#include "designer/document/RtfReader.h"
#include "designer/ui/DocumentEditor.h"
#include "designer/ui/PictureEncoding.h"
#include "designer/ui/frmTableDlg.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"
#include "support/WhenShown.h"

namespace kr::designer::ui {
namespace {

using platform::MessageResult;

// Encodes a small red square and pads it with zero bytes to the exact size asked for, so that size
// limits can be tested to the byte. The size must be at least that of the encoded PNG, since
// resize would otherwise cut the picture short.
std::string pngOfSize(std::size_t bytes) {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  std::string result(png.constData(), static_cast<std::size_t>(png.size()));
  result.resize(bytes, '\0');  // readers stop at the picture's end
  return result;
}

// Members are built in the order they are declared: the prompter is in place through its scope
// before the editor exists, and is still there while the editor is destroyed. Keep editor_ last.
class DocumentEditorTest : public ::testing::Test {
 protected:
  DocumentEditorTest() {
    std::filesystem::create_directories(folder_ / "website");
    editor_.resize(800, 600);
    editor_.SetAsWebPage(true);
  }
  std::filesystem::path dcw(const char* page) const { return folder_ / (std::string(page) + ".dcw"); }

  kr::testing::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScriptedPrompter::Scope scope_{prompter_};
  DocumentEditor editor_;
};

TEST_F(DocumentEditorTest, APageSavedAndLoadedAgainKeepsEverything) {
  const RichDocument sample = kr::testing::sampleDocument();
  ASSERT_EQ(writeDcw(dcw("{a}"), sample), DcwWrite::Ok);
  editor_.LoadDocument(folder_.path(), "{a}", "Results");
  EXPECT_EQ(editor_.title(), " Name: Results    File:{a}");
  // Compared as their XML, which shows where they differ.
  EXPECT_EQ(documentXml(editor_.document()), documentXml(sample));
  EXPECT_EQ(editor_.document(), sample);
  editor_.SaveDocument();
  EXPECT_EQ(readDcw(dcw("{a}")).document, sample);
}

// The second load finds no {b}.dcw. The editor must then come up empty and save under the new
// name, or the text of {a} would end up in {b}.
TEST_F(DocumentEditorTest, AMissingPageFileStartsEmptyInsteadOfKeepingThePreviousPage) {
  ASSERT_EQ(writeDcw(dcw("{a}"), kr::testing::sampleDocument()), DcwWrite::Ok);
  editor_.LoadDocument(folder_.path(), "{a}", "First");
  editor_.LoadDocument(folder_.path(), "{b}", "Second");
  EXPECT_EQ(editor_.title(), " Name: Second    File:{b}");
  EXPECT_TRUE(editor_.textArea()->document()->isEmpty());
  editor_.textArea()->textCursor().insertText("new page");
  editor_.SaveDocument();
  EXPECT_EQ(plainText(readDcw(dcw("{b}")).document), "new page\n");
}

TEST_F(DocumentEditorTest, AnUnreadablePageIsKeptAndLeftAlone) {
  folder_.write("{a}.dcw", "random bytes");
  folder_.write("{a}.webs", "<webpage/>");
  folder_.write("website/{a}.htm", "<p>as built</p>");
  // The first answer closes the damage notice, the second declines to take the built HTML instead.
  // With No the page turns read-only, and neither SaveDocument nor SaveToHTML may change the page
  // file or the built HTML, or remove the .webs file.
  prompter_.messageAnswers = {MessageResult::Ok, MessageResult::No};
  editor_.LoadDocument(folder_.path(), "{a}", "Results");
  ASSERT_EQ(prompter_.messages.size(), 2u);
  EXPECT_EQ(prompter_.messages[0].title, "Damaged file");
  EXPECT_NE(prompter_.messages[0].text.find("kept"), std::string::npos);
  EXPECT_TRUE(editor_.isDamaged());
  EXPECT_TRUE(editor_.textArea()->isReadOnly());
  editor_.SaveDocument();
  EXPECT_FALSE(editor_.SaveToHTML(folder_ / "website", "{a}"));
  EXPECT_EQ(kr::testing::TempFolder::read(dcw("{a}")), "random bytes");
  EXPECT_EQ(kr::testing::TempFolder::read(folder_ / "website" / "{a}.htm"), "<p>as built</p>");
  EXPECT_TRUE(std::filesystem::exists(folder_ / "{a}.webs"));
}

TEST_F(DocumentEditorTest, AnUnreadablePageCanBeReplacedByItsBuiltHtml) {
  folder_.write("{a}.dcw", "random bytes");
  folder_.write("website/{a}.htm", "<p>as <b>built</b></p>");
  prompter_.messageAnswers = {MessageResult::Ok, MessageResult::Yes};
  editor_.LoadDocument(folder_.path(), "{a}", "Results");
  EXPECT_FALSE(editor_.isDamaged());
  EXPECT_EQ(plainText(editor_.document()), "as built\n");
  std::vector<std::string> kept;
  // The copy's name goes on after this prefix with a part the test does not fix, so the folder is
  // searched. rfind with position 0 matches at the start of the name alone.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
    if (entry.path().filename().string().rfind("{a}.dcw.damaged-", 0) == 0) kept.push_back(entry.path().string());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kr::testing::TempFolder::read(kept[0]), "random bytes");
  editor_.SaveDocument();
  EXPECT_EQ(readDcw(dcw("{a}")).status, DcwStatus::Ok);
}

TEST_F(DocumentEditorTest, HyperlinksAreHighlightedAndKeepTheirIdentity) {
  RichDocument document;
  Paragraph paragraph;
  paragraph.runs.push_back(linkRun("One", {}, 1, "x.htm"));
  paragraph.runs.push_back(linkRun("Two", {}, 2, "x.htm"));
  // A link without text has nothing to show and vanishes: four runs go in, three come out, and the
  // run at index 2 is the plain text, with field 0.
  paragraph.runs.push_back(linkRun("", {}, 3, "gone.htm"));
  paragraph.runs.push_back(textRun(" plain"));
  document.blocks.emplace_back(paragraph);
  editor_.setDocument(document);
  editor_.HighlightHyperlinks();
  const RichDocument highlighted = editor_.document();
  const auto& runs = std::get<Paragraph>(highlighted.blocks.at(0)).runs;
  ASSERT_EQ(runs.size(), 3u);
  // Both links lead to x.htm and stand side by side, so their field numbers are what tells them
  // apart.
  EXPECT_NE(runs[0].field, runs[1].field);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(runs[i].format.colour, 0x215e21u);
    EXPECT_TRUE(runs[i].format.underline);
  }
  EXPECT_EQ(runs[2].field, 0);
  EXPECT_FALSE(runs[2].format.underline);
}

TEST_F(DocumentEditorTest, TextTypedAfterALinkIsNotPartOfIt) {
  RichDocument document;
  Paragraph paragraph;
  paragraph.runs.push_back(textRun("See "));
  paragraph.runs.push_back(linkRun("Results", {}, 1, "x.htm"));
  document.blocks.emplace_back(paragraph);
  editor_.setDocument(document);
  editor_.HighlightHyperlinks();
  QTextEdit* area = editor_.textArea();
  // Sends key events to the text area, so the typing passes through its key handling, which a
  // cursor's insertText would bypass.
  const auto type = [&](int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(area, &press);
  };
  area->moveCursor(QTextCursor::End);
  type(Qt::Key_Period, ".");
  type(Qt::Key_Return, "\r");
  type(Qt::Key_N, "n");
  // Five steps to the right pass the four characters of "See " and the R, so the e typed there
  // turns Results into Reesults.
  area->moveCursor(QTextCursor::Start);
  area->moveCursor(QTextCursor::Right);
  area->moveCursor(QTextCursor::Right);
  area->moveCursor(QTextCursor::Right);
  area->moveCursor(QTextCursor::Right);
  area->moveCursor(QTextCursor::Right);
  type(Qt::Key_E, "e");  // inside the link: part of its text
  const RichDocument typed = editor_.document();
  const auto& first = std::get<Paragraph>(typed.blocks.at(0)).runs;
  // Three runs: the plain start, the link and the full stop, which must have neither target nor
  // underline although it was typed right at the link's end.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[1].text, "Reesults");
  EXPECT_EQ(first[1].target, "x.htm");
  EXPECT_EQ(first[2].text, ".");
  EXPECT_TRUE(first[2].target.empty());
  EXPECT_FALSE(first[2].format.underline);
  const auto& second = std::get<Paragraph>(typed.blocks.at(1)).runs;
  ASSERT_EQ(second.size(), 1u);
  EXPECT_TRUE(second[0].target.empty());
}

TEST_F(DocumentEditorTest, TabGoesFromCellToCellAndAddsARowAfterTheLast) {
  QTextEdit* area = editor_.textArea();
  QTextTable* table = area->textCursor().insertTable(2, 2);
  area->setTextCursor(table->cellAt(0, 1).firstCursorPosition());
  // Sends one Tab, or Shift+Tab as Key_Backtab, and returns the row and column where the caret
  // ends up. The event carries a tab character as its text, so the last check can tell whether one
  // slipped into a cell.
  const auto tab = [&](int key = Qt::Key_Tab) {
    QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier, "\t");
    QApplication::sendEvent(area, &press);
    const QTextTableCell cell = table->cellAt(area->textCursor());
    return std::pair(cell.row(), cell.column());
  };
  EXPECT_EQ(tab(), std::pair(1, 0));
  EXPECT_EQ(tab(), std::pair(1, 1));
  EXPECT_EQ(tab(), std::pair(2, 0));
  EXPECT_EQ(table->rows(), 3);
  EXPECT_EQ(tab(Qt::Key_Backtab), std::pair(1, 1));
  EXPECT_EQ(area->toPlainText().count('\t'), 0);
}

TEST_F(DocumentEditorTest, InsertTablePutsTheCaretInTheFirstCell) {
  QTextEdit* area = editor_.textArea();
  area->setPlainText("Draw for Saturday");
  area->moveCursor(QTextCursor::End);
  // Must be registered before runItem, which opens the dialog: the callback fills it in and
  // accepts it in the user's place.
  kr::testing::whenShown<frmTableDlg>([](frmTableDlg& dialog) {
    dialog.rowsBox()->setCurrentText("3");
    dialog.columnsBox()->setCurrentText("2");
    dialog.accept();
  });
  editor_.runItem(DocItem::InsertTable);
  QTextTable* table = area->textCursor().currentTable();
  ASSERT_NE(table, nullptr);
  const QTextTableCell cell = table->cellAt(area->textCursor());
  EXPECT_EQ(std::pair(cell.row(), cell.column()), std::pair(0, 0));
}

TEST_F(DocumentEditorTest, PicturesAreSizeCheckedAndCopiedUnderFreeNames) {
  editor_.LoadDocument(folder_.path(), "{a}", "Pictures");
  // The limit lies between 154112 and 154113 bytes. The first is 150.5 KB exactly and passes; one
  // byte more is refused and reported as 151KB. 153600 is 150 KB.
  const auto small = folder_.write("small.png", pngOfSize(153600));
  const auto halfway = folder_.write("halfway.png", pngOfSize(154112));
  const auto big = folder_.write("big.png", pngOfSize(154113));
  prompter_.fileAnswers = {small.string(), halfway.string(), big.string()};
  for (int i = 0; i < 3; ++i) editor_.runItem(DocItem::Picture);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "{a}_img1.png"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "{a}_img2.png"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "{a}_img3.png"));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].title, "Picture too big");
  EXPECT_EQ(prompter_.messages[0].text.rfind("This picture (151KB in size)", 0), 0u);
  EXPECT_EQ(editor_.document().pictures.size(), 2u);
  EXPECT_EQ(editor_.toolButton("Undo")->toolTip(), "Undo insert images");
}

TEST_F(DocumentEditorTest, UndoAndRedoNameTheirStep) {
  EXPECT_EQ(editor_.toolButton("Undo")->toolTip(), "Can't Undo");
  editor_.textArea()->textCursor().insertText("typed");
  EXPECT_EQ(editor_.toolButton("Undo")->toolTip(), "Undo insert text");
  editor_.textArea()->selectAll();
  editor_.runItem(DocItem::Numbers123);
  EXPECT_EQ(editor_.toolButton("Undo")->toolTip(), "Undo bullets and numbering");
  // Each undo moves one step from the Undo button to the Redo button, so the tooltips name the
  // steps in reverse order until nothing is left and Undo is switched off.
  editor_.runItem(DocItem::Undo);
  EXPECT_EQ(editor_.toolButton("Redo")->toolTip(), "Redo bullets and numbering");
  editor_.runItem(DocItem::Undo);
  EXPECT_EQ(editor_.toolButton("Redo")->toolTip(), "Redo insert text");
  EXPECT_EQ(editor_.toolButton("Undo")->toolTip(), "Can't Undo");
  EXPECT_FALSE(editor_.toolButton("Undo")->isEnabled());
}

TEST_F(DocumentEditorTest, SaveAsWritesTheFormatOfTheExtension) {
  editor_.setDocument(kr::testing::sampleDocument());
  PageSetup a4{11906, 16837, 720, 1080, 1440, 1800};
  editor_.setPageSetup(a4);
  ASSERT_TRUE(editor_.SaveFile((folder_ / "out.rtf").string()));
  const RtfRead rtf = readRtf(kr::testing::TempFolder::read(folder_ / "out.rtf"));
  ASSERT_TRUE(rtf.document);
  EXPECT_EQ(rtf.document->page, a4);
  ASSERT_TRUE(editor_.SaveFile((folder_ / "out.txt").string()));
  EXPECT_EQ(kr::testing::TempFolder::read(folder_ / "out.txt").substr(0, 13), "Club results\n");
  // An unsupported extension fails with a message and leaves no file behind. One message in all
  // also shows that the two saves before it reported nothing.
  EXPECT_FALSE(editor_.SaveFile((folder_ / "out.xml").string()));
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_NE(prompter_.messages[0].text.find("Rich Text Format (.rtf)"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "out.xml"));
}

TEST_F(DocumentEditorTest, APdfHasOnePagePerDocumentPage) {
  QTextCursor cursor = editor_.textArea()->textCursor();
  cursor.insertText("page one");
  for (const char* text : {"page two", "page three"}) {
    QTextBlockFormat format;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.insertBlock(format);
    cursor.insertText(text);
  }
  const auto pdf = folder_ / "out.pdf";
  ASSERT_TRUE(editor_.SaveFile(pdf.string()));
  // pdfinfo prints a line with the page count, and sed strips all but the number. Both tools have
  // to be installed where the tests run.
  EXPECT_EQ(kr::testing::commandOutput("pdfinfo '" + pdf.string() + "' | sed -n 's/^Pages: *//p'"), "3\n");
  EXPECT_NE(kr::testing::pdfPageText(pdf, 3).find("page three"), std::string::npos);
}

TEST_F(DocumentEditorTest, AWordDocumentIsImportedThroughItsConverter) {
  // The script ignores its input and prints fixed RTF. Four backslashes here are two in the
  // script, and the shell's printf makes one of those two.
  const auto converter = folder_.write("to-rtf", "#!/bin/sh\nprintf '{\\\\rtf1\\\\paperw11906 From Word\\\\par}'\n");
  ::chmod(converter.c_str(), 0700);
  WordConverters converters;
  converters.importProgram = converter.string();
  editor_.setWordConverters(converters);
  ASSERT_TRUE(editor_.importFile(folder_.write("letter.doc", "not really a doc")));
  EXPECT_EQ(plainText(editor_.document()), "From Word\n");
  // The width comes from \paperw11906. The RTF gives no height, so that falls to the default of
  // 15840 twips, 11 inches.
  EXPECT_EQ(editor_.pageSetup().width, 11906);
  EXPECT_EQ(editor_.pageSetup().height, 15840);
}

TEST_F(DocumentEditorTest, AnRtfImportKeepsItsMarksAndNamesWhatItLeftOut) {
  // \sl360 with \slmult1 is a multiple of single spacing, which is 240, thus one and a half lines.
  // \page comes ahead of the second paragraph and so turns into its pageBreakBefore.
  ASSERT_TRUE(editor_.importFile(
      folder_.write("news.rtf", R"({\rtf1 {\header Club news}\pard\sl360\slmult1\tx720 H{\sub 2}O {\strike old}\par)"
                                R"(\page\pard next{\footnote a note}\par})")));
  const RichDocument document = editor_.document();
  EXPECT_EQ(plainText(document), "H2O old\nnext\n");
  const Paragraph& first = std::get<Paragraph>(document.blocks.at(0));
  EXPECT_EQ(first.format.lineSpacing, 360);
  EXPECT_TRUE(first.format.lineMultiple);
  EXPECT_EQ(first.format.tabStops, std::vector<long>{720});
  // Runs split where the format changes: H, 2, O with its space, old. Index 1 is therefore the
  // subscript and index 3 the struck-out word.
  EXPECT_EQ(first.runs.at(1).format.baseline, Baseline::Subscript);
  EXPECT_TRUE(first.runs.at(3).format.strikeout);
  EXPECT_TRUE(std::get<Paragraph>(document.blocks.at(1)).format.pageBreakBefore);
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text,
            "Left out of the document, as the editor does not keep them: footnotes, headers and footers.");
}

TEST_F(DocumentEditorTest, AFileTooLongToReadIsRefusedAndTheDocumentKept) {
  editor_.textArea()->textCursor().insertText("kept");
  for (const char* name : {"huge.rtf", "huge.txt"}) {
    const auto huge = folder_.write(name, "");
    std::filesystem::resize_file(huge, kLargestDocumentBytes + 1);  // sparse: takes no disk space
    // Cleared per file, so that the single message counted below belongs to this import.
    prompter_.messages.clear();
    EXPECT_FALSE(editor_.importFile(huge)) << name;
    ASSERT_EQ(prompter_.messages.size(), 1u) << name;
    EXPECT_EQ(prompter_.messages[0].text, documentTooLarge(huge.string()));
  }
  EXPECT_EQ(plainText(editor_.document()), "kept\n");
}

TEST_F(DocumentEditorTest, AFileThatWouldMakeMoreParagraphsThanADocumentHoldsIsRefusedAndTheDocumentKept) {
  editor_.textArea()->textCursor().insertText("kept");
  std::string paragraphs = "{\\rtf1 ", lines;
  // Runs up to and including the limit, so both files hold one paragraph mark or line break more
  // than the limit.
  for (std::size_t i = 0; i <= kMaxDocumentParagraphs; ++i) {
    paragraphs += "\\par ";
    lines += "\n";
  }
  for (const auto& [name, bytes] :
       {std::pair{"empty paragraphs.rtf", paragraphs + "}"}, std::pair{"lines.txt", lines}}) {
    const auto file = folder_.write(name, bytes);
    prompter_.messages.clear();
    EXPECT_FALSE(editor_.importFile(file)) << name;
    ASSERT_EQ(prompter_.messages.size(), 1u) << name;
    EXPECT_EQ(prompter_.messages[0].text, documentTooLarge(file.string()));
  }
  EXPECT_EQ(plainText(editor_.document()), "kept\n");
}

TEST(PictureEncodingTest, PhotosGoOutAsJpegAndFlatDrawingsAsPng) {
  const auto encode = [](const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return smallerEncoding(Picture{"png", std::string(png.constData(), static_cast<std::size_t>(png.size())), 0, 0});
  };
  QImage photo(200, 200, QImage::Format_RGB32);
  // Colours that change from pixel to pixel leave PNG little to compress, so JPEG comes out
  // smaller. The drawing below, with two flat colours, goes the other way.
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) photo.setPixel(x, y, qRgb((x * 7 + y * 13) % 256, (x * y) % 256, (x ^ y) % 256));
  EXPECT_EQ(encode(photo).extension, "jpg");
  QImage drawing(200, 200, QImage::Format_RGB32);
  drawing.fill(Qt::white);
  // The painter is a temporary and is destroyed at the end of the statement, so it has finished
  // with the image before encode reads it.
  QPainter(&drawing).fillRect(20, 20, 80, 80, Qt::blue);
  EXPECT_EQ(encode(drawing).extension, "png");
}

}  // namespace
}  // namespace kr::designer::ui
