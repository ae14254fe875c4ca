// Team points less quota: each team's and player's gross score, points, quota and results
// for the nines and the round, ranked on the results.
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "reports/GridClass.h"
#include "reports/options/OptionValues.h"
#include "reports/standard/viewer/ReportViewerCore.h"
#include "reports/standard/teams/TeamResultsFrame.h"
#include "reports/standard/teams/TeamResultsReports.h"

namespace kr::reports {

namespace {

constexpr int kPanel = 14;
constexpr long kColumns = 12;
// These numbers serve twice: as the sort grid columns that rankTeams reads its keys from, and as
// the body columns where writeTeam puts the positions. A change to one use must keep the other in
// step.
constexpr long kTotalResults = 10, kFrontResults = 11, kBackResults = 12;

// An empty text comes back as two blanks, so a cell written through this is not empty.
std::string padded(const std::string& text) { return " " + text + " "; }

class PointsLessQuota {
 public:
  explicit PointsLessQuota(ReportRun& run) : run_(run), frame_(run) {}

  void build() {
    // When setUp returns false the viewer has already been finished, so the report just leaves.
    if (!frame_.setUp("Team Points Less Quota", ")TeamPointQuotaResults", kPanel)) return;
    const bool printPars = frame_.options().checked("T14Check(0)");
    // Highest result ranks first, hence false. The columns go in pass order, front, back, round,
    // which is 11, 12, 10 and not the order on the page.
    frame_.rankTeams({kFrontResults, kBackResults, kTotalResults}, false, {true, 0});
    frame_.prepareGrid(kColumns);
    platform::GridModel& body = run_.viewer.BodyGrid();
    body.applyStyle(platform::GridRange::block(1, 1, kColumns, 1), [](platform::CellStyle& s) { s.multiLine = true; });
    const char* texts[] = {"Out",          "In",      "Total",           "Points Out",    "Points In",
                           "Points Total", "- Quota", "= Total Results", "Front Results", "Back Results"};
    std::vector<TeamHeading> headings{{1, padded("Flt")}};
    // Column 3 takes the first text and column 12 the tenth, so the list must hold exactly one
    // text for each column from 3 to kColumns. Column 2 gets no heading.
    for (long col = 3; col <= kColumns; ++col) {
      headings.push_back({col, padded(texts[col - 3]), col <= 4 ? kSilverLine : kGreyLine});
    }
    frame_.writeHeadings(headings);
    frame_.writeSortDescription();
    frame_.writeTeams([&](long team) { writeTeam(team); });
    std::vector<std::pair<long, long>> hidden;
    if (frame_.nineHoleRounds()) hidden = {{3, 4}, {6, 7}};
    // The body is finished separately from the view so that the height of heading row 1 can be set
    // in between, once finishBody has settled the column widths its wrapped texts depend on.
    frame_.finishBody(printPars, false, false, hidden);
    run_.viewer.layout()->SetRowHeight(body, 1);
    run_.viewer.FinishReportView(false);
  }

 private:
  void cell(long col, long row, const std::string& text, int style) { frame_.write(col, row, padded(text), style); }

  void writeTeam(long number) {
    model::TeamClass& team = run_.context.team();
    team.GetRecord(static_cast<double>(number));
    const long row = frame_.nextRow();
    cell(1, row, team.Flight(), team_style::kTeamPosition);
    cell(2, row, team.TeamName(), team_style::kTeamName);
    const long cols[3] = {kFrontResults, kBackResults, kTotalResults};
    for (int pass = 1; pass <= 3; ++pass) {
      // Pass 1 lands in column 11, pass 2 in 12 and pass 3 in 10. A team without a position gets
      // only the padding.
      cell(cols[pass - 1], row, frame_.positionText(number, pass), team_style::kTeamPosition);
    }
    frame_.styleTeamRow(row);

    const int decimals = run_.context.tournament().HandicapDecimalPlaces();
    frame_.forEachPlayer(number, [&](model::PlayerClass& player) {
      const long playerRow = frame_.nextRow();
      cell(2, playerRow, player.NameLF(), team_style::kPlainText);
      // The order of the values is the order of columns 3 to 12. The last three ask for result 3,
      // then 1 and 2, because the round result stands before those of the nines.
      writeValues(
          playerRow, team_style::kCentred,
          {player.TourScoreGross(kFrontNine), player.TourScoreGross(kBackNine), player.TourScoreGross(kRoundTotal),
           player.TourPointsGross(kFrontNine), player.TourPointsGross(kBackNine), player.TourPointsGross(kRoundTotal),
           player.TourQuota(decimals), player.TourPointsQuotaResults(3), player.TourPointsQuotaResults(1),
           player.TourPointsQuotaResults(2)});
    });
    // The current row is the last player's, or the team row when no player was visited, so the
    // line always falls just above the totals.
    frame_.silverBottomLine(frame_.row());
    // The team is read again after the player visits, so the totals come from this team's record
    // whatever the visits did to the shared one.
    team.GetRecord(static_cast<double>(number));
    writeValues(frame_.nextRow(), team_style::kCentredBold,
                {std::to_string(team.ScoreGross(kFrontNine)), std::to_string(team.ScoreGross(kBackNine)),
                 std::to_string(team.ScoreGross(kRoundTotal)), std::to_string(team.PointsGross(kFrontNine)),
                 std::to_string(team.PointsGross(kBackNine)), std::to_string(team.PointsGross(kRoundTotal)),
                 team.Quota(), team.QuotaResults(3), team.QuotaResults(1), team.QuotaResults(2)});
  }

  // Columns 3 to 12.
  void writeValues(long row, int style, const std::vector<std::string>& values) {
    // The first value goes to column 3 and the tenth to column 12; more than ten would run past
    // the prepared columns.
    for (std::size_t i = 0; i < values.size(); ++i) cell(static_cast<long>(i) + 3, row, values[i], style);
  }

  ReportRun& run_;
  TeamResultsFrame frame_;
};

}  // namespace

void TeamPointsLessQuotaReport(ReportRun& run) { PointsLessQuota(run).build(); }

}  // namespace kr::reports
