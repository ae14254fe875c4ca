// Paginating a report with row groups: entries of five rows (a first row and four that
// continue it) on Letter paper, 50 rows to a page, group page breaks placed and the pages
// laid out. 10,000 rows are 2,000 entries on about 200 pages; the other sizes show that the
// time grows linearly with the rows.
#include <benchmark/benchmark.h>

#include "platform/grid/GridModel.h"
#include "platform/print/GridPageLayout.h"
#include "reports/printing/GroupPageBreaks.h"
#include "reports/printing/PrintSetup.h"

namespace {

kr::platform::GridModel groupedReport(long rows) {
  kr::platform::GridModel grid(6, rows);
  for (long r = 1; r <= rows; ++r) {
    grid.SetRowHeight(r, 300);
    grid.SetRowItemData(r, (r - 1) % 5 ? 1 : 0);
    for (long c = 1; c <= 6; ++c) grid.SetText(c, r, "x");
  }
  kr::reports::ReportPrintSetup setup;
  setup.style = kr::reports::PrintStyle::Portrait;
  kr::reports::applyReportSetup(setup, grid.printSettings());
  return grid;
}

void BM_PaginateWithGroupBreaks(benchmark::State& state) {
  kr::platform::GridModel grid = groupedReport(state.range(0));
  const kr::platform::PaperSize letter{12240, 15840, 360};
  long pages = 0;
  for (auto _ : state) {
    kr::reports::SetPageBreaks(grid, letter);
    pages = kr::platform::GridPageLayout(grid, letter).PageCount();
    benchmark::DoNotOptimize(pages);
  }
  state.counters["pages"] = static_cast<double>(pages);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PaginateWithGroupBreaks)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
