/*
 * Classifies column keys by their text alone: how they begin or end, a part found anywhere, or
 * digits near the end. No state is kept, so the tests can run in any order. "TGrossFrontTotal1" is
 * a front key but no round total, since "GrossTotal" is not one unbroken part of it.
 */
#include "reports/standard/viewer/LayoutKeys.h"

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::reports {

namespace {
bool startsWith(std::string_view key, std::string_view start) {
  return platform::EqualsText(platform::Left(key, static_cast<long>(start.size())), start);
}
bool endsWith(std::string_view key, std::string_view end) {
  return platform::EqualsText(platform::Right(key, static_cast<long>(end.size())), end);
}
bool holds(std::string_view key, std::string_view part) { return platform::InStr(1, key, part, true) > 0; }
}  // namespace

bool isHoleKey(std::string_view key) { return startsWith(key, "THole"); }

int holeOfKey(std::string_view key) {
  // "THoleGrossScore073" has 18 characters, so the two read from position 16 are "07"; the final 3
  // is the round.
  return static_cast<int>(platform::Val(platform::Mid(key, platform::Len(key) - 2, 2)));
}

bool isFrontKey(std::string_view key) { return holds(key, "Front"); }
bool isBackKey(std::string_view key) { return holds(key, "Back"); }

bool isRoundTotalKey(std::string_view key) {
  return holds(key, "GrossTotal") || holds(key, "NetTotal") || holds(key, "TeamTotal");
}

bool isNameKey(std::string_view key) { return endsWith(key, "Name"); }
bool isFlightKey(std::string_view key) { return holds(key, "Flight"); }

int roundDigitOfKey(std::string_view key) { return static_cast<int>(platform::Val(platform::Right(key, 1))); }

bool hiddenBeforeItsRound(std::string_view key, int activeRound) {
  // With round 2 active, "TPoints3" is hidden while "TPoints2" and "TPoints0" stay.
  return startsWith(key, "T") && roundDigitOfKey(key) > activeRound;
}

}  // namespace kr::reports
