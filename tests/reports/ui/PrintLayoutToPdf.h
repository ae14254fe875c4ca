#pragma once
// Prints a report grid as the viewer's Print does: its layout's stored print setup applied,
// then every page into a PDF file of Letter or the given paper (made anew).
#include <QPrinter>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/GridPrinter.h"
#include "reports/ui/GridPrintReport.h"
#include "reports/ui/PrintPages.h"

namespace kr::reports::testing {

inline void printLayoutToPdf(platform::GridModel& grid, const std::filesystem::path& dataFolder,
                             const std::string& layout, const std::filesystem::path& pdf,
                             QPageSize::PageSizeId paper = QPageSize::Letter) {
  std::filesystem::remove(pdf);  // a file already there would be replaced only after a question
  QPrinter& printer = platform::sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  printer.setPageSize(QPageSize(paper));
  ui::GridPrintReport dialog(dataFolder);
  dialog.SetFileExtension(".rt");
  dialog.SetGridName(layout);
  dialog.SetworkingGrid(&grid);
  dialog.LoadReportSetup();
  dialog.ApplyPrintSetupToGrid(true);
  EXPECT_TRUE(ui::printPagesOrSayWhy(grid, 1, ui::printedPageCount(grid), 1));
}

}  // namespace kr::reports::testing
