#pragma once
// What the standard team results reports share: set-up from the built-in layout and the
// options, the standings positions of the listed teams, the body grid with its headings,
// the cell-writing rule with its row marks, the team row's look, the winners block and the
// finishing steps. A report routine adds its own columns and rows.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "reports/standard/ReportRun.h"
#include "reports/standard/teams/TeamPositions.h"
#include "reports/standard/viewer/RankedScores.h"

namespace kr::model {
class PlayerClass;
}

namespace kr::reports {

class OptionValues;

// Text styles of the team reports (the size digits are replaced by the body font's size).
namespace team_style {
inline constexpr int kHeading = 2010, kTeamPosition = 2410, kTeamName = 410, kPlainText = 10;
inline constexpr int kPlayerValue = 1010, kLongResult = 1410, kShortResult = 1010;
inline constexpr int kCentred = 2010, kCentredBold = 2410;
}  // namespace team_style

// Border colour indexes of the column rules and lines.
inline constexpr std::int16_t kSilverLine = 2, kGreyLine = 3, kBlackLine = 4;
inline constexpr int kBothEdges = 3, kBottomEdge = 8;

// A heading of row 1 and the rule drawn down its column (colour 0: none).
struct TeamHeading {
  long col;
  std::string text;
  std::int16_t ruleColour = 0;
};

// The 27 columns of the hole-by-hole team reports.
namespace team_cols {
inline constexpr long kColumns = 27;
inline constexpr long kFront = 12, kBack = 22, kTotal = 23, kHcp = 24, kNetFront = 25, kNetBack = 26, kNet = 27;
// The body column of hole 1..18.
constexpr long hole(int h) { return h <= 9 ? h + 2 : h + 3; }
}  // namespace team_cols
inline constexpr int kFrontNine = 19, kBackNine = 20, kRoundTotal = 21;

// Headings of the 27 columns: gross reports stop after "Total"; column 27 reads "Net Total"
// in totals-only reports.
std::vector<TeamHeading> holeByHoleHeadings(bool gross, bool totalsOnly);

class TeamResultsFrame {
 public:
  explicit TeamResultsFrame(ReportRun& run) : run_(run) {}

  // Layout (".rt"), title and options panel; ClearReport and the layout's set-up with the
  // options dialog. False when the report stops (missing layout or Cancel), already finished.
  bool setUp(const std::string& title, const std::string& layoutName, int panel, bool ballCountHidden = false);
  const OptionValues& options() const;

  // The report is sorted by flight when the layout's first sort key is a flight column.
  bool byFlight() const { return byFlight_; }
  // The layout's first sort column when it is 23 to 26, else 23.
  long roundKeyColumn() const;
  // The three passes over the complete teams of the sort grid (those with the cards the
  // format counts in the active round) on the given layout columns; the report order is the
  // layout's own, with the incomplete teams after the others and without positions.
  void rankTeams(const std::array<long, 3>& passCols, bool ascending, CountedCards counted);
  const TeamPositionTable& positions() const { return positions_; }

  // 5000 rows, the columns, no frozen rows, every row mark 0, and the report header.
  void prepareGrid(long cols);
  // Headings in row 1, then each heading's rule down its whole column.
  void writeHeadings(const std::vector<TeamHeading>& headings);
  // Row 2, column 2: how the teams are sorted.
  void writeSortDescription();

  // The cell-writing rule: body font, the style at the body size, the text, the row mark.
  void write(long col, long row, const std::string& text, int style);
  // The block of each sorted team, written by the report, with one empty row after it. Every
  // row written from here belongs to the block above it.
  void writeTeams(const std::function<void(long team)>& writeTeam);
  // The team's players in the team index of the active round, each read as the player.
  void forEachPlayer(long team, const std::function<void(model::PlayerClass&)>& visit);
  long nextRow() { return ++row_; }
  long row() const { return row_; }

  // Black outlines and a light grey band with a black top line on the row.
  void styleTeamRow(long row);
  void silverBottomLine(long row);
  // The team's position in the pass; blank for a team without one.
  std::string positionText(long team, int pass) const;
  void positionCell(long col, long row, long team, int pass);

  // "===Team Winners===" and the winners of each pass from two rows below the last used row.
  void TeamWinnersBlock(long col);
  void hideColumns(const std::vector<std::pair<long, long>>& ranges);
  // Par rows, the winners block (when asked and not sorted by flight), narrow columns
  // widened, column 1 hidden unless sorted by flight, the given columns hidden.
  void finishBody(bool printPars, bool printHandicaps, bool winners, const std::vector<std::pair<long, long>>& hidden);
  // finishBody, then FinishReportView.
  void finish(bool printPars, bool printHandicaps, bool winners, const std::vector<std::pair<long, long>>& hidden);
  bool nineHoleRounds() const;

 private:
  // The sorted teams: team number of row j (1..teamCount) of the sort grid.
  long teamCount() const;
  long teamAt(long j) const;

  ReportRun& run_;
  bool byFlight_ = false;
  TeamPositionTable positions_;
  long row_ = 2;
};

// The text of a hole score with the handicap strokes on it in front: "+" per stroke
// received, "-" per stroke given back, at most four.
std::string withStrokeMarks(const std::string& score, int strokes);

}  // namespace kr::reports
