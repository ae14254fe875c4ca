// The 18-hole score cards (S6) of teams of four, every option on, stroke pictures on.
#include <benchmark/benchmark.h>

#include "reports/ScoreCardsBench.h"
#include "reports/standard/cards/ScoreCards.h"

namespace {

void BM_ScoreCards18Hole(benchmark::State& state) {
  kr::bench::ScoreCardsBench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) kr::reports::BuildScoreCards18Hole(bench.run, false);
  state.counters["rows"] = static_cast<double>(bench.viewer.BodyGrid().dataRowCount());
}
BENCHMARK(BM_ScoreCards18Hole)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
