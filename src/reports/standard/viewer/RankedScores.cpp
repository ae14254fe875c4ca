#include "reports/standard/viewer/RankedScores.h"

#include "platform/runtime/BasicText.h"

namespace kr::reports {

namespace {

// Score columns of one round; the key ends in its round.
constexpr std::string_view kRoundScoreStems[] = {
    "TGrossFrontTotal", "TGrossBackTotal", "TGrossTotal", "TNetFrontTotal", "TNetBackTotal",
    "TNetTotal",        "TAdjGrossTotal",  "TieBreak",    "TPoints",        "TQuotaResults"};
// Totals over the rounds played so far.
constexpr std::string_view kTotalScoreStems[] = {"XTotalGross", "XTotalNet", "XTotalQuotaResults"};

bool startsWith(std::string_view key, std::string_view stem) {
  return key.size() >= stem.size() && platform::EqualsText(key.substr(0, stem.size()), stem);
}

}  // namespace

std::optional<RankedRounds> rankedRoundsOf(std::string_view columnKey, int activeRound) {
  for (std::string_view stem : kTotalScoreStems)
    if (startsWith(columnKey, stem)) return RankedRounds{1, activeRound};
  for (std::string_view stem : kRoundScoreStems) {
    if (!startsWith(columnKey, stem) || columnKey.size() == stem.size()) continue;
    const char last = columnKey.back();
    if (last < '0' || last > '9') return std::nullopt;
    const int round = last == '0' ? activeRound : last - '0';
    return RankedRounds{round, round};
  }
  return std::nullopt;
}

}  // namespace kr::reports
