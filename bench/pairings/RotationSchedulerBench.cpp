// The play-with-all search: schedule quality after a fixed time and after 300 iterations (10
// seeds, median and worst), iterations per second, and the time from Finished to the results.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "pairings/scheduler/RotationSearch.h"

namespace {

using namespace kr::pairings;

// Every search in these benchmarks takes its input from here, so only the player and event counts
// differ between them. The single time-slot entry is derived from the players: 16 of them give {1,
// 8}.
SchedulerInput foursomes(int players, int events) {
  SchedulerInput in{.entities = players, .perGroup = 4, .events = events, .courses = 1};
  in.timeSlotGroups = {{1, players / 2}};
  return in;
}

struct Quality {
  int maxRepeat = 0, metTwiceOrMore = 0, neverMet = 0;
};

// The input must be the one the schedule was searched with, because its entities and events tell
// meetings() how much of the schedule to count.
Quality qualityOf(const KeptSchedule& kept, const SchedulerInput& in) {
  const Meetings met = meetings(kept.schedule, in.entities, in.events);
  Quality q;
  const PairingMetrics p = pairingMetrics(met);
  q.maxRepeat = p.maxRepeat;
  q.neverMet = p.neverMet;
  // Players are numbered from 1, and y stays below x so that each pair is counted once and nobody
  // is paired with himself: 16 players give 120 pairs.
  for (int x = 1; x <= in.entities; ++x)
    for (int y = 1; y < x; ++y) q.metTwiceOrMore += met[x][y] > 1;
  return q;
}

void report(benchmark::State& state, std::vector<Quality> runs) {
  // The pointer to member lets one lambda sort and report all three figures. Larger is worse for
  // each of them, so the last value after the ascending sort is the worst.
  auto medianAndWorst = [&](int Quality::*field, const char* name) {
    std::vector<int> values;
    for (const Quality& q : runs) values.push_back(q.*field);
    std::sort(values.begin(), values.end());
    // With ten runs this is values[5], the upper of the two middle values, so the median is a
    // figure that one of the runs really had.
    state.counters[std::string(name) + "_median"] = values[values.size() / 2];
    state.counters[std::string(name) + "_worst"] = values.back();
  };
  medianAndWorst(&Quality::maxRepeat, "maxRepeat");
  medianAndWorst(&Quality::metTwiceOrMore, "metTwice");
  medianAndWorst(&Quality::neverMet, "neverMet");
}

constexpr int kSeeds = 10;

// The schedule quality over ten seeds, each search run by `search` on its own source.
void measureSeeds(benchmark::State& state, const std::function<void(RotationSearch&)>& search) {
  const SchedulerInput in = foursomes(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    std::vector<Quality> runs;
    for (int seed = 1; seed <= kSeeds; ++seed) {
      // Each seed gets a fresh source, so how many numbers one search draws has no effect on the
      // next, and the same ten seeds serve every configuration.
      RandomSource random(static_cast<std::uint64_t>(seed));
      RotationSearch running(in, random);
      search(running);
      // A search that has no best schedule adds no run, so the median and the worst then cover
      // fewer than ten seeds.
      if (auto best = running.best()) runs.push_back(qualityOf(*best, in));
    }
    report(state, runs);
  }
}

// Args: players, events, milliseconds of search in a worker thread.
void BM_QualityAfterTime(benchmark::State& state) {
  measureSeeds(state, [&](RotationSearch& search) {
    std::thread worker([&] { search.run(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(2)));
    // The sleep on this thread sets the length of the search, and finish() is called while run()
    // is still on the worker. The join has to come before the lambda returns, because measureSeeds
    // then reads best() and destroys the search.
    search.finish();
    worker.join();
  });
}
// One iteration already runs ten seeds one after another, so a 10,000 ms case sleeps for 100
// seconds. The eight cases together take over seven minutes, hence the fixed single iteration.
BENCHMARK(BM_QualityAfterTime)
    ->ArgsProduct({{16}, {5}, {1000, 10000}})
    ->ArgsProduct({{32}, {8, 9, 10}, {1000, 10000}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Args: players, events; 300 iterations of the search per seed.
void BM_QualityAfter300Iterations(benchmark::State& state) {
  measureSeeds(state, [](RotationSearch& search) { search.run(300); });
}
BENCHMARK(BM_QualityAfter300Iterations)
    ->Args({16, 5})
    ->Args({32, 8})
    ->Args({32, 9})
    ->Args({32, 10})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_IterationsPerSecond(benchmark::State& state) {
  const SchedulerInput in = foursomes(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  RandomSource random(1);
  RotationSearch search(in, random);
  long k = 0;
  for (auto _ : state) {
    auto candidate = search.buildCandidate();
    // One candidate built and offered counts as one iteration. The number k goes on across the
    // whole loop, so the offers are numbered 1, 2, 3 as in one long search.
    search.offer(std::move(*candidate), ++k);
  }
  state.counters["iterations_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IterationsPerSecond)->Args({16, 5})->Args({32, 10})->Args({100, 24})->Unit(benchmark::kMillisecond);

// 100 players in foursomes over 24 events: from Finished to the joined worker and the results.
void BM_FinishedToResults(benchmark::State& state) {
  const SchedulerInput in = foursomes(100, 24);
  for (auto _ : state) {
    // Starting the worker and waiting for its first kept schedule stay outside the measured time.
    state.PauseTiming();
    RandomSource random(7);
    RotationSearch search(in, random);
    // Set on the worker thread and polled on this one, so it has to be atomic.
    std::atomic<bool> kept{false};
    std::thread worker([&] { search.run(kMostIterations, {}, [&](const KeptSchedule&) { kept = true; }); });
    while (!kept) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // well inside the next candidate
    state.ResumeTiming();
    search.finish();
    // The worker uses search and kept by reference, and both end with this pass of the loop, so it
    // must be joined here. The join is also part of what is measured.
    worker.join();
    benchmark::DoNotOptimize(search.best());
  }
}
BENCHMARK(BM_FinishedToResults)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
