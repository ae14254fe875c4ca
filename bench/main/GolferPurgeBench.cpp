// The purge of deleted golfers after a tournament is deleted: 2,000 deleted golfers among
// 4,000 golfer records, against 200 remaining tournaments of 200 players each. Half of the
// deleted golfers are still signed up somewhere and stay; the other half are blanked (and
// written back as deleted golfers outside the timing for the next run).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "main/GolferUpkeep.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"

namespace {

constexpr long kGolfers = 4000;
constexpr long kDeleted = 2000;  // records 1..2000
constexpr long kTournaments = 200;
constexpr long kPlayersEach = 200;

class PurgeFolder {
 public:
  PurgeFolder() {
    std::random_device rd;
    folder_ = std::filesystem::temp_directory_path() / ("kr-bench-purge-" + std::to_string(rd()));
    std::filesystem::create_directories(folder_);
    context = std::make_unique<kr::model::DataContext>(folder_);
    kr::model::PlayerClass& player = context->player();
    player.OpenRosterFile();
    for (long g = 1; g <= kGolfers; ++g) writeGolfer(g);
    // Every tournament lists golfers of the roster, and one of the even-numbered deleted ones.
    std::mt19937 random(7);
    std::uniform_int_distribution<long> onRoster(kDeleted + 1, kGolfers);
    for (long t = 1; t <= kTournaments; ++t) {
      tournaments.push_back(t);
      player.TourOpenTournamentFile(t);
      for (long i = 1; i <= kPlayersEach; ++i) {
        player.TourBlankPlayerRecord();
        const long golfer =
            i <= kDeleted / 2 / kTournaments ? 2 * ((t - 1) * (kDeleted / 2 / kTournaments) + i) : onRoster(random);
        player.SetTourRosterRecordPointer(static_cast<int>(golfer));
        player.SaveRecord(i, true);
      }
      player.TourCloseTournamentFile();
    }
  }
  ~PurgeFolder() {
    context.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  void writeGolfer(long g) {
    kr::model::PlayerClass& player = context->player();
    player.BlankPlayerRecord();
    player.SetIDNum(g <= kDeleted ? -1 : g);
    player.SetNameLast("Golfer" + std::to_string(g));
    player.SaveRecord(g, false);
  }

  std::unique_ptr<kr::model::DataContext> context;
  std::vector<long> tournaments;

 private:
  std::filesystem::path folder_;
};

void BM_PurgeDeletedGolfers(benchmark::State& state) {
  PurgeFolder folder;
  kr::model::PlayerClass& player = folder.context->player();
  long blanked = 0;
  for (auto _ : state) {
    blanked = kr::main::purgeDeletedGolfers(player, folder.tournaments, [](long, long) { return true; });
    state.PauseTiming();
    for (long g = 1; g <= kDeleted; g += 2) folder.writeGolfer(g);
    state.ResumeTiming();
  }
  state.counters["blanked"] = static_cast<double>(blanked);
}
BENCHMARK(BM_PurgeDeletedGolfers)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
