// The team pairing sheet in two columns (S8), the pairing labels at one player a label (S9)
// and the cart signs with a player table at one player a sign (S10), for teams of four, each
// run from the options' OK to FinishReportView: 200 teams make 800 labels and 800 signs.
#include <benchmark/benchmark.h>

#include "reports/ReportViewerBench.h"
#include "reports/standard/stock/CartSigns.h"
#include "reports/standard/stock/TeamPairingReports.h"

namespace {

struct Bench : kr::bench::ReportViewerBench {
  explicit Bench(int players) : ReportViewerBench(players) {
    kr::reports::OptionValues& o = dialogs.options;
    o.setNumber("T3List", 0);        // one player a label
    o.setNumber("T1List", 0);        // one player a sign
    o.select("T1Option1(2)", true);  // every player
    o.select("T1Option1(1)", false);
    for (const char* box : {"T2Check(2)", "T2Check(4)", "T2Check(17)", "T3Check(2)", "T3Check(4)", "T3Check(17)",
                            "T1Check(2)", "T1Check(4)", "T1Check(17)", "T1Check(3)", "T1Check(15)"})
      o.setNumber(box, 1);
  }
};

void run(benchmark::State& state, void (*build)(kr::reports::ReportRun&)) {
  const int teams = static_cast<int>(state.range(0));
  Bench bench(teams * 4);
  for (auto _ : state) build(bench.run);
  state.counters["rows"] = static_cast<double>(bench.viewer.BodyGrid().dataRowCount());
  state.SetComplexityN(teams);
}

void BM_TeamPairingSheetTwoColumns(benchmark::State& state) {
  run(state, kr::reports::BuildTeamPairingSheetTwoColumns);
}
void BM_TeamPairingLabelsOneALabel(benchmark::State& state) { run(state, kr::reports::BuildTeamPairingLabels); }
void BM_CartSignsOneASign(benchmark::State& state) { run(state, kr::reports::BuildCartSigns); }

BENCHMARK(BM_TeamPairingSheetTwoColumns)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_TeamPairingLabelsOneALabel)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_CartSignsOneASign)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
