// Printing a list of 1,000 rows and 10 columns to a PDF file through the print engine, with
// the list page header, column headers and grid lines, as "Printing Options" prints the
// roster grid.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPrinter>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/grid/GridModel.h"
#include "platform/ui/GridPrinter.h"
#include "reports/printing/PrintSetup.h"
#include "support/QtBenchMain.h"

namespace {

// Builds a grid of 10 columns and 1,000 rows in memory, applies the list print set-up to its print
// settings, and times printing it through the shared printer, switched to write a PDF file in the
// temporary folder. The grid is finished before the loop and const during it, so building it is
// not part of the timing.
kr::platform::GridModel list() {
  kr::platform::GridModel grid(10, 1000);
  for (long c = 1; c <= 10; ++c) grid.SetText(c, 0, "Column " + std::to_string(c));
  for (long r = 1; r <= 1000; ++r)
    for (long c = 1; c <= 10; ++c) grid.SetText(c, r, "Golfer " + std::to_string(r) + "/" + std::to_string(c));
  kr::reports::applyListSetup(kr::reports::ListPrintSetup::defaults("Membership"), "12/17/26", grid.printSettings());
  return grid;
}

void BM_PrintListToPdf(benchmark::State& state) {
  const kr::platform::GridModel grid = list();
  // The process id in the name keeps two runs at the same time from writing to one file.
  const std::filesystem::path pdf =
      std::filesystem::temp_directory_path() / ("kr-print-bench-" + std::to_string(::getpid()) + ".pdf");
  QPrinter& printer = kr::platform::sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  std::string error;
  for (auto _ : state)
    if (!kr::platform::printGridPages(grid, printer, 1, 9999, 1, error)) state.SkipWithError(error.c_str());
  // The page layout is worked out once more after the loop, from the same grid and printer
  // settings, so counting the pages adds nothing to the measured time.
  state.counters["pages"] = static_cast<double>(
      kr::platform::GridPageLayout(grid, kr::platform::paperFor(printer, grid.printSettings())).PageCount());
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_PrintListToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return kr::bench::runQtBenchmarks(argc, argv); }
