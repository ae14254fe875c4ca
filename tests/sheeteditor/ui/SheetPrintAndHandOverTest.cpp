// The control's File and Internet commands that hand the sheet on: printing to PDF, the
// text printout to a file, and the upload hand-over.
#include <QApplication>
#include <QCheckBox>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "support/PdfText.h"

#include "platform/prompt/ScriptedPrompter.h"
#include "platform/runtime/ProgramFolder.h"
#include "platform/ui/GridPrinter.h"
#include "platform/ui/ProgramStarter.h"
#include "platform/ui/Twips.h"
#include "reports/savedreports/OpenSaveWebReports.h"
#include "reports/ui/GridPrintReport.h"
#include "sheeteditor/ui/SpreadSheetEditor.h"
#include "sheeteditor/ui/SpreadSheetEditorPrintText.h"
#include "support/TempFolder.h"
#include "support/WhenShown.h"

namespace kr::sheeteditor::ui {

namespace fs = std::filesystem;

namespace {

class SheetPrintAndHandOverTest : public ::testing::Test {
 protected:
  // Shows the editor and lets its events run before loading, so the sheet is loaded into a window
  // that has its final size. The empty name starts without a saved sheet, and the callback given
  // to the editor does nothing.
  SheetPrintAndHandOverTest() : scope(prompter), editor(nullptr, [](reports::OpenSaveWebReports&) {}) {
    platform::setProgramFolder(programFolder.path());
    editor.resize(platform::twipsToPixels(9000), platform::twipsToPixels(8100));
    editor.show();
    QApplication::processEvents();
    editor.LoadSpreadSheet(folder.path(), "");
  }
  // Program folder and launcher are set outside the fixture and would otherwise carry over into
  // the next test. This body runs before the members are destroyed, so both are already reset when
  // the editor goes.
  ~SheetPrintAndHandOverTest() override {
    platform::setProgramFolder({});
    platform::setProgramLauncher({});
  }
  platform::GridModel& grid(int part) { return editor.document().grid(part); }

  testing::TempFolder folder, programFolder;
  platform::ScriptedPrompter prompter;
  platform::ScriptedPrompter::Scope scope;
  // Declared last, so it is destroyed first, while the folders and the prompter it may use still
  // exist.
  SpreadSheetEditor editor;
};

}  // namespace

TEST_F(SheetPrintAndHandOverTest, GridSheetPrintsItsTitleAsTheHeaderOfEveryPage) {
  const fs::path pdf = folder / "sheet.pdf";
  // A reference to the shared printer: what is set here has to be in place before the print dialog
  // uses it.
  QPrinter& printer = platform::sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  printer.setPageSize(QPageSize(QPageSize::Letter));
  printer.setPageOrientation(QPageLayout::Portrait);

  grid(kTitle).SetText(2, 1, "Weekly Scores");
  // The # is replaced by the page number, so page 2 must read "Page: 2". The "1/2 way" below has
  // to come through unchanged, slash and digits included.
  grid(kTitle).SetText(3, 1, "Page: #");
  grid(kTitle).SetText(1, 2, "1/2 way");
  platform::GridModel& body = grid(kBody);
  // There are more rows than text: 200 against 130. The last page must hold "Golfer 130", so the
  // empty rows 131 to 200 may not add pages after it.
  body.SetMaxRows(200);
  for (long row = 1; row <= 130; ++row) body.SetText(1, row, "Golfer " + std::to_string(row));
  // Registered before the button is pressed, because the dialog opens and is dealt with during
  // BarButton_Click. The close button is needed only if printing has left the dialog open.
  testing::whenShown<reports::ui::GridPrintReport>([](reports::ui::GridPrintReport& dialog) {
    dialog.printButton()->click();
    if (dialog.isVisible()) dialog.closeButton()->click();
  });
  editor.BarButton_Click(4);

  ASSERT_TRUE(fs::exists(pdf));
  // pdfinfo prints a line such as "Pages: 4" and sed cuts it down to "4" for stoi. Both programs
  // must be installed where the test runs.
  const int pages = std::stoi(kr::testing::commandOutput("pdfinfo '" + pdf.string() + "' | sed -n 's/^Pages: *//p'"));
  ASSERT_GE(pages, 3);
  for (int page = 1; page <= pages; ++page) {
    const std::string text = kr::testing::pdfPageText(pdf, page);
    EXPECT_NE(text.find("Weekly Scores"), std::string::npos) << page;
    EXPECT_NE(text.find("Page: " + std::to_string(page)), std::string::npos) << text;
    EXPECT_NE(text.find("1/2 way"), std::string::npos) << page;
  }
  EXPECT_EQ(kr::testing::pdfPageText(pdf, 1).find("Golfer 130"), std::string::npos);
  EXPECT_NE(kr::testing::pdfPageText(pdf, pages).find("Golfer 130"), std::string::npos);
  // Printing borrows the body grid, so its row count, column headers and print header must be as
  // they were before.
  EXPECT_EQ(body.MaxRows(), 200);
  EXPECT_TRUE(body.DisplayColHeaders());
  EXPECT_TRUE(body.printSettings().header.empty());
}

TEST_F(SheetPrintAndHandOverTest, TextSheetPrintsToAFileWithALineEnd) {
  editor.SetFileTypeIsWhat(1);
  editor.textBody()->setPlainText("abc");
  const fs::path file = folder / "GOLF.TXT";
  // Queued ahead of the print command, which asks for the file name once the box for printing to a
  // file is checked.
  prompter.fileAnswers.push_back(file.string());
  testing::whenShown<SpreadSheetEditorPrintText>([](SpreadSheetEditorPrintText& dialog) {
    EXPECT_FALSE(dialog.printToFileBox()->isChecked());
    dialog.printToFileBox()->setChecked(true);
    dialog.okClicked();
  });
  editor.runItem(SheetItem::PrintExport);
  // The text had no line end of its own; the printout closes it with CR LF.
  EXPECT_EQ(testing::TempFolder::read(file), "abc\r\n");
  EXPECT_EQ(prompter.files.at(0).title, "Print report to file");
  EXPECT_EQ(prompter.files.at(0).fileName, "GOLF.TXT");
}

TEST_F(SheetPrintAndHandOverTest, HandOverStartsTheUploadWithTheHostsCaller) {
  std::vector<platform::ProgramStart> starts;
  // Records the start and reports success without running a program. It holds starts by reference,
  // so it must not be called after the test body; the fixture's destructor removes it.
  platform::setProgramLauncher([&](const platform::ProgramStart& start) {
    starts.push_back(start);
    return true;
  });
  editor.SetUploadCaller({"KR", "01234"});
  grid(kBody).SetText(1, 1, "changed");
  editor.document().SetChanged(true);
  editor.runItem(SheetItem::SaveForWebsite);
  ASSERT_EQ(starts.size(), 1u);
  // The two parts of the caller come first, joined by colons: {"KR", "01234"} gives "KR:01234:".
  EXPECT_EQ(starts[0].arguments, "KR:01234:tarvishupload:Document:");
  EXPECT_TRUE(fs::exists(programFolder / "XML" / "working.ssb"));
  // The working copy goes to the program folder and doesn't count as saving the sheet, so the
  // document stays changed.
  EXPECT_TRUE(editor.document().Changed());
  EXPECT_TRUE(grid(kBody).DisplayColHeaders());
}

}  // namespace kr::sheeteditor::ui
