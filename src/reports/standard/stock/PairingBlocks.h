#pragma once
// What the team pairing sheets, the pairing labels and the cart signs share: the 18 columns of
// a team's block (flight, ID#, name, handicap, point quota, phone, five custom fields, sex,
// tee group, tee, tee time, start hole, cart and a filler), the option of the panel that keeps
// each shown, a player's texts and headings in them, the cart beside the team's first and
// third player, and the two blocks side by side of the two-column sheet and the labels, each
// fitted to 5200 twips.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kr::model {
class PlayerClass;
class ProgramClass;
}  // namespace kr::model

namespace kr::reports {

class OptionValues;

inline constexpr long kFlightCol = 1, kIdCol = 2, kNameCol = 3, kTeeCol = 14, kTeeTimeCol = 15, kStartHoleCol = 16,
                      kCartCol = 17, kFillerCol = 18;
inline constexpr long kBlockColumns = 18;
inline constexpr long kRightBlockOffset = 19;  // column 19 is the gap between the blocks
inline constexpr long kBlockGapWidth = 550;
inline constexpr long kBlockRoom = 5200;

// The check box of a panel ("T2", "T3", "T1") that keeps block column 2..17 shown: its own
// number, except the start hole (column 16), which is box 3.
bool columnOptionOn(const OptionValues& options, std::string_view panel, long col);
// Column 1 of the pairing panels: either flight option.
bool flightColumnOn(const OptionValues& options, std::string_view panel);

// Which columns of a block the pairing sheets and labels show. The one-column sheet shows the
// team's tee time and start hole in columns 15 and 16; the blocks side by side never do.
std::array<bool, kBlockColumns> pairingColumnsShown(const OptionValues& options, std::string_view panel,
                                                    bool timeColumns);

// The texts of a player in block columns 1..14 (index 0 is column 1).
std::array<std::string, kTeeCol> playerColumnTexts(model::PlayerClass& player, int quotaDecimals);

enum class HeadingStyle { OneColumnSheet, Blocks };
// The heading of block column 1..17; the name column is headed by the team name on the blocks
// side by side and stays empty on the one-column sheet.
std::string columnHeading(long col, HeadingStyle style, const model::ProgramClass& program,
                          const std::string& teamName);

// The cart printed beside the team's k-th player (from 1): cart 1 beside the first, cart 2
// beside the third, none beside the others.
std::string cartBeside(int k, const std::string& cart1, const std::string& cart2);

// The tournament players of a team in the active round, in team order, from the player-by-team
// index; none for a team without players.
std::vector<long> teamPlayerRecords(model::PlayerClass& player, int team, int round);

// Columns 1..17 of a block fitted into room: a hidden column takes nothing; the column that
// crosses room is narrowed to what is left and every shown column after it is hidden.
struct FittedBlock {
  std::array<long, kCartCol> widths{};
  std::array<bool, kCartCol> hidden{};
  long filler = 0;     // column 18: the room left, 0 when the block did not fit
  bool fitted = true;  // false when a column was cut
};
FittedBlock fitBlock(const std::array<long, kCartCol>& widths, const std::array<bool, kCartCol>& hidden,
                     long room = kBlockRoom);

// Items placed two across: the left one at offset 0, the right one at offset 19 on the same
// rows, the next pair on the left below the deeper of the two.
class TwoBlockPlacement {
 public:
  explicit TwoBlockPlacement(long row) : row_(row) {}
  // The row the current item starts below: its first row is row() + 1.
  long row() const { return row_; }
  long offset() const { return offset_; }
  // The current item ended on lastRow. True when it closed a pair; the deepest row of the pair
  // is then deepest(), and the next item starts below it.
  bool place(long lastRow);
  long deepest() const { return deepest_; }

 private:
  long row_;
  long offset_ = 0;
  long deepest_ = 0;
};

}  // namespace kr::reports
