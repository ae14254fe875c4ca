// The team results reports on a five-round tournament of teams of four, each run from the
// options' OK to FinishReportView: the net best ball in the long form hole by hole, the
// report of a best-ball team-results layout over rounds 1 to 5 with player lines, holes and
// highlighting (the X-ball engine's run included), and the gross course summary.
#include <benchmark/benchmark.h>

#include <string>

#include "reports/ReportViewerBench.h"
#include "model/teamresults/TeamResultsLayout.h"
#include "model/teamresults/TeamResultsLayoutFile.h"
#include "model/teamresults/XBallEngine.h"
#include "reports/standard/players/CourseSummaryReport.h"
#include "reports/standard/teams/CustomTeamResults.h"
#include "reports/standard/teams/TeamResultsReports.h"

namespace {

struct Bench : kr::bench::ReportViewerBench {
  using ReportViewerBench::ReportViewerBench;
};

void BM_NetBestBallLongFormHoleByHole(benchmark::State& state) {
  const int teams = static_cast<int>(state.range(0));
  Bench bench(teams * 4);
  kr::reports::OptionValues& options = bench.dialogs.options;
  options.select("T11Option2(0)", true);  // hole by hole
  options.select("T11Option2(1)", false);
  options.select("T11Option3(0)", true);  // long form
  options.select("T11Option3(1)", false);
  options.setNumber("T11List", 1);  // two best balls
  for (auto _ : state) kr::reports::TeamResultsReport(bench.run, 2, false);
  state.counters["rows"] = static_cast<double>(bench.viewer.BodyGrid().dataRowCount());
  state.SetComplexityN(teams);
}
BENCHMARK(BM_NetBestBallLongFormHoleByHole)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_CustomTeamResultsFiveRounds(benchmark::State& state) {
  const int teams = static_cast<int>(state.range(0));
  Bench bench(teams * 4);
  kr::model::teamresults::TeamResultsLayout layout = kr::model::teamresults::TeamResultsLayout::newLayout();
  for (int i = 1; i <= kr::model::teamresults::kScoreIndexes; ++i) {
    layout.SetGrossScoresToUse(0, i, "L1");
    layout.SetNetScoresToUse(0, i, "L1");
  }
  kr::model::teamresults::saveLayout(bench.tournament.context->dataFolder(), "BestBall", ".rr", layout);
  kr::reports::XReportParameterValues options(5);
  kr::reports::OptionValues& c = options.controls;
  c.setNumber("T1List(0)", 0);
  c.setNumber("T1List(1)", 4);
  c.setNumber("T1Check(2)", 1);    // players
  c.setNumber("T1Check(3)", 1);    // their scores
  c.setNumber("T1List(3)", 2);     // gross and net totals
  c.select("T1Option1(1)", true);  // hole by hole
  c.select("T1Option1(0)", false);
  c.setNumber("T1Check(9)", 1);  // highlighting
  c.setNumber("T1List(2)", 2);   // team scores and points
  options.sortKeys[0] = {static_cast<std::int16_t>(kr::model::teamresults::roundsTotalColumn(5) +
                                                   kr::model::teamresults::kTeamScoreOffset),
                         -1};
  for (auto _ : state) {
    bench.viewer.fields().layoutName = "BestBall";
    bench.viewer.fields().layoutExtension = ".rr";
    benchmark::DoNotOptimize(kr::reports::DisplayTeamResultsReport(bench.run, options));
  }
  state.counters["rows"] = static_cast<double>(bench.viewer.BodyGrid().dataRowCount());
  state.SetComplexityN(teams);
}
BENCHMARK(BM_CustomTeamResultsFiveRounds)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_GrossCourseSummary(benchmark::State& state) {
  Bench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) kr::reports::CourseSummaryReport(bench.run, false);
  state.counters["rows"] = static_cast<double>(bench.viewer.BodyGrid().dataRowCount());
}
BENCHMARK(BM_GrossCourseSummary)->Arg(1600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
