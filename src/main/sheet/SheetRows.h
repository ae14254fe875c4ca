#pragma once
// The rows of the tournament sheet as codes, without a window: a player record (n > 0), the
// "Not on any team" row (-1000), the header of team t (-(1000 + t)) and a vacant place of
// team t (-t). Sign-up, removal, drags and renumbering are rules over these codes; the
// window writes the cells of the rows they name. Rows are 1-based, as in the grid.
#include <functional>
#include <utility>
#include <vector>

namespace kr::main {

inline constexpr long kNotOnAnyTeam = -1000;

enum class SheetRowKind { Empty, Player, NotOnAnyTeam, TeamHeader, Vacant };

SheetRowKind sheetRowKind(long code);
inline constexpr long teamHeaderCode(int team) { return -(1000L + team); }
inline constexpr long vacantCode(int team) { return -static_cast<long>(team); }
// The team of a header or vacant row; 0 for the other rows.
int teamOfCode(long code);

// A player row's team, looked up in the player's record by the caller.
using PlayerTeam = std::function<int(long record)>;

class SheetRows {
 public:
  SheetRows() = default;
  explicit SheetRows(std::vector<long> codes) : codes_(std::move(codes)) {}

  long rows() const { return static_cast<long>(codes_.size()); }
  long code(long row) const { return row >= 1 && row <= rows() ? codes_[row - 1] : 0; }
  const std::vector<long>& codes() const { return codes_; }
  void set(long row, long code) { codes_[row - 1] = code; }
  void append(long code) { codes_.push_back(code); }
  void insertBelow(long row, long code) {
    codes_.insert(codes_.begin() + row, code);
    edits_.push_back({true, row + 1});
  }
  void erase(long row) {
    codes_.erase(codes_.begin() + (row - 1));
    edits_.push_back({false, row});
  }
  void clear() { codes_.clear(); }

  // Rows inserted (at row) and deleted (row) since the last call, in order, for a grid that mirrors the rows.
  struct RowEdit {
    bool inserted;
    long row;
  };
  std::vector<RowEdit> takeEdits() { return std::exchange(edits_, {}); }

  // The header row of the block holding row (the nearest header at or above it); 0 for none.
  long headerAbove(long row) const;
  // The header row of team t; 0 when the sheet shows none.
  long headerOf(int team) const;
  // The rows of the block of the header row below the header itself, up to the next header.
  long rowsBelowHeader(long headerRow) const;
  // The first vacant place of team t below its header, before the next header; 0 for none.
  long firstVacantOf(int team) const;
  // The next row below row that is a vacant place or the "Not on any team" row, else the last row.
  long nextFillRow(long row) const;
  // The next row below row that holds a player; row itself when there is none.
  long nextPlayerRow(long row) const;

 private:
  std::vector<long> codes_;
  std::vector<RowEdit> edits_;
};

// Where a golfer signed up onto a row goes: the team and whether it fills the row (a vacant
// place, or an empty row when the previous golfer filled) or is inserted below it.
struct SignUpTarget {
  int team = 0;
  bool fill = true;
};
SignUpTarget signUpTarget(long code, const PlayerTeam& playerTeam, bool previousFill);

// Puts a new player record onto the sheet at target as the target rule says; returns the row
// the player was written on and the row that becomes active.
struct Placed {
  long row = 0;
  long active = 0;
};
Placed placeSignUp(SheetRows& rows, long target, const SignUpTarget& where, long record);

// Takes the player off row; a real team's place comes back as a vacancy when its block
// holds at most teamSize rows below the header and teams are shown.
void removePlayerRow(SheetRows& rows, long row, int team, int teamSize, bool showTeams);

// A drag of the player on source onto the row target. teamChange is set when the player
// changes teams (the caller stores it); row is where the player ends up.
struct Moved {
  long row = 0;
  bool changedTeam = false;
  int newTeam = 0;
};
Moved dragOnSheet(SheetRows& rows, long source, long target, const PlayerTeam& playerTeam, int teamSize);

// Each player's place on its team, counted from 1 under every team header, in sheet order.
std::vector<std::pair<long, int>> teamPositions(const SheetRows& rows);

}  // namespace kr::main
