#pragma once
// The X-ball engine: applies a team-results layout to every team of the active tournament
// and gives, per hole and per round, the team score, the team points, four tie-break keys
// and the standings positions.
//
// Four player work grids (`ptgrid` 0 gross, 1 net, 2 gross points, 3 net points) hold the
// players' values with the considered-player colours and the counted marks; the team work
// grid (`tgrid`, one row per team) holds column 0 the team number, 1 the team flight of the
// active round, 2..5 the tie-break keys of the active round, 6 "No sort for position", and
// for work-grid column c the team score in c + 10 and the team points in c + 130.
//
// A report runs XBallInitializeTeamGrid, PopulateTeamGrid, XBallConsiderWhichScores (scores),
// XBallCalculateTeamScore, XBallConsiderWhichScores (points) and XBallSortTeamStandings, and
// then reads the work grids and `position`. Teams without scores keep blank cells. A team
// short of a ball the layout counts on a hole of an item is incomplete there: it sorts after
// every complete team and has no position (0).
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/teamresults/TeamResultsLayout.h"
#include "model/teamresults/XBallWorkGrid.h"
#include "platform/grid/GridModel.h"

namespace kr::model {
class DataContext;
class GridSort;
}  // namespace kr::model

namespace kr::model::teamresults {

inline constexpr long kTeamGridCols = 240;
inline constexpr long kTeamFlightCol = 1;
inline constexpr long kFirstTiebreakCol = 2;
inline constexpr long kTeamScoreOffset = 10;
inline constexpr long kTeamPointsOffset = 130;
inline constexpr int kBallRows = 10;  // players 1..10 of a team block may count

class XBallEngine {
 public:
  // The sorter is the program's grid sort; its last sort and positions change.
  XBallEngine(DataContext& context, GridSort& sorter);
  // Leaves the sorter pointing at no grid when its grid is this engine's team work grid.
  ~XBallEngine();
  XBallEngine(const XBallEngine&) = delete;
  XBallEngine& operator=(const XBallEngine&) = delete;

  // The layout whose rules the engine applies (it must outlive the calls); none: no rules.
  void setLayout(const TeamResultsLayout* layout) { layout_ = layout; }

  // Empty work grids for `teams` teams (default: the tournament's NumTeams).
  void XBallInitializeTeamGrid(std::optional<int> teams = {});
  // Team work grid headings, then the players' values of rounds startRound..endRound, read
  // through the player object and the second team object (whose buffers end on the last
  // records read).
  void PopulateTeamGrid(int startRound, int endRound);
  // The headings alone (the builder's sample takes no tournament scores).
  void writeTeamGridHeadings(int startRound, int endRound);
  // Player p, hole h of the table (both from 0) go to row p + 1 and the column of score
  // index h + 1 of player work grid `grid`.
  void PopulateTeamGridwithManualData(int grid, const std::vector<std::vector<std::string>>& data);

  // Colours the cells that may count: dark green in both selections, bright green in the
  // first only, light green in the second only, white otherwise. calcPoints works on the
  // points grids, else on the score grids. Without a score index, rounds start..end.
  void XBallConsiderWhichScores(bool calcPoints, int startRound, int endRound, std::optional<int> scoreIndex = {});
  // Selects the balls by the rule ("DG", "DN", "DB", "SG", "SN", "SB") and computes the
  // team values. Does nothing when calcPoints is set (points follow the balls chosen).
  void XBallCalculateTeamScore(std::string_view rule, bool calcPoints, int startRound, int endRound,
                               std::optional<int> scoreIndex = {});
  // Positions per round and item (in points mode, a first or second key above 130, the
  // most points lead), then sorts the team work grid by the caller's keys. The style
  // argument is accepted and not used.
  void XBallSortTeamStandings(long key1, bool asc1, long key2, bool asc2, long key3, bool asc3, long style);
  // Team's position in round 1..5 for item 1 front nine, 2 back nine, 3 round, 4 total of
  // the rounds; 0 when none was computed or the team has no score there.
  long position(int round, int item, int team) const;

  platform::GridModel& tgrid() { return teamGrid_; }
  const platform::GridModel& tgrid() const { return teamGrid_; }
  XBallWorkGrid& ptgrid(int i) { return playerGrids_.at(static_cast<std::size_t>(i)); }
  const XBallWorkGrid& ptgrid(int i) const { return playerGrids_.at(static_cast<std::size_t>(i)); }

 private:
  struct Range {
    int first = 1, last = 0;
    bool single = false;
  };
  Range scoreRange(int startRound, int endRound, std::optional<int> scoreIndex) const;
  int teamBlocks() const;
  void populateTeam(int team, int startRound, int endRound);
  // A score code: its kind letter (L, X or H; blank for none) and number of balls.
  struct Code {
    char letter = ' ';
    int balls = 0;
  };
  using HoleCodes = std::array<std::array<Code, kSelections>, 2>;  // [gross, net][selection]
  // The players' gross and net balls of one hole of one team.
  struct HoleBalls {
    std::array<std::array<bool, kBallRows + 1>, 2> has;
    std::array<std::array<double, kBallRows + 1>, 2> value;
    std::array<std::array<platform::GridColour, kBallRows + 1>, 2> colour;
    std::array<double, kBallRows + 1> strokes;
    int rows = 0;  // the last player row with a ball; the rows after it have none
  };
  struct HolePicks {
    std::array<std::array<bool, kBallRows + 1>, 2> counted;
    double total;
    int balls;  // the balls counted
  };
  HoleCodes holeCodes(int i) const;
  void calculateHole(int team, int i, const HoleCodes& codes, std::string_view rule);
  static HolePicks runPass(const HoleBalls& balls, const HoleCodes& codes, bool grossFirst, bool sharedUse);
  void writeTeamHole(int team, int i, std::array<bool, 4>& started);
  void writeRoundSums(int team, int startRound, int endRound);
  void writeTeamGridRow(int team);
  void writeTiebreakKeys(int team, const std::array<int, 18>& handicapOrder);
  void sortForPositions(int round, int item, bool pointsMode, bool byFlight);
  // True when team t has every ball the layout counts on each hole of the item of round k
  // (the nine, the round, or every round from the first one scored to k).
  bool itemComplete(int t, int k, int item) const;
  // Writes 0 for a complete team and 1 for an incomplete one into the mark column and sorts
  // the rows stably by it (within each flight when byFlight, the flight in that direction);
  // gives the last row of a complete team (within the whole grid when not by flight).
  long moveIncompleteLast(int k, int item, bool byFlight, bool flightAscending);
  std::optional<std::pair<int, int>> rankedItemOf(long col) const;

  DataContext& context_;
  GridSort& sorter_;
  const TeamResultsLayout* layout_ = nullptr;
  std::array<XBallWorkGrid, 4> playerGrids_;
  platform::GridModel teamGrid_;
  // [round 1..5][item 1..4][team]
  std::array<std::array<std::vector<long>, 4>, 5> positions_;
  // [team][score index]: the team counted fewer balls on the hole than the layout asks for.
  std::vector<std::array<bool, kScoreIndexes + 1>> shortHoles_;
  int firstRoundScored_ = 1;
};

}  // namespace kr::model::teamresults
