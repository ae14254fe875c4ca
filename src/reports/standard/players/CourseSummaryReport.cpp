/*
 * Fills the body grid with one row per statistic and one column per hole or total, for gross or
 * net scores. Each row pairs a label with a function that asks the tournament for its text, and
 * each column is turned into a hole index, so a cell is the row's function called with the
 * column's index. The tournament's totals are calculated before the cells are read, and a set-up
 * that returns false ends the report with the grid just cleared.
 */
#include "reports/standard/players/CourseSummaryReport.h"

#include <functional>

#include "model/DataContext.h"
#include "model/TournamentClass.h"
#include "reports/GridClass.h"
#include "reports/options/OptionValues.h"
#include "reports/standard/viewer/ReportStyles.h"
#include "reports/standard/viewer/ReportViewerCore.h"

namespace kr::reports {

namespace {

constexpr int kPanel = 5;
constexpr long kColumns = 22;
constexpr int kLabelStyle = 1000, kValueStyle = 2000;  // right and centred, plain
constexpr std::int16_t kSilver = 2;

using Statistic = std::function<std::string(model::TournamentClass&, bool net, int h)>;

struct SummaryRow {
  const char* label;
  Statistic value;
  bool lineBelow = false;
};

// Captures the strokes relative to par by value, so one function serves nine rows: -1 counts
// birdies, 0 pars and 4 quad bogeys.
Statistic fromPar(int strokes) {
  return [strokes](model::TournamentClass& t, bool net, int h) {
    return std::to_string(net ? t.ScorePBEStatsNet(strokes, h) : t.ScorePBEStatsGross(strokes, h));
  };
}

const std::vector<SummaryRow>& summaryRows() {
  // Built on the first call and kept, so the returned reference stays valid. The order here is the
  // order on the page: entry 0 lands in grid row 2.
  static const std::vector<SummaryRow> rows{
      {"Total", [](model::TournamentClass& t, bool net,
                   int h) { return std::to_string(net ? t.ScoreTotalNet(h) : t.ScoreTotalGross(h)); }},
      {"Average",
       [](model::TournamentClass& t, bool net, int h) { return net ? t.ScoreAverageNet(h) : t.ScoreAverageGross(h); },
       true},
      {"Low", [](model::TournamentClass& t, bool net, int h) { return net ? t.ScoreLowNet(h) : t.ScoreLowGross(h); }},
      {"High", [](model::TournamentClass& t, bool net, int h) { return net ? t.ScoreHighNet(h) : t.ScoreHighGross(h); },
       true},
      {"Triple Eagles", fromPar(-4)},
      {"Double Eagles", fromPar(-3)},
      {"Eagles", fromPar(-2)},
      {"Birdies", fromPar(-1)},
      {"Pars", fromPar(0)},
      {"Bogeys", fromPar(1)},
      {"Double Bogeys", fromPar(2)},
      {"Triple Bogeys", fromPar(3)},
      {"Quad Bogeys", fromPar(4), true},
      {"# Golfers Played", [](model::TournamentClass& t, bool, int h) { return t.ScorePlayersThatPlayed(h); }},
  };
  return rows;
}

}  // namespace

int courseSummaryHoleOfColumn(long col) {
  // Column 10 gives 9 and column 12 gives 10: the front nine total in column 11 pushes the later
  // holes one further right, hence minus 2 rather than minus 1.
  if (col >= 2 && col <= 10) return static_cast<int>(col - 1);
  if (col == 11) return 19;
  if (col >= 12 && col <= 20) return static_cast<int>(col - 2);
  if (col == 21) return 20;
  return col == 22 ? 21 : 0;
}

void CourseSummaryReport(ReportRun& run, bool net) {
  ReportViewerCore& viewer = run.viewer;
  ReportViewerFields& fields = viewer.fields();
  const std::string title = std::string(net ? ")Net" : ")Gross") + "CourseSummary";
  fields.reportTitle = title;
  fields.layoutName = title;
  fields.layoutExtension = ".rt";
  viewer.dialogs().SetReportTabtoUse(kPanel);
  fields.ballCountHidden = false;
  viewer.ClearReport();
  if (!viewer.GetReportSetup(title, "Player", true)) {
    viewer.FinishReportView(false);
    return;
  }
  platform::GridModel& body = viewer.BodyGrid();
  body.SetMaxRows(ReportViewerCore::kClearedBodyRows);
  body.SetMaxCols(kColumns);
  body.SetRowsFrozen(0);
  viewer.BuildReportHeader();
  model::TournamentClass& tournament = run.context.tournament();
  tournament.CalculateTotals();

  const GridClass& layout = *viewer.layout();
  // Kept below 100 so that adding it to a style such as 1000 changes only the last two digits.
  const int size = layout.ReportBodyFontSize() % 100;
  const std::string& font = layout.ReportBodyFont();
  auto write = [&](long col, long row, const std::string& text, int style) {
    body.SetActiveCell(col, row);
    body.applyStyle(platform::GridRange::cell(col, row), [&font](platform::CellStyle& s) { s.font.name = font; });
    viewer.TextStyle(style + size);
    body.SetText(col, row, text);
  };
  const std::vector<SummaryRow>& rows = summaryRows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const long row = static_cast<long>(i) + 2;
    write(1, row, rows[i].label, kLabelStyle);
    // Takes no row argument, so it depends on the cell that write has just made active.
    if (rows[i].lineBelow) viewer.SetRowStyle(kSilver, 8);
  }
  for (long col = 2; col <= kColumns; ++col) {
    const int h = courseSummaryHoleOfColumn(col);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      write(col, static_cast<long>(i) + 2, rows[i].value(tournament, net, h), kValueStyle);
    }
    if (h > 18) viewer.SetColumnStyle(kSilver, 3);
  }

  const OptionValues& options = viewer.dialogs().reportOptionValues();
  viewer.AddHoleParRows(options.checked("T5Check1"), options.checked("T5Check2"), kParRowColour);
  viewer.AutoFitNarrowColumns();
  // Nine-hole rounds keep columns 2 to 10 and the round total in 22; the front nine total goes
  // too.
  if (tournament.RoundType() == 9) {
    for (long col = 11; col <= 21; ++col) body.SetColHidden(col, true);
  }
  viewer.FinishReportView(false);
}

}  // namespace kr::reports
