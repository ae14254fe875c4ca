// The transfers between the handicap product and the main program on a large club, each run on
// the same files every time (the files a run changes are put back before the next): a round of
// 200 players posted into a roster of 2,000 golfers with full score histories, and 2,000
// handicap golfers into a main program of 5,000 golfers. Each reports the bytes the process
// read per run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "support/ProcessIo.h"
#include "transfer/HandicapRosterFiles.h"
#include "model/CourseClass.h"
#include "model/CourseListEntries.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TournamentClass.h"
#include "transfer/AVtoKRTransfer.h"
#include "transfer/KRtoAVLists.h"
#include "transfer/KRtoAVTransfer.h"

namespace {

namespace fs = std::filesystem;
using namespace kr::transfer;

using transfer_bench::kGolfers;
constexpr long kPlayers = 200;
constexpr long kMainGolfers = 5000;

// A program folder with a handicap roster "CLUB" of 2,000 golfers (IDs 1 to 2,000, each with
// 300 scores) and the main program's course library of one course.
class Club : public transfer_bench::ClubFolder {
 public:
  Club() {
    kr::model::DataContext data(krdata());
    kr::model::CourseClass& course = data.course();
    course.OpenCourseFile();
    course.BuildBlankRecord();
    course.Setactiveflag(1);
    course.SetName("Bench Links");
    course.SetHoleNumFlag(18);
    course.SetActiveTees(1, true);
    for (int s = 0; s <= 1; ++s) {
      course.SetRating(1, s, 71.2);
      course.SetSlope(1, s, 125);
    }
    for (int h = 1; h <= 18; ++h) course.SetHolePar(1, h, 4);
    course.SaveRecord(1);
  }
  fs::path krdata() const { return folder() / "krdata"; }
  fs::path avdata() const { return folder() / "avdata"; }
};

std::unique_ptr<TransferProgram> programIn(const fs::path& folder) {
  return std::make_unique<TransferProgram>(startUpValues(folder, "KR", "mm/dd/yy"));
}

void KRtoAVRoundIntoFullHistories(benchmark::State& state) {
  Club club;
  {
    // Tournament 1 of one round and 200 players holding every tenth ID, each with a full card.
    kr::model::DataContext data(club.krdata());
    kr::model::TournamentClass& t = data.tournament();
    t.CreateBlankTournament(1);
    t.SetName("Bench Open");
    t.SetCourseNumberPlayed(1, 1);
    t.SetTeeNumberPlayed(0, 1, 1, 1);
    t.SetTeeNumberPlayed(1, 1, 1, 1);
    t.SaveRecord();
    kr::model::PlayerClass& p = data.player();
    p.OpenRosterFile();
    p.TourOpenTournamentFile(1);
    for (long i = 1; i <= kPlayers; ++i) {
      p.BlankPlayerRecord();
      p.SetIDNum(10 * i);
      p.SetNameLast("Player" + std::to_string(i));
      p.SaveRecord(i + 9, false);
      p.TourBlankPlayerRecord();
      p.SetTourRosterRecordPointer(static_cast<int>(i + 9));
      for (int h = 1; h <= 18; ++h) p.SetTourScoreGross(h, 4 + (h + i) % 3, 1);
      p.SaveRecord(i, true);
    }
  }
  const fs::path golfers = club.avdata() / "CLUB.avg";
  const fs::path histories = club.avdata() / "CLUB.avs";
  const fs::path players = club.krdata() / "X0001.K9G";
  for (const fs::path& file : {golfers, histories, players}) club.keep(file);
  auto program = programIn(club.folder());
  ScoreTransferChoices choices;
  choices.handicapRoster = "CLUB";
  choices.tournamentEntry = tournamentEntry("Bench Open", "", "X0001.K9C");
  choices.coursePosition = 0;
  choices.courseEntry = kr::model::courseListEntry("", 0);
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const fs::path& file : {golfers, histories, players}) club.restore(file);
    state.ResumeTiming();
    const double before = bytesReadSoFar();
    const ScoreTransferOutcome outcome = KRtoAVTransfer(*program).run(choices);
    bytes += bytesReadSoFar() - before;
    if (outcome.transferred != kPlayers) state.SkipWithError("not every score was posted");
  }
  state.counters["bytes_read_per_run"] = bytes / static_cast<double>(state.iterations());
}
BENCHMARK(KRtoAVRoundIntoFullHistories)->Unit(benchmark::kMillisecond);

void AVtoKRGolfersIntoTheMainProgram(benchmark::State& state) {
  Club club;
  const fs::path golferFile = club.krdata() / "KRGOLFER.K9D";
  {
    // Every other handicap golfer is a golfer of the main program already; the rest come in new.
    kr::model::DataContext data(club.krdata());
    kr::model::PlayerClass& player = data.player();
    player.OpenRosterFile();
    for (long r = 1; r <= kMainGolfers; ++r) {
      player.BlankPlayerRecord();
      if (r >= 10) {
        player.SetIDNum(r % 2 == 0 && r / 2 <= kGolfers ? r / 2 : 100000 + r);
        player.SetNameLast("Member" + std::to_string(r));
      }
      player.SaveRecord(r, false);
    }
  }
  club.keep(golferFile);
  auto program = programIn(club.folder());
  const AVtoKRChoices choices{"CLUB", "Show ALL Rosters" + std::string(25, ' ') + "000"};
  double bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    program->ResetDataObjects();
    club.restore(golferFile);
    state.ResumeTiming();
    const double before = bytesReadSoFar();
    const AVtoKROutcome outcome = AVtoKRTransfer(*program).run(choices);
    bytes += bytesReadSoFar() - before;
    if (outcome.updated + outcome.added != kGolfers) state.SkipWithError("not every golfer was transferred");
  }
  state.counters["bytes_read_per_run"] = bytes / static_cast<double>(state.iterations());
}
BENCHMARK(AVtoKRGolfersIntoTheMainProgram)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
