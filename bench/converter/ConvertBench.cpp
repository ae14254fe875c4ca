// The whole version-8 conversion of a large club: 5,000 golfers in 20 rosters, then 200
// tournaments of 120 players over 4 rounds with 40 teams each. "Golfers" converts the
// set-up, rosters and golfers alone (the first half); "All" converts everything.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "converter/Convert80to90Format.h"
#include "converter/version8/GolferRecord8.h"
#include "converter/version8/RosterCodes.h"
#include "converter/version8/RosterListRecord8.h"
#include "converter/version8/SetupRecord8.h"
#include "converter/version8/TeamRecord8.h"
#include "converter/version8/TournamentControlRecord8.h"
#include "converter/version8/TournamentPlayerRecord8.h"

namespace {

using namespace kr::converter::version8;
using kr::platform::RecordBuffer;
namespace fs = std::filesystem;

constexpr int kGolfers = 5000;
constexpr int kRosters = 20;
constexpr int kTournaments = 200;
constexpr int kPlayers = 120;
constexpr int kTeams = 40;

// Writes the raw bytes of the buffer with nothing between records, so the n-th call on a stream
// produces the n-th fixed-size record.
void append(std::ofstream& out, const RecordBuffer& record) {
  out.write(reinterpret_cast<const char*>(record.bytes().data()), static_cast<std::streamsize>(record.bytes().size()));
}

// A temporary version-8 data folder that lives as long as the object. The streams are locals of
// the constructor and of writeTournament, so they are flushed and closed before a conversion reads
// the folder.
class OldData {
 public:
  explicit OldData(bool withTournaments)
      : folder_(fs::temp_directory_path() / ("kr-bench-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(folder_);
    std::ofstream setup(folder_ / "KRSETUP.DAT", std::ios::binary);
    append(setup, RecordBuffer(SetupRecord8::layout()));
    std::ofstream rosters(folder_ / "KRROSTER.DAT", std::ios::binary);
    RecordBuffer roster(RosterListRecord8::layout());
    // Writes 21 rosters, one more than kRosters. The buffer is reused and only the name changes.
    for (int r = 1; r <= kRosters + 1; ++r) {
      roster.setText(RosterListRecord8::Name, "Roster " + std::to_string(r));
      append(rosters, roster);
    }
    std::ofstream golfers(folder_ / "krgolfer.dat", std::ios::binary);
    RecordBuffer golfer(GolferRecord8::layout());
    for (int n = 1; n <= kGolfers; ++n) {
      golfer.setLong(GolferRecord8::IDMarker, 1);
      golfer.setLong(GolferRecord8::IDNumber, n);
      // The index into the roster codes runs from 1 to 20 and is never 0: golfer 19 gets index 20
      // and golfer 20 starts again at 1.
      golfer.setText(GolferRecord8::RosterCodes,
                     std::string(1, kRosterCodes[static_cast<std::size_t>(n % kRosters + 1)]));
      golfer.setText(GolferRecord8::NameLast, "Golfer " + std::to_string(n));
      golfer.setSingle(GolferRecord8::Index, static_cast<float>(n % 30));
      append(golfers, golfer);
    }
    if (withTournaments)
      for (int t = 1; t <= kTournaments; ++t) writeTournament(t);
  }
  ~OldData() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  const fs::path& folder() const { return folder_; }

 private:
  // Writes the three files of tournament t under one base name, for example X0007.KRC, X0007.KRG
  // and X0007.KRT. The counts put into the control record must match the number of player and team
  // records appended below.
  void writeTournament(int t) {
    char base[16];
    std::snprintf(base, sizeof base, "X%04d", t);
    std::ofstream controlFile(folder_ / (std::string(base) + ".KRC"), std::ios::binary);
    RecordBuffer control(TournamentControlRecord8::layout());
    control.setText(TournamentControlRecord8::Name, "Tournament " + std::to_string(t));
    control.setInteger(TournamentControlRecord8::NumRounds, 4);
    control.setInteger(TournamentControlRecord8::NumTeams, kTeams);
    control.setInteger(TournamentControlRecord8::PlayerRecords, kPlayers);
    append(controlFile, control);
    std::ofstream players(folder_ / (std::string(base) + ".KRG"), std::ios::binary);
    RecordBuffer player(TournamentPlayerRecord8::layout());
    for (int i = 1; i <= kPlayers; ++i) {
      // Gives 120 consecutive golfer numbers, wrapped into 1 to 5000, so no golfer appears twice
      // in a tournament. Tournament 1 starts at 32 % 5000 + 1 = 33.
      player.setLong(TournamentPlayerRecord8::GolferRecord, (t * 31 + i) % kGolfers + 1);
      for (int r = 0; r < 4; ++r) {
        // Three players to a team: players 1 to 3 are in team 1 and player 120 is in 119 / 3 + 1 =
        // 40, which is kTeams. The last argument is the round, counted from 0.
        player.setInteger(TournamentPlayerRecord8::Team, static_cast<std::int16_t>((i - 1) / 3 + 1), r);
        // The scores of all rounds lie in one array of 72 elements, so the first hole of the
        // second round is element 18. The values cycle through 4, 5 and 6.
        for (int h = 0; h < 18; ++h) player.setInteger(TournamentPlayerRecord8::HoleScores, 4 + h % 3, r * 18 + h);
      }
      append(players, player);
    }
    std::ofstream teams(folder_ / (std::string(base) + ".KRT"), std::ios::binary);
    RecordBuffer team(TeamRecord8::layout());
    for (int i = 1; i <= kTeams; ++i) {
      // Each team's value is 1/144 above that of the team before and is the same in all four
      // rounds: about 0.319 for team 1 and 0.590 for team 40.
      for (int r = 0; r < 4; ++r) team.setSingle(TeamRecord8::TeeTime, 0.3125F + static_cast<float>(i) / 144, r);
      append(teams, team);
    }
  }

  fs::path folder_;
};

void convert(benchmark::State& state, bool withTournaments) {
  const OldData data(withTournaments);
  // The folder is built before the loop and removed after it, so neither is timed. Constructing
  // the conversion is timed along with its run.
  for (auto _ : state) {
    kr::converter::Convert80to90Format conversion(data.folder(), {});
    conversion.run();
  }
}

void BM_ConvertGolfers(benchmark::State& state) { convert(state, false); }
void BM_ConvertAll(benchmark::State& state) { convert(state, true); }

// A fixed iteration count makes the library call the function once instead of several times to
// find a count, so the costly folder is built once per benchmark.
BENCHMARK(BM_ConvertGolfers)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ConvertAll)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
