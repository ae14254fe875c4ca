/*
 * Computes the net once as a number, so the text shown and the column's sort order cannot differ.
 */
#include "reports/ScrambleNet.h"

#include <cstdio>

#include "platform/runtime/Basic.h"
#include "platform/runtime/BasicText.h"

namespace kr::reports {

double scrambleNetNumber(const std::string& grossRound, const std::string& handicap) {
  const std::string shown = platform::Trim(handicap);
  double value = platform::Val(shown);
  // Val gives the size and the sign is applied here: gross "70" with "+1.5" gives 70 - (-1.5) =
  // 71.5.
  if (!shown.empty() && shown.front() == '+') value = -value;
  return platform::Val(grossRound) - value;
}

std::string scrambleNetRound(const std::string& grossRound, const std::string& handicap, bool twoDecimals,
                             const std::string& netRound) {
  if (!twoDecimals) return " " + netRound;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", scrambleNetNumber(grossRound, handicap));
  return text;
}

}  // namespace kr::reports
