// The player-flight dialog's work without its window, on a tournament of five rounds scored hole
// by hole: opening it (each player's four score totals read) and the automatic search for five
// flights on the gross totals through round 5 (about 100,000 threshold steps).
#include <benchmark/benchmark.h>

#include "model/ScoringBenchTournament.h"
#include "pairings/FlightSource.h"
#include "pairings/FlightTable.h"

namespace {

using kr::pairings::FlightKind;
using kr::pairings::FlightTable;

constexpr int kGrossThroughActiveRound = 6;
constexpr int kFlights = 5;

void BM_OpenPlayerFlights(benchmark::State& state) {
  kr::bench::ScoringBenchTournament tournament(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    FlightTable table(FlightKind::Players);
    table.rows() =
        kr::pairings::loadFlightPlayers(*tournament.context, kr::pairings::SexFilter::All, kGrossThroughActiveRound);
    table.setFlights(kFlights);
    table.setBasisColumn(kr::pairings::basisColumn(FlightKind::Players, kGrossThroughActiveRound));
    table.sortByBasis();
    table.refreshRanges(true);
    benchmark::DoNotOptimize(table.ranges().data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenPlayerFlights)->Arg(400)->Arg(800)->Arg(1600)->Unit(benchmark::kMillisecond)->Complexity();

void BM_AutomaticFlightSearch(benchmark::State& state) {
  kr::bench::ScoringBenchTournament tournament(static_cast<int>(state.range(0)));
  FlightTable table(FlightKind::Players);
  table.rows() =
      kr::pairings::loadFlightPlayers(*tournament.context, kr::pairings::SexFilter::All, kGrossThroughActiveRound);
  table.setFlights(kFlights);
  table.setBasisColumn(kr::pairings::basisColumn(FlightKind::Players, kGrossThroughActiveRound));
  for (auto _ : state) {
    table.autoRanges();
    benchmark::DoNotOptimize(table.ranges().data());
  }
  state.counters["flightA"] = static_cast<double>(table.ranges()[0].count);
  state.counters["highestGross"] = static_cast<double>(table.basisValue(table.rows().back()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AutomaticFlightSearch)->Arg(400)->Arg(800)->Arg(1600)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
