#pragma once
// Tie-break keys: texts of zero-padded numbers joined by "," that sort, as plain text in
// ascending order, into the order of a tie-break rule. Players and teams build the same keys.
#include "model/GolfHelpers.h"

#include <cstdint>
#include <span>
#include <string>

namespace kr::model::scoring {

// One key part: a number 0 .. 10^width - 1 is written with exactly `width` digits. A wider
// number is written after a character above "9" that grows with its length, and a negative
// one after "-" with a length character and its digits complemented (9 - digit), so that
// text order stays number order for every value.
void appendKeyPart(std::string& key, std::int64_t value, int width);

// Last-holes rule. 18 holes: total "000", back nine "000", holes 13-18 "000", holes 16-18
// "00", hole 18 "00"; 9 holes: total "000", holes 4-9 "000", holes 7-9 "00", hole 9 "00".
std::string lastHolesKey(std::int64_t total, std::int64_t backNine, const HoleArray& holes, int roundType);

// Net last-holes rule: the net total "000", then the gross of the same hole groups each less
// a share of the handicap (P x share + 0.0001, so a share ending in one half favours the
// player), rounded halves to even.
std::string netLastHolesKey(std::int64_t netTotal, std::int64_t grossBackNine, const HoleArray& grossHoles,
                            double handicap, int roundType);

// Total "000", then the value of each listed hole (1..18) "00"; other hole numbers give 0.
std::string holeSequenceKey(std::int64_t total, const HoleArray& holes, std::span<const int> holeOrder);

// Holes 1..count in order, or from count down to 1.
std::span<const int> holesForward(int count);
std::span<const int> holesBackward(int count);

}  // namespace kr::model::scoring
