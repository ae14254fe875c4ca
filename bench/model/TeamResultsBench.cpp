// Team results of 250 teams of four over five rounds.
#include "ScoringBenchTournament.h"

#include <benchmark/benchmark.h>

namespace {

void BM_TeamResults(benchmark::State& state) {
  const int teams = static_cast<int>(state.range(0));
  kr::bench::ScoringBenchTournament tournament(teams * 4);
  kr::model::TeamClass& team = tournament.context->team();
  tournament.context->player().IndexPlayersByTeam();
  for (auto _ : state) {
    double sum = 0;
    for (int t = 1; t <= teams; ++t) {
      team.GetRecord(t);
      for (int r = 1; r <= 5; ++r) {
        sum += static_cast<double>(team.ScoreGross(21, r)) + team.ScoreNet(21, r) + team.PointsNet(21, r);
        sum += static_cast<double>(team.Handicap(r).size() + team.Quota(r).size());
        sum += static_cast<double>(team.BestBallNet(2, 21, r).size() + team.BestBallGrossNet(21, r).size());
        sum += static_cast<double>(team.ScrambleNet(21, r).value_or(0));
        sum += static_cast<double>(team.NetTotalTiebreakUSGA(r).size() + team.NetScrambleTiebreakUSGA(r).size());
      }
      sum += static_cast<double>(team.TotalNet().size());
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_TeamResults)->Arg(250)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
