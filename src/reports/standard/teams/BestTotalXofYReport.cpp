// Best total X of Y: a team's nines and round are the sums of its X lowest player totals.
#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "reports/options/OptionValues.h"
#include "reports/standard/teams/TeamResultsFrame.h"
#include "reports/standard/teams/TeamResultsReports.h"

namespace kr::reports {

namespace {

constexpr int kPanel = 12;
// The gross form ends at column 5; columns 6 to 9 are written in the net form only.
constexpr long kOut = 3, kIn = 4, kTotal = 5, kHcp = 6, kNetOut = 7, kNetIn = 8, kNetTotal = 9;

// Every cell of this report is written with one blank before and after its text.
std::string padded(const std::string& text) { return " " + text + " "; }

// Builds the gross or the net form. build() lets the frame rank the teams and write the headings,
// then gets called back for each team, which writes its name row, its player rows in the long
// form, and a result line. x_ and longForm_ are read once from the options and shared by the row
// writers, so they must be set before any ranking or writing.
class BestTotalXofY {
 public:
  BestTotalXofY(ReportRun& run, bool net) : run_(run), frame_(run), gross_(!net) {}

  void build() {
    const std::string kindWord = gross_ ? "Gross " : "Net ";
    if (!frame_.setUp(kindWord + "Best Total X of Y", gross_ ? ")GrossBestXofY" : ")NetBestXofY", kPanel)) return;
    const OptionValues& o = frame_.options();
    longForm_ = o.selected("T12Option2(0)");
    const bool printPars = o.checked("T12Check(0)");
    // List entries count from 0, so entry 1 means X = 2. An entry of -1 would give 0, which the
    // lower bound raises to 1.
    x_ = std::max(1, o.number("T12List") + 1);

    // The ranking gets the same X as the result lines below the teams.
    frame_.rankTeams({kOut, kIn, kTotal}, true, {false, x_});
    frame_.prepareGrid(gross_ ? kTotal : kNetTotal);
    std::vector<TeamHeading> headings{{1, padded("Flt")},
                                      {kOut, padded("Out"), kSilverLine},
                                      {kIn, padded("In"), kSilverLine},
                                      {kTotal, padded("Total"), kGreyLine}};
    if (!gross_) {
      // Without player rows there are no handicaps to head, so the short form leaves the heading
      // blank; the column still carries "Net >" on the result line.
      headings.push_back({kHcp, padded(longForm_ ? "Hcp" : ""), kGreyLine});
      headings.push_back({kNetOut, padded("Net Out"), kGreyLine});
      headings.push_back({kNetIn, padded("Net In"), kGreyLine});
      headings.push_back({kNetTotal, padded("Net Total"), kGreyLine});
    }
    frame_.writeHeadings(headings);
    frame_.writeSortDescription();
    frame_.writeTeams([&](long team) { writeTeam(team); });
    std::vector<std::pair<long, long>> hidden;
    if (frame_.nineHoleRounds()) hidden = {{kOut, kIn}, {kNetOut, kNetIn}};
    frame_.finish(printPars, false, true, hidden);
  }

 private:
  void cell(long col, long row, const std::string& text, int style) { frame_.write(col, row, padded(text), style); }

  void writeTeam(long number) {
    model::TeamClass& team = run_.context.team();
    team.GetRecord(static_cast<double>(number));
    const long row = frame_.nextRow();
    cell(1, row, team.Flight(), team_style::kTeamPosition);
    cell(2, row, team.TeamName(), team_style::kTeamName);
    // Passes 1, 2 and 3 stand for front nine, back nine and round. In the net form the positions
    // go above the net figures, and the gross columns of the team row get no position.
    const std::array<long, 3> cols =
        gross_ ? std::array<long, 3>{kOut, kIn, kTotal} : std::array<long, 3>{kNetOut, kNetIn, kNetTotal};
    for (int pass = 1; pass <= 3; ++pass) {
      cell(cols[static_cast<std::size_t>(pass - 1)], row, frame_.positionText(number, pass), team_style::kTeamPosition);
    }
    frame_.styleTeamRow(row);
    if (longForm_) writePlayers(number);
    // The current row is the last player in the long form and the team row in the short form. The
    // line has to be drawn before writeResult moves on to the next row.
    frame_.silverBottomLine(frame_.row());
    writeResult(team);
  }

  void writePlayers(long number) {
    frame_.forEachPlayer(number, [&](model::PlayerClass& player) {
      const long row = frame_.nextRow();
      cell(2, row, player.NameLF(), team_style::kPlainText);
      cell(kOut, row, player.TourScoreGross(kFrontNine), team_style::kCentred);
      cell(kIn, row, player.TourScoreGross(kBackNine), team_style::kCentred);
      cell(kTotal, row, player.TourScoreGross(kRoundTotal), team_style::kCentred);
      // Leaves only this callback; the frame goes on with the next player.
      if (gross_) return;
      cell(kHcp, row, player.TourHandicap(), team_style::kCentred);
      cell(kNetOut, row, player.TourScoreNet(kFrontNine), team_style::kCentred);
      cell(kNetIn, row, player.TourScoreNet(kBackNine), team_style::kCentred);
      cell(kNetTotal, row, player.TourScoreNet(kRoundTotal), team_style::kCentred);
    });
  }

  // Relies on the team record that writeTeam loaded still being current. The team size appears in
  // the label alone, as in "Best 2 of 4 Gross >", and does not limit x_.
  void writeResult(model::TeamClass& team) {
    const long row = frame_.nextRow();
    const int labelStyle = longForm_ ? team_style::kLongResult : team_style::kShortResult;
    const int valueStyle = longForm_ ? team_style::kCentredBold : team_style::kCentred;
    const int players = run_.context.tournament().NumPlayersPerTeam();
    cell(2, row, " Best " + std::to_string(x_) + " of " + std::to_string(players) + " Gross >", labelStyle);
    cell(kOut, row, team.BestTotalXofYGross(x_, kFrontNine), valueStyle);
    cell(kIn, row, team.BestTotalXofYGross(x_, kBackNine), valueStyle);
    cell(kTotal, row, team.BestTotalXofYGross(x_, kRoundTotal), valueStyle);
    if (gross_) return;
    cell(kHcp, row, "Net >", valueStyle);
    cell(kNetOut, row, team.BestTotalXofYNet(x_, kFrontNine), valueStyle);
    cell(kNetIn, row, team.BestTotalXofYNet(x_, kBackNine), valueStyle);
    cell(kNetTotal, row, team.BestTotalXofYNet(x_, kRoundTotal), valueStyle);
  }

  ReportRun& run_;
  TeamResultsFrame frame_;
  bool gross_;
  bool longForm_ = false;
  int x_ = 1;
};

}  // namespace

void BestTotalXofYReport(ReportRun& run, int net) { BestTotalXofY(run, net != 0).build(); }

}  // namespace kr::reports
