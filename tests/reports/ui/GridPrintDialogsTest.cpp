/*
 * Drives the print dialogs and the preview through their widgets, then checks the setup files, the
 * grid's tag or the dialog's return result, and the PDF that was printed. The printer is one
 * shared object, so the fixture points it at a PDF in the test's own folder before each test.
 * Questions that would go to the user are answered from queues on a scripted prompter, which have
 * to be filled before the click that asks. Expected page counts come from the same layout code the
 * print uses or from the row heights, and the real ones from the pdfinfo tool.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/PdfText.h"

#include <cstdio>
#include <functional>

#include "platform/print/GridPageLayout.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/GridPreviewControl.h"
#include "platform/ui/GridPrinter.h"
#include "reports/printing/GridFileExport.h"
#include "reports/printing/PrintSetup.h"
#include "reports/ui/GridPreview.h"
#include "reports/ui/GridPreviewPrint.h"
#include "reports/ui/GridPrintList.h"
#include "reports/ui/GridPrintReport.h"
#include "reports/ui/PrintPages.h"
#include "shared/ui/CurrBox.h"
#include "support/TempFolder.h"

namespace kr::reports::ui {
namespace {

using kr::testing::TempFolder;
using platform::GridModel;

// A list whose rows are an inch high, so a Letter page holds only a handful of them.
GridModel tallList(long rows) {
  // Row 0 holds the column headers and the data starts at row 1. The number in each name lets a
  // test tell from the PDF text which rows a page holds.
  GridModel grid(3, rows);
  grid.SetText(1, 0, "Name");
  grid.SetText(2, 0, "ID");
  grid.SetText(3, 0, "Flight");
  for (long r = 1; r <= rows; ++r) {
    grid.SetText(1, r, "Golfer " + std::to_string(r));
    grid.SetText(2, r, std::to_string(1000 + r));
    grid.SetText(3, r, r % 2 ? "A" : "B");
    grid.SetRowHeight(r, 1440);
  }
  grid.SetColWidth(1, 3000);
  return grid;
}

// Returns 0 when pdfinfo reports no page count, as for a missing file or one that is not a PDF;
// tests use that to show that nothing was printed. The 6 skips the length of "Pages:", and stoi
// skips the blanks after it.
int pdfPageCount(const std::filesystem::path& pdf) {
  const std::string info = kr::testing::commandOutput("pdfinfo '" + pdf.string() + "'");
  const auto at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

// Runs a step once the next modal dialog is up.
void whenModal(std::function<void(QWidget*)> step) {
  // The timer fires only once an event loop runs, so this is called before exec(), which then
  // blocks while the step works on the dialog. Whatever the step captures by reference must live
  // until then.
  QTimer::singleShot(0, [step = std::move(step)] { step(QApplication::activeModalWidget()); });
}

class PrintDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pdf_ = folder_ / "out.pdf";
    // The shared printer keeps its settings from one test to the next, and tests change its file
    // name and orientation, so all four are set again here.
    platform::sharedPrinter().setOutputFormat(QPrinter::PdfFormat);
    platform::sharedPrinter().setOutputFileName(QString::fromStdString(pdf_.string()));
    platform::sharedPrinter().setPageSize(QPageSize(QPageSize::Letter));
    platform::sharedPrinter().setPageOrientation(QPageLayout::Portrait);
  }

  // Sets the dialog's inputs as a caller does and shows it.
  void open(GridPrintDialog& dialog, const char* gridName, const char* extension, GridModel& grid) {
    // Grid name and extension together name the setup file: "Membership" with ".lt" is saved by
    // the list dialog as Membership.lt2, "Pairings" with ".rt" by the report dialog as
    // Pairings.rt3. show() returns at once, so the test can go on to click.
    dialog.SetFileExtension(extension);
    dialog.SetGridName(gridName);
    dialog.SetworkingGrid(&grid);
    dialog.show();
  }

  TempFolder folder_;
  std::filesystem::path pdf_;
  platform::ScriptedPrompter prompter_;
  // Declared after prompter_, so the scope ends before the prompter it refers to is destroyed.
  platform::ScriptedPrompter::Scope scope_{prompter_};
};

TEST_F(PrintDialogsTest, ListDialogShowsItsDefaultsAndTheDisplayBoxesAskedFor) {
  GridModel grid = tallList(3);
  GridPrintList dialog(folder_.path());
  // The blanks around the name are deliberate: the title line and the default setup below have to
  // come out trimmed.
  open(dialog, "  Membership ", ".lt", grid);
  EXPECT_EQ(dialog.windowTitle(), "Printing Options");
  EXPECT_TRUE(dialog.titleBox()->isChecked());
  EXPECT_EQ(dialog.titleLine(1)->text(), "Membership");
  EXPECT_EQ(dialog.titleLine(2)->text(), "");
  EXPECT_TRUE(dialog.styleOption(PrintStyle::Smart)->isChecked());
  EXPECT_EQ(dialog.copiesBox()->text(), "1");
  // The 21 entries fit steps of 0.05 from 0.00: index 20 is 1.00, and index 5, chosen further
  // down, is 0.25.
  EXPECT_EQ(dialog.allMarginsList()->count(), 21);
  EXPECT_EQ(dialog.allMarginsList()->itemText(20), "1.00");
  EXPECT_EQ(dialog.exportButton()->text(), "Export to --> Excel File, Html File, or Text File");
  EXPECT_EQ(dialog.setup(), ListPrintSetup::defaults("Membership"));

  const DisplayOption boxes[] = {kShowColumnHeaders, kShowGridLines, kShowPrintInColor, kShowRowHeaders,
                                 kShowShadowHeaders};
  // The mask is a set of flags, and a box shows exactly when its own flag is in it; 0 hides all
  // five.
  for (int mask : {23, 31, 8, 0}) {
    dialog.SetDisplayOptions(mask);
    for (DisplayOption box : boxes)
      EXPECT_EQ(dialog.displayBox(box)->isVisible(), (mask & box) != 0) << mask << " " << box;
  }

  // "All Margins" sets the four boxes; cancel closes without writing the setup.
  dialog.allMarginsList()->setCurrentIndex(5);
  // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
  // sends it itself.
  emit dialog.allMarginsList()->activated(5);
  EXPECT_EQ(dialog.marginBox(2)->CurrValue(), platform::Currency::fromDouble(0.25));
  dialog.closeButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Membership.lt2"));
}

TEST_F(PrintDialogsTest, AListOfThreePagesPrintsToPdfWithItsHeader) {
  // At an inch a row, 26 rows take three pages whenever 9 to 12 of them fit on one.
  GridModel grid = tallList(26);
  GridPrintList dialog(folder_.path());
  open(dialog, "Membership", ".lt", grid);
  dialog.titleLine(2)->setText("Men/Ladies 2/p");
  dialog.marginBox(0)->SetCurrValue(platform::Currency::fromDouble(3.5));  // too wide: dropped
  dialog.copiesBox()->setText("0");                                        // prints once
  dialog.printButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(prompter_.messages.empty());

  // Loaded over the defaults of another name, whose second title is not the one typed, so the
  // title checked next has to come from the file.
  ListPrintSetup saved = ListPrintSetup::defaults("x");
  ASSERT_TRUE(loadListSetup(folder_ / "Membership.lt2", saved));
  EXPECT_EQ(saved.title2, "Men/Ladies 2/p");
  EXPECT_EQ(saved.margins.left, platform::Currency{});
  EXPECT_EQ(grid.printSettings().jobName, "Ostrelle");

  // Lays the grid out again with the print settings the dialog left on it and the same printer's
  // paper, to predict what the PDF holds. The counts are asserted because the checks below read
  // page 2.
  const platform::GridPageLayout layout(grid, platform::paperFor(platform::sharedPrinter(), grid.printSettings()));
  ASSERT_EQ(layout.PageCount(), 3);
  ASSERT_EQ(pdfPageCount(pdf_), 3);
  const std::string page2 = kr::testing::pdfPageText(pdf_, 2);
  EXPECT_NE(page2.find("Page: 2"), std::string::npos) << page2;
  EXPECT_NE(page2.find("Membership"), std::string::npos);
  EXPECT_NE(page2.find("Men/Ladies 2/p"), std::string::npos);
  EXPECT_NE(page2.find("Name"), std::string::npos);  // column headers on every page
  const long firstRow = layout.page(2).firstRow;
  // The space after the number keeps a short one from matching a longer one, as "Golfer 1" would
  // match "Golfer 10".
  EXPECT_NE(page2.find("Golfer " + std::to_string(firstRow) + " "), std::string::npos) << page2;
  EXPECT_EQ(kr::testing::pdfPageText(pdf_, 1).find("Golfer " + std::to_string(firstRow) + " "), std::string::npos);
}

// "Change printer..." proposes a file named after the report beside the last one, and a print
// over a file that is there asks first (a second report once went to the first one's file).
TEST_F(PrintDialogsTest, PrintToFileProposesTheReportsNameAndAsksBeforeReplacing) {
  GridModel grid = tallList(3);
  GridPrintList dialog(folder_.path());
  open(dialog, "Gross: Day 1", ".lt", grid);
  prompter_.printerAnswers.push_back(true);
  dialog.findChild<QPushButton*>("PrinterButton")->click();
  EXPECT_EQ(prompter_.printerRequests, 1);
  // The colon of the report name becomes an underscore, and the folder is that of the file name
  // set in SetUp.
  const std::filesystem::path proposed = folder_ / "Gross_ Day 1.pdf";
  EXPECT_EQ(platform::sharedPrinter().outputFileName().toStdString(), proposed.string());

  // Plain text in place of a PDF: pdfinfo finds no pages in it, so a count of 0 after the answer
  // No shows that the file was left alone, and 1 after Yes that it was replaced.
  folder_.write("Gross_ Day 1.pdf", "first report");
  prompter_.messageAnswers.push_back(platform::MessageResult::No);
  dialog.printButton()->click();
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].title, "Replace file?");
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(pdfPageCount(proposed), 0);
  prompter_.messageAnswers.push_back(platform::MessageResult::Yes);
  dialog.printButton()->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(pdfPageCount(proposed), 1);
}

TEST_F(PrintDialogsTest, ExportWritesTheChosenFormatAndReportsAFailure) {
  GridModel grid = tallList(4);
  struct Case {
    std::optional<std::string> answer;
    bool closes;
    const char* message;  // nullptr: none
  };
  // In turn: the file dialog cancelled, a blank name, a format that is written, and an ending the
  // export refuses. The first two leave the dialog open; the last closes it even though the export
  // fails.
  const Case cases[] = {
      {std::nullopt, false, nullptr},
      {std::string("  "), false, nullptr},
      {(folder_ / "GolfReport.htm").string(), true, nullptr},
      {(folder_ / "GolfReport.doc").string(), true, "File Print NOT successful."},
  };
  for (const Case& c : cases) {
    // The prompter and the grid serve all four cases, so messages and tag are cleared each time
    // and one file answer is queued for the one click.
    prompter_.messages.clear();
    prompter_.fileAnswers.push_back(c.answer);
    GridPrintReport dialog(folder_.path());
    grid.SetTag("");
    open(dialog, "Results", ".rt", grid);
    dialog.exportButton()->click();
    const platform::FileDialogRequest& asked = prompter_.files.back();
    EXPECT_EQ(asked.fileName, "GolfReport");
    EXPECT_EQ(asked.title, "Print report to file");
    EXPECT_EQ(asked.filter, kExportFilter);
    EXPECT_EQ(dialog.isVisible(), !c.closes);
    EXPECT_EQ(grid.Tag(), c.closes && !c.message ? "SAVED" : "");  // a failed export is not marked saved
    ASSERT_EQ(prompter_.messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(prompter_.messages[0].text, c.message);
    }
    dialog.hide();
  }
  // Golfer 4 is the last row, so finding it shows that the export reached the end of the grid.
  EXPECT_NE(TempFolder::read(folder_ / "GolfReport.htm").find("Golfer 4"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(folder_ / "Results.rt3"));  // saved before exporting
}

TEST_F(PrintDialogsTest, ReportDialogRebuildsWhenThePageCountChanges) {
  GridModel grid = tallList(30);
  grid.printSettings().useDataMax = false;
  GridPrintReport dialog(folder_.path());
  dialog.SetNotifyIfReformatChangesPageCount(true);
  open(dialog, "Pairings", ".rt", grid);
  EXPECT_TRUE(dialog.allPagesOption()->isChecked());
  // Landscape leaves 8.5 inches of height in place of 11, so thirty inch-high rows need more pages
  // than when the dialog was shown. That difference stops the print, and the tag asks the caller
  // for a rebuild.
  dialog.styleOption(PrintStyle::Landscape)->setChecked(true);  // fewer rows to a page
  dialog.printButton()->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(grid.Tag(), "REBUILD");
  ASSERT_EQ(prompter_.messages.size(), 1u);
  EXPECT_EQ(prompter_.messages[0].text, "Page setup has changed.  This report will be rebuildt.");
  EXPECT_EQ(prompter_.messages[0].title, "Notice");
  EXPECT_FALSE(std::filesystem::exists(pdf_));
  ReportPrintSetup saved;
  ASSERT_TRUE(loadReportSetup(folder_ / "Pairings.rt3", saved));  // the next build follows it
  EXPECT_EQ(saved.style, PrintStyle::Landscape);

  // Shown again, the count is remembered afresh: printing page 1 only goes through.
  prompter_.messages.clear();
  // Cleared so that "PRINTED" can only come from the second print. The dialog is still set to
  // landscape, so the count taken at this show matches the one at printing.
  grid.SetTag("");
  dialog.show();
  dialog.firstPageOption()->setChecked(true);
  dialog.copiesBox()->setText("2");
  dialog.printButton()->click();
  EXPECT_TRUE(prompter_.messages.empty());
  EXPECT_EQ(grid.Tag(), "PRINTED");
  EXPECT_EQ(pdfPageCount(pdf_), 2);  // page 1, twice
}

TEST_F(PrintDialogsTest, ReportCloseSavesTheSetupAndKeepsRowGroupsTogether) {
  GridModel grid = tallList(30);
  // Rows 1, 5, 9 and so on get 0 and start an entry; the other rows get 1 and belong to the entry
  // above.
  for (long r = 1; r <= 30; ++r) grid.SetRowItemData(r, (r - 1) % 4 ? 1 : 0);  // entries of four rows
  GridPrintReport dialog(folder_.path());
  open(dialog, "Directory", ".rm", grid);
  EXPECT_TRUE(dialog.shadingBox()->isChecked());
  EXPECT_FALSE(dialog.borderBox()->isChecked());
  EXPECT_EQ(dialog.closeButton()->text(), "Close");
  dialog.styleOption(PrintStyle::Portrait)->setChecked(true);
  dialog.marginBox(3)->SetCurrValue(platform::Currency::fromDouble(4));
  dialog.borderBox()->setChecked(true);
  dialog.closeButton()->click();
  EXPECT_EQ(grid.Tag(), "CLOSE");
  // The 4 typed into the last margin box is too wide and is saved as 0, like the 3.5 in the list
  // test. Shading was on from the start and the border was just ticked, hence the two ones at the
  // end.
  EXPECT_EQ(TempFolder::read(folder_ / "Directory.rm3"), "1\r\n0,0,0,0\r\n1,1\r\n");
  EXPECT_TRUE(grid.printSettings().border);

  // Applied without showing, as the report viewer does before a build: no page starts
  // inside an entry.
  dialog.ApplyPrintSetupToGrid(true);
  const platform::GridPageLayout layout(grid, platform::paperFor(platform::sharedPrinter(), grid.printSettings()));
  // Guards the call to front() below, which needs at least one page break.
  ASSERT_GT(layout.PageCount(), 1);
  // A break row is the first row of a new page, so it must carry 0. If ten rows fit, page 2 starts
  // at row 9, not at row 11 in the middle of an entry.
  for (long row : layout.pageBreakRows()) EXPECT_EQ(grid.RowItemData(row), 0) << row;
  EXPECT_EQ(firstPageBreakRow(grid), layout.pageBreakRows().front());
  // Two rows fit on one page, and 0 stands for no break.
  EXPECT_EQ(firstPageBreakRow(tallList(2)), 0);

  dialog.printerButton()->click();  // the printer set-up through the prompt seam
  EXPECT_EQ(prompter_.printerRequests, 1);
}

TEST_F(PrintDialogsTest, PreviewPagesAndZoom) {
  GridModel grid = tallList(60);
  grid.printSettings().colHeaders = true;
  grid.printSettings().header = "/cPreview";
  GridPreview preview;
  preview.SetworkingGrid(&grid);
  const long pages = printedPageCount(grid);
  // With four pages shown, Next goes from page 1 to page 5, so there must be a fifth.
  ASSERT_GE(pages, 5);
  whenModal([&](QWidget*) {
    EXPECT_EQ(preview.windowTitle(), "Print Preview");
    EXPECT_EQ(preview.zoomList()->currentText(), "One Page");
    EXPECT_EQ(preview.zoomList()->count(), 13);
    EXPECT_EQ(preview.pageLabel()->text().toStdString(), "Page 1 of " + std::to_string(pages));
    EXPECT_FALSE(preview.previousButton()->isEnabled());
    EXPECT_TRUE(preview.nextButton()->isEnabled());
    // Holds the index of the "Four Pages" entry, looked up by text so that the order of the list
    // does not matter.
    const int two = preview.zoomList()->findText("Four Pages");
    preview.zoomList()->setCurrentIndex(two);
    emit preview.zoomList()->activated(two);
    EXPECT_EQ(preview.previewControl()->pagesShown(), 4);
    preview.nextButton()->click();
    EXPECT_EQ(preview.previewControl()->PageCurrent(), 5);
    EXPECT_TRUE(preview.previousButton()->isEnabled());
    // Pages 5 to 8 are on show now, so there is a next page only from nine pages up.
    EXPECT_EQ(preview.nextButton()->isEnabled(), pages >= 9);
    const int percent = preview.zoomList()->findText("50%");
    emit preview.zoomList()->activated(percent);
    EXPECT_EQ(preview.previewControl()->pagesShown(), 1);
    // A twip is 1/1440 inch: at 96 dots an inch, 50% gives 0.5 * 96 / 1440, about 0.033 pixels a
    // twip.
    EXPECT_NEAR(preview.previewControl()->pixelsPerTwip(), 0.5 * preview.logicalDpiX() / 1440.0, 1e-9);
    // Ends the exec() below, which would otherwise keep the test waiting.
    preview.closeButton()->click();
  });
  preview.exec();
  EXPECT_EQ(preview.ReturnResult(), "CLOSE");
}

TEST_F(PrintDialogsTest, PrintingFromThePreviewTakesTheRangeAndCopies) {
  GridModel grid = tallList(40);
  const long pages = printedPageCount(grid);
  GridPreviewPrint range;
  range.SetworkingGrid(&grid);
  range.SetCurrentPage(3);
  range.show();
  EXPECT_EQ(range.windowTitle(), "Print");
  EXPECT_EQ(range.currentPageOption()->text(), "Current Page (Page 3)");
  EXPECT_TRUE(range.allPagesOption()->isChecked());
  EXPECT_EQ(range.startPageBox()->text(), "1");
  EXPECT_EQ(range.endPageBox()->text().toLong(), pages);

  // Moving into a page box selects the page range by itself. The events are processed so that the
  // focus change has taken effect before the check.
  range.startPageBox()->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(range.pagesFromOption()->isChecked());
  range.startPageBox()->setText("2");
  // The boxes are corrected when the focus leaves them, so each text is set while its box has the
  // focus and the focus is moved on afterwards.
  range.endPageBox()->setFocus();  // leaving the start box keeps 2
  range.endPageBox()->setText("0");
  range.copiesBox()->setFocus();  // leaving the end box turns 0 into 1
  QApplication::processEvents();
  EXPECT_EQ(range.startPageBox()->text(), "2");
  EXPECT_EQ(range.endPageBox()->text(), "1");
  range.copiesBox()->setText("");
  // The range is now 2 to 1 and the copies box is blank; one page in the PDF shows that both fall
  // back to a single one.
  range.printButton()->click();  // an end below the start prints the start page
  EXPECT_EQ(range.ReturnResult(), "PRINT");
  EXPECT_EQ(pdfPageCount(pdf_), 1);
  EXPECT_NE(kr::testing::pdfPageText(pdf_, 1).find("Golfer "), std::string::npos);

  range.show();
  range.currentPageOption()->setChecked(true);
  range.copiesBox()->setText("3");
  prompter_.messageAnswers.push_back(platform::MessageResult::Yes);  // the first print's file is replaced
  range.printButton()->click();
  ASSERT_FALSE(prompter_.messages.empty());
  EXPECT_EQ(prompter_.messages.back().title, "Replace file?");
  // Three copies of page 3 alone; the page of the first print is gone because the file was
  // replaced, not added to.
  EXPECT_EQ(pdfPageCount(pdf_), 3);
  range.show();
  range.cancelButton()->click();
  EXPECT_EQ(range.ReturnResult(), "CANCEL");
}

TEST_F(PrintDialogsTest, APrintingErrorKeepsTheDialogOpen) {
  // The folder does not exist, so the printer cannot open its file and the print fails. SetUp
  // gives the next test a usable name again.
  platform::sharedPrinter().setOutputFileName(QString::fromStdString((folder_ / "no/such/folder/out.pdf").string()));
  GridModel grid = tallList(2);
  GridPrintList dialog(folder_.path());
  dialog.SetGridName("Tournament");
  dialog.SetworkingGrid(&grid);
  dialog.show();
  dialog.printButton()->click();
  EXPECT_TRUE(dialog.isVisible());
  // The dialog must take input again after the failure, so that the user can try again or close
  // it.
  EXPECT_TRUE(dialog.isEnabled());
  ASSERT_EQ(prompter_.messages.size(), 1u);
  // rfind with position 0 tests for a prefix, which leaves the rest of the message free to vary.
  EXPECT_EQ(prompter_.messages[0].text.rfind("Printing error occured. ", 0), 0u);
  EXPECT_EQ(prompter_.messages[0].title, "Error 482");
  EXPECT_EQ(prompter_.messages[0].icon, platform::MessageIcon::Critical);
  dialog.hide();
}

}  // namespace
}  // namespace kr::reports::ui
