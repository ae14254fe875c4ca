// Sorting a results grid by three keys and computing the standings positions.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "model/GridSort.h"

namespace {
// Builds one grid of repeatable random results, then times sorting a copy of it by three columns
// and computing positions over all its rows. The sorter works on the grid whose address it is
// given, so each iteration first gets a fresh unsorted copy, made while the timing is paused.
constexpr long kCols = 40;

kr::platform::GridModel resultsGrid(long rows) {
  kr::platform::GridModel grid(kCols, rows);
  // The fixed seed gives the same grid for the same row count on every run.
  std::mt19937 random(7);
  for (long c = 1; c <= kCols; ++c) grid.SetText(c, 0, "Column " + std::to_string(c));
  grid.SetColItemData(2, 1);  // net score
  grid.SetColItemData(3, 2);  // handicap
  const char* flights[] = {"A", "B", "C", "D"};
  for (long r = 1; r <= rows; ++r) {
    grid.SetText(0, r, std::to_string(r));
    grid.SetText(1, r, flights[random() % 4]);
    grid.SetText(2, r, std::to_string(60 + random() % 40));
    // The range is -5 to 34. A negative value is written with a plus sign, so -3 becomes "+3".
    const int hcp = static_cast<int>(random() % 40) - 5;
    grid.SetText(3, r, hcp < 0 ? "+" + std::to_string(-hcp) : std::to_string(hcp));
    for (long c = 4; c <= kCols; ++c) grid.SetText(c, r, "Player " + std::to_string(random() % 1000));
  }
  return grid;
}

void BM_GridSortWithPositions(benchmark::State& state) {
  const long rows = state.range(0);
  const kr::platform::GridModel original = resultsGrid(rows);
  kr::platform::GridModel grid;
  kr::model::GridSort sort;
  for (auto _ : state) {
    state.PauseTiming();
    grid = original;  // the previous copy is released here, outside the timing
    state.ResumeTiming();
    sort.SetGridToSort(&grid);
    // Columns 1 to 3 can take 4 x 40 x 40 = 6,400 combinations, so the run with 20,000 rows is
    // bound to have rows equal in all three.
    sort.GridAutoSort(1, true, 2, true, 3, true);
    sort.CalculatePositions(1, rows, 11);
    benchmark::DoNotOptimize(sort.PositionNumber122446(rows));
  }
}
BENCHMARK(BM_GridSortWithPositions)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
