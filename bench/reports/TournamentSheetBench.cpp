// Filling a tournament sheet through a 20-column view: names, handicap, the gross of five
// rounds, round and tournament totals and tie-break keys, record by record as the main
// window does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "model/CourseClass.h"
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/grid/GridModel.h"
#include "reports/DataColumnValues.h"
#include "reports/GridClass.h"

namespace {

namespace fs = std::filesystem;
constexpr int kRounds = 5;

const char* const kViewKeys[] = {
    "LFName",         "IDNum",          "TTourHandicap0",     "TFlight0",           "TTeamNumber0",
    "TGrossTotal1",   "TGrossTotal2",   "TGrossTotal3",       "TGrossTotal4",       "TGrossTotal5",
    "TNetTotal0",     "TPointsTotal0",  "XTotalGross",        "XTotalNet",          "XTotalGrossPoints",
    "XTotalNetPoints", "TieBreakUSGAGross0", "TieBreakUSGANet0", "TieBreak1to18Gross0", "TieBreak18to1Net0"};

// A data folder with one course and a tournament of `players` players who have played five
// rounds; the active round is 5.
class Tournament {
 public:
  explicit Tournament(long players)
      : folder_(fs::temp_directory_path() / ("kr-bench-sheet-" + std::to_string(std::random_device{}()))) {
    fs::create_directories(folder_);
    context_ = std::make_unique<kr::model::DataContext>(folder_);
    auto& course = context_->course();
    course.SetActiveProgram("KR");
    course.OpenCourseFile();
    course.BuildBlankRecord();
    course.Setactiveflag(1);
    course.SetName("Bench Links");
    course.SetHoleNumFlag(18);
    course.SetActiveTees(1, true);
    course.SetSlope(1, 0, 125);
    course.SetSlope(1, 1, 125);
    for (int h = 1; h <= 18; ++h) {
      course.SetHolePar(1, h, h % 3 == 0 ? 3 : 4);
      course.SetHoleHandicap(1, h, h);
      course.SetStrkSqnc(1, h, h);
    }
    course.SaveRecord(1);

    auto& t = context_->tournament();
    t.CreateBlankTournament(1);
    t.SetNumRounds(kRounds);
    t.SetNumTeams(static_cast<double>(players / 4 + 1));
    for (int r = 1; r <= 7; ++r) {
      t.SetCourseNumberPlayed(r, 1);
      t.SetTeeNumberPlayed(0, 1, r, 1);
      t.SetTeeNumberPlayed(1, 1, r, 1);
    }
    t.SetHandicapMax(0, 99);
    t.SetHandicapMax(1, 99);
    t.SetActiveRound(kRounds);
    t.SaveRecord();
    context_->team().OpenTeamFile(1);

    auto& p = context_->player();
    p.OpenRosterFile();
    p.TourOpenTournamentFile(1);
    std::mt19937 random(7);
    for (long record = 1; record <= players; ++record) {
      p.BlankPlayerRecord();
      p.SetIDNum(100 + record);
      p.SetNameFirst("Pat");
      p.SetNameLast("Player " + std::to_string(record));
      p.SaveRecord(record + 9, false);
      p.TourBlankPlayerRecord();
      p.SetTourRosterRecordPointer(static_cast<int>(record + 9));
      for (int r = 1; r <= kRounds; ++r) {
        p.SetTourIndex(static_cast<double>(random() % 300) / 10.0, r);
        p.SetTourTeamOn(static_cast<int>(record / 4 + 1), r);
        for (int h = 1; h <= 18; ++h) p.SetTourScoreGross(h, 3 + static_cast<double>(random() % 4), r);
      }
      p.SaveRecord(record, true);
    }
  }
  ~Tournament() {
    context_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }

  kr::model::DataContext& context() { return *context_; }

 private:
  fs::path folder_;
  std::unique_ptr<kr::model::DataContext> context_;
};

void BM_FillTournamentSheet(benchmark::State& state) {
  const long players = state.range(0);
  Tournament tournament(players);
  auto& context = tournament.context();
  kr::reports::DataColumnValues values(context);
  kr::reports::GridClass view(context.dataFolder(), &values);
  view.SetListType("Player");
  view.GridColProp().AssignColumnProperties("Player", false);
  view.SetNumTimesListLoaded(5);
  int col = 2;  // column 1 belongs to the main window
  for (const char* key : kViewKeys) view.SetColumnOrder(col++, key);
  auto& player = context.player();

  for (auto _ : state) {
    kr::platform::GridModel grid;
    view.FormatGridList(grid, false, 1);
    view.FormatColumnsList(grid, 2);
    grid.SetMaxRows(players);
    for (long record = 1; record <= players; ++record) {
      grid.SetActiveCell(2, record);
      player.GetRecord(record, true);
      view.BuildRowList(grid, 2);
      grid.SetText(0, record, std::to_string(record));
    }
    view.EndListBuild(grid);
    benchmark::DoNotOptimize(grid.Text(14, players));
  }
  state.SetItemsProcessed(state.iterations() * players);
  state.counters["rows"] = static_cast<double>(players);
}
BENCHMARK(BM_FillTournamentSheet)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same sheet with values that cost nothing to read: what the list engine itself costs
// (view formatting, key lookup, cell writing) apart from the data classes and scoring.
class ConstantValues : public kr::reports::ColumnValueSource {
 public:
  kr::reports::ColumnValue Value(std::string_view, int) const override { return 72; }
  kr::reports::CustomFieldCaptions Captions() const override { return {}; }
};

void BM_FillSheetEngineOnly(benchmark::State& state) {
  const long players = state.range(0);
  ConstantValues values;
  kr::reports::GridClass view(fs::temp_directory_path(), &values);
  view.SetListType("Player");
  view.GridColProp().AssignColumnProperties("Player", false);
  view.SetNumTimesListLoaded(5);
  int col = 2;
  for (const char* key : kViewKeys) view.SetColumnOrder(col++, key);
  for (auto _ : state) {
    kr::platform::GridModel grid;
    view.FormatGridList(grid, false, 1);
    view.FormatColumnsList(grid, 2);
    grid.SetMaxRows(players);
    for (long record = 1; record <= players; ++record) {
      grid.SetActiveCell(2, record);
      view.BuildRowList(grid, 2);
      grid.SetText(0, record, std::to_string(record));
    }
    view.EndListBuild(grid);
    benchmark::DoNotOptimize(grid.Text(14, players));
  }
  state.SetItemsProcessed(state.iterations() * players);
}
BENCHMARK(BM_FillSheetEngineOnly)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
