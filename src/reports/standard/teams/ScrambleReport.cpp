// Gross and net scramble: the one score a team posts on each hole, the team's net from its
// handicap, and its standings for each nine and the round.
#include <set>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/prompt/Prompter.h"
#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"
#include "platform/runtime/Format.h"
#include "reports/options/OptionValues.h"
#include "reports/ScrambleNet.h"
#include "reports/standard/teams/TeamResultsFrame.h"
#include "reports/standard/teams/TeamResultsReports.h"

namespace kr::reports {

namespace {

using namespace team_cols;
constexpr int kPanel = 13;

// The run's shared team record is the working state here: writeTeam loads it and writeResult reads
// scores from it one row lower, so the two must run in that order. The gross flag and the
// totals-only option together decide which of the 27 columns carry gross values, net values or
// nothing visible.
class Scramble {
 public:
  Scramble(ReportRun& run, bool gross) : run_(run), frame_(run), gross_(gross) {}

  void build() {
    const std::string kindWord = gross_ ? "Gross " : "Net ";
    // A false return means setUp has already finished the viewer, so there is nothing left to
    // close. The options are read only after this call because it is the one that runs the dialog.
    if (!frame_.setUp(kindWord + "Scramble", gross_ ? ")GrossScramble" : ")NetScramble", kPanel)) return;
    const OptionValues& o = frame_.options();
    totalsOnly_ = o.selected("T13Option2(1)");
    const bool printPars = o.checked("T13Check(0)"), printHandicaps = o.checked("T13Check(1)");
    lastNames_ = o.checked("T13Check(2)");
    twoDecimals_ = run_.context.tournament().HandicapDecimalPlaces() == 2;

    // Strokes rank lowest first, hence true. The round pass uses whichever of columns 23 to 26 the
    // layout sorts on first, so the Total positions follow that key.
    frame_.rankTeams({kFront, kBack, frame_.roundKeyColumn()}, true, {false, 1});
    frame_.prepareGrid(kColumns);
    frame_.writeHeadings(holeByHoleHeadings(gross_, totalsOnly_));
    frame_.writeSortDescription();
    frame_.writeTeams([&](long team) { writeTeam(team, kindWord); });
    frame_.finish(printPars, printHandicaps, true, hiddenColumns());
  }

 private:
  void writeTeam(long number, const std::string& kindWord) {
    model::TeamClass& team = run_.context.team();
    team.GetRecord(static_cast<double>(number));
    const long row = frame_.nextRow();
    const std::string name = team.TeamName();
    frame_.write(1, row, team.Flight(), team_style::kTeamPosition);
    frame_.write(2, row, name, team_style::kTeamName);
    // A net hole-by-hole report gets both sets of positions, but hiddenColumns then hides 25 to
    // 27, leaving the ones in Out, In and Total. A net totals-only report leaves the gross columns
    // without positions.
    if (gross_ || !totalsOnly_) positions(number, row, {kFront, kBack, kTotal});
    if (!gross_) positions(number, row, {kNetFront, kNetBack, kNet});
    frame_.styleTeamRow(row);
    // The walk runs even when last names are not wanted, because it also raises the notice about
    // several posted scores. With the option on, the names replace the team name already written
    // in column 2.
    const std::string lastNames = walkPlayers(number, name);
    if (lastNames_) frame_.write(2, row, lastNames, team_style::kTeamName);
    frame_.silverBottomLine(row);
    writeResult(team, kindWord);
  }

  void positions(long team, long row, const std::array<long, 3>& cols) {
    for (int pass = 1; pass <= 3; ++pass)
      frame_.positionCell(cols[static_cast<std::size_t>(pass - 1)], row, team, pass);
  }

  // The players' last names in team order; a team with more than one scoring player is
  // reported once.
  std::string walkPlayers(long number, const std::string& teamName) {
    std::string names;
    int scoring = 0;
    frame_.forEachPlayer(number, [&](model::PlayerClass& player) {
      if (!names.empty()) names += ", ";
      names += player.NameLast();
      // The counter rises only for a player with a round score above zero, and testing for exactly
      // 2 shows the notice once: a third scoring player makes it 3 and stays silent.
      if (player.TourScoreGrossValue(kRoundTotal) > 0 && ++scoring == 2) {
        platform::showMessage(
            "Team " + teamName + " has more than one score posted to it.  This report will not be correct.", "Notice",
            platform::MessageButtons::Ok, platform::MessageIcon::Critical);
      }
    });
    return names;
  }

  void writeResult(model::TeamClass& team, const std::string& kindWord) {
    const long row = frame_.nextRow();
    auto cell = [&](long col, const std::string& text) { frame_.write(col, row, text, team_style::kShortResult); };
    // A missing net value becomes an empty text, so its cell shows blank rather than 0.
    auto net = [&team](int h) {
      const std::optional<long> value = team.ScrambleNet(h);
      return value ? std::to_string(*value) : std::string();
    };
    cell(2, kindWord);
    for (int h = 1; h <= 18; ++h) {
      const std::string gross = team.ScrambleGross(h);
      std::string shown = gross;
      // Only a net report marks strokes, and only on a hole with a score. Gross 5 with net 4 gives
      // 1 stroke and shows "+5"; gross 5 with net 6 gives -1 and shows "-5".
      if (!gross_ && platform::Val(gross) > 0) {
        shown = withStrokeMarks(gross, static_cast<int>(platform::Val(gross) - platform::Val(net(h))));
      }
      cell(hole(h), shown + " ");
    }
    // In a net hole-by-hole report the Out, In and Total columns carry net figures, since the
    // separate net columns are hidden there. In a totals-only report they stay gross beside the
    // visible net ones.
    const bool netNines = !gross_ && !totalsOnly_;
    cell(kFront, " " + (netNines ? net(kFrontNine) : team.ScrambleGross(kFrontNine)));
    cell(kBack, " " + (netNines ? net(kBackNine) : team.ScrambleGross(kBackNine)));
    const std::string netRound =
        scrambleNetRound(team.ScrambleGross(kRoundTotal), team.Handicap(), twoDecimals_, net(kRoundTotal));
    cell(kTotal, netNines ? netRound : " " + team.ScrambleGross(kRoundTotal));
    if (gross_) return;
    cell(kHcp, team.Handicap());
    cell(kNetFront, " " + net(kFrontNine));
    cell(kNetBack, " " + net(kBackNine));
    cell(kNet, netRound);
  }

  std::vector<std::pair<long, long>> hiddenColumns() const {
    std::vector<std::pair<long, long>> hidden;
    if (totalsOnly_) {
      // Columns 3 to 11 are holes 1 to 9 and 13 to 21 are holes 10 to 18; column 12 between them
      // is Out and must stay visible.
      hidden = {{3, 11}, {13, 21}};
      if (gross_) hidden.push_back({kHcp, kNet});
    } else {
      // A net report keeps the handicap in column 24 and hides 25 to 27; a gross report has no
      // handicap to show and hides from 24.
      hidden = {{gross_ ? kHcp : kNetFront, kNet}};
    }
    // The range 12 to 22 takes the holes of the back nine with it, as they lie between Out and In.
    // Overlap with the ranges above does no harm, because hiding a column twice changes nothing.
    if (frame_.nineHoleRounds()) hidden.insert(hidden.end(), {{kFront, kBack}, {kNetFront, kNetBack}});
    return hidden;
  }

  ReportRun& run_;
  TeamResultsFrame frame_;
  bool gross_;
  bool totalsOnly_ = true, lastNames_ = false, twoDecimals_ = false;
};

}  // namespace

void ScrambleReport(ReportRun& run, bool gross) { Scramble(run, gross).build(); }

}  // namespace kr::reports
