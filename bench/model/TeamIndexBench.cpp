// Saving a player and then looking up the first player of a team, as the team tools do:
// the team index follows each save without a walk of the whole file.
#include "ScoringBenchTournament.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SaveAndFindFirstPlayer(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  kr::bench::ScoringBenchTournament tournament(players);
  kr::model::PlayerClass& p = tournament.context->player();
  p.IndexPlayersByTeam();
  const int teams = (players + 3) / 4;
  for (auto _ : state) {
    long found = 0;
    for (int k = 0; k < players; ++k) {
      const long record = k % players + 1;
      p.GetRecord(record, true);
      p.SetTourTeamPositionIn(5 - p.TourTeamPositionIn(1), 1);
      p.SaveRecord();
      found += p.TourIndex1stPlayerOnTeam(k % teams + 1, 1);
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * players);
}
BENCHMARK(BM_SaveAndFindFirstPlayer)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
