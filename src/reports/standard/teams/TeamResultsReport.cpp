// Aggregate stroke and points, best ball and best ball points, gross or net, and one gross
// and one net best ball: 27 columns of holes, nines and round, one block a team.
#include <functional>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"
#include "reports/options/OptionValues.h"
#include "reports/standard/teams/TeamResultsFrame.h"
#include "reports/standard/teams/TeamResultsReports.h"

namespace kr::reports {

namespace {

using team_cols::hole;
using team_cols::kColumns;
constexpr long kFrontCol = team_cols::kFront, kBackCol = team_cols::kBack, kTotalCol = team_cols::kTotal;
constexpr long kHcpCol = team_cols::kHcp, kNetFrontCol = team_cols::kNetFront, kNetBackCol = team_cols::kNetBack;
constexpr long kNetCol = team_cols::kNet;
constexpr int kFront = kFrontNine, kBack = kBackNine, kRound = kRoundTotal;

// What sets one kind apart. The panel number picks the option controls that are read, ascending
// ranks low scores first (true for strokes, false for points), and the layout names are chosen by
// gross or net.
struct KindFacts {
  int kind;
  const char* name;
  int panel;
  bool ascending;
  const char* grossLayout;
  const char* netLayout;
};

// The -1 entry carries the same layout name twice because its report is built as a net one
// whatever the caller asks.
constexpr KindFacts kKinds[] = {
    {0, "Aggregate Stroke", 10, true, ")TeamAggregateStrokeGross", ")TeamAggregateStrokeNet"},
    {1, "Aggregate Points", 10, false, ")TeamAggregatePointsGross", ")TeamAggregatePointsNet"},
    {2, "Best Ball", 11, true, ")TeamBestBallStrokeGross", ")TeamBestBallStrokeNet"},
    {3, "Best Ball Points", 11, false, ")TeamBestBallPointsGross", ")TeamBestBallPointsNet"},
    {-1, "1 and Gross 1 Best Ball", 11, true, ")TeamBestBallStrokeGrossNet", ")TeamBestBallStrokeGrossNet"},
};

// A team value of hole index h (1..18, 19 front, 20 back, 21 round), gross or net.
using TeamValue = std::function<std::string(model::TeamClass&, bool gross, int h)>;

// One result line under a team. The points flag decides in writeResult which of the front, back
// and total cells are filled.
struct ResultRow {
  std::string label;
  TeamValue value;
  bool points;
};

// Builds one report for one kind. The options and the gross flag are fixed before any row is
// written, and the writing methods share them; the frame holds the row position, so the order of
// calls is the order of rows on the page.
class TeamResults {
 public:
  TeamResults(ReportRun& run, const KindFacts& facts, bool gross)
      : run_(run), frame_(run), facts_(facts), gross_(facts.kind == -1 ? false : gross) {}

  // Runs the steps in a fixed order and writes nothing when the frame's setup returns false.
  // Options must be read before ranking and headings: countedCards uses balls_, and the headings
  // depend on totalsOnly_.
  void build() {
    const std::string kindWord = gross_ ? "Gross " : "Net ";
    if (!frame_.setUp(kindWord + facts_.name, gross_ ? facts_.grossLayout : facts_.netLayout, facts_.panel,
                      facts_.kind == -1)) {
      return;
    }
    readOptions();
    frame_.rankTeams({kFrontCol, kBackCol, frame_.roundKeyColumn()}, facts_.ascending, countedCards());
    frame_.prepareGrid(kColumns);
    frame_.writeHeadings(holeByHoleHeadings(gross_, totalsOnly_));
    frame_.writeSortDescription();
    const std::vector<ResultRow> results = resultRows(kindWord);
    frame_.writeTeams([&](long team) { writeTeam(team, results); });
    frame_.finish(printPars_, printHandicaps_, true, hiddenColumns());
  }

 private:
  void readOptions() {
    const OptionValues& o = frame_.options();
    // The prefix joins the panel number to the control name, so panel 11 reads "T11Option2(1)" and
    // panel 10 reads "T10Option2(1)".
    const std::string p = "T" + std::to_string(facts_.panel);
    totalsOnly_ = o.selected(p + "Option2(1)");
    longForm_ = o.selected(p + "Option3(0)");
    printPars_ = o.checked(p + "Check(0)");
    printHandicaps_ = o.checked(p + "Check(1)");
    // The list value counts from 0, so 2 means three balls; max keeps at least one ball if the
    // value is negative. Panel 10 has no such choice and stays at 1.
    balls_ = facts_.panel == 11 ? std::max(1, o.number("T11List") + 1) : 1;
  }

  // Aggregates add up every player's card, best balls the best x, one gross and one net two.
  CountedCards countedCards() const {
    switch (facts_.kind) {
      case 0:
      case 1: return {true, 0};
      case 2:
      case 3: return {false, balls_};
      default: return {false, 2};
    }
  }

  // Points kinds get two rows, the stroke result first and the points below it; the other kinds
  // get one. Kind 3 with two balls, net, gives "2 Best Ball-Net " and then "2 Best Ball Points-Net
  // ".
  std::vector<ResultRow> resultRows(const std::string& kindWord) const {
    const int x = balls_;
    const std::string balls = std::to_string(x);
    std::vector<ResultRow> rows;
    switch (facts_.kind) {
      case 0:
      case 1: rows.push_back({" Aggregate-" + kindWord, aggregateStrokes, false}); break;
      case 2:
      case 3:
        // x is captured by value because the rows are returned and used after this call; a
        // reference to the local would dangle.
        rows.push_back(
            {balls + " Best Ball-" + kindWord,
             [x](model::TeamClass& t, bool g, int h) { return g ? t.BestBallGross(x, h) : t.BestBallNet(x, h); },
             false});
        break;
      default:
        // The gross flag is ignored here, so the front cell and the net front cell of this row
        // show the same combined figure.
        rows.push_back(
            {"1 Gross and 1 Net", [](model::TeamClass& t, bool, int h) { return t.BestBallGrossNet(h); }, false});
    }
    if (facts_.kind == 1) {
      rows.push_back(
          {kindWord + "Points ",
           [](model::TeamClass& t, bool g, int h) { return std::to_string(g ? t.PointsGross(h) : t.PointsNet(h)); },
           true});
    } else if (facts_.kind == 3) {
      rows.push_back({balls + " Best Ball Points-" + kindWord,
                      [x](model::TeamClass& t, bool g, int h) {
                        return g ? t.BestBallPointsGross(x, h) : t.BestBallPointsNet(x, h);
                      },
                      true});
    }
    return rows;
  }

  static std::string aggregateStrokes(model::TeamClass& t, bool gross, int h) {
    return gross ? std::to_string(t.ScoreGross(h)) : platform::CStr(t.ScoreNet(h));
  }

  void writeTeam(long number, const std::vector<ResultRow>& results) {
    model::TeamClass& team = run_.context.team();
    // The context's one team object is loaded with this record, so GetRecord must come before the
    // name, flight and result values are read from it.
    team.GetRecord(static_cast<double>(number));
    const long row = frame_.nextRow();
    frame_.write(1, row, team.Flight(), team_style::kTeamPosition);
    frame_.write(2, row, team.TeamName(), team_style::kTeamName);
    if (gross_) {
      positions(number, row, {kFrontCol, kBackCol, kTotalCol});
    } else {
      // In a net report by holes the front and back columns carry net nines and get positions too.
      // The 0 skips the third pass, as the total column is not ranked here.
      if (!totalsOnly_) positions(number, row, {kFrontCol, kBackCol, 0});
      positions(number, row, {kNetFrontCol, kNetBackCol, kNetCol});
    }
    frame_.styleTeamRow(row);
    if (longForm_) writePlayers(number);
    frame_.silverBottomLine(frame_.row());
    for (const ResultRow& result : results) writeResult(team, result);
  }

  // The place in cols is also the ranking pass: 1 front, 2 back, 3 round. A column of 0 leaves
  // that pass out.
  void positions(long team, long row, const std::array<long, 3>& cols) {
    for (int pass = 1; pass <= 3; ++pass) {
      const long col = cols[static_cast<std::size_t>(pass - 1)];
      if (col > 0) frame_.positionCell(col, row, team, pass);
    }
  }

  void writePlayers(long number) {
    frame_.forEachPlayer(number, [&](model::PlayerClass& player) {
      const long row = frame_.nextRow();
      frame_.write(2, row, player.NameLF(), team_style::kPlainText);
      for (int h = 1; h <= 18; ++h) {
        const std::string score = player.TourScoreGross(h);
        // Net reports still print the gross score of the hole, with marks for the strokes the
        // player receives there; gross reports print it bare.
        const std::string shown = gross_ ? score : withStrokeMarks(score, player.TourHoleStrokes(h));
        frame_.write(hole(h), row, shown + " ", team_style::kPlayerValue);
      }
      frame_.write(kFrontCol, row, player.TourScoreGross(kFront), team_style::kPlayerValue);
      frame_.write(kBackCol, row, player.TourScoreGross(kBack), team_style::kPlayerValue);
      frame_.write(kTotalCol, row, player.TourScoreGross(kRound), team_style::kPlayerValue);
      // Returns from the lambda for this player alone; the walk goes on with the next one.
      if (gross_) return;
      frame_.write(kHcpCol, row, player.TourHandicap(), team_style::kPlayerValue);
      frame_.write(kNetFrontCol, row, player.TourScoreNet(kFront), team_style::kPlayerValue);
      frame_.write(kNetBackCol, row, player.TourScoreNet(kBack), team_style::kPlayerValue);
      frame_.write(kNetCol, row, player.TourScoreNet(kRound), team_style::kPlayerValue);
    });
  }

  // Fills one result row. Holes follow the report's gross or net choice, while the nine and total
  // cells depend on the points flag and on whether single holes are shown.
  void writeResult(model::TeamClass& team, const ResultRow& result) {
    const int style = longForm_ ? team_style::kLongResult : team_style::kShortResult;
    const long row = frame_.nextRow();
    auto value = [&](bool gross, int h) { return result.value(team, gross, h); };
    auto cell = [&](long col, const std::string& text) { frame_.write(col, row, text, style); };
    cell(2, result.label);
    for (int h = 1; h <= 18; ++h) cell(hole(h), value(gross_, h) + " ");
    // When a net report shows single holes, the nines beside them are net as well, so the holes
    // add up to figures of the same sort.
    const bool netNines = !gross_ && !totalsOnly_;
    if (!result.points) {
      cell(kFrontCol, " " + value(!netNines, kFront));
      cell(kBackCol, " " + value(!netNines, kBack));
      // The gross total is written for stroke rows except in the net view by holes and for kind
      // -1, which has no separate gross total.
      if (facts_.kind != -1 && !netNines) cell(kTotalCol, " " + value(true, kRound));
    } else if (gross_) {
      cell(kFrontCol, " " + value(true, kFront));
      cell(kBackCol, " " + value(true, kBack));
      // A net points row in the totals-only view matches neither points branch, so its front, back
      // and total cells stay blank and just the net columns are filled.
      cell(kTotalCol, " " + value(true, kRound));
    } else if (!totalsOnly_) {
      cell(kFrontCol, " " + value(false, kFront));
      cell(kBackCol, " " + value(false, kBack));
    }
    if (gross_) return;
    cell(kNetFrontCol, " " + value(false, kFront));
    cell(kNetBackCol, " " + value(false, kBack));
    cell(kNetCol, " " + value(false, kRound));
  }

  // Pairs are first and last column of a range. Totals only drops the two blocks of nine hole
  // columns, and gross reports drop handicap through net total.
  std::vector<std::pair<long, long>> hiddenColumns() const {
    std::vector<std::pair<long, long>> hidden;
    if (totalsOnly_) {
      hidden = {{3, 11}, {13, 21}};
      if (gross_) hidden.push_back({kHcpCol, kNetCol});
    } else if (gross_) {
      hidden = {{kHcpCol, kNetCol}};
    } else {
      // The net nines of the team already stand in the front and back columns here, so the
      // separate net nine columns would repeat them.
      hidden = {{kNetFrontCol, kNetBackCol}};
    }
    if (frame_.nineHoleRounds()) hidden.insert(hidden.end(), {{kFrontCol, kBackCol}, {kNetFrontCol, kNetBackCol}});
    return hidden;
  }

  ReportRun& run_;
  TeamResultsFrame frame_;
  // Refers to an entry of kKinds, which has static storage and outlives the report.
  const KindFacts& facts_;
  bool gross_;
  bool totalsOnly_ = true, longForm_ = false, printPars_ = false, printHandicaps_ = false;
  int balls_ = 1;
};

}  // namespace

// Finds the entry of the kind and builds its report; a kind that is not in the table builds
// nothing.
void TeamResultsReport(ReportRun& run, int kind, bool gross) {
  for (const KindFacts& facts : kKinds) {
    if (facts.kind != kind) continue;
    TeamResults(run, facts, gross).build();
    return;
  }
}

}  // namespace kr::reports
