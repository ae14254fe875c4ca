// Filling a tournament sheet through a 20-column view: names, handicap, the gross of five
// rounds, round and tournament totals and tie-break keys, record by record as the main
// window does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "model/ScoringBenchTournament.h"
#include "platform/grid/GridModel.h"
#include "reports/DataColumnValues.h"
#include "reports/GridClass.h"

namespace {

const char* const kViewKeys[] = {"LFName",
                                 "IDNum",
                                 "TTourHandicap0",
                                 "TFlight0",
                                 "TTeamNumber0",
                                 "TGrossTotal1",
                                 "TGrossTotal2",
                                 "TGrossTotal3",
                                 "TGrossTotal4",
                                 "TGrossTotal5",
                                 "TNetTotal0",
                                 "TPointsTotal0",
                                 "XTotalGross",
                                 "XTotalNet",
                                 "XTotalGrossPoints",
                                 "XTotalNetPoints",
                                 "TieBreakUSGAGross0",
                                 "TieBreakUSGANet0",
                                 "TieBreak1to18Gross0",
                                 "TieBreak18to1Net0"};

// The sheet's view: the keys above from column 2 on (column 1 belongs to the main window).
void setUpView(kr::reports::GridClass& view) {
  view.SetListType("Player");
  view.GridColProp().AssignColumnProperties("Player", false);
  view.SetNumTimesListLoaded(5);
  int col = 2;
  for (const char* key : kViewKeys) view.SetColumnOrder(col++, key);
}

// Fills the sheet record by record as the main window does; `readRecord` loads a record
// before its row is built.
template <class ReadRecord>
void fillSheet(kr::reports::GridClass& view, long players, const ReadRecord& readRecord) {
  kr::platform::GridModel grid;
  view.FormatGridList(grid, false, 1);
  view.FormatColumnsList(grid, 2);
  grid.SetMaxRows(players);
  for (long record = 1; record <= players; ++record) {
    grid.SetActiveCell(2, record);
    readRecord(record);
    view.BuildRowList(grid, 2);
    grid.SetText(0, record, std::to_string(record));
  }
  view.EndListBuild(grid);
  benchmark::DoNotOptimize(grid.Text(14, players));
}

void BM_FillTournamentSheet(benchmark::State& state) {
  const long players = state.range(0);
  kr::bench::ScoringBenchTournament tournament(static_cast<int>(players));
  auto& context = *tournament.context;
  kr::reports::DataColumnValues values(context);
  kr::reports::GridClass view(context.dataFolder(), &values);
  setUpView(view);
  auto& player = context.player();
  for (auto _ : state) fillSheet(view, players, [&](long record) { player.GetRecord(record, true); });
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
  kr::reports::GridClass view(std::filesystem::temp_directory_path(), &values);
  setUpView(view);
  for (auto _ : state) fillSheet(view, players, [](long) {});
  state.SetItemsProcessed(state.iterations() * players);
}
BENCHMARK(BM_FillSheetEngineOnly)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
