/*
 * Holds the column rules of a team's block, the lookup of a team's players, the fitting of a block
 * into a fixed width and the placing of blocks two across. Apart from the placement object, which
 * remembers where the next block goes, these are free functions that keep no state of their own.
 * Columns are numbered from 1 and arrays from 0, so block column c is found at index c - 1
 * throughout.
 */
#include "reports/standard/stock/PairingBlocks.h"

#include <algorithm>

#include "model/PlayerClass.h"
#include "model/ProgramClass.h"
#include "reports/options/OptionValues.h"

namespace kr::reports {

namespace {

constexpr long kStartHoleBox = 3;
constexpr long kFirstCustomCol = 7, kLastCustomCol = 11;

std::string box(std::string_view panel, long number) {
  return std::string(panel) + "Check(" + std::to_string(number) + ")";
}

}  // namespace

// Column 15 asks for box 15, but column 16 asks for box 3: with panel "T2" that is "T2Check(3)".
bool columnOptionOn(const OptionValues& options, std::string_view panel, long col) {
  return options.checked(box(panel, col == kStartHoleCol ? kStartHoleBox : col));
}

// One box is for the team's flight and one for the players', so the column stays while either is
// wanted; the code writing the rows decides which of the two texts appears.
bool flightColumnOn(const OptionValues& options, std::string_view panel) {
  return options.checked(box(panel, 0)) || options.checked(box(panel, 1));
}

std::array<bool, kBlockColumns> pairingColumnsShown(const OptionValues& options, std::string_view panel,
                                                    bool timeColumns) {
  std::array<bool, kBlockColumns> shown{};
  shown[kFlightCol - 1] = flightColumnOn(options, panel);
  shown[kNameCol - 1] = true;
  shown[kFillerCol - 1] = true;
  for (long col = kIdCol; col <= kCartCol; ++col) {
    if (col == kNameCol) continue;
    const bool timeColumn = col == kTeeTimeCol || col == kStartHoleCol;
    // Without time columns these two stay hidden even when their boxes are ticked.
    shown[static_cast<std::size_t>(col - 1)] = (!timeColumn || timeColumns) && columnOptionOn(options, panel, col);
  }
  return shown;
}

std::array<std::string, kTeeCol> playerColumnTexts(model::PlayerClass& player, int quotaDecimals) {
  std::array<std::string, kTeeCol> texts{
      player.TourFlight(), player.IDNum(), player.NameLF(), player.TourHandicap(), player.TourQuota(quotaDecimals),
      player.PhoneHome()};
  // Custom fields count from 1: column 7 takes field 1 into index 6, and column 11 takes field 5
  // into index 10.
  for (long col = kFirstCustomCol; col <= kLastCustomCol; ++col)
    texts[static_cast<std::size_t>(col - 1)] = player.TourMiscInTourText(static_cast<int>(col - kFirstCustomCol + 1));
  texts[11] = player.Sex();
  texts[12] = std::to_string(player.TourGroupTee());
  texts[13] = player.TourCourseTeePlayedName();
  return texts;
}

std::string columnHeading(long col, HeadingStyle style, const model::ProgramClass& program,
                          const std::string& teamName) {
  const bool blocks = style == HeadingStyle::Blocks;
  // Columns 7 to 11 are headed by the program's own field names and are answered here, so the
  // switch has no cases for them.
  if (col >= kFirstCustomCol && col <= kLastCustomCol)
    return program.MiscTourTextFieldName(static_cast<int>(col - kFirstCustomCol + 1));
  switch (col) {
    case 1: return "Flt";
    case 2: return "ID#";
    case 3: return blocks ? teamName : "";
    case 4: return "Hcp";
    case 5: return "Pts";
    case 6: return blocks ? "Phone" : "Phone Number";
    case 12: return "Sex";
    case 13: return "Grp";
    case 14: return "Tee";
    case 15: return blocks ? "" : "TeeTime";
    case 16: return blocks ? "" : "Hole";
    case 17: return "Cart";
    default: return "";
  }
}

std::string cartBeside(int k, const std::string& cart1, const std::string& cart2) {
  return k == 1 ? cart1 : k == 3 ? cart2 : std::string();
}

// Loads each record into the caller's player object and leaves it on the last one tried, so a
// player loaded before the call must be loaded again.
std::vector<long> teamPlayerRecords(model::PlayerClass& player, int team, int round) {
  std::vector<long> records;
  for (const long record : player.tourIndexPlayersOnTeam(team, round)) {
    // Stops at the first record that cannot be loaded or belongs to another team; later records
    // are not tried.
    if (!player.GetRecord(record, true) || player.TourTeamOn() != team) break;
    records.push_back(record);
  }
  return records;
}

// Shown widths plus filler come to exactly room when no width is negative. With room 5200 and
// widths 700, 1800 and 3000, the first two use 2500, the third is cut to 2700 and the filler is 0;
// with a third of 1500 the block fits and the filler is 1200. A column that ends exactly at room
// still fits.
FittedBlock fitBlock(const std::array<long, kCartCol>& widths, const std::array<bool, kCartCol>& hidden, long room) {
  FittedBlock block{widths, hidden};
  long used = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (block.hidden[i]) continue;
    if (!block.fitted) {
      block.hidden[i] = true;
    } else if (used + widths[i] > room) {
      block.widths[i] = room - used;
      used = room;
      block.fitted = false;
    } else {
      used += widths[i];
    }
  }
  block.filler = block.fitted ? room - used : 0;
  return block;
}

// If a pair starts below row 1 and its items end on rows 11 and 9, the second call sets row() to
// 11 and the next item begins on row 12. The deepest row is never reset, so the position cannot
// move back up.
bool TwoBlockPlacement::place(long lastRow) {
  deepest_ = std::max(deepest_, lastRow);
  if (offset_ == 0) {
    offset_ = kRightBlockOffset;
    return false;
  }
  offset_ = 0;
  row_ = deepest_;
  return true;
}

}  // namespace kr::reports
