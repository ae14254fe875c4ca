// The individual match window on a tournament of 100 or 200 players whose match file holds
// the full round robin (4,950 or 19,900 matches): opening the window (players read, file read,
// grids laid out), Build all (every pair signed up again) and Close (the file written).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "model/ScoringBenchTournament.h"
#include "pairings/IndividualMatchGrid.h"
#include "model/MatchFiles.h"
#include "pairings/ui/IMatchIndividuals.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/ui/QtGridTextMeasure.h"
#include "support/QtBenchMain.h"

namespace {

using kr::pairings::ui::IMatchIndividuals;

// A tournament whose match file holds every pair of its players.
struct RoundRobin {
  explicit RoundRobin(int players) : tournament(players) {
    std::vector<kr::model::IndividualMatch> matches;
    for (long i = 1; i <= players; ++i)
      for (long j = i + 1; j <= players; ++j) matches.push_back({i, 1.5f, j, 0});
    kr::model::writeIndividualMatches(kr::model::individualMatchFile(tournament.context->dataFolder(), 1), matches);
  }
  kr::bench::ScoringBenchTournament tournament;
};

void BM_OpenIndividualMatches(benchmark::State& state) {
  RoundRobin data(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto dialog = std::make_unique<IMatchIndividuals>(*data.tournament.context, 1);
    benchmark::DoNotOptimize(dialog->grid().matches().MaxRows());
    state.PauseTiming();
    dialog.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(state.range(0));
}

void BM_BuildAllIndividualMatches(benchmark::State& state) {
  RoundRobin data(static_cast<int>(state.range(0)));
  kr::platform::ScriptedPrompter prompter;
  kr::platform::ScriptedPrompter::Scope scope(prompter);
  IMatchIndividuals dialog(*data.tournament.context, 1);
  for (auto _ : state) {
    prompter.inputAnswers = {"YES"};
    dialog.BuildAllMatches_Click();
  }
  state.counters["matches"] = static_cast<double>(dialog.grid().completeMatches().size());
  state.SetComplexityN(state.range(0));
}

void BM_CloseIndividualMatches(benchmark::State& state) {
  RoundRobin data(static_cast<int>(state.range(0)));
  IMatchIndividuals dialog(*data.tournament.context, 1);
  for (auto _ : state) dialog.CloseButton_Click();
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_OpenIndividualMatches)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_BuildAllIndividualMatches)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_CloseIndividualMatches)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) { return kr::bench::runQtBenchmarks(argc, argv, kr::bench::GridText::ScreenFonts); }
