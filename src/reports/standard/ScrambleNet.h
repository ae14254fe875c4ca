#pragma once
// The net round of a scramble team as its report shows it.
#include <string>

namespace kr::reports {

// With two handicap decimals the team's gross round less its handicap ("+" marks a plus
// handicap, which adds) as "0.00"; otherwise the stored net round after one blank.
std::string scrambleNetRound(const std::string& grossRound, const std::string& handicap, bool twoDecimals,
                             const std::string& netRound);

}  // namespace kr::reports
