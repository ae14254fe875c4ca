// The team builder on a realistic field: time per trial of the passes, and of the passes with
// the handicap balancing, with every priority that goes together with spouses, over 12 trials.
#include <benchmark/benchmark.h>

#include "pairings/teams/TeamBuilder.h"
#include "pairings/teams/TeamPlacement.h"

namespace {

using namespace kr::pairings;

// Players with a mix of ladies, riders, three tee groups, four flights by handicap and a few
// couples; with `blankNames` every last name is empty, so all count as spouses of one another.
TeamWork field(int players, int perTeam, bool blankNames) {
  const int teams = players / perTeam;
  TeamWork work{{TeamWorkRecord{}}, TeamTable(teams, perTeam), 3, 4};
  RandomSource random(11);
  for (int i = 1; i <= players; ++i) {
    TeamWorkRecord r;
    r.ID = i;
    std::string name = blankNames ? "" : "Name" + std::to_string(i % 10 == 0 ? i - 1 : i);
    name.resize(13, ' ');
    r.LastName = name;
    r.Sex = random.next() < 0.3;
    r.Cart = random.next() < 0.6;
    r.TeeGroup = random.draw(3);
    r.Hcp = random.draw(36) - 4;
    r.FlightNo = std::min(4, (r.Hcp + 4) / 10 + 1);
    r.TimePref = random.draw(3) + 1;
    r.Locked = i % 50 == 0;
    r.TrialTeam[1] = (i - 1) / perTeam + 1;
    work.records.push_back(r);
  }
  return work;
}

// Args: players, players per team, blank last names, balancing on.
void BM_TeamBuilderTrial(benchmark::State& state) {
  const PairingPriorities all{.spouses = true,
                              .groups = true,
                              .gender = true,
                              .cart = true,
                              .flights = true,
                              .flightMode = 0,
                              .handicaps = state.range(3) != 0};
  for (auto _ : state) {
    TeamWork work = field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    RandomSource random(3);
    for (int k = 1; k <= kMaxTrials; ++k) buildTrial(work, all, k, random);
  }
  state.counters["s_per_trial"] = benchmark::Counter(static_cast<double>(state.iterations()) * kMaxTrials,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TeamBuilderTrial)
    ->ArgsProduct({{200, 400}, {4}, {0}, {0, 1}})
    ->ArgsProduct({{1600}, {8}, {0, 1}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
