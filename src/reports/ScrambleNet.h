#pragma once
// The net round of a scramble team with two handicap decimals, as its report shows it and as
// its catalogue column sorts it: one number for both.
#include <string>

namespace kr::reports {

// The team's gross round less its handicap; a "+" marks a plus handicap, which adds.
double scrambleNetNumber(const std::string& grossRound, const std::string& handicap);

// With two handicap decimals scrambleNetNumber as "0.00"; otherwise the stored net round
// after one blank.
std::string scrambleNetRound(const std::string& grossRound, const std::string& handicap, bool twoDecimals,
                             const std::string& netRound);

}  // namespace kr::reports
