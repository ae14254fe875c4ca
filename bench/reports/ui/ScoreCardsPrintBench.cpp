// Printing the 18-hole score cards of 200 teams of four (200 cards, 100 pages) to a Letter
// PDF, with the stroke pictures (second argument 1) and with text marks (0).
#include <QPrinter>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/ui/GridPrinter.h"
#include "reports/ScoreCardsBench.h"
#include "reports/printing/PrintSetup.h"
#include "reports/standard/cards/ScoreCards.h"
#include "support/QtBenchMain.h"

namespace {

// The cards and the print setup are made once before the loop, so only the writing of the PDF is
// timed. Each iteration prints to the same cards.pdf in the bench's data folder.
void BM_PrintScoreCardsToPdf(benchmark::State& state) {
  kr::bench::ScoreCardsBench bench(static_cast<int>(state.range(0)));
  // The flag asks for text marks, so it is the reverse of the second argument: 1 passes false and
  // gives stroke pictures, 0 passes true.
  kr::reports::BuildScoreCards18Hole(bench.run, state.range(1) == 0);
  const std::filesystem::path folder = bench.tournament.context->dataFolder();
  kr::platform::GridModel& body = bench.viewer.BodyGrid();
  body.SetMaxRows(body.dataRowCount());
  kr::reports::ReportPrintSetup setup;
  kr::reports::loadReportSetup(kr::reports::reportSetupFile(folder, ")ScoreCards", ".rt"), setup);
  kr::reports::applyReportSetup(setup, body.printSettings());
  QPrinter& printer = kr::platform::sharedPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((folder / "cards.pdf").string()));
  printer.setPageSize(QPageSize(QPageSize::Letter));
  std::string error;
  for (auto _ : state) {
    if (!kr::platform::printGridPages(body, printer, 1, 100000, 1, error)) state.SkipWithError(error.c_str());
  }
  // The pages are laid out once more after the timed loop, on the paper the printer and the body's
  // print settings give, so counting them adds nothing to the measured time.
  const kr::platform::GridPageLayout pages(body, kr::platform::paperFor(printer, body.printSettings()));
  state.counters["pages"] = static_cast<double>(pages.PageCount());
}
// Three iterations are fixed here instead of letting the library choose a number.
BENCHMARK(BM_PrintScoreCardsToPdf)->Args({200, 1})->Args({200, 0})->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return kr::bench::runQtBenchmarks(argc, argv, kr::bench::GridText::ScreenFonts); }
