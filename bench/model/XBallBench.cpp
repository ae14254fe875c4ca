// The X-ball engine's full report sequence for 200 teams of four over five rounds.
#include "ScoringBenchTournament.h"

#include "model/GridSort.h"
#include "model/teamresults/XBallEngine.h"

#include <benchmark/benchmark.h>

namespace {

using kr::model::teamresults::TeamResultsLayout;
using kr::model::teamresults::XBallEngine;

// Sets up a scoring layout with three score selections each for gross and net, then times the
// X-ball engine working through a tournament with it. The player index, the team file and the
// layout are made ready once, before the loop. Each iteration starts by initializing the team grid
// again, then fills it, calculates and sorts.
TeamResultsLayout benchLayout() {
  TeamResultsLayout layout = TeamResultsLayout::newLayout();
  layout.SetHoleNumberUsed(3);
  layout.SetBallSelection("B");
  const char* gross[] = {"L12", "X2", "L1"};
  const char* net[] = {"L1", "H1", "L12"};
  for (int i = 1; i <= 3; ++i) {
    layout.SetGrossScoresToUse(0, i, gross[i - 1]);
    layout.SetNetScoresToUse(0, i, net[i - 1]);
    layout.SetConsiderPlayers(1, i, "34");
    layout.SetNetScoresToUse(1, i, "L1");
  }
  layout.CopyFormatForward();
  return layout;
}

void BM_XBallReport(benchmark::State& state) {
  const int teams = static_cast<int>(state.range(0));
  kr::bench::ScoringBenchTournament tournament(teams * 4, 4);
  tournament.context->player().IndexPlayersByTeam();
  tournament.context->team2().OpenTeamFile(1);
  const TeamResultsLayout layout = benchLayout();
  kr::model::GridSort sorter;
  XBallEngine engine(*tournament.context, sorter);
  // The engine is given the address of the layout, which is declared earlier and so outlives it.
  engine.setLayout(&layout);
  for (auto _ : state) {
    engine.XBallInitializeTeamGrid();
    engine.PopulateTeamGrid(1, 5);
    // The scores are considered twice, with false before the team score is calculated and with
    // true after it, and the standings are sorted last.
    engine.XBallConsiderWhichScores(false, 1, 5);
    engine.XBallCalculateTeamScore(layout.rule(), false, 1, 5);
    engine.XBallConsiderWhichScores(true, 1, 5);
    engine.XBallSortTeamStandings(120, true, 2, true, 6, true, 1);
    benchmark::DoNotOptimize(engine.position(5, 4, 1));
  }
  // One item is a team taken through the whole sequence.
  state.SetItemsProcessed(state.iterations() * teams);
}
BENCHMARK(BM_XBallReport)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
