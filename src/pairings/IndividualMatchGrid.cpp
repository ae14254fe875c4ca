/*
 * Keeps individual matches as blocks of three rows in the matches grid and turns them into match
 * records and back. The constructor lays out one block for each possible pair, load fills blocks
 * from stored matches, and completeMatches reads the filled ones out again. Building all pairs
 * drives the base class's remove and signUp just as a user would, through the active rows of both
 * grids, and signUp comes back here through place.
 */
#include "pairings/IndividualMatchGrid.h"

#include "platform/runtime/Basic.h"

namespace kr::pairings {

namespace {

constexpr long kBlockRows = 3;

// Rows count from 1, so blocks 1, 2 and 3 have their titles on rows 1, 4 and 7, with the two slots
// on the rows just below.
long titleRowOf(long block) { return kBlockRows * block - 2; }

}  // namespace

IndividualMatchGrid::IndividualMatchGrid(std::vector<MatchPlayer> players)
    : MatchGrid(std::move(players), kMatchHandicapColumn, "Player"),
      matchCount_(playerCount() * (playerCount() - 1) / 2) {
  // The rows must exist before the titles are marked. Four players give 4 * 3 / 2 = 6 matches and
  // so 18 rows.
  setUpMatchRows(kBlockRows * matchCount_);
  for (long k = 1; k <= matchCount_; ++k) markTitleRow(titleRowOf(k), "Match " + std::to_string(k), true);
  matches().SetActiveCell(kMatchNameColumn, 1);
}

void IndividualMatchGrid::load(const std::vector<model::IndividualMatch>& matches) {
  long block = 1;
  for (const model::IndividualMatch& match : matches) {
    if (block > matchCount_) break;
    const long slot1 = titleRowOf(block) + 1;
    const std::pair<long, platform::Single> slots[] = {{match.player1, match.handicap1},
                                                       {match.player2, match.handicap2}};
    for (long i = 0; i < 2; ++i) {
      const MatchPlayer* p = player(slots[i].first);
      // An unknown record number leaves its slot empty, but the match still uses up its block, so
      // later matches keep their positions.
      if (!p) continue;
      fillSlot(slot1 + i, *p);
      // Has to follow fillSlot, which puts the tour handicap in this column; the match's own
      // stored handicap then replaces it.
      setMatchHandicap(slot1 + i, slots[i].second);
    }
    ++block;
  }
  this->matches().SetActiveCell(kMatchNameColumn, 1);
  if (matchCount_ > 0) this->matches().selectBlock(platform::GridRange::rows(1, 1));
}

std::vector<model::IndividualMatch> IndividualMatchGrid::completeMatches() const {
  std::vector<model::IndividualMatch> complete;
  const platform::GridModel& grid = matches();
  for (long k = 1; k <= matchCount_; ++k) {
    const long slot1 = titleRowOf(k) + 1, slot2 = slot1 + 1;
    const long p1 = platform::CLng(grid.Value(kMatchRecordColumn, slot1));
    const long p2 = platform::CLng(grid.Value(kMatchRecordColumn, slot2));
    // A block with one empty slot is left out, so the result can be shorter than the number of
    // blocks in use.
    if (p1 <= 0 || p2 <= 0) continue;
    complete.push_back({p1, platform::CSng(grid.Value(kMatchHandicapColumn, slot1)), p2,
                        platform::CSng(grid.Value(kMatchHandicapColumn, slot2))});
  }
  return complete;
}

std::string IndividualMatchGrid::buildAllCaption() const {
  return "Build all possible matches - " + std::to_string(matchCount_);
}

std::string IndividualMatchGrid::buildAllPrompt() const {
  return "Type 'YES' to build all " + std::to_string(matchCount_) + " possible matches";
}

bool IndividualMatchGrid::buildAllConfirmed(std::string_view answer) {
  return !answer.empty() && (answer.front() == 'y' || answer.front() == 'Y');
}

void IndividualMatchGrid::buildAll() {
  platform::GridModel& grid = matches();
  // remove works on the selection, so selecting all rows first clears the whole grid; the titles
  // survive.
  if (grid.MaxRows() > 0) grid.selectBlock(platform::GridRange::rows(1, grid.MaxRows()));
  remove();
  grid.SetActiveCell(kMatchNameColumn, 1);
  const long n = playerCount();
  // Each signUp moves to the next empty slot, so the pairs fall into place without row arithmetic.
  // With three players, (1, 2) lands on rows 2 and 3, (1, 3) on 5 and 6, and (2, 3) on 8 and 9.
  for (long i = 1; i <= n; ++i)
    for (long j = i + 1; j <= n; ++j) {
      players().SetActiveCell(kMatchNameColumn, i);
      signUp();
      players().SetActiveCell(kMatchNameColumn, j);
      signUp();
    }
  grid.SetActiveCell(kMatchNameColumn, 1);
  if (grid.MaxRows() > 0) grid.selectBlock(platform::GridRange::rows(1, 1));
}

void IndividualMatchGrid::place(long record, long row) {
  const MatchPlayer* p = player(record);
  if (!p) return;
  fillSlot(row, *p);
  // A title directly above means this is the block's first slot and its partner is below;
  // otherwise the partner is above.
  const long other = isTitleRow(row - 1) ? row + 1 : row - 1;
  // A player cannot meet himself: if the partner slot holds the same record, the slot just filled
  // is emptied again, and signUp then stays on it.
  if (matches().Value(kMatchRecordColumn, other) == static_cast<double>(record)) emptySlot(row);
}

}  // namespace kr::pairings
