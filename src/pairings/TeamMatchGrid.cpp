/*
 * Lays team matches out in fixed ten-row blocks and reads them back. Sign-ups and load() both go
 * through placeInTeamMatch(), which works on the active row, so place() and load() set the active
 * cell first. Block k starts at row 10k - 9, and the other rows are derived from that title row.
 * completeMatches() reads the record and handicap columns that the fill steps left behind.
 */
#include "pairings/TeamMatchGrid.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/runtime/Basic.h"

namespace kr::pairings {

namespace {

constexpr long kVersusOffset = 5;

// Row 17 gives 17 - (16 % 10) = 11, the title row of block 2. Its sides then start at rows 12 and
// 17, with the versus row at 16 between them.
long firstRowOfBlock(long row) { return row - ((row - 1) % TeamMatchGrid::kBlockRows); }
long sideFirstPlace(long titleRow, int side) { return titleRow + 1 + side * kVersusOffset; }

}  // namespace

TeamMatchGrid::TeamMatchGrid(std::vector<MatchPlayer> players)
    : MatchGrid(std::move(players), kColumns, "Players on Team") {
  setUpMatchRows(kBlocks * kBlockRows);
  for (long k = 1; k <= kBlocks; ++k) {
    const long a = kBlockRows * k - 9;
    markTitleRow(a, "Match " + std::to_string(k), true);
    markTitleRow(a + kVersusOffset, "--versus--", false);
  }
  matches().SetActiveCell(kMatchNameColumn, 1);
}

void TeamMatchGrid::placeInTeamMatch(long record, bool adjust) {
  const long row = matches().ActiveRow();
  if (row < 1 || row > matches().MaxRows() || isTitleRow(row)) return;
  const MatchPlayer* p = player(record);
  if (!p) return;
  const long a = firstRowOfBlock(row);
  // A player already in this match ends the call before any handicap is touched.
  for (long r = a + 1; r < a + kBlockRows; ++r)
    if (isFilledSlot(r) && matches().Value(kMatchRecordColumn, r) == static_cast<double>(record)) return;
  fillSlot(row, *p);
  if (!adjust || !lowPlaysFromScratch_) return;
  double low = std::numeric_limits<double>::max();
  for (long r = a + 1; r < a + kBlockRows; ++r)
    if (isFilledSlot(r)) low = std::min(low, tourHandicapAt(r));
  // The low is rounded before it is subtracted, so the lowest player need not end on 0: lows of
  // 4.3 round to 4 and pass on 0.3.
  low = platform::RoundHalfEven(low);
  for (long r = a + 1; r < a + kBlockRows; ++r)
    if (isFilledSlot(r)) setMatchHandicap(r, tourHandicapAt(r) - low);
}

void TeamMatchGrid::place(long record, long row) {
  matches().SetActiveCell(kMatchNameColumn, row);
  placeInTeamMatch(record, true);
}

void TeamMatchGrid::load(const std::vector<model::TeamMatch>& matches) {
  const long count = std::min(kBlocks, static_cast<long>(matches.size()));
  for (long k = 1; k <= count; ++k) {
    const long a = kBlockRows * k - 9;
    const model::TeamMatch& match = matches[static_cast<std::size_t>(k - 1)];
    for (int side = 0; side < 2; ++side)
      for (int i = 0; i < model::kTeamMatchPlaces; ++i) {
        const model::TeamMatchPlace& place = match.sides[static_cast<std::size_t>(side)][static_cast<std::size_t>(i)];
        if (place.player <= 0) continue;
        const long row = sideFirstPlace(a, side) + i;
        this->matches().SetActiveCell(kMatchNameColumn, row);
        // Without adjust the handicaps of players loaded earlier in the block stay as the file
        // gave them.
        placeInTeamMatch(place.player, false);
        // The row can still be empty here, because an unknown record or one already in the match
        // is not placed.
        if (isFilledSlot(row)) setMatchHandicap(row, static_cast<double>(place.handicap));
      }
  }
  this->matches().SetActiveCell(kMatchNameColumn, 1);
  this->matches().selectBlock(platform::GridRange::rows(1, 1));
}

std::vector<model::TeamMatch> TeamMatchGrid::completeMatches() const {
  std::vector<model::TeamMatch> complete;
  const platform::GridModel& grid = matches();
  for (long k = 1; k <= kBlocks; ++k) {
    const long a = kBlockRows * k - 9;
    model::TeamMatch match;
    bool bothSides = true;
    for (int side = 0; side < 2; ++side) {
      model::TeamMatchSide& places = match.sides[static_cast<std::size_t>(side)];
      std::size_t filled = 0;
      for (long row = sideFirstPlace(a, side); row < sideFirstPlace(a, side) + model::kTeamMatchPlaces; ++row) {
        const long record = platform::CLng(grid.Value(kMatchRecordColumn, row));
        if (record <= 0) continue;
        // Gaps close up: players in places 1 and 4 of a side land in places 1 and 2.
        places[filled++] = {record, model::wholeMatchHandicap(grid.Value(kMatchHandicapColumn, row))};
      }
      bothSides = bothSides && filled >= 2;
    }
    if (bothSides) complete.push_back(match);
  }
  return complete;
}

}  // namespace kr::pairings
