#pragma once
// The handicap basis of the net skins game, put on the tournament's settings in memory for
// the active round (inside a TemporaryTournamentSettings scope): a share of every tee group's
// allowance and adjustment, strokes relative to the lowest listed handicap, a maximum
// handicap, and a maximum of strokes per hole by par (NetSkinsHoleScore).
#include <span>

#include "reports/standard/games/SkinsGame.h"

namespace kr::model {
class DataContext;
}

namespace kr::reports {

class OptionValues;

struct NetSkinsBasis {
  int percent = 100;         // of the player's handicap, 10 to 100
  int maximumHandicap = 99;  // 99: no maximum
  StrokeMaxima maxima = kNoStrokeMaxima;
  bool fromLowest = false;  // the lowest handicap plays off 0, the others off the difference
};

// The basis chosen on the net skins panel.
NetSkinsBasis netSkinsBasisOf(const OptionValues& options);

// An allowance times the basis share, kept at 1 percent at least (the tournament would read
// a smaller one as 100); an allowance already under 1 percent is left as it is.
double scaledAllowance(double percent, double share);

// Puts the basis on the tournament in memory; the lowest handicap is looked for among the
// listed players' records. Leaves the player object on the last player read.
void applyNetSkinsBasis(model::DataContext& context, const NetSkinsBasis& basis, std::span<const long> listed);

}  // namespace kr::reports
