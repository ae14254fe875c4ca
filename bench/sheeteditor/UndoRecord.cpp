// One recorded change of a 5,000 x 20 body, and the memory 13 snapshots of it hold.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "LargeBody.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "sheeteditor/SheetDocument.h"

namespace {

using kr::sheeteditor::kBody;
using kr::sheeteditor::SheetDocument;
using kr::sheeteditor::SheetUndo;

void BM_UndoRecordOnLargeBody(benchmark::State& state) {
  kr::platform::ScriptedPrompter prompter;
  SheetDocument document(prompter, [](kr::reports::OpenSaveWebReports&) {});
  document.LoadSpreadSheet(std::filesystem::temp_directory_path() / "kr-bench-none", "");
  kr::bench::fillLargeBody(document);
  // Loading and filling come before this reset and outside the loop, so the timed part is one cell
  // change and its record.
  document.UndoStep(SheetUndo::kReset);
  long n = 0;
  for (auto _ : state) {
    // The counter makes the text of cell (1, 1) different in every iteration, so each record
    // follows a real change.
    document.grid(kBody).SetText(1, 1, std::to_string(++n));
    document.UndoStep(SheetUndo::kRecord, "Typing");
  }
  // Starting again from a reset and recording exactly 13 times keeps the memory figure independent
  // of how many iterations the loop ran.
  document.UndoStep(SheetUndo::kReset);
  for (int i = 0; i < 13; ++i) document.UndoStep(SheetUndo::kRecord, "Typing");
  state.counters["snapshots13_MB"] = static_cast<double>(document.undoStore().snapshotBytes()) / 1e6;
}
BENCHMARK(BM_UndoRecordOnLargeBody)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
