#pragma once
// What the report viewer reads from a layout's column keys: hole-by-hole columns (keys
// beginning "THole", the hole in the two characters before the last), nine-hole and round
// totals, name and flight columns, and the round a per-round "T" key belongs to (its last
// character; 0 or a letter for the active round).
#include <string_view>

namespace kr::reports {

bool isHoleKey(std::string_view key);
// The hole of a hole key ("THoleGrossScore073" gives 7).
int holeOfKey(std::string_view key);
bool isFrontKey(std::string_view key);
bool isBackKey(std::string_view key);
// "GrossTotal", "NetTotal" or "TeamTotal" in the key.
bool isRoundTotalKey(std::string_view key);
bool isNameKey(std::string_view key);
bool isFlightKey(std::string_view key);
// The key's last character read as a number (0 when it is no digit).
int roundDigitOfKey(std::string_view key);
// A per-round column of a round not yet played: a "T" key whose round is above the active one.
bool hiddenBeforeItsRound(std::string_view key, int activeRound);

}  // namespace kr::reports
