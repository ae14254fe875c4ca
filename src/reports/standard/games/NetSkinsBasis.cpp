/*
 * Reads the net skins basis from the panel's options and puts it on the tournament in memory.
 * applyNetSkinsBasis scales the allowances, then shifts by the lowest handicap, then sets the
 * maximum; the lowest is looked for among handicaps read after the scaling.
 */
#include "reports/standard/games/NetSkinsBasis.h"

#include <algorithm>

#include "model/DataContext.h"
#include "model/PlayerClass.h"
#include "model/TemporaryTournamentSettings.h"
#include "model/TournamentClass.h"
#include "platform/runtime/Basic.h"
#include "reports/options/ReportParameterValues.h"

namespace kr::reports {

namespace {
constexpr int kTeeGroups = 5;
constexpr double kSmallestAllowance = 1;
constexpr double kNoLowestYet = 1000;
}  // namespace

NetSkinsBasis netSkinsBasisOf(const OptionValues& options) {
  NetSkinsBasis basis;
  basis.percent = selectedListValue(options, "T7List(0)");
  basis.maximumHandicap = selectedListValue(options, "T7List(5)");
  const char* perPar[] = {"T7List(1)", "T7List(2)", "T7List(3)", "T7List(4)"};
  for (std::size_t i = 0; i < basis.maxima.size(); ++i) basis.maxima[i] = selectedListValue(options, perPar[i]);
  basis.fromLowest = options.checked("T7Check3");
  return basis;
}

// 80 at a share of 0.5 gives 40; 5 at 0.1 would be 0.5 and is raised to 1.
double scaledAllowance(double percent, double share) {
  if (percent < kSmallestAllowance) return percent;
  return std::max(percent * share, kSmallestAllowance);
}

void applyNetSkinsBasis(model::DataContext& context, const NetSkinsBasis& basis, std::span<const long> listed) {
  model::TournamentClass& tournament = context.tournament();
  const double share = basis.percent / 100.0;
  // A share outside 10 to 100 percent changes nothing.
  if (share >= 0.1 && share <= 1) {
    const int round = tournament.ActiveRound();
    for (int sex = 0; sex <= 1; ++sex)
      for (int group = 1; group <= kTeeGroups; ++group) {
        const double percent = tournament.TeeHandicapPercent(sex, group, round);
        if (percent >= kSmallestAllowance)
          tournament.SetTeeHandicapPercent(sex, group, round, scaledAllowance(percent, share));
      }
    model::shiftTeeHandicapAdjustments(tournament, 0, share);
  }
  if (basis.fromLowest) {
    double lowest = kNoLowestYet;
    model::PlayerClass& player = context.player();
    for (long record : listed) {
      // Loaded anew so that the handicap is read under the scaled settings.
      player.GetRecord(record, true);
      lowest = std::min(lowest, platform::Val(player.TourHandicapValue()));
    }
    // A lowest of 3 shifts everyone by -3, a lowest of -2 by +2. With nobody listed, lowest keeps
    // its starting value and no shift is made.
    if (lowest < kNoLowestYet) model::shiftTeeHandicapAdjustments(tournament, -lowest);
  }
  for (int sex = 0; sex <= 1; ++sex) tournament.SetHandicapMax(sex, basis.maximumHandicap);
}

}  // namespace kr::reports
