// DisplayCustomReport without its dialog: tournament players through a 30-column layout with
// the 18 hole columns, front, back and round totals, par and handicap rows for the men's and
// the ladies' tee, sorted by flight so that every flight starts with its yellow line. The
// second benchmark runs the same layout with two golfers a row, the 400-row page probe
// included.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/GridSort.h"
#include "model/PlayerClass.h"
#include "model/ScoringBenchTournament.h"
#include "model/TournamentClass.h"
#include "reports/GridClass.h"
#include "reports/NoReportDialogs.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace {

using kr::reports::GridClass;

// Name, flight, handicap, 18 holes, front, back, gross and net totals, position and
// three more of the round: 30 columns. With two golfers a row the first 15 repeat.
std::vector<std::string> layoutKeys(int golfersPerRow) {
  // The order matters, since writeLayout sorts by column number. Flight is column 3, the holes
  // take columns 5 to 22, and the gross total lands on 25.
  std::vector<std::string> keys = {"Position", "LFName", "TFlight0", "TTourHandicap0"};
  // The hole is padded to two digits and followed by a 0, so hole 1 gives THoleGrossScore010 and
  // hole 18 gives THoleGrossScore180.
  for (int h = 1; h <= 18; ++h)
    keys.push_back("THoleGrossScore" + std::string(h < 10 ? "0" : "") + std::to_string(h) + "0");
  for (const char* key : {"TGrossFrontTotal0", "TGrossBackTotal0", "TGrossTotal0", "TNetTotal0", "TPointsTotal0",
                          "TAdjGrossTotal0", "TTeamNumber0", "TGroupNumber0"}) {
    keys.push_back(key);
  }
  if (golfersPerRow == 1) return keys;
  // Fifteen keys for one golfer. Flight is third here too, but the gross total is seventh, which
  // is why writeLayout picks its second sort column by golfers per row.
  std::vector<std::string> block = {"Position",          "LFName",           "TFlight0",     "TTourHandicap0",
                                    "TGrossFrontTotal0", "TGrossBackTotal0", "TGrossTotal0", "TNetTotal0",
                                    "TPointsTotal0",     "TAdjGrossTotal0",  "TTeamNumber0", "TGroupNumber0",
                                    "TGrossTotal1",      "TGrossTotal2",     "TGrossTotal3"};
  // The second block is appended from the untouched original, because a vector must not insert a
  // range of its own elements into itself.
  std::vector<std::string> twoBlocks = block;
  twoBlocks.insert(twoBlocks.end(), block.begin(), block.end());
  return twoBlocks;
}

void writeLayout(kr::model::DataContext& context, const std::string& name, int golfersPerRow) {
  GridClass layout(context.dataFolder());
  layout.SetReportType("Player");
  layout.GridColProp().AssignColumnProperties("Player", true);
  const auto keys = layoutKeys(golfersPerRow);
  // Layout columns count from 1 while the keys count from 0, so keys[0] becomes column 1.
  for (std::size_t i = 0; i < keys.size(); ++i) layout.SetColumnOrder(static_cast<int>(i + 1), keys[i]);
  layout.SetColumnSorted(1, 3);  // flight
  layout.SetColumnSortedHow(1, -1);
  // These are the places of TGrossTotal0 in the two key lists: 4 leading columns, 18 holes, front
  // and back put it at 25, and in the short block it is 7. Adding or moving a key before it means
  // changing the number here.
  layout.SetColumnSorted(2, golfersPerRow == 1 ? 25 : 7);  // gross total
  layout.SetColumnSortedHow(2, -1);
  layout.SetReportGolferPerRow(static_cast<std::int16_t>(golfersPerRow));
  layout.SetNumTimesReportLoaded(5);
  layout.SetReportBodyFont("Arial");
  layout.SetReportBodyFontSize(10);
  layout.SetReportBodyRowHeight(golfersPerRow == 1 ? 255 : 80);
  layout.SetReportColumnHeaderFont("Arial");
  layout.SetReportColumnHeaderFontSize(10);
  layout.SetReportTitleFont("Arial");
  layout.SetReportTitleFontSize(14);
  layout.SetReportTitle(1, "(Tournament Name)");
  layout.SetReportTitle(2, "(Current Round)");
  for (int item = 1; item <= 3; ++item) layout.SetReportHeaderItem(item, true);
  layout.SetFilteredHowInt(11, 1);
  layout.SetFilteredHowInt(12, 1);
  layout.NumberColumnsInBlocks();
  // The name and extension have to match those that runReport passes to DisplayCustomReport.
  layout.SaveGridReport(name, ".rt");
}

struct Bench {
  explicit Bench(int players, int golfersPerRow) : tournament(players), dialogs(*tournament.context) {
    kr::model::DataContext& context = *tournament.context;
    kr::model::TournamentClass& t = context.tournament();
    // Must agree with the four letters given to the players below.
    t.SetNumFlights(4);
    t.SetNumTeesMenPlay(1);
    t.SetNumTeesLadiesPlay(1);
    kr::model::PlayerClass& p = context.player();
    for (long j = 1; j <= players; ++j) {
      // The same player object serves every record, so each one is loaded, changed and saved under
      // its own number before the next is loaded.
      p.GetRecord(j, true);
      // Player 1 gets B, 2 gets C, 3 gets D and 4 gets A, the same in all five rounds.
      // Neighbouring records are thus in different flights and the sort has real work to do; 400
      // players make 100 in each flight.
      for (int r = 1; r <= 5; ++r) p.SetTourFlight(std::string(1, static_cast<char>('A' + j % 4)), r);
      p.SaveRecord(j, true);
    }
    writeLayout(context, "Bench", golfersPerRow);
  }
  // Members are built in the order they are declared, and dialogs takes the tournament's context,
  // so tournament has to stay first.
  kr::bench::ScoringBenchTournament tournament;
  kr::bench::NoReportDialogs dialogs;
  kr::reports::SilentReportProgress progress;
  kr::model::GridSort sorter;
};

// The tournament, the layout file and the viewer are set up once outside the loop, so the time
// covers only showing and finishing the report.
void runReport(benchmark::State& state, int golfersPerRow) {
  const long players = state.range(0);
  Bench bench(static_cast<int>(players), golfersPerRow);
  // Declared after bench, whose context, sorter, dialogs and progress it is given, so it is
  // destroyed before them.
  kr::reports::ReportViewerCore viewer(*bench.tournament.context, bench.sorter, bench.dialogs, bench.progress);
  for (auto _ : state) {
    // Set on every pass so that each run begins with the same title.
    viewer.fields().reportTitle = "Bench";
    const bool shown = viewer.DisplayCustomReport("Bench", ".rt", false);
    viewer.FinishReportView(true);
    benchmark::DoNotOptimize(shown);
  }
  // Taken after the loop, so it is the row count of the last report and shows that the layout
  // really produced rows.
  state.counters["rows"] = static_cast<double>(viewer.BodyGrid().dataRowCount());
  state.SetComplexityN(players);
}

void BM_DisplayCustomReport(benchmark::State& state) { runReport(state, 1); }
BENCHMARK(BM_DisplayCustomReport)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

void BM_DisplayCustomReportTwoGolfersARow(benchmark::State& state) { runReport(state, 2); }
BENCHMARK(BM_DisplayCustomReportTwoGolfersARow)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
