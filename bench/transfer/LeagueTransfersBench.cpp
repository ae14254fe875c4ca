// The three league transfers on a large club, each run on the same files every time (the files
// a run changes are put back before the next): golfers of a handicap roster onto a league's
// players, league scores into golfers with full score histories, and league golfers into the
// main program's golfer file. Each reports the bytes the process read per run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "support/ProcessIo.h"
#include "transfer/HandicapRosterFiles.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "services/handicap/HandicapRecords.h"
#include "transfer/AVtoPNTransfer.h"
#include "transfer/LeagueRecords.h"
#include "transfer/PNtoAVTransfer.h"
#include "transfer/PNtoKRTransfer.h"

namespace {

namespace fs = std::filesystem;
using kr::platform::RecordBuffer;
using kr::platform::RecordLayout;
using namespace kr::transfer;
using G = kr::services::AVGolferRecord;
using P = LeaguePlayerRecord;

using transfer_bench::kFirstDay;
using transfer_bench::kGolfers;
using transfer_bench::writeRecords;
// With 400 players the IDs given below are all different; a longer league repeats them.
constexpr long kLeagueRecords = 400;
constexpr long kLeagueGolfers = 1000;
constexpr long kMainGolfers = 5000;

// A program folder with a handicap roster "CLUB" of 2,000 golfers (IDs 1 to 2,000, each with
// 300 scores) and league division 00121 whose `players` records carry every fifth ID.
class Club : public transfer_bench::ClubFolder {
 public:
  // `teams` must not be 0, as the players are divided by it: 400 players in 1 team give 400 per
  // team, 1,000 in 100 teams give 10.
  explicit Club(long players, std::int16_t teams = 1) {
    const fs::path pndata = folder() / "pndata";
    writeRecords(pndata / "00121.PL8", LeagueHeaderRecord::layout(), 1, [&](RecordBuffer& h, long) {
      h.setText(LeagueHeaderRecord::LeagueName, "Bench League");
      h.setInteger(LeagueHeaderRecord::TeamCount, teams);
      h.setInteger(LeagueHeaderRecord::PlayersPerTeam, static_cast<std::int16_t>(players / teams));
      h.setInteger(LeagueHeaderRecord::EventCount, 10);
      h.setInteger(LeagueHeaderRecord::CurrentEvent, 2);
      h.setInteger(LeagueHeaderRecord::HoleCount, 18);
    });
    writeRecords(pndata / "00121.PP8", P::layout(), players, [](RecordBuffer& p, long n) {
      // Player 1 gets ID 6, player 399 gets 1996 and player 400 wraps round to 1. The remainder
      // plus 1 stays within 1 to 2,000, so every ID belongs to a golfer of the club. From player
      // 401 on the IDs start again at 6.
      p.setLong(P::IDNumber, static_cast<std::int32_t>(5 * n % kGolfers + 1));
      p.setText(P::NameFirst, "League" + std::to_string(n));
      p.setText(P::NameLast, "Player" + std::to_string(n));
      p.setInteger(P::EventTeam, 1, 0);
      // Scores run from 70 to 99: player 29 has 99, player 30 has 70 again.
      p.setInteger(P::EventScore, static_cast<std::int16_t>(70 + n % 30), 0);
      p.setSingle(P::EventHandicap, 12.5F, 1);
    });
    // The empty fill leaves the record as writeRecords blanked it.
    writeRecords(pndata / "00121.PT8", LeagueTeamRecord::layout(), 1, [](RecordBuffer&, long) {});
    writeRecords(pndata / "00121.PE8", LeagueEventRecord::layout(), 10, [](RecordBuffer& e, long n) {
      // Events are a week apart, from day 45007 to 45070, so each is later than the newest score
      // in the handicap histories. Whole numbers of this size are exact in a float.
      e.setSingle(LeagueEventRecord::EventDate, static_cast<float>(kFirstDay + 7 * n));
    });
  }
};

std::unique_ptr<TransferProgram> programIn(const fs::path& folder) {
  return std::make_unique<TransferProgram>(startUpValues(folder, "PN", "mm/dd/yy"));
}

void AVtoPNGolfersOntoLeaguePlayers(benchmark::State& state) {
  Club club(kLeagueRecords);
  auto program = programIn(club.folder());
  // The league entry ends in 00121, the number that names the league files the constructor wrote.
  const AVtoPNChoices choices{"CLUB", "DIV1 Bench League 00121", false, "80"};
  double bytes = 0;
  for (auto _ : state) {
    const double before = bytesReadSoFar();
    benchmark::DoNotOptimize(AVtoPNTransfer(*program).run(choices));
    bytes += bytesReadSoFar() - before;
  }
  state.counters["bytes_read_per_run"] = bytes / static_cast<double>(state.iterations());
}
BENCHMARK(AVtoPNGolfersOntoLeaguePlayers)->Unit(benchmark::kMillisecond);

// Posting changes the golfer and history files, so both are kept before the first run and restored
// with the clock stopped before each one.
void PNtoAVScoresIntoFullHistories(benchmark::State& state) {
  Club club(kLeagueRecords);
  auto program = programIn(club.folder());
  const fs::path golfers = club.folder() / "avdata" / "CLUB.avg";
  const fs::path histories = club.folder() / "avdata" / "CLUB.avs";
  club.keep(golfers);
  club.keep(histories);
  PNtoAVTransfer transfer(*program);
  const PNtoAVChoices choices{"DIV1 Bench League 00121", "CLUB", "Event #1 001"};
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    club.restore(golfers);
    club.restore(histories);
    state.ResumeTiming();
    // Read only after the files are restored: pausing stops the clock but not the process's byte
    // count, and the copying would otherwise be counted as the transfer's reading.
    const double before = bytesReadSoFar();
    // One transfer object serves all the runs, so the league is opened again before each. This
    // happens inside the timed part, and its reads are counted too.
    transfer.OpenLeagueFiles(choices.leagueRoster);
    const PNtoAVOutcome outcome = transfer.run(choices);
    bytes += bytesReadSoFar() - before;
    // All 400 players must be posted, since each has an ID of the roster and a score for the
    // event; a smaller number would mean that less work was timed.
    if (outcome.posted != kLeagueRecords) state.SkipWithError("not every score was posted");
  }
  state.counters["bytes_read_per_run"] = bytes / static_cast<double>(state.iterations());
}
BENCHMARK(PNtoAVScoresIntoFullHistories)->Unit(benchmark::kMillisecond);

void PNtoKRLeagueGolfersIntoTheMainProgram(benchmark::State& state) {
  Club club(kLeagueGolfers, 100);
  const fs::path golferFile = club.folder() / "krdata" / "KRGOLFER.K9D";
  {
    // The data context lives only in this block, so it is gone before the golfer file is copied
    // and the transfer program is made.
    kr::model::DataContext data(club.folder() / "krdata");
    kr::model::PlayerClass& player = data.player();
    player.OpenRosterFile();
    // Every other league player is a golfer already; the rest come in new.
    for (long r = 1; r <= kMainGolfers; ++r) {
      player.BlankPlayerRecord();
      // Records 1 to 9 are saved blank; golfers start at record 10.
      if (r >= 10) {
        player.SetIDNum(r);
        const long league = r / 2;
        // Even records up to 2,000 take the names the constructor gave league player r / 2: record
        // 10 becomes League5 Player5. Record 2,002 would be player 1,001, beyond the league, so it
        // is Some Member2002, as odd records are named too. League players 1 to 4 find no
        // namesake, because records 2 to 8 are blank.
        player.SetNameLast(r % 2 == 0 && league <= kLeagueGolfers ? "Player" + std::to_string(league)
                                                                  : "Member" + std::to_string(r));
        player.SetNameFirst(r % 2 == 0 && league <= kLeagueGolfers ? "League" + std::to_string(league) : "Some");
      }
      player.SaveRecord(r, false);
    }
  }
  club.keep(golferFile);
  auto program = programIn(club.folder());
  const PNtoKRChoices choices{"DIV1 Bench League 00121", "Show ALL Rosters 000", false, false};
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The program object is shared by all the runs, so it is reset before the golfer file beneath
    // it is replaced.
    program->ResetDataObjects();
    club.restore(golferFile);
    state.ResumeTiming();
    const double before = bytesReadSoFar();
    benchmark::DoNotOptimize(PNtoKRTransfer(*program).run(choices));
    bytes += bytesReadSoFar() - before;
  }
  // The sum over all runs divided by their number, so the figure does not depend on how many
  // iterations were made.
  state.counters["bytes_read_per_run"] = bytes / static_cast<double>(state.iterations());
}
BENCHMARK(PNtoKRLeagueGolfersIntoTheMainProgram)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
