/*
 * Prints through the printer that is shared by its callers, mostly into PDF files whose text can
 * be searched. Since sharedPrinter hands out the same object each time, settings made in one test
 * last into the next, so each test sets the output format and file name it depends on. Covered are
 * a job that cannot start, the message given when there is nowhere to print, and columns narrowed
 * to nothing.
 */
#include "platform/ui/GridPrinter.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>

#include <filesystem>

#include "platform/grid/GridModel.h"
#include "support/PdfText.h"
#include "support/TempFolder.h"

namespace kr::platform {
namespace {

// Qt leaves a printer whose job failed to start active, refusing every later setting; the
// shared printer comes back ready, in the same place, with the user's settings.
TEST(SharedPrinterTest, AFailedStartLeavesThePrinterReadyWithItsSettings) {
  kr::testing::TempFolder folder;
  QPrinter& printer = sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  // Without a file name the job is expected to have nowhere to go, which makes the begin below
  // fail.
  printer.setOutputFileName({});
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setCopyCount(2);
  QPainter painter;
  EXPECT_FALSE(painter.begin(&printer));

  // The printer is looked at only after it has been asked for again. Its address must stay the
  // same, so that references taken earlier remain good.
  QPrinter& again = sharedPrinter();
  EXPECT_EQ(&again, &printer);
  EXPECT_EQ(again.printerState(), QPrinter::Idle);
  EXPECT_EQ(again.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(again.copyCount(), 2);
  const QString pdf = QString::fromStdString((folder.path() / "out.pdf").string());
  again.setOutputFileName(pdf);
  EXPECT_EQ(again.outputFileName(), pdf);
  ASSERT_TRUE(painter.begin(&again));
  painter.end();
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "out.pdf"));
  // The shared settings go back to one portrait copy, so that later tests do not inherit these.
  again.setOutputFileName({});
  again.setCopyCount(1);
  again.setPageOrientation(QPageLayout::Portrait);
}

TEST(SharedPrinterTest, PrintingWithoutAPrinterOrFileSaysHowToChooseOne) {
  QPrinter& printer = sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName({});
  GridModel grid(2, 3);
  std::string error;
  EXPECT_FALSE(printGridPages(grid, printer, 1, 1, 1, error));
  // The message has to quote the menu wording, as that is what tells the user where to go.
  EXPECT_NE(error.find("\"Change printer...\""), std::string::npos) << error;
  EXPECT_EQ(sharedPrinter().printerState(), QPrinter::Idle);
}

// A column of no width (a report's hidden helper column) prints nothing.
TEST(GridPrinterTest, AColumnOfNoWidthPrintsNothing) {
  kr::testing::TempFolder folder;
  GridModel grid(3, 2);
  grid.SetDisplayColHeaders(false);
  grid.SetDisplayRowHeaders(false);
  for (long r = 1; r <= 2; ++r) {
    grid.SetText(1, r, "Shown" + std::to_string(r));
    grid.SetText(2, r, "Unseen" + std::to_string(r));
    grid.SetText(3, r, "1");
  }
  // Check boxes are drawn rather than written, so the narrow print also passes over a cell that is
  // not plain text.
  grid.applyStyle(GridRange::cols(3, 3), [](CellStyle& s) { s.type = CellType::CheckBox; });
  for (long c = 1; c <= 3; ++c) grid.SetColWidth(c, 1500);
  QPrinter& printer = sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  const auto print = [&](const char* name) {
    const std::filesystem::path pdf = folder.path() / name;
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    std::string error;
    EXPECT_TRUE(printGridPages(grid, printer, 1, 1, 1, error)) << error;
    // Clearing the name detaches the shared printer from this file, so a later job cannot write
    // over it.
    printer.setOutputFileName({});
    return pdf;
  };
  const std::filesystem::path shown = print("shown.pdf");
  // The wide print proves that the search can find the text at all; without it, its absence from
  // the narrow print would prove nothing.
  EXPECT_NE(kr::testing::pdfPageText(shown, 1).find("Unseen1"), std::string::npos);
  grid.SetColWidth(2, 0);
  grid.SetColWidth(3, 0);
  const std::filesystem::path narrow = print("narrow.pdf");
  const std::string text = kr::testing::pdfPageText(narrow, 1);
  EXPECT_NE(text.find("Shown2"), std::string::npos) << text;
  EXPECT_EQ(text.find("Unseen"), std::string::npos) << text;
}

}  // namespace
}  // namespace kr::platform
