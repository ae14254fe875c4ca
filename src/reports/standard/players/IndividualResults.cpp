/*
 * Looks up a report code in a fixed table, runs the layout named there through the viewer and then
 * hides grid columns by the ranges stored with it. One set of ranges applies on every displayed
 * run and a second only when the tournament's round type is 9. Hiding waits until the layout has
 * been displayed, since an open range ends at the grid's column count at that moment.
 */
#include "reports/standard/players/IndividualResults.h"

#include <array>
#include <string>

#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace kr::reports {

namespace {

constexpr int kNineHoleRounds = 9;

// The table's spans point into these arrays without owning them, so they must live as long as the
// table does.
constexpr std::array<ColumnRange, 1> k25On{{{25, 0}}}, k26On{{{26, 0}}}, k14On{{{14, 0}}}, k16On{{{16, 0}}};
constexpr std::array<ColumnRange, 1> k13To23{{{13, 23}}}, k15To24{{{15, 24}}}, k13To21{{{13, 21}}};
constexpr std::array<ColumnRange, 1> k4To5{{{4, 5}}}, k9To10{{{9, 10}}};
constexpr std::array<ColumnRange, 2> k5To6And10To11{{{5, 6}, {10, 11}}};

constexpr std::array<IndividualReport, 8> kReports{{
    {14, ")IndividualStrokeDetailGross", k25On, k13To23, true},
    {15, ")IndividualStrokeDetailNet1", k26On, k15To24, true},
    {16, ")IndividualStrokeDetailNet2", k25On, k13To21, true},
    {17, ")IndividualStrokeSummaryGross", k14On, k4To5, true},
    {18, ")IndividualStrokeSummaryNet", k16On, k9To10, true},
    {19, ")IndividualPointsGross", {}, k4To5, false},
    {20, ")IndividualPointsNet", {}, k4To5, false},
    {21, ")IndividualPointsLessQuota", {}, k5To6And10To11, false},
}};

void hide(platform::GridModel& body, std::span<const ColumnRange> ranges) {
  for (const ColumnRange& range : ranges) {
    // A last of 0 is resolved here: {25, 0} on a grid of 30 columns hides 25 to 30, and on one of
    // 24 columns nothing.
    const long last = range.last == 0 ? body.MaxCols() : range.last;
    for (long col = range.first; col <= last; ++col) body.SetColHidden(col, true);
  }
}

}  // namespace

std::span<const IndividualReport> individualReports() { return kReports; }

void IndividualResultsReport(ReportRun& run, int code) {
  const IndividualReport* report = nullptr;
  for (const IndividualReport& r : kReports)
    if (r.code == code) report = &r;
  if (report == nullptr) return;

  ReportViewerCore& viewer = run.viewer;
  ReportViewerFields& fields = viewer.fields();
  const std::string layout(report->layout);
  fields.layoutName = layout;
  fields.reportTitle = layout;
  fields.layoutExtension = ".rt";
  if (viewer.DisplayCustomReport(layout, ".rt", true)) {
    platform::GridModel& body = viewer.BodyGrid();
    const bool nineHoles = run.context.tournament().RoundType() == kNineHoleRounds;
    if (report->widenBeforeHiding) viewer.AutoFitNarrowColumns();
    hide(body, report->alwaysHidden);
    if (nineHoles) hide(body, report->hiddenInNineHoles);
    if (!report->widenBeforeHiding) viewer.AutoFitNarrowColumns();
  }
  // Reached even when the display call returned false, in which case no column is touched.
  viewer.FinishReportView(true);
}

}  // namespace kr::reports
