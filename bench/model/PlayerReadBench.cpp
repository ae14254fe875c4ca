// Reading every record of a golfer file and of a tournament-player file through PlayerClass.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/records/GolferRecord.h"
#include "model/records/TournamentPlayerRecord.h"

namespace {

using kr::model::records::GolferRecord;
using kr::model::records::TournamentPlayerRecord;
namespace fs = std::filesystem;

constexpr long kGolfers = 10000;
constexpr long kPlayers = 1000;
constexpr long kTournament = 1;

// A data folder with kGolfers golfers and a tournament of kPlayers of them.
class Data {
 public:
  Data() : folder_(fs::temp_directory_path() / ("kr-bench-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(folder_);
    std::ofstream golfers(folder_ / "KRGOLFER.K9D", std::ios::binary);
    kr::platform::RecordBuffer golfer(GolferRecord::layout());
    for (long n = 1; n <= kGolfers; ++n) {
      golfer.setLong(GolferRecord::IDNum, static_cast<std::int32_t>(n));
      golfer.setText(GolferRecord::NameLast, "Golfer " + std::to_string(n));
      golfer.setSingle(GolferRecord::Handicap, static_cast<float>(n % 36));
      golfers.write(reinterpret_cast<const char*>(golfer.bytes().data()), GolferRecord::kSize);
    }
    std::ofstream players(folder_ / "X0001.K9G", std::ios::binary);
    kr::platform::RecordBuffer player(TournamentPlayerRecord::layout());
    for (long n = 1; n <= kPlayers; ++n) {
      player.setInteger(TournamentPlayerRecord::RosterRecordPointer, static_cast<std::int16_t>(n * 7 % kGolfers + 1));
      player.setInteger(TournamentPlayerRecord::TeamOn, static_cast<std::int16_t>(n / 4 + 1), 0);
      players.write(reinterpret_cast<const char*>(player.bytes().data()), TournamentPlayerRecord::kSize);
    }
  }
  ~Data() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

void BM_ReadAllGolfers(benchmark::State& state) {
  Data data;
  kr::model::DataContext context(data.folder());
  kr::model::PlayerClass& player = context.player();
  player.OpenRosterFile();
  for (auto _ : state) {
    long present = 0;
    const long length = player.RosterFileLength();
    for (long n = 1; n <= length; ++n) {
      player.GetRecord(n, false);
      if (player.PlayerExists()) ++present;
      benchmark::DoNotOptimize(player.NameLast());
    }
    benchmark::DoNotOptimize(present);
  }
  state.SetItemsProcessed(state.iterations() * kGolfers);
}
BENCHMARK(BM_ReadAllGolfers)->Unit(benchmark::kMillisecond);

void BM_ReadAllTournamentPlayers(benchmark::State& state) {
  Data data;
  kr::model::DataContext context(data.folder());
  kr::model::PlayerClass& player = context.player();
  player.OpenRosterFile();
  player.TourOpenTournamentFile(kTournament);
  for (auto _ : state) {
    long teams = 0;
    const long length = player.TourFileLength();
    for (long n = 1; n <= length; ++n) {
      player.GetRecord(n, true);
      if (player.TourPlayerExists()) teams += player.TourTeamOn(1);
    }
    benchmark::DoNotOptimize(teams);
  }
  state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(BM_ReadAllTournamentPlayers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
