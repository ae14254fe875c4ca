/*
 * Formats a scramble team's net round, either worked out from gross and handicap or taken as
 * stored.
 */
#include "reports/standard/ScrambleNet.h"

#include <cstdio>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::reports {

std::string scrambleNetRound(const std::string& grossRound, const std::string& handicap, bool twoDecimals,
                             const std::string& netRound) {
  if (!twoDecimals) return " " + netRound;
  const std::string shown = platform::Trim(handicap);
  double value = platform::Val(shown);
  // Gross 72 with "12.35" gives "59.65"; with "+2.40" the value becomes -2.40 and the result is
  // "74.40".
  if (!shown.empty() && shown.front() == '+') value = -value;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", platform::Val(grossRound) - value);
  return text;
}

}  // namespace kr::reports
