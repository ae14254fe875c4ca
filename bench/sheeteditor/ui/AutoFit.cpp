// AutoFit of the rows, and of the columns, of a 5,000 x 20 body with the screen's text
// measure.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "../LargeBody.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/QtGridTextMeasure.h"
#include "sheeteditor/SheetDocument.h"
#include "sheeteditor/SheetFormatCommands.h"
#include "support/QtBenchMain.h"

namespace {

using kr::sheeteditor::kBody;
using kr::sheeteditor::SheetDocument;

// The command is a template argument, so rows and columns share one body and differ only in the
// function called. Nothing is reset between iterations: from the second on, Fit works on a sheet
// it has already sized.
template <void (*Fit)(SheetDocument&)>
void BM_AutoFit(benchmark::State& state) {
  kr::platform::ScriptedPrompter prompter;
  SheetDocument document(prompter, [](kr::reports::OpenSaveWebReports&) {});
  document.LoadSpreadSheet(std::filesystem::temp_directory_path() / "kr-bench-none", "");
  kr::bench::fillLargeBody(document);
  // Fit receives nothing but the document, so the block to work on has to be selected beforehand.
  document.grid(kBody).selectBlock(kr::platform::GridRange::all());
  for (auto _ : state) Fit(document);
}
BENCHMARK(BM_AutoFit<kr::sheeteditor::autoFitRows>)->Name("BM_AutoFitRows")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutoFit<kr::sheeteditor::autoFitColumns>)->Name("BM_AutoFitColumns")->Unit(benchmark::kMillisecond);

}  // namespace

// The screen's text measure is installed before any benchmark runs, so the documents made in them
// measure with it.
int main(int argc, char** argv) { return kr::bench::runQtBenchmarks(argc, argv, kr::bench::GridText::ScreenFonts); }
