#pragma once
// What the individual and the team match windows share, without a window: the players grid
// (record, drag handle, name, handicap; sorted by name) and the matches grid, whose rows are
// title rows (column 0 "-1"), empty slots (0 or empty) and filled slots (a record number),
// with Sign Up, its target-row rule, Remove and the typed match handicap. A record number
// is placed only when it names a player of the players grid.
#include <string>
#include <unordered_map>
#include <vector>

#include "pairings/MatchPlayers.h"
#include "platform/grid/GridModel.h"

namespace kr::pairings {

enum MatchGridColumn : long {
  kMatchRecordColumn = 0,
  kMatchHandleColumn = 1,
  kMatchNameColumn = 2,
  kMatchTourHandicapColumn = 3,  // the players grid's "Handicap"
  kMatchHandicapColumn = 4,
};

inline constexpr double kLowestMatchHandicap = -9;
inline constexpr double kHighestMatchHandicap = 100;

class MatchGrid {
 public:
  virtual ~MatchGrid() = default;
  MatchGrid(const MatchGrid&) = delete;
  MatchGrid& operator=(const MatchGrid&) = delete;

  platform::GridModel& players() { return players_; }
  platform::GridModel& matches() { return matches_; }
  const platform::GridModel& matches() const { return matches_; }
  long playerCount() const { return players_.MaxRows(); }

  bool isTitleRow(long row) const { return matches_.Value(kMatchRecordColumn, row) <= -1; }
  bool isFilledSlot(long row) const { return matches_.Value(kMatchRecordColumn, row) > 0; }
  // The active row of the matches grid, or the first row below it that is not a title row;
  // 0 when there is none.
  long targetRow(long row) const;

  // Places the active player of the players grid at the target row and moves on to the next
  // empty slot.
  void signUp();
  // Empties every selected slot; title rows stay.
  void remove();
  // Keeps a typed match handicap within its range.
  void matchHandicapEdited(long row);

 protected:
  MatchGrid(std::vector<MatchPlayer> players, long matchColumns, const char* nameHeader);

  // The player of a record number; null when it is none of the tournament's players.
  const MatchPlayer* player(long record) const;
  // Puts the player into the slot with his tour handicap as match handicap.
  void fillSlot(long row, const MatchPlayer& player);
  void emptySlot(long row);
  double tourHandicapAt(long row) const { return matches_.Value(kMatchTourHandicapColumn, row); }
  void setMatchHandicap(long row, double value);
  // Lays out rows count rows of slots; the caller marks the title rows.
  void setUpMatchRows(long count);
  void markTitleRow(long row, const std::string& text, bool shaded);
  // Sign Up's placement of a record at a row.
  virtual void place(long record, long row) = 0;

 private:
  std::vector<MatchPlayer> list_;
  std::unordered_map<long, std::size_t> byRecord_;
  platform::GridModel players_;
  platform::GridModel matches_;
};

}  // namespace kr::pairings
