// The import wizard without its window: a 100,000-row, 30-column comma-separated file (about
// 20 MB) parsed for the preview and shown under the field choices, and the memory the process
// holds at its peak.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "main/BenchFolder.h"
#include "main/import/ImportWizard.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "shared/ImportSettings.h"

namespace {

using namespace kr::main::import;

constexpr long kRows = 100000;
constexpr int kColumns = 30;

class Fields : public ImportDestination {
 public:
  std::string FieldName(int i) override { return i == 0 ? "(None)" : i == 1 ? "Text" : "End"; }
  std::string Destination() override { return "bench"; }
  bool TransferRecords(const ImportTable&, ImportReport&) override { return true; }
};

// Peak resident memory of the process in MB.
double peakResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void BM_ParseIntoMapping(benchmark::State& state) {
  kr::bench::BenchFolder folder;
  const auto file = folder / "big.csv";
  {
    std::ofstream out(file, std::ios::binary);
    for (long r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        if (c) out << ',';
        if (c % 2 == 0)
          out << "\"N " << r % 997 << "\"";
        else
          out << r % 100 << '.' << c;
      }
      out << "\r\n";
    }
  }
  // Comma-separated with double quotes around texts.
  kr::shared::writeImportSettings(folder / "bench.imp", {"bench", file.string(), 1, 0, 0, {}});
  kr::platform::ScriptedPrompter prompter;
  kr::platform::ScriptedPrompter::Scope scope(prompter);
  Fields fields;
  long rows = 0;
  for (auto _ : state) {
    ImportWizard wizard(fields, "bench", folder / "bench.imp", folder.path().string());
    wizard.Form_Load();
    wizard.tabClicked(2);
    wizard.tabClicked(3);
    rows = wizard.table().rowCount();
    benchmark::DoNotOptimize(wizard.table().cell(rows - 1, kColumns - 1));
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0);
  state.counters["peak_resident_MB"] = peakResidentMb();
}
BENCHMARK(BM_ParseIntoMapping)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
