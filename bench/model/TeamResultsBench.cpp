// Team results of teams of four over five rounds: every team of the tournament, each with its
// team record and exactly four players. A team file holds at most 200 teams.
#include "ScoringBenchTournament.h"

#include <benchmark/benchmark.h>

namespace {

// Times reading each team's record and asking for its scores, points, handicaps, best-ball and
// scramble results and tie-break keys in five rounds, plus its net total. Before the timing
// starts, it checks that each team has a record and exactly four players in each round, and gives
// up with an error if not, so that a smaller workload is never reported as a full one.
void BM_TeamResults(benchmark::State& state) {
  const int teams = static_cast<int>(state.range(0));
  kr::bench::ScoringBenchTournament tournament(teams * 4, 4);
  kr::model::TeamClass& team = tournament.context->team();
  kr::model::PlayerClass& player = tournament.context->player();
  for (int t = 1; t <= teams; ++t) {
    for (int r = 1; r <= 5; ++r) {
      if (player.tourIndexPlayersOnTeam(t, r).size() != 4 || !team.GetRecord(t)) {
        state.SkipWithError("the tournament does not hold the teams of four asked for");
        return;
      }
    }
  }
  for (auto _ : state) {
    double sum = 0;
    for (int t = 1; t <= teams; ++t) {
      team.GetRecord(t);
      for (int r = 1; r <= 5; ++r) {
        // Converting the first operand makes the whole sum run in double, as addition goes from
        // left to right.
        sum += static_cast<double>(team.ScoreGross(21, r)) + team.ScoreNet(21, r) + team.PointsNet(21, r);
        sum += static_cast<double>(team.Handicap(r).size() + team.Quota(r).size());
        sum += static_cast<double>(team.BestBallNet(2, 21, r).size() + team.BestBallGrossNet(21, r).size());
        // A round without a scramble score counts as zero.
        sum += static_cast<double>(team.ScrambleNet(21, r).value_or(0));
        sum += static_cast<double>(team.NetTotalTiebreakUSGA(r).size() + team.NetScrambleTiebreakUSGA(r).size());
      }
      sum += static_cast<double>(team.TotalNet().size());
    }
    benchmark::DoNotOptimize(sum);
  }
  // One item is a team with all its five rounds.
  state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_TeamResults)->Arg(kr::bench::ScoringBenchTournament::kMaxTeams)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
