#pragma once
// The report viewer without its window: the header, body and hidden sort grids, the state of
// the report on screen, and the routines every report of the viewer is built with. A report
// runs ClearReport -> set-up and options -> sorting -> building -> FinishReportView.
//
// Body grid: row 0 (hidden) the catalogue column number of each column, row 1 the column
// headers, report rows from row 2, column 0 a thin row-header column. Sort grid: the layout's
// columns, row 1 their headers, one record a row from row 2 with its record or team number in
// column 0. Header grid: three rows of left (report number, page), centre (title lines) and
// right (date) texts.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/grid/GridModel.h"
#include "platform/runtime/BasicDate.h"
#include "reports/DataColumnValues.h"
#include "reports/GridClass.h"
#include "reports/standard/viewer/RankedScores.h"
#include "reports/standard/viewer/ReportViewerSeams.h"

namespace kr::model {
class DataContext;
class GridSort;
}  // namespace kr::model
namespace kr::model::teamresults {
class TeamResultsLayout;
}

namespace kr::reports {

struct HeaderSettings;

// The report on screen and the viewer's settings for it.
struct ReportViewerFields {
  std::string reportTitle;
  std::string layoutName;       // blank (empty or one space): no report on screen
  std::string layoutExtension;  // ".rt", ".rm" or ".rr"
  bool includeAllTeams = false;
  bool rebuildBeforePrint = false;
  bool linkedColumnWidths = false;
  std::int16_t rowMark = 0;  // 0 starts a block, -1 continues the block above
  bool noHeaderOnLastPage = false;
  std::int32_t startRowOfLastPage = 0;
  bool ballCountHidden = false;  // the options' panel 11 without its ball-count list
};

// What the window shows of the viewer's state.
struct ViewerControls {
  bool commandsEnabled = true;  // Exit and Print buttons, header grid, the five menus
  bool bodyEnabled = true;
  bool busyPointer = false;
  std::string caption;
  std::string status;
};

inline constexpr const char* kNextReportStatus = "Click 'Reports' menu and select next report to view.";
inline constexpr const char* kReportMissing =
    "Report is missing!  You must re-install software to be able to access this report.";
inline constexpr const char* kReportCannotLoad =
    "This Report cannot be loaded, you may want to delete it and create a new one.";

class ReportViewerCore {
 public:
  static constexpr long kClearedBodyRows = 5000;
  static constexpr long kEmptyRowsBelow = 10;
  static constexpr long kProbeRows = 400;

  ReportViewerCore(model::DataContext& context, model::GridSort& sorter, ReportDialogs& dialogs,
                   ReportProgress& progress);
  ReportViewerCore(const ReportViewerCore&) = delete;
  ReportViewerCore& operator=(const ReportViewerCore&) = delete;

  platform::GridModel& HeaderGrid() { return header_; }
  platform::GridModel& BodyGrid() { return body_; }
  platform::GridModel& SortGrid() { return sort_; }
  ReportViewerFields& fields() { return fields_; }
  const ViewerControls& controls() const { return controls_; }
  // Called whenever controls() changes.
  void setControlsChanged(std::function<void()> changed) { controlsChanged_ = std::move(changed); }
  // The current layout; null before the first report.
  GridClass* layout() { return layout_.get(); }
  DataColumnValues& columnValues() { return values_; }
  ReportDialogs& dialogs() { return dialogs_; }
  // The program's grid sort, as the last report sorted with it.
  model::GridSort& gridSort() { return sorter_; }
  ReportProgress& progress() { return progress_; }
  // True when the report's first sort key is a flight column: each flight is a group of its own.
  bool sortedByFlight() const;
  void setPaperFor(PaperForGrid paperFor) { paperFor_ = std::move(paperFor); }
  void setToday(std::function<platform::Date()> today) { today_ = std::move(today); }

  // ---- Set-up from a layout and the state save
  // reportType "Team", "Player" or "Players"; layout name and extension set before.
  bool GetReportSetup(const std::string& reportTitle, const std::string& reportType, bool showOptions);
  void SaveReportState(bool withWidths);

  // ---- The custom report pipeline
  bool DisplayCustomReport(const std::string& layoutName, const std::string& extension, bool showOptions);
  void BuildReportGrid();
  void BuildReportHeader();
  // The same header from a custom team-results layout's header settings.
  void BuildTeamResultsHeader(const model::teamresults::TeamResultsLayout& layout);
  void ClearReport();
  void FinishReportView(bool linkedWidths);
  // True when the current body row was marked as the first of a new flight.
  bool FlightChangeLine(std::string& previousFlight);
  // The flight of the record loaded as FlightChangeLine compares it; none when the report is
  // not sorted by flight.
  std::optional<std::string> reportFlight();
  void AddHoleParRows(bool printPars, bool printHandicaps, platform::GridColour colour);

  // Moves the sort grid's rows whose record or team number is not complete to its end,
  // keeping the order within both parts; gives the last row of a complete one.
  long moveIncompleteLast(const std::function<bool(long number)>& complete);

  // ---- Styles and grid routines on the body grid
  // Block mode: TextStyle works on the block instead of the current cell.
  void SetBlockMode(const platform::GridRange& block) { block_ = block; }
  void EndBlockMode() { block_.reset(); }
  void TextStyle(std::int32_t style);
  // On the current row, from the first column (default 1) to the last (default the last).
  void SetRowStyle(std::int16_t colourIndex, std::int16_t code, std::optional<long> firstCol = {},
                   std::optional<long> lastCol = {});
  // On the current column, from the first row (default 1) to the last (default the last).
  void SetColumnStyle(std::int16_t colourIndex, std::int16_t sides, std::optional<long> firstRow = {},
                      std::optional<long> lastRow = {});
  void AutoFitNarrowColumns();
  std::int16_t HoleColumnsRound();
  void SetBodyRowHeight(long row);
  void ResetColumnWidths();
  void BodyColumnWidthChanged(long col);
  void BodyRowHeightChanged(long row);

 private:
  enum class RecordKind { Team, Golfer, TournamentPlayer };
  // Presets the grid sort with the layout's keys on the sort grid and sorts it.
  void titleSortColumns();
  void sortByLayoutKeys();
  // Takes the grid sort's last keys as the report's own. The grid sort is the program's: the
  // main window's sheets sort with it while the report stays on screen.
  void keepReportSort();
  // The filled sort grid in report order with its positions: sorted by the layout's keys,
  // tournament players whose score is incomplete in what the layout ranks after the others,
  // without a position.
  void rankSortGrid();
  // The rounds the layout's first score key ranks; none when no key is a score.
  std::optional<RankedRounds> rankedRoundsOfLayout();
  // 11 (positions within each flight) when the first sort key is a flight column, else 1.
  long positionStyle() const;
  void takeFilterSettings(int count);
  // Reads a record; false when it cannot be read.
  bool readRecord(long number, RecordKind kind);
  // Builds records 1..count (numberOf gives each one's number) into the sort grid from row 2
  // with the number in column 0. A record that cannot be read is left out, and so is a team
  // without a gross total when teamScoreTest asks for one and not all teams are to be listed.
  void fillSortGrid(long count, RecordKind kind, const std::function<long(long)>& numberOf, bool teamScoreTest);
  void fillPlayers(RecordKind kind);
  void probeRowsPerPage();
  void writeHeader(const HeaderSettings& settings);
  void addParRow(long row, int sex, int group, int tee, int round, bool handicaps);
  std::optional<platform::GridColour> borderColour(int index);
  void changed();

  model::DataContext& context_;
  model::GridSort& sorter_;
  ReportDialogs& dialogs_;
  ReportProgress& progress_;
  DataColumnValues values_;
  std::unique_ptr<GridClass> layout_;
  platform::GridModel header_, body_, sort_;
  ReportViewerFields fields_;
  ViewerControls controls_;
  std::function<void()> controlsChanged_;
  std::optional<platform::GridRange> block_;
  platform::GridColour borderColour_ = platform::kGridBlack;
  PaperForGrid paperFor_ = letterPaper;
  std::function<platform::Date()> today_ = platform::Today;
  long lastRankedRow_ = 0;  // rows 2..lastRankedRow_ of the sort grid have positions
  struct SortKeys {
    std::array<long, 3> cols{};
    std::array<bool, 3> ascending{};
  };
  SortKeys reportSort_;  // the keys the report on screen was sorted with
};

}  // namespace kr::reports
