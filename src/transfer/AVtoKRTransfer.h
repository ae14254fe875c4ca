#pragma once
// "Transfer GOLFERS from Ardvale to Kestrun": the golfers of one handicap roster into one
// membership roster of the main program. A handicap golfer whose ID number belongs to a golfer
// of the main program updates that golfer, any other becomes a new golfer; names, contact
// data, sex, index and handicap are always copied, the other items of the item grid when
// ticked. Handicaps may be halved or doubled on the way. After the transfer the user may push
// the new indexes and handicaps into the active tournament.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "transfer/TransferProgram.h"

namespace kr::transfer {

// The item grid: row 1 (always copied) and the 15 rows that are copied when ticked.
inline constexpr int kItemRows = 16;

struct ItemRow {
  std::string handicapItem;  // column 1
  std::string mainItem;      // column 3
};

struct AVtoKRItems {
  bool eighteenHoles = false;  // the roster's holes are 18: offer halving, else doubling
  std::array<ItemRow, kItemRows> rows;
};

struct AVtoKRChoices {
  std::string handicapRoster;
  std::string tournamentRoster;  // the roster's name, 25 blanks and its number in three digits
  bool markedToPrint = false;
  bool convert18to9 = false;  // shown and ticked
  bool convert9to18 = false;  // shown and ticked
  // Rows 2 to 16 of the item grid, ticked or not (element 0 is row 2).
  std::array<bool, kItemRows - 1> copyItem{};
};

struct AVtoKROutcome {
  bool done = false;  // the transfer ran; the window closes
  int updated = 0;
  int added = 0;
  std::string report;
};

// Whether a typed answer confirms: its first three characters are "yes" in any case.
bool confirmsTournamentUpdate(const std::string& answer);

class AVtoKRTransfer {
 public:
  using Working = std::function<void(const std::string&)>;
  // Makes the main program's data folder that of the data objects. `finished` runs when the
  // golfers are copied, before the report (the window beeps and shows its button again).
  AVtoKRTransfer(TransferProgram& program, Working working = {}, std::function<void()> finished = {});

  // The texts of the item grid for the roster named (a roster that does not open gives empty
  // handicap items) and the holes of the roster.
  AVtoKRItems items(const std::string& handicapRoster);
  // Copies the golfers, shows the report and offers the update of the active tournament;
  // a notice and nothing done when a roster is missing or cannot be opened.
  AVtoKROutcome run(const AVtoKRChoices& choices);
  // Asks for a typed "Yes" and sets every round's index and course handicap of the active
  // tournament's players from their golfers; nothing without an active tournament.
  void offerTournamentUpdate();

 private:
  void working(const std::string& text) const;

  TransferProgram& program_;
  Working working_;
  std::function<void()> finished_;
};

}  // namespace kr::transfer
