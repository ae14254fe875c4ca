// Every player's round results and eight tie-break keys, five rounds, read from the files.
#include "ScoringBenchTournament.h"

#include <benchmark/benchmark.h>

namespace {

// Times reading each tournament player's record and asking it for the handicaps, scores, points,
// quotas and tie-break keys of five rounds, then for the totals over those rounds. The lengths of
// the returned texts are added up so that the calls cannot be dropped as unused.
void BM_PlayerResultsAndKeys(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  kr::bench::ScoringBenchTournament tournament(players);
  kr::model::PlayerClass& p = tournament.context->player();
  for (auto _ : state) {
    std::size_t size = 0;
    for (long j = 1; j <= players; ++j) {
      p.GetRecord(j, true);
      for (int r = 1; r <= 5; ++r) {
        size += p.TourHandicap(r).size() + p.TourGrossHandicap(0, r).size();
        size += p.TourScoreGross(21, r).size() + p.TourScoreNet(21, r).size() + p.TourScoreAdjusted(r).size();
        size += p.TourPointsGross(21, r).size() + p.TourPointsNet(21, r).size();
        size += p.TourQuota(0, r).size() + p.TourPointsQuotaResults(3, r).size();
        size += p.TourGrossTotalTiebreakUSGA(r).size() + p.TourNetTotalTiebreakUSGA(r).size();
        size += p.TourGrossTotalTiebreakHandicapHole(r).size() + p.TourNetTotalTiebreakHandicapHole(r).size();
        size += p.TourGrossTotalTiebreak1to18(r).size() + p.TourNetTotalTiebreak1to18(r).size();
        size += p.TourGrossTotalTiebreak18to1(r).size() + p.TourNetTotalTiebreak18to1(r).size();
      }
      size += p.TourTotalGross(1, 5).size() + p.TourTotalNet(1, 5).size();
    }
    benchmark::DoNotOptimize(size);
  }
  // One item is a player with all five rounds, not a single round.
  state.SetItemsProcessed(state.iterations() * players);
}
// Both sizes go beyond 200 full teams. With 1,000 players, teams 1 to 50 hold eight; with 4,000,
// each team holds twenty.
BENCHMARK(BM_PlayerResultsAndKeys)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
