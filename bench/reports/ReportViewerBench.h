#pragma once
// A scored tournament with the report viewer's core over it and the built-in layouts in its
// data folder, as the report benchmarks run a report.
#include "model/GridSort.h"
#include "model/ScoringBenchTournament.h"
#include "reports/NoReportDialogs.h"
#include "reports/standard/ReportRun.h"
#include "reports/standard/viewer/ReportViewerCore.h"
#include "reports/standard/ShippedLayouts.h"

namespace kr::bench {

struct ReportViewerBench {
  explicit ReportViewerBench(int players) : tournament(players), dialogs(*tournament.context) {
    reports::installShippedLayouts(tournament.context->dataFolder());
  }
  ScoringBenchTournament tournament;
  NoReportDialogs dialogs;
  reports::SilentReportProgress progress;
  model::GridSort sorter;
  reports::ReportViewerCore viewer{*tournament.context, sorter, dialogs, progress};
  reports::ReportRun run{viewer, *tournament.context};
};

}  // namespace kr::bench
