// The tournament sheet of the main window without its window: filling it in team mode (teams
// of four with scores in five rounds, a 20-column view) and signing golfers up onto it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "main/RosterGrid.h"
#include "main/sheet/SignUpMarks.h"
#include "main/sheet/TournamentSheet.h"
#include "model/GridSort.h"
#include "model/ScoringBenchTournament.h"
#include "platform/grid/GridModel.h"
#include "reports/DataColumnValues.h"
#include "reports/GridClass.h"

namespace {

// Joins a tournament kept in files, a column view and an in-memory grid in one fixture, then times
// two operations of the tournament sheet on it: filling the whole sheet and signing up a list of
// golfers. The fixture is set up once per benchmark run, and its grid, sort and marks are used
// again in each iteration. Signing up changes the player file, so that benchmark restores the file
// and refills the sheet, untimed, before each measured call.
const char* const kViewKeys[] = {"TLockFlag0",     "IDNum",           "LFName",       "TTeamNumber0",  "TFlight0",
                                 "TTourHandicap0", "TGrossHandicap0", "TGrossTotal1", "TGrossTotal2",  "TGrossTotal3",
                                 "TGrossTotal4",   "TGrossTotal5",    "TNetTotal0",   "TPointsTotal0", "XTotalGross",
                                 "XTotalNet",      "TTeeTime0",       "TStartHole0",  "TCourse0",      "TPutts0"};

struct Sheet {
  explicit Sheet(int teams, int players) : tournament(players) {
    // Replaces the team count that the tournament's constructor worked out. For the sign-up
    // benchmark that was 150 teams for 600 players, and it becomes 50.
    model().tournament().SetNumTeams(teams);
    model().tournament().SetNumPlayersPerTeam(4);
    model().tournament().SetShowTeamsonSheet(1);
    view.SetListType("Player");
    view.GridColProp().AssignColumnProperties("Player", false);
    view.SetNumTimesListLoaded(5);
    int col = kr::main::kFirstViewColumn;
    // The keys take consecutive columns from kFirstViewColumn on, so their order in the array is
    // the column order of the view.
    for (const char* key : kViewKeys) view.SetColumnOrder(col++, key);
    view.FormatGridList(grid, false, kr::main::kFirstViewColumn);
    sheet.setView(&view);
    marks.reset(players + 20);
  }
  kr::model::DataContext& model() { return *tournament.context; }

  // The order of these members matters: each is built from those above it. The values need the
  // tournament's context, the view points to the values, and the sheet refers to the grid and the
  // sort. Destruction runs the other way, so the tournament and its folder go last.
  kr::bench::ScoringBenchTournament tournament;
  kr::model::GridSort sort;
  kr::reports::DataColumnValues values{model(), &sort};
  kr::reports::GridClass view{model().dataFolder(), &values};
  kr::platform::GridModel grid;
  kr::main::TournamentSheet sheet{model(), grid, sort};
  kr::main::SignUpMarks marks;
};

void BM_FillSheetInTeamMode(benchmark::State& state) {
  const int teams = static_cast<int>(state.range(0));
  Sheet sheet(teams, teams * 4);
  for (auto _ : state) {
    sheet.sheet.fill(true, sheet.marks);
    benchmark::DoNotOptimize(sheet.grid.MaxRows());
  }
  state.counters["rows"] = static_cast<double>(sheet.grid.MaxRows());
  // The complexity fit is made against the number of teams, not players; each team adds four
  // players.
  state.SetComplexityN(teams);
}
BENCHMARK(BM_FillSheetInTeamMode)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Complexity();

// A 600-record player file whose first 200 records hold players: the golfers fill the free ones.
void BM_SignUpGolfersAtOnce(benchmark::State& state) {
  const long golfers = state.range(0);
  constexpr long kRecords = 600, kTaken = 200;
  Sheet sheet(50, static_cast<int>(kRecords));
  kr::model::PlayerClass& player = sheet.model().player();
  std::vector<long> signUps;
  // The tournament's constructor saves golfer j in roster record j + 9, so 10 is the first record
  // it wrote.
  for (long g = 0; g < golfers; ++g) signUps.push_back(10 + g);
  for (auto _ : state) {
    state.PauseTiming();
    // Blanks records 201 to 600 again, since the sign-ups of the previous iteration may have
    // filled them. That leaves 400 free records, as many as the largest run signs up.
    for (long record = kTaken + 1; record <= kRecords; ++record) {
      player.TourBlankPlayerRecord();
      player.BlankPlayerRecord();
      player.SaveRecord(record, true);
    }
    // Brings the sheet back in line with the blanked records before the timing resumes.
    sheet.sheet.fill(true, sheet.marks);
    state.ResumeTiming();
    benchmark::DoNotOptimize(sheet.sheet.signUp(signUps, 1, sheet.marks));
  }
  state.counters["rows"] = static_cast<double>(sheet.grid.MaxRows());
}
BENCHMARK(BM_SignUpGolfersAtOnce)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
