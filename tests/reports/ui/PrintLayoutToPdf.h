#pragma once
// Prints a report grid as the viewer's Print does: its layout's stored print setup applied,
// then every page into a Letter PDF file (made anew).
#include <QPrinter>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ui/GridPrinter.h"
#include "reports/ui/GridPrintReport.h"
#include "reports/ui/PrintPages.h"

namespace kr::reports::testing {

inline void printLayoutToLetterPdf(platform::GridModel& grid, const std::filesystem::path& dataFolder,
                                   const std::string& layout, const std::filesystem::path& pdf) {
  std::filesystem::remove(pdf);  // a file already there would be replaced only after a question
  QPrinter& printer = platform::sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  printer.setPageSize(QPageSize(QPageSize::Letter));
  ui::GridPrintReport dialog(dataFolder);
  dialog.SetFileExtension(".rt");
  dialog.SetGridName(layout);
  dialog.SetworkingGrid(&grid);
  dialog.LoadReportSetup();
  dialog.ApplyPrintSetupToGrid(true);
  EXPECT_TRUE(ui::printPagesOrSayWhy(grid, 1, ui::printedPageCount(grid), 1));
}

}  // namespace kr::reports::testing
