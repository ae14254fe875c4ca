/*
 * Team scores are built by choosing which players' balls count on each hole, adding them up and
 * ranking the teams. Four player grids (gross, net, gross points, net points) hold one block of
 * rows per team, and the team grid holds one row per team. Grids are sized and filled first, then
 * cells are coloured by the layout's considered players, then the score calculation reads those
 * colours, marks counted balls and writes sums and tie-break keys, and sorting comes last. The
 * calculation also records holes short of balls, which the ranking uses to put incomplete teams
 * behind the others.
 */
#include "model/teamresults/XBallEngine.h"

#include <algorithm>

#include "model/DataContext.h"
#include "model/GridSort.h"
#include "model/PlayerClass.h"
#include "model/RoundArgument.h"
#include "model/TeamClass.h"
#include "model/TournamentClass.h"
#include "model/scoring/TieBreakKeys.h"
#include "platform/runtime/Basic.h"

namespace kr::model::teamresults {

namespace {

constexpr int kRounds = 5;
constexpr int kItems = 4;
constexpr int kMaxPlayersPerTeam = 15;
// Indexes into playerGrids_. The kinds kGross and kNet also index the code and pick arrays, so
// these two must stay 0 and 1.
constexpr int kGross = 0, kNet = 1, kGrossPoints = 2, kNetPoints = 3;
constexpr long kCompleteMarkCol = 7;  // a free column of the team work grid

// State of a player while one hole is picked: Free can be chosen, Tentative is passed over by an X
// code still counting, Final has been counted. Index 0 of a UseSet is spare because players count
// from 1.
enum class Use : unsigned char { Free, Tentative, Final };
using UseSet = std::array<Use, kBallRows + 1>;

// Score indexes run on through the rounds from 1: index 18 is round 1, index 19 is round 2, and
// scoreIndex(2, 1) gives 19 back.
int roundOf(int i) { return (i - 1) / 18 + 1; }
int scoreIndex(int round, int hole) { return (round - 1) * 18 + hole; }
long teamScoreColumn(long c) { return c + kTeamScoreOffset; }

// Item columns of round k in the team work grid: front, back, round, total of the rounds.
long itemColumn(int k, int item, bool points) {
  static constexpr std::array<long, kItems> kScoreOffsets{-2, 8, 9, 10};
  static constexpr std::array<long, kItems> kPointsOffsets{118, 128, 129, 130};
  // A round takes 22 columns: nine holes, front, nine holes, back, round, total of the rounds.
  // Front of round 1 is 22 - 2 = 20, back of round 2 is 44 + 8 = 52, and front points of round 1
  // is 22 + 118 = 140.
  return 22L * k + (points ? kPointsOffsets : kScoreOffsets)[item - 1];
}

bool inSelection(platform::GridColour colour, int s) {
  // Dark green stands for a player considered by both selections, so it matches either one; white
  // matches neither.
  return colour == kDarkGreen || colour == (s == 0 ? kBrightGreen : kLightGreen);
}

// The number of balls a code asks for: the value of its last character, 0 when that is not
// a digit (NONE).
int ballsOf(std::string_view code) {
  if (code.empty()) return 0;
  const char last = code.back();
  return last >= '0' && last <= '9' ? last - '0' : 0;
}

// The code is searched for the player's number as text, so "134" considers players 1, 3 and 4, and
// an empty code considers nobody.
bool isConsidered(std::string_view players, int p) { return players.find(std::to_string(p)) != std::string_view::npos; }

}  // namespace

XBallEngine::XBallEngine(DataContext& context, GridSort& sorter) : context_(context), sorter_(sorter) {}

XBallEngine::~XBallEngine() {
  // The sorter is only referenced here and may still point at this engine's team grid; the pointer
  // is cleared so it does not dangle, but a grid set by someone else is left alone.
  if (sorter_.GridToSort() == &teamGrid_) sorter_.SetGridToSort(nullptr);
}

XBallEngine::Range XBallEngine::scoreRange(int startRound, int endRound, std::optional<int> index) const {
  if (index) return {*index, *index, true};
  // Rounds 2 to 3 give indexes 19 to 54, and a start round of 0 is clamped to index 1. A single
  // index is passed through unclamped, which is why the callers clamp again when they fill their
  // per-index tables.
  return {std::max(1, 18 * startRound - 17), std::min(kScoreIndexes, 18 * endRound), false};
}

int XBallEngine::teamBlocks() const { return static_cast<int>(playerGrids_[0].MaxRows() / kRowsPerTeam); }

// ---- Preparing the grids ------------------------------------------------------------------

void XBallEngine::XBallInitializeTeamGrid(std::optional<int> teams) {
  const int count = std::max(0, teams ? *teams : context_.tournament().NumTeams());
  for (XBallWorkGrid& grid : playerGrids_) grid.reset(kRowsPerTeam * count);
  teamGrid_ = platform::GridModel(kTeamGridCols, count);
  // One extra entry lets team numbers, which start at 1, be used as the index directly.
  shortHoles_.assign(static_cast<std::size_t>(count) + 1, {});
}

void XBallEngine::writeTeamGridHeadings(int startRound, int endRound) {
  const std::string round = " (Rnd #" + std::to_string(activeRound(context_)) + ")";
  teamGrid_.SetText(kTeamFlightCol, 0, "Team Flight");
  teamGrid_.SetText(2, 0, "Tiebreak- USGA (last 9,6,3,1)" + round);
  teamGrid_.SetText(3, 0, "Tiebreak- By Handicap Holes" + round);
  teamGrid_.SetText(4, 0, "Tiebreak- Hole 18 to 1" + round);
  teamGrid_.SetText(5, 0, "Tiebreak- Hole 1 to 18" + round);
  teamGrid_.SetText(6, 0, "No sort for position");
  static constexpr std::array<const char*, kItems> kNames{"Front", "Back", "Total", "Total for Rounds "};
  static constexpr std::array<const char*, kItems> kPointNames{"Front Points", "Back Points", "Total Points",
                                                               "Total Points for Rounds "};
  // Headings are written for the covered rounds only. sortForPositions depends on this, because a
  // column without a heading cannot be sorted by.
  for (int k = std::max(1, startRound); k <= std::min(kRounds, endRound); ++k) {
    const std::string r = " (#" + std::to_string(k) + ")";
    // The last item is a running total from the start round, so for start round 1 and round 3 it
    // reads "Total for Rounds 1 to 3", while the other items carry "(#3)".
    const std::string span = std::to_string(startRound) + " to " + std::to_string(k);
    for (int item = 1; item <= kItems; ++item) {
      const bool total = item == kItems;
      for (bool points : {false, true}) {
        const long col = itemColumn(k, item, points);
        const char* name = (points ? kPointNames : kNames)[item - 1];
        teamGrid_.SetText(col, 0, std::string(name) + (total ? span : r));
        teamGrid_.SetColItemData(col, 1);
      }
    }
  }
}

void XBallEngine::PopulateTeamGrid(int startRound, int endRound) {
  writeTeamGridHeadings(startRound, endRound);
  const int teams = context_.tournament().NumTeams();
  // Only the player grids are resized here; the team grid gets its rows from
  // XBallInitializeTeamGrid, which therefore has to run first with a matching team count.
  for (XBallWorkGrid& grid : playerGrids_) grid.resize(kRowsPerTeam * teams);
  for (int t = 1; t <= teams; ++t) populateTeam(t, startRound, endRound);
}

void XBallEngine::populateTeam(int t, int startRound, int endRound) {
  TeamClass& team = context_.team2();
  team.GetRecord(t);
  // Column 0 keeps the team number with its row through every later sort, and it is the only way
  // the ranking code finds which team a sorted row belongs to.
  teamGrid_.SetText(0, t, std::to_string(t));
  teamGrid_.SetText(kTeamFlightCol, t, team.Flight());
  const long block = teamBlockRow(t);
  int p = 0;
  team.forEachPlayerOnTeam(activeRound(context_), [&](PlayerClass& player) {
    // This leaves the callback for one player, not the whole walk; players after the fifteenth are
    // simply not stored.
    if (++p > kMaxPlayersPerTeam) return;
    const long row = block + p;
    for (XBallWorkGrid& grid : playerGrids_) grid.setValue(0, row, static_cast<double>(player.tourRecordNumber()));
    // A cell is filled in all four grids together, so a player has a value in the same column of
    // each or in none.
    auto put = [&](long col, double gross, double net, double grossPoints, double netPoints) {
      playerGrids_[kGross].setValue(col, row, gross);
      playerGrids_[kNet].setValue(col, row, net);
      playerGrids_[kGrossPoints].setValue(col, row, grossPoints);
      playerGrids_[kNetPoints].setValue(col, row, netPoints);
    };
    for (int k = std::max(1, startRound); k <= std::min(kRounds, endRound); ++k) {
      const long base = 22L * (k - 1);
      const scoring::RoundResults& results = player.tourRoundResults(k);
      for (int h = 1; h <= 21; ++h) {
        const int gross = player.TourScoreGrossValue(h, k);
        // A gross of zero or less means no score; the cell stays without a value, and the ball
        // picking passes over such players.
        if (gross <= 0) continue;
        // Values 1 to 18 are holes and 19 to 21 the front, back and round sums. Holes from 10 on
        // move one column right to leave room for the front sum: hole 9 of round 1 is column 9,
        // hole 10 is column 11.
        const long col = h <= 9    ? base + h
                         : h <= 18 ? base + h + 1
                         : h == 19 ? frontColumn(k)
                         : h == 20 ? backColumn(k)
                                   : roundColumn(k);
        put(col, gross, player.tourScoreNetNumber(h, k), results.pointsGross[h - 1], results.pointsNet[h - 1]);
      }
      // The total runs from the start round through round k, so each covered round holds the
      // running total up to itself.
      const std::string totalGross = player.TourTotalGross(startRound, k);
      if (platform::Val(totalGross) > 0)
        put(roundsTotalColumn(k), platform::Val(totalGross), platform::Val(player.TourTotalNet(startRound, k)),
            platform::Val(player.TourTotalGrossPoints(startRound, k)),
            platform::Val(player.TourTotalNetPoints(startRound, k)));
    }
  });
}

void XBallEngine::PopulateTeamGridwithManualData(int grid, const std::vector<std::vector<std::string>>& data) {
  if (grid < 0 || grid >= static_cast<int>(playerGrids_.size())) return;
  for (std::size_t p = 0; p < data.size(); ++p)
    for (std::size_t h = 0; h < data[p].size(); ++h)
      playerGrids_[grid].SetText(GridColumnForScore(static_cast<int>(h) + 1), static_cast<long>(p) + 1, data[p][h]);
}

// ---- Considered players ---------------------------------------------------------------------

void XBallEngine::XBallConsiderWhichScores(bool calcPoints, int startRound, int endRound, std::optional<int> index) {
  // Points and scores are coloured in separate calls. Ball picking reads the colours of the gross
  // and net score grids, so it needs the call with calcPoints false beforehand.
  XBallWorkGrid& first = playerGrids_[calcPoints ? kGrossPoints : kGross];
  XBallWorkGrid& second = playerGrids_[calcPoints ? kNetPoints : kNet];
  const Range range = scoreRange(startRound, endRound, index);
  // Old colours are removed first, since the loop below colours only cells that have a value; a
  // single index clears just its own column.
  for (XBallWorkGrid* grid : {&first, &second}) {
    if (range.single)
      grid->whitenColumn(GridColumnForScore(range.first));
    else
      grid->whiten();
  }
  // The colour of player p on score index i.
  std::vector<std::array<platform::GridColour, kBallRows + 1>> colours(kScoreIndexes + 1);
  // The colours depend on player and score index but not on the team, so they are worked out once
  // and then applied to all team blocks. Without a layout they are all white, and no ball can be
  // picked.
  for (int i = std::max(1, range.first); i <= std::min(kScoreIndexes, range.last); ++i) {
    for (int p = 1; p <= kBallRows; ++p) {
      const bool first = layout_ && isConsidered(layout_->ConsiderPlayers(0, i), p);
      const bool second = layout_ && isConsidered(layout_->ConsiderPlayers(1, i), p);
      colours[i][p] = first && second ? kDarkGreen : first ? kBrightGreen : second ? kLightGreen : platform::kGridWhite;
    }
  }
  for (int t = 1; t <= teamBlocks(); ++t) {
    for (int p = 1; p <= kBallRows; ++p) {
      const long row = teamBlockRow(t) + p;
      for (int i = range.first; i <= range.last; ++i) {
        const long col = GridColumnForScore(i);
        if (col == 0) continue;
        for (XBallWorkGrid* grid : {&first, &second})
          if (grid->hasValue(col, row)) grid->setBackColour(col, row, colours[i][p]);
      }
    }
  }
}

// ---- Team scores --------------------------------------------------------------------------

void XBallEngine::XBallCalculateTeamScore(std::string_view rule, bool calcPoints, int startRound, int endRound,
                                          std::optional<int> index) {
  // Points need no pass of their own: the balls are chosen on the scores, and calculateHole marks
  // the same cells in the points grids for summing.
  if (calcPoints) return;
  const Range range = scoreRange(startRound, endRound, index);
  // itemComplete starts the total of the rounds here. A recalculation of a single index must keep
  // the value from the last full run.
  if (!range.single) firstRoundScored_ = std::max(1, startRound);
  for (XBallWorkGrid& grid : playerGrids_) {
    if (range.single)
      grid.clearCountedColumn(GridColumnForScore(range.first));
    else
      grid.clearCounted();
  }
  std::vector<HoleCodes> codes(kScoreIndexes + 1);
  for (int i = std::max(1, range.first); i <= std::min(kScoreIndexes, range.last); ++i) codes[i] = holeCodes(i);
  const std::array<int, 18> handicapOrder = context_.team2().handicapHoleOrder(activeRound(context_));
  for (int t = 1; t <= teamBlocks(); ++t) {
    // One flag per grid, carried from hole to hole by writeTeamHole and reset at the start of a
    // round, so holes have to be handled in ascending order.
    std::array<bool, 4> started{};
    for (int i = range.first; i <= range.last; ++i) {
      if (GridColumnForScore(i) == 0) continue;
      if (i > range.first && roundOf(i) != roundOf(i - 1)) started = {};
      calculateHole(t, i, codes[i], rule);
      writeTeamHole(t, i, started);
    }
    // Each step reads what the one before wrote: round sums from the team row's holes, the team
    // grid from the team row, and the keys from the team grid. They cover the whole round range
    // even when a single hole was recalculated.
    writeRoundSums(t, startRound, endRound);
    writeTeamGridRow(t);
    writeTiebreakKeys(t, handicapOrder);
  }
}

XBallEngine::HoleCodes XBallEngine::holeCodes(int i) const {
  HoleCodes codes{};
  if (!layout_) return codes;
  for (int s = 0; s < kSelections; ++s) {
    for (int kind : {kGross, kNet}) {
      const std::string code = kind == kGross ? layout_->GrossScoresToUse(s, i) : layout_->NetScoresToUse(s, i);
      const char letter = code.empty() ? ' ' : code.front();
      // A code beginning with any other letter, such as NONE, stays at zero balls, so runPass
      // picks nothing for it.
      if (letter == 'L' || letter == 'X' || letter == 'H') codes[kind][s] = {letter, ballsOf(code)};
    }
  }
  return codes;
}

void XBallEngine::calculateHole(int t, int i, const HoleCodes& codes, std::string_view rule) {
  const long col = GridColumnForScore(i);
  const long block = teamBlockRow(t);
  HoleBalls balls{};
  for (int kind : {kGross, kNet}) {
    const XBallWorkGrid& grid = playerGrids_[kind];
    for (int p = 1; p <= kBallRows; ++p) {
      if (!grid.hasValue(col, block + p)) continue;
      balls.has[kind][p] = true;
      balls.value[kind][p] = grid.Value(col, block + p);
      balls.colour[kind][p] = grid.BackColour(col, block + p);
      // Tracks the last player with a value of either kind, which bounds the later loops; gaps
      // before it are handled by the has flags.
      balls.rows = std::max(balls.rows, p);
    }
  }
  // Strokes are gross minus net, so gross 5 and net 4 give 1; runPass uses them to break ties.
  for (int p = 1; p <= balls.rows; ++p)
    balls.strokes[p] = platform::RoundHalfEven(balls.value[kGross][p] - balls.value[kNet][p]);

  // With shared use, a player whose gross ball counts cannot also supply a net ball on the same
  // hole. A rule starting with S gives each kind its own set, so the same player may count in
  // both.
  const bool sharedUse = rule.empty() || rule.front() != 'S';
  // The best combination runs both orders and keeps the one with the lower total (net
  // first on a tie).
  const HolePicks picks = rule == "DB" ? [&] {
    HolePicks grossFirst = runPass(balls, codes, true, sharedUse);
    HolePicks netFirst = runPass(balls, codes, false, sharedUse);
    return grossFirst.total < netFirst.total ? grossFirst : netFirst;
  }()
                                       : runPass(balls, codes, rule != "DN", sharedUse);
  int asked = 0;
  // An X code counts one ball at most, whatever its number. "L2" with "X3" asks for 2 + 1 = 3
  // balls, and a hole with fewer counted is marked short for the team.
  for (const auto& kind : codes)
    for (const Code& code : kind) asked += code.letter == 'X' ? std::min(code.balls, 1) : code.balls;
  // The number of team blocks follows the player grids, which can be resized after shortHoles_ was
  // sized, hence the bound check.
  if (t < static_cast<int>(shortHoles_.size())) shortHoles_[static_cast<std::size_t>(t)][i] = picks.balls < asked;
  for (int kind : {kGross, kNet}) {
    XBallWorkGrid& grid = playerGrids_[kind];
    XBallWorkGrid& pointsGrid = playerGrids_[kind == kGross ? kGrossPoints : kNetPoints];
    for (int p = 1; p <= balls.rows; ++p) {
      if (!picks.counted[kind][p]) continue;
      grid.setCounted(col, block + p, true);
      // The player's points count exactly where the score counts, even if another player has
      // better points on the hole.
      pointsGrid.setCounted(col, block + p, true);
    }
  }
}

// One pass over both kinds and both selections of a hole. Each code picks its balls one at
// a time among the players its selection considers and no earlier pick of the same set has
// taken; a pick that finds nobody keeps the previous pick's player.
XBallEngine::HolePicks XBallEngine::runPass(const HoleBalls& balls, const HoleCodes& codes, bool grossFirst,
                                            bool sharedUse) {
  HolePicks picks{};
  UseSet used{};
  for (int kind : grossFirst ? std::array{kGross, kNet} : std::array{kNet, kGross}) {
    if (!sharedUse) used = {};
    for (int s = 0; s < kSelections; ++s) {
      const auto [letter, count] = codes[kind][s];
      int choice = 0;
      for (int m = 1; m <= count; ++m) {
        int found = 0;
        // The starting value lies outside the expected scores, so the first eligible player is
        // taken; a value not better than 1000, or -1000 for H, would never be.
        double best = letter == 'H' ? -1000 : 1000;
        for (int p = 1; p <= balls.rows; ++p) {
          if (used[p] != Use::Free || !balls.has[kind][p] || !inSelection(balls.colour[kind][p], s)) continue;
          const double value = balls.value[kind][p];
          bool take = letter == 'H' ? value > best : value < best;
          if (!take && letter != 'H' && value == best && found)
            take = kind == kGross ? balls.strokes[p] <= balls.strokes[found] : balls.strokes[p] >= balls.strokes[found];
          if (take) {
            found = p;
            best = value;
          }
        }
        if (found) choice = found;
        // When nobody new is found, an already counted player is not counted twice. Under an X
        // code the previous pick is only tentative, so it goes on and can still be counted on the
        // last round of the loop.
        if (!choice || used[choice] == Use::Final) continue;
        used[choice] = Use::Tentative;
        // L and H codes count each pick, an X code only its last one. For "X2" on scores 3, 4 and
        // 5, the 3 is held tentatively, the 4 is counted, and the 3 is then released for later
        // codes. With "X3" and only two players, the second one counts.
        if (letter != 'X' || m == count) {
          used[choice] = Use::Final;
          picks.counted[kind][choice] = true;
          picks.total += balls.value[kind][choice];
          ++picks.balls;
          if (letter == 'X')
            for (Use& u : used)
              if (u == Use::Tentative) u = Use::Free;
        }
      }
    }
  }
  return picks;
}

// The team row of hole i in each grid: the counted balls' sum from the round's first hole
// on which the team has a value; blank before it.
void XBallEngine::writeTeamHole(int t, int i, std::array<bool, 4>& started) {
  const long col = GridColumnForScore(i);
  const long block = teamBlockRow(t);
  for (std::size_t g = 0; g < playerGrids_.size(); ++g) {
    XBallWorkGrid& grid = playerGrids_[g];
    double sum = 0;
    for (int p = 1; p <= kBallRows; ++p) {
      // A value of any player starts the team, counted or not. If hole 1 has no values, hole 2 has
      // some and hole 3 has none, the team row reads blank, the sum, then 0.
      if (grid.hasValue(col, block + p)) started[g] = true;
      if (grid.counted(col, block + p)) sum += grid.Value(col, block + p);
    }
    if (started[g])
      grid.setValue(col, block + kTeamRow, sum);
    else
      grid.clearValue(col, block + kTeamRow);
  }
}

// Front, back, round and total of the rounds from the team row's holes; a round in which
// the team has no value stays blank.
void XBallEngine::writeRoundSums(int t, int startRound, int endRound) {
  const long row = teamBlockRow(t) + kTeamRow;
  for (XBallWorkGrid& grid : playerGrids_) {
    double rounds = 0;
    for (int k = std::max(1, startRound); k <= std::min(kRounds, endRound); ++k) {
      double front = 0, back = 0;
      bool any = false;
      for (int h = 1; h <= 18; ++h) {
        const long col = GridColumnForScore(scoreIndex(k, h));
        any = any || grid.hasValue(col, row);
        (h <= 9 ? front : back) += grid.Value(col, row);
      }
      // The sums are cleared before the blank check, so a round that has lost its values does not
      // keep old figures.
      for (long col : {frontColumn(k), backColumn(k), roundColumn(k), roundsTotalColumn(k)}) grid.clearValue(col, row);
      if (!any) continue;
      // The running total passes over blank rounds unchanged: 74 in round 1 and 70 in round 3 give
      // 144 in round 3's total column.
      rounds += front + back;
      grid.setValue(frontColumn(k), row, front);
      grid.setValue(backColumn(k), row, back);
      grid.setValue(roundColumn(k), row, front + back);
      grid.setValue(roundsTotalColumn(k), row, rounds);
    }
  }
}

void XBallEngine::writeTeamGridRow(int t) {
  // The figures go to row t of the team grid, so that row must still be team t's: this step
  // belongs before the standings are sorted.
  if (t > teamGrid_.MaxRows()) return;
  const long row = teamBlockRow(t) + kTeamRow;
  auto pair = [&](int a, int b, long c) -> std::string {
    const XBallWorkGrid &first = playerGrids_[a], &second = playerGrids_[b];
    if (!first.hasValue(c, row) && !second.hasValue(c, row)) return {};
    // The team figure adds the counted gross balls and the counted net balls. A column with
    // neither stays empty rather than 0, which the key and position code reads as no score.
    return workGridNumber(first.Value(c, row) + second.Value(c, row));
  };
  for (long c = 1; c <= kWorkGridCols; ++c) {
    teamGrid_.SetText(c + kTeamPointsOffset, t, pair(kGrossPoints, kNetPoints, c));
    teamGrid_.SetText(c + kTeamScoreOffset, t, pair(kGross, kNet, c));
  }
}

// Tie-break keys of the active round from the team scores, the round total padded to four
// digits; blank while the team has no score in that round.
void XBallEngine::writeTiebreakKeys(int t, const std::array<int, 18>& handicapOrder) {
  if (t > teamGrid_.MaxRows()) return;
  const int a = activeRound(context_);
  for (long col = kFirstTiebreakCol; col < kFirstTiebreakCol + 4; ++col) teamGrid_.SetText(col, t, "");
  if (a < 1 || a > kRounds) return;
  const std::string& totalText = teamGrid_.Text(teamScoreColumn(roundColumn(a)), t);
  if (totalText.empty()) return;
  const auto total = static_cast<std::int64_t>(platform::Val(totalText));
  auto hole = [&](int h) {
    return static_cast<std::int64_t>(teamGrid_.Value(teamScoreColumn(GridColumnForScore(scoreIndex(a, h))), t));
  };
  auto sum = [&](int from, int to) {
    std::int64_t s = 0;
    for (int h = from; h <= to; ++h) s += hole(h);
    return s;
  };
  // The closing stretches count back from the round's real last hole: with 18 they are holes 10 to
  // 18, 13 to 18, 16 to 18 and 18.
  const int last = holesPerRound(context_.tournament().RoundType());
  std::string usga;
  // Each part has a fixed width so that keys of different teams line up and the round total
  // decides before the closing stretches. A total of 72 with 36, 24, 12 and 4 takes 4 + 3 + 3 + 2
  // + 2 = 14 places.
  scoring::appendKeyPart(usga, total, 4);
  scoring::appendKeyPart(usga, sum(last - 8, last), 3);
  scoring::appendKeyPart(usga, sum(last - 5, last), 3);
  scoring::appendKeyPart(usga, sum(last - 2, last), 2);
  scoring::appendKeyPart(usga, hole(last), 2);
  auto sequence = [&](auto&& holes) {
    std::string key;
    scoring::appendKeyPart(key, total, 4);
    // A hole number outside 1 to 18 still adds a part of 0, which keeps the parts after it at the
    // same place in every team's key.
    for (int h : holes) scoring::appendKeyPart(key, h >= 1 && h <= 18 ? hole(h) : 0, 2);
    return key;
  };
  teamGrid_.SetText(2, t, usga);
  teamGrid_.SetText(3, t, sequence(handicapOrder));
  teamGrid_.SetText(4, t, sequence(scoring::holesBackward(last)));
  teamGrid_.SetText(5, t, sequence(scoring::holesForward(last)));
}

// ---- Standings ----------------------------------------------------------------------------

void XBallEngine::XBallSortTeamStandings(long key1, bool asc1, long key2, bool asc2, long key3, bool asc3, long) {
  const bool pointsMode = key1 > kTeamPointsOffset || key2 > kTeamPointsOffset;
  const bool byFlight = key1 == kTeamFlightCol;
  // Zero means no position, and it stays for teams that are incomplete or have no figure for the
  // item.
  for (auto& round : positions_)
    for (auto& item : round) item.assign(static_cast<std::size_t>(teamGrid_.MaxRows()) + 1, 0);
  sorter_.SetGridToSort(&teamGrid_);
  // Every one of these calls reorders the team grid to work out positions, so the sort by the
  // requested keys has to follow them.
  for (int k = 1; k <= kRounds; ++k)
    for (int item = 1; item <= kItems; ++item) sortForPositions(k, item, pointsMode, byFlight);
  sorter_.GridAutoSort(key1, asc1, key2, asc2, key3, asc3);
  for (long key : {key1, key2, key3}) {
    // The first key that ranks an item decides which teams count as incomplete for the final
    // order; a flight key gives none, so the next key is tried.
    if (const auto ranked = rankedItemOf(key)) {
      moveIncompleteLast(ranked->first, ranked->second, byFlight, asc1);
      break;
    }
  }
}

void XBallEngine::sortForPositions(int k, int item, bool pointsMode, bool byFlight) {
  const long col = itemColumn(k, item, pointsMode);
  // Lower scores rank first, but higher points do.
  const bool ascending = !pointsMode;
  // Columns of rounds the report does not cover have no heading and cannot be sorted by.
  const bool sorted = byFlight ? sorter_.GridAutoSort(kTeamFlightCol, ascending, col, ascending, col, ascending)
                               : sorter_.GridAutoSort(col, ascending, col, ascending, col, ascending);
  if (!sorted) return;
  const long lastComplete = moveIncompleteLast(k, item, byFlight, ascending);
  const long rows = teamGrid_.MaxRows();
  // Sorted by flight, incomplete teams stand at the end of their own flight, so the range must
  // cover all rows. Otherwise they all stand at the bottom and the range ends before them.
  sorter_.CalculatePositions(1, byFlight ? rows : lastComplete, byFlight ? 11 : 1);
  const int option = context_.tournament().PositionOption();
  std::vector<long>& positions = positions_[k - 1][item - 1];
  for (long row = 1; row <= rows; ++row) {
    const long team = static_cast<long>(teamGrid_.Value(0, row));
    if (team < 1 || team >= static_cast<long>(positions.size()) || teamGrid_.Text(col, row).empty()) continue;
    // The mark was set by moveIncompleteLast for this same item, so incomplete teams inside a
    // by-flight range are left at 0 here.
    if (teamGrid_.Text(kCompleteMarkCol, row) != "0") continue;
    positions[team] = sorter_.position(row, option);
  }
}

bool XBallEngine::itemComplete(int t, int k, int item) const {
  if (t < 1 || t >= static_cast<int>(shortHoles_.size())) return false;
  const auto& holes = shortHoles_[static_cast<std::size_t>(t)];
  const int last = holesPerRound(context_.tournament().RoundType());
  // Front checks holes 1 to 9, back from 10 on, and the round and the total of the rounds from 1
  // to the last. On a nine-hole round the back range is 10 to 9, hence empty and complete.
  const int firstHole = item == 2 ? 10 : 1, lastHole = item == 1 ? std::min(9, last) : last;
  // The total of the rounds is complete only if all rounds from the first one scored are; the
  // other items look at round k alone.
  const int firstRound = item == 4 ? firstRoundScored_ : k;
  for (int round = firstRound; round <= k; ++round)
    for (int h = firstHole; h <= lastHole; ++h)
      if (holes[static_cast<std::size_t>(scoreIndex(round, h))]) return false;
  return true;
}

long XBallEngine::moveIncompleteLast(int k, int item, bool byFlight, bool flightAscending) {
  const long rows = teamGrid_.MaxRows();
  // Counts the complete teams. The count equals the last complete row only when the mark is the
  // leading sort key, not when sorting by flight.
  long lastComplete = 0;
  for (long row = 1; row <= rows; ++row) {
    const bool complete = itemComplete(static_cast<int>(teamGrid_.Value(0, row)), k, item);
    teamGrid_.SetText(kCompleteMarkCol, row, complete ? "0" : "1");
    if (complete) ++lastComplete;
  }
  using platform::GridSortKey, platform::SortOrder, platform::SortKind;
  const GridSortKey mark{kCompleteMarkCol, SortOrder::Ascending, SortKind::Number};
  const GridSortKey flight{kTeamFlightCol, flightAscending ? SortOrder::Ascending : SortOrder::Descending,
                           SortKind::Text};
  // The keys hold no score, so the ranking within a group has to come from the sort made just
  // before. By flight, the mark comes second to keep teams inside their flight, and the flight
  // direction must match that earlier sort.
  teamGrid_.sortRows(
      1, rows, 0, teamGrid_.MaxCols(),
      byFlight ? std::array{flight, mark, GridSortKey{}} : std::array{mark, GridSortKey{}, GridSortKey{}});
  return lastComplete;
}

// The round and item a team work grid column ranks: the tie-break keys the active round,
// a hole its round; none for the flight and the unsorted column.
std::optional<std::pair<int, int>> XBallEngine::rankedItemOf(long col) const {
  if (col >= kFirstTiebreakCol && col < kFirstTiebreakCol + 4) return std::pair{activeRound(context_), 3};
  long work = col > kTeamPointsOffset ? col - kTeamPointsOffset : col - kTeamScoreOffset;
  if (work < 1 || work > kWorkGridCols) return std::nullopt;
  // Splits a work column into round and place within its 22 columns. Column 32 gives round 31 / 22
  // + 1 = 2 and place 10, the front; column 23 gives round 2 and place 1, a hole, which ranks as
  // item 3.
  const int k = static_cast<int>((work - 1) / 22) + 1, value = static_cast<int>((work - 1) % 22) + 1;
  return std::pair{k, value == 10 ? 1 : value == 20 ? 2 : value == 22 ? 4 : 3};
}

long XBallEngine::position(int round, int item, int team) const {
  if (round < 1 || round > kRounds || item < 1 || item > kItems || team < 1) return 0;
  const std::vector<long>& positions = positions_[round - 1][item - 1];
  // Positions are kept by team number, so they can be asked for in any row order after sorting; a
  // round, item or team out of range gives 0, the same as no position.
  return team < static_cast<long>(positions.size()) ? positions[team] : 0;
}

}  // namespace kr::model::teamresults
