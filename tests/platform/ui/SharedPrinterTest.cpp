/*
 * Takes the one printer that sharedPrinter() hands out through a failed painter start and a failed
 * grid print, both brought about by PDF output without a file name. Settings stay on that shared
 * object from test to test, so each test first sets the format and file name it relies on.
 */
#include "platform/ui/GridPrinter.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPrinter>

#include <filesystem>

#include "platform/grid/GridModel.h"
#include "support/TempFolder.h"

namespace kr::platform {
namespace {

// Qt leaves a printer whose job failed to start active, refusing every later setting; the
// shared printer comes back ready, in the same place, with the user's settings.
TEST(SharedPrinterTest, AFailedStartLeavesThePrinterReadyWithItsSettings) {
  kr::testing::TempFolder folder;
  QPrinter& printer = sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName({});
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setCopyCount(2);
  QPainter painter;
  EXPECT_FALSE(painter.begin(&printer));

  QPrinter& again = sharedPrinter();
  EXPECT_EQ(&again, &printer);
  EXPECT_EQ(again.printerState(), QPrinter::Idle);
  EXPECT_EQ(again.pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(again.copyCount(), 2);
  const QString pdf = QString::fromStdString((folder.path() / "out.pdf").string());
  again.setOutputFileName(pdf);
  EXPECT_EQ(again.outputFileName(), pdf);
  // With a file name set, the same painter and printer can now start a job; end() has to finish it
  // before the file is looked for.
  ASSERT_TRUE(painter.begin(&again));
  painter.end();
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "out.pdf"));
  // The printer outlives this test and its folder, so the path, copies and orientation are put
  // back.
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
  EXPECT_NE(error.find("\"Change printer...\""), std::string::npos) << error;
  EXPECT_EQ(sharedPrinter().printerState(), QPrinter::Idle);
}

}  // namespace
}  // namespace kr::platform
