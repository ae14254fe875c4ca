#pragma once
// The entries a team-results rule may choose from, for a team of n players (1..8): which
// players' balls are considered, and the score codes (how many of the lowest, highest or
// n-th ball count).
#include <string>
#include <string_view>
#include <vector>

namespace kr::model::teamresults {

struct RuleChoice {
  std::string caption;
  std::string code;
};

inline constexpr std::string_view kNoPlayers = "0";
inline constexpr std::string_view kAllPlayers = "12345678";
inline constexpr std::string_view kNoScore = "NONE";

// "NO Players", "ALL Players", each player alone, then every set of 2 .. n - 1 players.
const std::vector<RuleChoice>& playerSetChoices(int players);
// "Use NO score", the L (lowest balls), X (k-th ball only) and H (highest balls) codes.
const std::vector<RuleChoice>& scoreCodeChoices(int players);

// The entry carrying the code, or the first entry when none does.
const RuleChoice& choiceWithCode(const std::vector<RuleChoice>& choices, std::string_view code);

// The entry with the caption, or the first entry when none has it.
const RuleChoice& choiceWithCaption(const std::vector<RuleChoice>& choices, std::string_view caption);

// "1st", "2nd", "3rd", then the number and "th".
std::string ordinal(int n);

}  // namespace kr::model::teamresults
